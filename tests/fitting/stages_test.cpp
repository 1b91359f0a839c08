// The stages from the points to the first contour, called one by one.
#include <array>
#include <bit>
#include <cstring>

#include "contour_table/stored.hpp"
#include "fitting/stages.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

/// A point set with one record, in a temporary array.
struct PointSet {
  double origin = 0;
  // The first entry becomes the handle to release and the second the index of the array, counted
  // from the address of origin. The last goes in as 3 and grows by the words of each record.
  std::array<int64_t, 4> state{0, 0, 0, 3};

  explicit PointSet(const std::vector<Point>& points) {
    EXPECT_EQ(call(nrpttco, 1, 1, static_cast<int32_t>(points.size()), points[0].data(), &origin, state.data()), 0);
    // The length has to be written after the record is appended, because only then does the state
    // hold it.
    set_word(1, 1, static_cast<int32_t>(state[3]));
    set_word(2, 1, 0);
    set_word(3, 4, 7);
  }
  // A copy would release the same handle a second time, and its index would count from the address
  // of another origin.
  PointSet(const PointSet&) = delete;
  ~PointSet() { call(giares, static_cast<int32_t>(state[0])); }

  double* words() const { return static_cast<double*>(qor_temporary_array(&origin, QOR_KIND_REAL, state[1])); }
  // Words are numbered from 1. Two 32-bit integers fill the eight bytes of one real, and memcpy
  // moves them without reading a double as an integer.
  void set_word(int number, int32_t low, int32_t high) const {
    const int32_t pair[] = {low, high};
    std::memcpy(words() + number - 1, pair, sizeof pair);
  }
};

TEST(FitStages, APointSetIsLaidOutReadAndFitted) {
  std::vector<Point> points = points_along(square(2), 1);
  // The point (2, 1) now stands twice in a row. The outline has nine points, since it ends where
  // it began, so the set holds ten.
  points.insert(points.begin() + 3, points[3]);
  PointSet set{points};
  // The state starts at 3, the record head adds two words and each of the ten points adds three,
  // which gives 35.
  EXPECT_EQ(set.state[3], 3 + 2 + 3 * 10);
  // Five words of head and the three of the first point come before the second point's descriptor
  // at index 8, so its x is at index 9.
  EXPECT_EQ(set.words()[9], 1) << "x of the second point";
  EXPECT_EQ(call(nrpttco, 2, 1, 1, points[0].data(), &set.origin, set.state.data()), 256);
  EXPECT_EQ(call(nrpttco, 1, 0, 1, points[0].data(), &set.origin, set.state.data()), 256);

  double real = 0;
  int32_t integer = 0, m = 0, capacity = 0, next = 0;
  // The last entry is the word at which the record starts. Reading leaves it at 1, while the fit
  // below moves it to 36, one past the 35 words.
  std::array<int32_t, 6> info{0, 0, 0, 0, 0, 1};
  std::array<int64_t, 10> idx{};
  std::array<int32_t, 10> handles{};
  const auto read = [&] {
    return call(nrtdpf, 1, set.words(), 0.001, 0.0, info.data(), &m, &real, &integer, &integer, &real, &integer,
                &integer, &real, &real, &integer, &integer, idx.data(), handles.data(), &capacity, &next);
  };
  ASSERT_EQ(read(), 0);
  // Of ten stored points eight remain: the repeated point and the closing one are dropped. The
  // capacity still counts all ten.
  EXPECT_THAT((std::array{m, capacity, next}), ElementsAre(8, 10, 36));
  EXPECT_THAT(info, ElementsAre(7, 1, 6, 4, 8, 1));
  const auto* const kinds = static_cast<int32_t*>(qor_work_array(&integer, QOR_KIND_INT32, idx[5]));
  // The corners of the square get kind 2 and the middles of its sides kind 1.
  EXPECT_THAT(std::vector(kinds, kinds + m), ElementsAre(2, 1, 2, 1, 2, 1, 2, 1));

  FittedSide side;
  const double tolerances[] = {0.01, 0};
  // The fit reads the raw words again by itself and uses nothing from the arrays that the reading
  // above filled, apart from info.
  ASSERT_EQ(side.call_with(nrtlis, nullptr, 1, set.words(), nullptr, nullptr, tolerances, info.data()), 0);
  EXPECT_THAT(side.shape(), NearShape(square(2)));
  EXPECT_EQ(info[5], 36);

  // Word 5 holds the number of points in its low half and the words of the record in its high
  // half. The true values are 10 and 32, that is two words of head and three for each point.
  set.set_word(5, 1000, 32);
  EXPECT_EQ(read(), 207) << "more points than the set has words";
  // A refused reading must leave no handle behind, although the earlier successful one had filled
  // them.
  EXPECT_THAT(handles, Each(0));
  set.set_word(5, 10, 2);
  EXPECT_EQ(read(), 207) << "more points than the record has words";
  set.set_word(5, 0, 2);
  EXPECT_EQ(read(), 202);
  // Word 5 still says that there are no points, so 206 rather than 202 shows that the number of
  // records is judged first.
  set.set_word(2, 0, 0);
  EXPECT_EQ(read(), 206);
}

