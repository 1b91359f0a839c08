/*
 * Checks unite, intersect and subtract on contours, both as rows of the contour table (nrtkbt) and
 * as plain arrays (nrtkbiu, nrtkbu). The combine helpers turn a call into an Outcome, whose
 * contours are compared by number of pieces and signed area, so that a hole counts as negative.
 * Separate tests cover the half-plane probe, the cleaning of close meetings and the storing of
 * result rows. The sweeps run the same checker over generated pairs for the table form and the
 * array form.
 */
#include <array>

#include "contour_table/stored.hpp"
#include "platform/allocation_faults.hpp"
#include "support/boolean_sweep.hpp"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using StoredBoolean = WithTable;
using Options = std::array<int32_t, 4>;
using Relations = std::array<int32_t, 3>;

enum : int32_t { unite = 1, intersect = 2, subtract = 3 };
constexpr Options always{1, 0, 1, 1};
// With these options the table form leaves out some results of contours that do not cross, such as
// the union of two separate squares; the array form still builds them.
constexpr Options when_crossing{2, 0, 2, 1};

// The contours are copies made right after the call. The array form fills no numbers, as it stores
// no rows.
struct Outcome {
  int32_t ier = 0;
  int32_t count = 0;
  Relations relations{};
  std::vector<int32_t> numbers;
  std::vector<Shape> contours;
};

Outcome combine_rows(int32_t a, int32_t sense_a, int32_t operation, int32_t b, int32_t sense_b,
                     Options options = always) {
  int32_t planes[] = {plane, 0};
  CallerList<int32_t> list;
  Outcome out;
  out.ier = call(nrtkbt, options.data(), planes, sense_a, a, operation, sense_b, b, &list.count, &list.origin,
                 &list.index, &list.handle, &list.capacity, out.relations.data());
  // Disarms a fault that a test armed before calling, so that reading the results back cannot run
  // into it.
  fail_allocation(0);
  out.count = list.count;
  out.numbers = list.items();
  out.contours = stored(out.numbers);
  return out;
}

// Counter-clockwise contours have positive area and sense 1.
int32_t sense_of(const Shape& shape) { return signed_area(shape) > 0 ? 1 : -1; }

Outcome combine(const Shape& a, int32_t operation, const Shape& b, Options options = always) {
  // Stored in a statement of its own because the order in which function arguments are evaluated
  // is not fixed, and tests rely on a having the row before b.
  const int32_t first = store(a);
  return combine_rows(first, sense_of(a), operation, store(b), sense_of(b), options);
}

template <class Routine>
Outcome combine_arrays(Routine routine, const Shape& a, int32_t operation, const Shape& b, Options options = always) {
  // The two contours lie one behind the other in the same arrays; a.n and b.n tell where the
  // second begins.
  ShapeSet both = set_of({a, b});
  CallerList<int32_t> bounds;
  CallerSide result;
  Outcome out;
  out.ier =
      call(routine, options.data(), 0, &bounds.count, operation, a.n, b.n, both.tmat.data(), both.icer.data(),
           both.ityp.data(), &out.count, &bounds.origin, &bounds.index, &bounds.handle, &bounds.capacity, &result.n,
           result.tmat, result.icer, result.ityp, result.idx, result.handles, &result.cap, out.relations.data());
  if (result.n > 0)
    out.contours = split(bounds.count, bounds.data(), result.rows(), result.codes(), result.attributes());
  return out;
}