TEST(FitStages, APointMayBringItsTangentsButNoAttributes) {
  // Packs two four-byte values, integers or floats, into the eight bytes of one word, the first at
  // the lower address.
  const auto word = [](auto low, auto high) { return std::bit_cast<double>(std::array{low, high}); };
  // Builds a set of one record by hand, because the descriptor of a point and the word after its
  // coordinates have to be chosen freely.
  const auto fit_with = [&](double descriptor, double optional_word, FittedSide& side) {
    // The middle of the first side of a square has the optional word.
    std::vector<double> set{0, word(1, 0), word(1, 1), word(1, 1), 0};
    for (const Point p : points_along(square(2), 1)) {
      // Exact comparison is enough here, and the point occurs once in the outline, so a single
      // optional word is added.
      const bool has_word = p == Point{1, 0};
      set.insert(set.end(), {has_word ? descriptor : 0, p.x, p.y});
      if (has_word) set.push_back(optional_word);
    }
    const auto length = static_cast<int32_t>(set.size());
    // The length is known only now: 5 words of head, 27 for nine points and 1 optional word make
    // 33, and the record head then says 30.
    set[0] = word(1, length);
    set[4] = word(9, length - 3);
    // Both temporary arrays live until the end of the return statement, so their addresses stay
    // valid throughout the call.
    return side.call_with(nrtlis, nullptr, 1, set.data(), nullptr, nullptr, std::array{0.01, 0.0}.data(),
                          std::array{0, 0, 0, 0, 0, 1}.data());
  };
  // Two equal angles of 0 run along the side and keep the four elements. Angles of 0 and 0.5
  // differ, so the side is split at its middle and a fifth element appears. The attribute cases
  // are refused and leave the fitted side empty.
  const struct {
    double descriptor, optional_word;
    int32_t ier, elements;
  } cases[] = {{word(3, 0), word(0.0F, 0.0F), 0, 4},
               {word(3, 0), word(0.0F, 0.5F), 0, 5},
               {word(0, 1), word(1, 1), 235, 0},
               {word(0, 1), word(1, 0), 237, 0}};
  for (const auto& c : cases) {
    FittedSide side;
    EXPECT_EQ(fit_with(c.descriptor, c.optional_word, side), c.ier);
    EXPECT_EQ(side.n, c.elements);
  }
}

TEST(FitStages, AStairPairBecomesItsMiddleUnlessItHasATangent) {
  // The second and third points are 0.2 apart, which is within the limit of 0.5, and their middle
  // is (1, 0.1).
  String s{{{0, 0}, {1, 0}, {1, 0.2}, {2, 0.3}, {1, 5}}};
  int32_t merge = 0;
  Point middle;
  // Place 6 lies beyond the five points and is refused.
  EXPECT_EQ(call(nrtkmea, s.m, 6, s.xy(), s.types.data(), 0.5, &merge, middle.data()), 239);
  EXPECT_EQ(call(nrtkmea, s.m, 2, s.xy(), s.types.data(), 0.5, &merge, middle.data()), 0);
  EXPECT_EQ(merge, 1);
  EXPECT_THAT(middle, NearPoint({1, 0.1}));

  // The order matters: code 3 on the second point keeps all five points, so the second pass still
  // finds the pair to merge. The checks after the loop look at the result of that second pass.
  for (const auto& [code, left] : {std::pair{3, 5}, {0, 4}}) {
    s.codes[1] = code;
    s.after[3] = 2;
    // The count is passed by address and lowered on a merge, while the vectors keep their size of
    // five.
    call(nrtkmed, &s.m, s.xy(), s.types.data(), s.codes.data(), s.angles.data(), s.before.data(), s.after.data(), 0.5);
    EXPECT_EQ(s.m, left);
  }
  EXPECT_THAT(s.points[1], NearPoint({1, 0.1}));
  // The mark was set on the fourth point and is now on the third, because one point before it is
  // gone.
  EXPECT_EQ(s.after[2], 2) << "marks move with their points";
}

TEST(FitStages, TheCircleThroughThreePoints) {
  // A line comes back as kind 1 and an arc as kind 2; starting from kind 1 instead of 0 adds 2 to
  // either. The first three points lie on a circle of radius 2 about (1, 1), so the curvature is
  // 0.5, and the same points in reverse order give -0.5. A middle point beyond the end, as (5, 0)
  // is, still makes a line.
  const struct {
    Point a, b, c;
    int32_t kind_in, ier, kind;
    double curvature;
    Point centre;
  } cases[] = {
      {{3, 1}, {1, 3}, {-1, 1}, 0, 0, 2, 0.5, {1, 1}}, {{-1, 1}, {1, 3}, {3, 1}, 1, 0, 4, -0.5, {1, 1}},
      {{0, 0}, {5, 0}, {2, 0}, 0, 0, 1, 0, {}},        {{0, 0}, {1, 0}, {2, 0}, 1, 0, 3, 0, {}},
      {{0, 0}, {1, 0}, {0, 0}, 0, 216, 2, 100000, {}}, {{0, 0}, {0, 0}, {2, 0}, 0, 203, 0, 0, {}},
      {{0, 0}, {1, 0}, {2, 0}, 2, 235, 2, 0, {}},
  };
  for (const auto& c : cases) {
    int32_t kind = c.kind_in;
    double curvature = 0;
    Point centre;
    EXPECT_EQ(call(nrtkcs, 1, c.a.data(), c.b.data(), c.c.data(), 0.001, &kind, &curvature, centre.data()), c.ier);
    EXPECT_EQ(kind, c.kind);
    EXPECT_NEAR(curvature, c.curvature, 1e-12);
    EXPECT_THAT(centre, NearPoint(c.centre));
  }
}