TEST_F(StoredBoolean, ResultsRunAsTheFirstSourceAndTheSourcesStay) {
  // The squares share 5 by 5 = 25, so the union is 100 + 100 - 25 = 175 and the difference 75. The
  // sign of the result follows a, whichever way b runs.
  for (const auto& [operation, area] : {std::pair{unite, 175}, {intersect, 25}, {subtract, 75}}) {
    for (const Shape& a : {square(10), reversed(square(10))}) {
      for (const Shape& b : {square(10, {5, 5}), reversed(square(10, {5, 5}))}) {
        const Outcome out = combine(a, operation, b);
        EXPECT_THAT(out.contours, HasPiecesOfArea(1, sense_of(a) * area));
        EXPECT_EQ(out.relations, (Relations{2, 2, 1}));
        // A row stored without a number gets minus its position. After the first pass there are
        // three rows, a, b and the result, so 2 - 3 = -1 is a and 1 - 3 = -2 is b.
        EXPECT_THAT(stored({2 - row_count(), 1 - row_count()}), ElementsAre(a, b));
      }
    }
  }
}

TEST_F(StoredBoolean, AttributesAndLinksLeadBackToTheSources) {
  const Shape a = with_attributes(square(10), {11, 12, 13, 14});
  const Shape b = with_attributes(square(10, {5, 5}), {21, 22, 23, 24});
  store(a, 1);
  store(b, 2, 8);
  // These fields are set on the first source and must reappear on the result row.
  call(nrtmig, plane, 1, ITYP_CONT1, 3, 0.0);
  call(nrtmig, plane, 1, RVAL_CONT, 0, 1.5);
  call(nrtmig, plane, 1, IUSER + 9, 77, 0.0);
  call(nrtmig, plane, 1, RUSER, 0, 2.5);
  for (const int32_t operation : {unite, intersect, subtract}) {
    int32_t planes[] = {plane, 8};
    CallerList<int32_t> list;
    ASSERT_EQ(call(nrtkbt, Options{1, 0, 1, 2}.data(), planes, 1, 1, operation, 1, 2, &list.count, &list.origin,
                   &list.index, &list.handle, &list.capacity, Relations{}.data()),
              0);
    EXPECT_EQ(list.capacity, 11);
    const int32_t number = list.items().at(0);
    // The link holds the planes, the operation, the two senses, the two source numbers, then the
    // place of this contour among the results and their count.
    EXPECT_EQ(link_of(number), (Link{{plane, 8}, operation, {1, 1}, {1, 2}, 1, 1, 0}));
    EXPECT_EQ(std::tuple(integer_of(IFERME, number), integer_of(ITYP_CONT1, number), integer_of(IUSER + 9, number)),
              std::tuple(1, 3, 77));
    EXPECT_EQ(std::pair(real_of(RVAL_CONT, number), real_of(RUSER, number)), std::pair(1.5, 2.5));
    const Shape result = stored(number);
    for (int i = 1; i <= result.n; ++i) {
      // An attribute names its source element: 23 is element 3 of b. The middle of a result
      // element must lie on the element it names.
      const int32_t attribute = result.ityp[i - 1];
      EXPECT_NEAR(distance(point_at(result, i + 0.5), (attribute < 20 ? a : b).element(attribute % 10)), 0, 1e-9);
    }
  }
}

TEST_F(StoredBoolean, AContourThatLeavesBetweenItsVerticesIsNotInside) {
  // The corners of the bar lie in the two legs, but between them it spans the gap, so testing
  // vertices alone would take it for inside. The areas are 72 and 16 with 8 in common: the union
  // of 80 is an outline of 88 and a hole of 8.
  const Shape notched = u_shape(10, 10, 4, 7);
  const Shape bar = rectangle(8, 2, {1, 5});
  EXPECT_THAT(combine(notched, unite, bar).contours, HasPiecesOfArea(2, 80));
  EXPECT_THAT(combine(notched, intersect, bar).contours, HasPiecesOfArea(2, 8));
  EXPECT_THAT(combine(bar, intersect, notched).contours, HasPiecesOfArea(2, 8));
  EXPECT_NEAR(signed_area(combine(notched, subtract, bar).contours), 64, 1e-9);
  EXPECT_THAT(combine(notched, unite, bar).contours.front(), HasArea(88)) << "the outer contour comes first";
}