TEST(FitStages, GivenTangentsClassifyEachSideOnItsOwn) {
  const Point origin, east{1, 0};
  std::array<int32_t, 2> kinds{};
  std::array<double, 2> curvatures{};
  std::array<Point, 2> centres;
  const auto classify = [&](int32_t mode, Point previous, Point next, int32_t code) {
    kinds = {};
    return call(nrtkcu, mode, previous.data(), origin.data(), next.data(), code, east.data(), east.data(), 0.001,
                &kinds[0], &kinds[1], &curvatures[0], &curvatures[1], centres[0].data(), centres[1].data());
  };
  // With the tangent (1, 0) at the origin, the circle through (-2, 2) has its centre at (0, 2) and
  // radius 2, a left turn of 0.5. The one through (1, -1) has its centre at (0, -1) and radius 1,
  // a right turn of -1.
  ASSERT_EQ(classify(1, {-2, 2}, {1, -1}, 3), 0);
  EXPECT_THAT(curvatures, ElementsAre(DoubleNear(0.5, 1e-12), DoubleNear(-1, 1e-12)));
  EXPECT_THAT(centres, ElementsAre(NearPoint({0, 2}), NearPoint({0, -1})));
  // When both neighbours are the same point, mode 1 refuses with 216 while mode 0 accepts and
  // calls both sides arcs. Mode 2 is refused as a mode.
  EXPECT_EQ(classify(1, east, east, 0), 216);
  EXPECT_EQ(classify(0, east, east, 0), 0);
  EXPECT_THAT(kinds, ElementsAre(2, 2));
  EXPECT_EQ(classify(2, east, east, 0), 224);

  // The second value is the index of the side that is computed, and -1 means neither. Code 1 gives
  // the side after the point and code 2 the side before it.
  for (const auto& [code, computed] : {std::pair{1, 1}, {2, 0}, {6, -1}}) {
    // Values that no computation here yields, 7 and (5, 5), show whether a side was written.
    kinds = {1, 1};
    curvatures = {7, 7};
    centres = {Point{5, 5}, Point{5, 5}};
    ASSERT_EQ(call(nrtkcu, 1, Point{-2, 2}.data(), origin.data(), Point{1, -1}.data(), code, east.data(), east.data(),
                   0.001, &kinds[0], &kinds[1], &curvatures[0], &curvatures[1], centres[0].data(), centres[1].data()),
              0);
    for (const int side : {0, 1}) {
      if (side == computed) continue;
      EXPECT_EQ(kinds[side], 1) << code;
      EXPECT_EQ(curvatures[side], 7) << "a side without a tangent is left as it was, code " << code;
      EXPECT_THAT(centres[side], NearPoint({5, 5})) << code;
    }
    if (computed >= 0) {
      // The kind goes in as 1 and comes back as 4, the value of an arc with 2 added.
      EXPECT_EQ(kinds[computed], 4) << "a straight kind comes back marked, code " << code;
    }
  }

  // The chord from (0, 0) to (0, 4) is at right angles to the tangent, so it is a diameter and the
  // centre is its middle.
  EXPECT_EQ(
      call(nrtkct, 1, origin.data(), east.data(), Point{0, 4}.data(), 0.001, 0, &curvatures[0], centres[0].data()), 0);
  EXPECT_THAT(centres[0], NearPoint({0, 2})) << "through a point on the normal";

  String clockwise{points_along(reversed(circle(1)), 0.4)};
  Point tangent;
  EXPECT_EQ(call(nrtkti, clockwise.m - 1, clockwise.xy(), 1, 2, tangent.data()), 0);
  // Going clockwise, a circle heads straight down at its rightmost point.
  EXPECT_THAT(tangent, NearPoint({0, -1}));
  EXPECT_EQ(call(nrtkti, clockwise.m, clockwise.xy(), 1, 0, tangent.data()), 236);
}

TEST(FitStages, CountsAndDistances) {
  // The way from 9 to 2 counts 1, which fits nine places of a closed run whose ninth is the first
  // again. From 4 to 4 the count depends on the mode: 1 or 0.
  for (const auto& [mode, first, last, expected] : {std::array{3, 4, 4, 1}, {1, 4, 4, 0}, {0, 9, 2, 1}, {2, 2, 9, 7}}) {
    // Starts at -1, so that an expected count of 0 cannot pass unless it was written.
    int32_t count = -1;
    EXPECT_EQ(call(nrtkp2, mode, 9, first, last, &count), 0);
    EXPECT_EQ(count, expected);
  }
  EXPECT_EQ(call(nrtkp2, 4, 9, 1, 2, 0), 224);
  // The last place, 10, is beyond the nine there are.
  EXPECT_EQ(call(nrtkp2, 0, 9, 1, 10, 0), 233);

  // Seen from (3, 4), the first segment has its foot inside at (3, 0), with 16 as the squared
  // distance. The second ends at x = 1, so the foot stays at that end and 4 + 16 gives 20. A
  // segment without length is treated as its one point.
  const struct {
    std::array<double, 4> ends;
    double squared_distance;
    Point foot;
    int inside;
  } cases[] = {{{0, 0, 9, 0}, 16, {3, 0}, 0xFF}, {{0, 0, 1, 0}, 20, {1, 0}, 0}, {{0, 0, 0, 0}, 25, {0, 0}, 0}};
  for (const auto& c : cases) {
    double squared_distance = 0;
    Point foot;
    // The flag is a whole byte, 0xFF or 0. Starting at 1 shows that the routine writes it in both
    // cases.
    uint8_t inside = 1;
    call(nrtdis, Point{3, 4}.data(), c.ends.data(), &squared_distance, foot.data(), &inside);
    EXPECT_DOUBLE_EQ(squared_distance, c.squared_distance);
    EXPECT_EQ(foot, c.foot);
    EXPECT_EQ(inside, c.inside);
  }

  String s{points_along(square(4), 1)};
  // The five points of the first side lie at x = 0 to 4. A place before or beyond them takes the
  // first or the last step. The place 1.99 is within the allowed distance of the third point and
  // already counts as reaching it, while 1.9 does not.
  for (const auto& [x, first] : {std::pair{-1.0, 1}, {1.9, 2}, {1.99, 3}, {2.1, 3}, {4.5, 4}}) {
    Pair step{};
    call(nrtapk, Pair{1, 5}.data(), Point{x, 0}.data(), s.m, s.xy(), allowed, tolerance_block, step.data());
    EXPECT_THAT(step, ElementsAre(first, first + 1)) << x;
  }
}

TEST(FitStages, TheLongestChordIsTheOneThatTryingThemAllFinds) {
  // The fixed seed repeats the same 2000 strings in every run.
  Random random{2};
  for (int round = 0; round < 2000; ++round) {
    std::vector<Point> points{{0, 0}};
    // A stride near 0 is smaller than the jitter of 0.01, so some strings double back on
    // themselves and others run on steadily.
    const double stride = random.real(0, 0.03);
    for (int k = 1; k < 40; ++k) points.push_back(points.back() + Point{stride, 0} + random.point(-0.01, 0.01));
    const auto fits = [&](int end) {
      // The point is taken by value because the call writes the foot over it; a reference would
      // change the string under test.
      return std::all_of(points.begin(), points.begin() + end, [&](Point p) {
        double squared_distance = 0;
        call(nrtdis, p.data(), segment(points[0], points[end - 1]).row.data(), &squared_distance, p.data(), uint8_t{});
        // The margin of 0.001 is the one given to the routine below, so both judge by 0.019.
        return std::sqrt(squared_distance) <= allowed - 0.001;
      });
    };
    // The search comes down from the full length because a longer chord may fit where a shorter
    // one fails. It stops at 2 at the latest, since both points are then ends of the chord.
    int expected = 40;
    while (!fits(expected)) --expected;

    int32_t end = 0, whole = 0;
    double statistics[2];
    ASSERT_EQ(call(nrtepv, 2, 40, points[0].data(), allowed, 0.001, 1, 40, &end, &whole, statistics), 0);
    ASSERT_EQ(end, expected) << round;
    ASSERT_EQ(whole, end == 40);
  }
}