TEST_F(StoredBoolean, ContoursThatDoNotCross) {
  const Shape big = square(10), small = square(2, {4, 4}), far = square(3, {20, 0});
  const Shape diamond = polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
  const struct {
    const Shape &a, &b;
    int32_t operation;
    Relations relations;
    int pieces;
    double area;
    // True where the table form gives no rows under when_crossing although a result exists.
    bool built_on_request_only;
  } cases[] = {
      {big, far, unite, {0, 0, 0}, 2, 109, true},      {big, far, intersect, {0, 0, 0}, 0, 0, false},
      {big, far, subtract, {0, 0, 0}, 1, 100, true},   {big, small, unite, {1, 0, 0}, 1, 100, false},
      {big, small, intersect, {1, 0, 0}, 1, 4, false}, {big, small, subtract, {1, 0, 0}, 2, 96, true},
      {small, big, unite, {0, 1, 0}, 1, 100, false},   {small, big, subtract, {0, 1, 0}, 0, 0, false},
      {big, big, unite, {3, 3, 4}, 1, 100, true},      {big, big, intersect, {3, 3, 4}, 1, 100, false},
      {big, big, subtract, {3, 3, 4}, 0, 0, false},    {big, diamond, subtract, {1, 0, 1}, 2, 50, false},
  };
  // Equal contours report {3, 3, 4}; a 1 in first or second place means that the other contour
  // lies within that one. The square less the diamond touching its sides comes as two pieces, not
  // as four corner triangles.
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Outcome out = combine(c.a, c.operation, c.b);
    EXPECT_EQ(out.ier, 0);
    EXPECT_EQ(out.relations, c.relations);
    EXPECT_THAT(out.contours, HasPiecesOfArea(c.pieces, c.area));
    EXPECT_EQ(combine(c.a, c.operation, c.b, when_crossing).count, c.built_on_request_only ? 0 : c.pieces);
    EXPECT_EQ(combine_arrays(nrtkbiu, c.a, c.operation, c.b, when_crossing).count, c.pieces);
  }
}

TEST_F(StoredBoolean, ACircleDoesNotEqualItsHalf) {
  // The half shares its whole arc with the circle, so a comparison along that arc alone would find
  // them equal. An undecided answer, 31, is accepted in place of the area.
  const Outcome out = combine(circle(10), subtract, Pen({10, 0}).arc_to({-10, 0}, pi).close());
  EXPECT_EQ(out.relations[0], 2);
  EXPECT_TRUE(out.ier == 31 || testing::Value(out.contours, HasPiecesOfArea(1, 50 * pi)));
}

TEST_F(StoredBoolean, AHornOfThreeElementsCountsAsEmptyWhereOnlyItsTipCrosses) {
  // The arc has its centre at (0, 10) and reaches the origin along the first line, so the tip
  // there has no opening angle. The square covers just this tip.
  const Shape horn = Pen({0, 0}).line_to({10, 0}).line_to({10, 10}).arc_to({0, 0}, -pi / 2).shape();
  const Outcome out = combine(horn, subtract, square(4, {-2, -2}));
  EXPECT_EQ(std::tuple(out.ier, out.count, out.relations), std::tuple(0, 0, Relations{}));
  // The same outline divided into more elements keeps its one remaining piece.
  EXPECT_EQ(combine(subdivided(horn, 2), subtract, square(4, {-2, -2})).count, 1);
}

TEST_F(StoredBoolean, BadArgumentsLeaveTheTableAlone) {
  store(square(10), 1);
  // Contour 2 exists but has no elements, which is told apart from a missing contour: 7 against 3.
  store({}, 2);
  EXPECT_EQ(combine_rows(1, 1, 4, 1, 1).ier, 302);
  EXPECT_EQ(combine_rows(1, 0, unite, 1, 1).ier, 315);
  EXPECT_EQ(combine_rows(1, 1, unite, 1, 1, {1, 0, 1, 3}).ier, 311);
  EXPECT_EQ(combine_rows(1, 1, unite, 1, 1, {0, 0, 1, 1}).ier, 311);
  EXPECT_EQ(combine_rows(1, 1, intersect, 1, 1, {1, 1, 1, 1}).ier, 311);
  EXPECT_EQ(combine_rows(1, 1, unite, 9, 1).ier, 3) << "a contour to reverse is missing";
  EXPECT_EQ(combine_rows(1, 1, unite, 2, 1).ier, 7);
  EXPECT_EQ(row_count(), 2);
  EXPECT_EQ(stored(1), square(10));
  EXPECT_EQ(combine_arrays(nrtkbiu, square(10), unite, polyline({{0, 0}, {1, 0}, {1, 1}})).ier, 256);
}