TEST(FitStages, ALineAgainstItsPoints) {
  String s{{{0, 0}, {1, 0.01}, {2, 0.01}, {3, 0}, {4, 1}, {5, 0}}};
  std::array<int32_t, 3> indexes{};
  std::array<double, 2> statistics{};
  int32_t result = 0;
  // The span counts points from 1, and a and b are the ends of the line, which have to agree with
  // the points at the ends of the span.
  const auto check = [&](int32_t step, Pair span, Point a, Point b) {
    double points[6];
    return call(nrtepe, 1, step, span.data(), s.m, s.xy(), allowed, tolerance_block, a.data(), b.data(), indexes.data(),
                &result, statistics.data(), points);
  };
  // Runs backwards from the fourth point to the first. The two points between them stray by 0.01,
  // the largest distance expected in the statistics.
  ASSERT_EQ(check(-1, {4, 1}, {3, 0}, {0, 0}), 0);
  EXPECT_EQ(result, 3);
  EXPECT_THAT(statistics, ElementsAre(DoubleNear(0.01, 1e-9), DoubleNear(0, 1e-9)));
  // The fifth point, (4, 1), lies 1 away from this line, far over the allowed 0.02, so the result
  // is no longer 3.
  ASSERT_EQ(check(1, {1, 6}, {0, 0}, {5, 0}), 0);
  EXPECT_EQ(result, 2);
  EXPECT_THAT(indexes, ElementsAre(1, 3, 4));
  EXPECT_EQ(check(2, {1, 6}, {0, 0}, {5, 0}), 227);
  // The line starts at (0, 1), which is 1 away from the first point of the span.
  EXPECT_EQ(check(1, {1, 6}, {0, 1}, {5, 0}), 233);
  EXPECT_EQ(check(1, {1, 6}, {0, 0}, {0, 0}), 203);
}

TEST(FitStages, AGentleBowIsSplitAtCorners) {
  // Steps of 5 on a radius of 2000: a chord over three strays by 0.0125, and one over four by 0.025.
  std::vector<Point> points;
  // The arc spans one radian, so the fraction k * 5 / 2000 is also the angle, and the length along
  // the arc is 5k.
  for (int k = 0; k <= 9; ++k) points.push_back(point_on(arc({}, 2000, 0, 1), k * 5 / 2000.0));
  points.insert(points.end(), {{1900, 45}, {1900, 0}});
  String s{points};
  ASSERT_EQ(s.mark_runs(), 0);
  // A -1 stands where a chord of the bow starts, at points 1, 4 and 7, and the same splits carry
  // code 6 in the next check, except at the first point.
  EXPECT_THAT(s.after, ElementsAre(-1, 0, 0, -1, 0, 0, -1, 0, 0, 2, 2, 2));
  EXPECT_THAT(s.codes, ElementsAre(0, 0, 0, 6, 0, 0, 6, 0, 0, 0, 0, 0));

  FittedSide side;
  ASSERT_EQ(side.call_with(nrtdpe, nullptr, s.m, s.xy(), allowed, tolerance_block, s.types.data(), s.codes.data(),
                           s.angles.data(), s.before.data(), s.after.data(), nullptr, nullptr),
            0);
  // The nine steps of the bow become three chords, and the three straight sides start at points
  // 10, 11 and 12.
  EXPECT_THAT(side.start_numbers(), ElementsAre(1, 4, 7, 10, 11, 12));
}