TEST_F(StoredBoolean, AnElementWithoutLengthIsDroppedAndTheMarksHold) {
  // The repeated corner makes element 2 a point. The left side of b is element 5 and must keep
  // mark 25 after the drop; marks counted from the shortened contour would give 24.
  const Shape b = with_attributes(polygon({{5, 5}, {15, 5}, {15, 5}, {15, 15}, {5, 15}}), {21, 22, 23, 24, 25});
  const Outcome out = combine(square(10), intersect, b);
  ASSERT_THAT(out.contours, HasPiecesOfArea(1, 25));
  EXPECT_THAT(out.contours[0].ityp, testing::UnorderedElementsAre(2, 3, 21, 25));
}

TEST_F(StoredBoolean, WantOfMemoryLeavesTheTableUsable) {
  store(square(10), 1);
  store(square(2, {4, 4}), 2);
  // Starts at 36 so that the loop is entered. It ends with the first pass on which the call needs
  // fewer than k allocations, and all passes work on the same table.
  Outcome out{.ier = 36};
  for (int k = 1; out.ier == 36; ++k) {
    fail_allocation(k);
    out = combine_rows(1, 1, subtract, 2, 1);
  }
  EXPECT_THAT(out.contours, HasPiecesOfArea(2, 96));
}

TEST_F(StoredBoolean, TheProbeCutsAContourAlongItsLine) {
  // The probe is a contour standing for one side of a directed line, so intersecting with it keeps
  // what lies to the left. Cutting once in each direction must give two parts that add up to the
  // whole area.
  Random random{7};
  for (int k = 0; k < 150; ++k) {
    const Shape shape = k % 3 == 0 ? rounded_rectangle(60, 40, 8, {-30, -20}) : random_contour(random);
    // Odd passes put the line through a point of the contour itself. Every fifth pass turns it to
    // a multiple of a right angle, so it can run along a straight side of the rounded rectangle.
    const Point through = k % 2 == 0 ? random.point(-15, 15) : point_at(shape, random.real(1, shape.n));
    const double angle = k % 5 == 0 ? pi / 2 * (k % 4) : random.real(0, 2 * pi);
    const int32_t contour = store(shape);
    double area = 0;
    for (const double sign : {1, -1}) {
      const Point along = sign * Point{std::cos(angle), std::sin(angle)};
      const double line[] = {through.x, through.y, along.x, along.y};
      int32_t probe = 0;
      ASSERT_EQ(call(nrtkdpl, 1, plane, line, &probe), 0);
      const Outcome out = combine_rows(contour, 1, intersect, probe, 1);
      EXPECT_THAT(out.ier, testing::AnyOf(0, 30)) << k;
      EXPECT_THAT(out.contours, Each(IsClosed(1e-3))) << k;
      for (const Shape& piece : out.contours) {
        // The cross product is positive to the left of the line; a point may stray about 0.001
        // across it.
        for (const Point p : samples(piece, 5))
          ASSERT_GT(along.x * (p - through).y - along.y * (p - through).x, -1e-3) << k;
      }
      area += signed_area(out.contours);
    }
    EXPECT_NEAR(area, signed_area(shape), 0.05) << k;
  }
}

template <class Combine>
void expect_sweeps_right(Combine combine_shapes) {
  const Combiner combiner = [&](Operation operation, const Shape& a,
                                const Shape& b) -> std::optional<std::vector<Shape>> {
    // Operation counts from 0 in the order unite, intersect, subtract, while the library codes
    // start at 1.
    const Outcome out = combine_shapes(a, static_cast<int32_t>(operation) + 1, b);
    // Code 30 is an answer like 0, with whatever contours came back; other codes are passed on as
    // no answer.
    return out.ier == 0 || out.ier == 30 ? std::optional{out.contours} : std::nullopt;
  };
  Random random{11};
  constexpr Pairs all = Pairs::nested_and_disjoint_too;
  // A braced list is evaluated from left to right, so the sets draw from the shared generator in a
  // fixed order. Changing one set also changes the pairs in those after it.
  for (const auto& pairs :
       {random_pairs(random, 200, all), sharp_grid_pairs(random, all), rounded_grid_pairs(random, 400, all),
        set_askew(rounded_grid_pairs(random, 200, all), random)}) {
    const SweepOutcome outcome = sweep(combiner, pairs);
    EXPECT_EQ(outcome.wrong, 0) << "of " << outcome.pairs << '\n' << outcome.examples;
  }
}

TEST_F(StoredBoolean, Sweep) {
  expect_sweeps_right([](const Shape& a, int32_t operation, const Shape& b) { return combine(a, operation, b); });
}

TEST(ArrayBoolean, Sweep) {
  expect_sweeps_right(
      [](const Shape& a, int32_t operation, const Shape& b) { return combine_arrays(nrtkbiu, a, operation, b); });
}

TEST(ArrayBoolean, TheKernelTakesTheSensesAsGiven) {
  // Both contours run clockwise and are not turned round first, so the union comes back clockwise,
  // with area -175.
  const Outcome out = combine_arrays(nrtkbu, reversed(square(10)), unite, reversed(square(10, {5, 5})));
  EXPECT_THAT(out.contours, HasPiecesOfArea(1, -175));
  // For a subtraction the second contour is handed over already reversed. The rectangle covers the
  // square and shares three of its sides, so nothing remains.
  const Outcome covered = combine_arrays(nrtkbu, square(10), subtract, reversed(rectangle(20, 10)));
  EXPECT_EQ(covered.ier, 30);
  EXPECT_EQ(covered.relations, (Relations{2, 2, 3}));
}

TEST(CloseMeetings, ATipThatBarelyCrossesIsCutBack) {
  // The tip rises 0.0005 above the lower edge of the roof, less than the first tolerance of 0.001.
  // Its two lines cross that edge at x = 4.9995 and 5.0005 and are cut back to these points, which
  // opens a small gap at the tip.
  const Shape tip = polygon({{0, -5}, {5, 0.0005}, {10, -5}});
  const Shape roof = rectangle(20, 5, {-5, 0});
  const double tolerances[] = {0.001, 1e-9};
  CallerSide both{set_of({tip, roof})};
  int32_t changed = 0;
  EXPECT_EQ(
      call(nrtkbr, tolerances, 3, 4, both.tmat, both.icer, both.ityp, both.idx, both.handles, &both.cap, &changed), 0);
  EXPECT_EQ(changed, 2);
  EXPECT_THAT(end_of(both.shape().element(1)), NearPoint({4.9995, 0}, 1e-6));
  EXPECT_THAT(start_of(both.shape().element(2)), NearPoint({5.0005, 0}, 1e-6));
  EXPECT_EQ(both.shape().element(4), roof.element(1)) << "an element is never cut in its middle";

  // A record holds a point, its position on the roof and its position on the tip. 2.0001 is just
  // past the start of element 2, at x = 5 + 0.0001 * 5 = 5.0005; 1.5 is the middle of the lower
  // edge of the roof.
  const double records[] = {5.0005, 0, 1.5, 2.0001, 4.9995, 0, 1.5, 1.9999};
  Shape side = tip;
  const auto clean = [&](int32_t mode) {
    return call(nrtkbl, mode, tolerances, 2, records, nullptr, 3, side.tmat.data(), side.icer.data(), 4,
                roof.tmat.data(), roof.icer.data(), &changed);
  };
  EXPECT_EQ(clean(3), 311);
  EXPECT_EQ(clean(2), 0);
  EXPECT_EQ(changed, 4);
  EXPECT_THAT(end_of(side.element(1)), NearPoint({4.9995, 0}, 1e-6));
}