TEST(FitStages, RunsThatOneChordFitsAreJoined) {
  // Builds a new string for each use, since the routines below change the marks. The first five
  // points rise by only 0.01, so one chord would fit them, yet marking splits them at the third.
  const auto roof = [] {
    String s{{{0, 0}, {1, 0.005}, {2, 0.01}, {3, 0.005}, {4, 0}, {4, -2}, {4, -3}, {0, -4}}};
    EXPECT_EQ(s.mark_runs(), 0);
    EXPECT_THAT(s.after, ElementsAre(-1, 0, -1, 0, -1, 0, 2, 2));
    return s;
  };
  String all = roof();
  call(nrteps, all.m, all.xy(), allowed, tolerance_block, all.types.data(), all.before.data(), all.after.data());
  EXPECT_THAT(all.after, ElementsAre(-1, 0, 0, 0, -1, 0, 2, 2));

  String s = roof();
  // Mode 1 must come first, as both passes share the string: it reports the run from 3 to 5 as it
  // is and changes nothing. Mode 2 extends the run back to point 1 and alters the marks.
  for (const auto& [mode, first] : {std::pair{1, 3}, {2, 1}}) {
    Pair run{};
    int32_t changed = 0;
    call(nrtepi, mode, Pair{3, 5}.data(), s.m, s.xy(), allowed, tolerance_block, s.types.data(), s.before.data(),
         s.after.data(), run.data(), &changed);
    EXPECT_THAT(run, ElementsAre(first, 5));
    EXPECT_EQ(changed, mode - 1);
  }
  // Joining this single run leaves the same marks as joining over the whole string did.
  EXPECT_EQ(s.before, all.before);

  Curve made;
  int32_t count = 0, type = 0, number = 0;
  call(nrtdps, Pair{1, 5}.data(), s.m, s.xy(), nullptr, tolerance_block, s.types.data(), s.codes.data(),
       s.angles.data(), &count, made.row.data(), &made.code, &type, &number);
  EXPECT_EQ(made, segment({0, 0}, {4, 0}));
  // Both ends of the run, points 1 and 5, now have code 3.
  EXPECT_THAT(s.codes, ElementsAre(3, 0, 0, 0, 3, 0, 0, 0));
  // Index 8 is the first angle of the fifth point, from which the string goes straight down to (4,
  // -2).
  EXPECT_THAT(s.angles[8], FloatNear(static_cast<float>(-pi / 2), 1e-6F)) << "the way on from the run's end";
}

TEST(FitStages, AChordEndsWhereTheRecordChanges) {
  String s{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {3, 3}}};
  // Points 1 to 3 get type 3, so the chord from the first point must end at point 4, although the
  // line goes on straight to point 7.
  std::fill(s.types.begin(), s.types.begin() + 3, 3);
  FittedSide chords;
  ASSERT_EQ(chords.call_with(nrtbtr, nullptr, Pair{1, 8}.data(), s.m, s.xy(), allowed, tolerance_block, s.types.data()),
            0);
  EXPECT_THAT(chords.start_numbers(), ElementsAre(1, 4, 7));
  EXPECT_THAT(chords.shape().ityp, ElementsAre(3, 1, 1));

  // The same side is filled again, and the two starts show that the new chords replace the old
  // ones. The type changes at point 4, the only one between the ends.
  ASSERT_EQ(chords.call_with(nrtbtr, nullptr, Pair{3, 5}.data(), s.m, s.xy(), allowed, tolerance_block, s.types.data()),
            0);
  EXPECT_THAT(chords.start_numbers(), ElementsAre(3, 4)) << "also at the only point inside a chord";
}

TEST(FitStages, AppendedElementsKeepTheirNumbersAndLeaveNoGap) {
  // The middle element has no length and is dropped together with its number 20.
  FittedSide side{polyline({{0, 0}, {1, 0}, {1, 0}, {2, 0}}), {10, 20, 30}};
  EXPECT_THAT(side.start_numbers(), ElementsAre(10, 30));
  // The refused element comes first: it starts 0.01 away from the end at (2, 0) and must leave the
  // count at 2, so that the next one still joins there.
  for (const auto& [x, ier, count] : {std::tuple{2.01, 238, 2}, {2.0, 0, 3}}) {
    EXPECT_EQ(side.call_with(nrtdin, 1, segment({x, 0}, {3, 0}).row.data(), 1, 1, 40), ier);
    EXPECT_EQ(side.n, count);
  }

  FittedSide empty;
  const Shape apart = shape_of({segment({0, 0}, {1, 0}), segment({1.01, 0}, {2, 0})});
  const std::vector<int32_t> types(apart.n, 1);
  const std::vector<int32_t> numbers{1, 3};
  EXPECT_EQ(empty.call_with(nrtdin, apart.n, apart.tmat.data(), apart.icer.data(), types.data(), numbers.data()), 238)
      << "a gap between the new elements, with nothing before them";
  // The first of the two elements would fit by itself, yet nothing of a refused group is kept.
  EXPECT_EQ(empty.n, 0);
}

}  // namespace
}  // namespace qor::test