TEST_F(StoredBoolean, AnUndecidedPairIsCleanedAndTriedAgain) {
  // Each contour has an area of about 47.5. They share an edge near y = 0 from x = 5 to 10 whose
  // ends differ by about a thousandth, so the union is close to 95.
  const Shape a = polygon({{0, -5}, {10, -5}, {10.0008, 0.0004}, {5, 0.0013}, {0, -1}});
  const Shape b = polygon({{5.0012, 0.0014}, {12, 0}, {12, 5}, {0, 5}});
  EXPECT_THAT(combine(a, unite, b).contours, HasPiecesOfArea(1, 95, 0.01));
}

TEST_F(StoredBoolean, ResultRowsFromOutside) {
  store(with_attributes(square(10), {11, 12, 13, 14}), 1);
  const int32_t planes[] = {plane, plane};
  // The hole is put first and the outer square second, so the reported outer contour must be 2.
  const ShapeSet set = set_of({square(2, {4, 4}), square(10)});
  CallerList<int32_t> list;
  int32_t outer = 0;
  const auto store_set = [&](int32_t total, std::vector<int32_t> marks) {
    return call(nrtlbt, planes, 0, 1, 4, 0, 0, 2.5, 2, set.bounds.data(), total, set.tmat.data(), set.icer.data(),
                marks.data(), &list.count, &list.origin, &list.index, &list.handle, &list.capacity, &outer);
  };
  EXPECT_EQ(store_set(-1, {}), 313);
  // A mark names an element of source contour 1, and 0 stands for none; a negative mark is
  // refused.
  EXPECT_EQ(store_set(8, {1, -2, 3, 4, 1, 2, 3, 4}), 306);
  for (int k = 1;; ++k) {
    const int32_t rows = row_count();
    fail_allocation(k);
    // The marks 4, 0, 2, 1 turn into the attributes 14, 0, 12, 11 of the source.
    const int32_t ier = store_set(8, {4, 0, 2, 1, 1, 2, 3, 4});
    fail_allocation(0);
    if (ier == 0) break;
    EXPECT_EQ(ier, 36);
    EXPECT_LT(row_count() - rows, 2) << "the numbers of stored rows are never lost";
  }
  EXPECT_EQ(outer, 2);
  const int32_t first = list.items().at(0);
  EXPECT_THAT(list.items(), ElementsAre(first, first - 1));
  EXPECT_THAT(stored(first).ityp, ElementsAre(14, 0, 12, 11));
  // The second row records place 2 of 2 and the value 2.5 as given. Operation 4, refused by the
  // combination itself, is stored here.
  EXPECT_EQ(link_of(first - 1), (Link{{plane, plane}, 4, {0, 0}, {1, 0}, 2, 2, 2.5}));

  // Mark 5 lies beyond the four elements of the source. The row is still written, with attribute 0
  // in that place, and 228 reports it.
  const int32_t marks[] = {1, 5, 3, 4};
  begin_row(4, 7);
  EXPECT_EQ(call(nrtlbu, planes, 1, 4, 0, 4, set.tmat.data(), set.icer.data(), marks), 228);
  EXPECT_THAT(stored(7).ityp, ElementsAre(11, 0, 13, 14));
  begin_row(4, 8);
  // With this field already set on the begun row, the same call is refused with 314.
  call(nrtcli, ITYP_CONT1, 1, 0.0);
  EXPECT_EQ(call(nrtlbu, planes, 1, 4, 0, 4, set.tmat.data(), set.icer.data(), marks), 314);
}

}  // namespace
}  // namespace qor::test
