// The cutting of a raw offset: its start, its loops, its open ends and the verdict on each piece.
#include <span>

#include "offsets/offset_calls.hpp"
#include "offsets_booleans/offset/pass_watch.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The routine with its first arguments and the three that name the source filled in.
template <class Routine, class... Before>
auto with_source(Routine routine, const Shape& source, Before... before) {
  // The shape is captured by reference and its arrays are looked up only at the call, so the
  // returned callable must not outlive `source`. The callers here run it within the very
  // expression that builds it.
  return [=, &source](auto... after) {
    return routine(before..., &source.n, source.tmat.data(), source.icer.data(), after...);
  };
}

struct Pass {
  Shape piece;
  Shape loops;
  int64_t capacity;
};

enum class Cutter { cntrok, cntro1 };

// The offset is taken by value because the routine overwrites it. The one-element arrays serve as
// origins: the loops are found at the indices that `buffer` gives relative to them.
Pass cut(Cutter cutter, Shape raw) {
  double tmat[1];
  int32_t icer[1], ityp[1];
  int64_t buffer[12] = {};
  int32_t m = -1, ier = -1;
  if (cutter == Cutter::cntrok) {
    cntrok(&raw.n, raw.tmat.data(), raw.icer.data(), &m, tmat, icer, buffer, &ier);
  } else {
    cntro1(&raw.n, raw.tmat.data(), raw.icer.data(), raw.ityp.data(), &m, tmat, icer, ityp, buffer, &ier);
  }
  EXPECT_EQ(ier, 0);
  // `buffer` holds four words for each block: handle, index, capacity and used count. A row has
  // five numbers and a code is one, so three loop elements must report 15 and 3.
  EXPECT_EQ(buffer[3], 5 * m);
  EXPECT_EQ(buffer[7], m);
  const int32_t* attributes = buffer[8] != 0 ? integers_at(ityp, buffer[9]) : nullptr;
  const Shape loops =
      m > 0 ? shape_of(m, reals_at(tmat, buffer[1]), integers_at(icer, buffer[5]), attributes) : Shape{};
  // The loops are read out first, as the pointers above lead into the blocks that are released
  // here.
  for (const int handle : {0, 4, 8}) detes8(&buffer[handle]);
  return {raw, loops, buffer[6]};
}

/// The sides of a square of 100, each moved 10 inwards.
Shape crossing_sides() {
  // The sides run on past one another and cross at (90, 10), (90, 90), (10, 90) and (10, 10), so
  // none starts where another ends.
  return shape_of({segment({0, 10}, {100, 10}), segment({90, 0}, {90, 100}), segment({100, 90}, {0, 90}),
                   segment({10, 100}, {10, 0})});
}

TEST(LoopCutting, KeepsTheLobeOfTheStartAndSetsTheOtherAside) {
  for (const Cutter cutter : {Cutter::cntrok, Cutter::cntro1}) {
    const Pass whole = cut(cutter, rounded_rectangle(50, 40, 5));
    EXPECT_THAT(whole.piece, NearShape(rounded_rectangle(50, 40, 5), 1e-6));
    EXPECT_EQ(whole.loops.n, 0);

    // Sides 1 and 3 cross at (10, 10). The lobe with the start (0, 0) stays, made of the first
    // half of side 1, the second half of side 3 and side 4; the other halves go with side 2 into
    // the loops.
    const Pass eight = cut(cutter, polygon({{0, 0}, {20, 20}, {20, 0}, {0, 20}}));
    EXPECT_THAT(eight.piece, NearShape(polygon({{0, 0}, {10, 10}, {0, 20}})));
    EXPECT_THAT(eight.loops, NearShape(polygon({{10, 10}, {20, 20}, {20, 0}})));
    EXPECT_EQ(eight.capacity, 103);
    if (cutter == Cutter::cntro1) {
      EXPECT_THAT(std::span(eight.piece.ityp).first(3), ElementsAre(1, 3, 4));
    }
  }
}

TEST(LoopCutting, OnlyTheArrayEngineKeepsWhatOvershootsTheStart) {
  // Element 3 runs from (10, 10) through the start to (-5, -5), so the triangle closes at (0, 0).
  // What is left of element 3 beyond that is the overshoot, and element 4 follows it.
  const Shape raw = polyline({{0, 0}, {10, 0}, {10, 10}, {-5, -5}, {-9, 0}});
  const Pass kept = cut(Cutter::cntrok, raw);
  const Pass dropped = cut(Cutter::cntro1, raw);
  EXPECT_THAT(kept.piece, NearShape(polygon({{0, 0}, {10, 0}, {10, 10}})));
  EXPECT_THAT(dropped.piece, NearShape(kept.piece));
  EXPECT_THAT(kept.loops, NearShape(polyline({{0, 0}, {-5, -5}, {-9, 0}})));
  EXPECT_THAT(dropped.loops, NearShape(polyline({{-5, -5}, {-9, 0}})));
}

TEST(LoopCutting, GivesTheClosingElementItsEndBackAtADeadEnd) {
  // Element 2 again passes through the start, but element 1 ends at (10, 0) and element 2 begins
  // at (10, 10), so no chain leads from the start to the element that would close it.
  const Shape raw = Pen({0, 0}).line_to({10, 0}).move_to({10, 10}).line_to({-5, -5}).shape();
  const Pass pass = cut(Cutter::cntrok, raw);
  EXPECT_EQ(pass.piece, polyline({{0, 0}, {10, 0}}));
  EXPECT_THAT(pass.loops, NearShape(polyline({{10, 10}, {-5, -5}})));
}

// No raw offset is known that stalls the cutting, so the watch is shown a cycle directly.
TEST(PassWatch, GivesUpOnACycleOfSeveralPasses) {
  const auto view = [](const Shape& s) { return SideView{s.n, s.tmat.data(), s.icer.data()}; };
  const std::vector<Shape> turns = every_rotation(square(10));
  offsets_booleans::PassWatch watch{4};
  int passes = 0;
  for (bool hopeless = false; !hopeless && passes < 100; ++passes) {
    // The second view goes through four rotations in turn. It differs from that of the pass
    // before, so a comparison of neighbours alone would not reveal the cycle, and `same_loops`
    // stays false.
    const auto finding = watch.after_pass(view(turns[0]), view(turns[passes % 4]));
    EXPECT_FALSE(finding.same_loops);
    hopeless = finding.hopeless;
  }
  // The increment runs before the condition is tested again, so `passes` counts the calls
  // including the one that gave up: at least five, one more than the four starts.
  EXPECT_GT(passes, 4) << "Every start gets its turn.";
  EXPECT_LT(passes, 100);
}

// Cuts at every joint, as where no tolerance tells a joint from a crossing, split the loops without end.
TEST(PassWatch, GivesUpOnLoopsThatOnlyGrow) {
  const auto view = [](const Shape& s) { return SideView{s.n, s.tmat.data(), s.icer.data()}; };
  offsets_booleans::PassWatch watch{4};
  Shape loops = square(10);
  EXPECT_FALSE(watch.after_pass(view(loops), view(loops)).hopeless);
  for (int pieces = 2; loops.n <= 4 + 8 * 4 * 4; pieces *= 2) loops = subdivided(square(10), pieces);
  EXPECT_TRUE(watch.after_pass(view(loops), view(loops)).hopeless) << "beyond what the crossings allow";

  // With 100 in place of 4 the size no longer ends it at once. Calls 1 to 9 subdivide by 2 to 10
  // and are let through; the tenth, with 11, gives up.
  offsets_booleans::PassWatch slow{100};
  int passes = 0;
  for (bool hopeless = false; !hopeless && passes < 100; ++passes) {
    hopeless = slow.after_pass(view(loops), view(subdivided(square(10), 2 + passes))).hopeless;
  }
  EXPECT_EQ(passes, 10) << "growing pass after pass";
}

TEST(Cntrnet, DropsCollapsedArcsAndWholeDanglingChains) {
  Shape raw = square(10);
  // The first segment begins at (10, 5), where no element ends, and the last one ends at (30, 20),
  // where none begins. The arc of code 3 has radius 0 and lies apart at (3, 3).
  raw.add(segment({10, 5}, {20, 20})).add({{3, 3, 0, 0, 1}, 3}).add(segment({20, 20}, {30, 20}));
  // Turning the list puts the three extras in the middle, so the sides behind them have to move up
  // together with their attributes.
  raw = starting_at(raw, 3);
  Shape plain = raw;
  cntrnet1(nullptr, nullptr, nullptr, nullptr, &raw.n, raw.tmat.data(), raw.ityp.data(), raw.icer.data());
  EXPECT_EQ(raw, starting_at(square(10), 3));
  EXPECT_THAT(std::span(raw.ityp).first(4), ElementsAre(3, 4, 1, 2));

  plain.n = 1;
  cntrnet(nullptr, nullptr, nullptr, nullptr, &plain.n, plain.tmat.data(), plain.icer.data());
  EXPECT_EQ(plain.n, 0);
}

TEST(StartChoice, SplitsAnElementAtItsValidCrossingWithAnEarlierOne) {
  const Shape source = square(100);
  Shape raw = crossing_sides().with_room(5);
  int32_t ier = -1;
  with_source(rhptr1, source, in(1), in(10.0), in(1))(nullptr, &raw.n, raw.tmat.data(), raw.icer.data(),
                                                      raw.ityp.data(), &ier);
  EXPECT_EQ(ier, 0);
  // Side 1 is split at (10, 10), where side 4 crosses it. The list then begins with its part from
  // there on and ends with its part from (0, 10), so the last attribute is 1 again.
  ASSERT_EQ(raw.n, 5);
  EXPECT_THAT(start_of(raw), NearPoint({10, 10}));
  EXPECT_THAT(end_of(raw), NearPoint({10, 10}));
  EXPECT_EQ(raw.ityp[4], 1);

  const double too_far = 11;
  with_source(rhptro, source, in(1), &too_far, in(1))(&raw.n, raw.tmat.data(), raw.icer.data(), &ier);
  EXPECT_EQ(ier, 30);
  EXPECT_THAT(trail_records(), ElementsAre("RHPTRO 30"));
}

TEST(StartChoice, StartsLoopsAtAValidSegmentOrElseAtAValidJoint) {
  const Shape source = square(100);
  Shape loops = polygon({{5, 5}, {20, 10}, {80, 10}});
  int32_t ier = -1;
  with_source(rhptro3, source, in(10.0))(nullptr, &loops.n, loops.tmat.data(), loops.icer.data(), loops.ityp.data(),
                                         &ier);
  EXPECT_THAT(loops.ityp, ElementsAre(2, 3, 1));

  // Without a segment at the very distance, only the first loop is turned.
  loops = polygon({{5, 5}, {40, 30}, {30, 40}}).add(segment({1, 1}, {2, 2}));
  // The joint (5, 5) is only 5 from the source, while (40, 30) is 30 away, so the first loop
  // begins there afterwards.
  with_source(rhptro2, source, in(10.0))(&loops.n, loops.tmat.data(), loops.icer.data(), &ier);
  EXPECT_EQ(loops, polygon({{40, 30}, {30, 40}, {5, 5}}).add(segment({1, 1}, {2, 2})));
}

TEST(PieceVerdict, RejectsWhatIsTooCloseBrokenOrTiny) {
  const Shape source = square(100);
  Shape triangle = polyline({{20, 0}, {50, 60}, {80, 0}});
  triangle.icer = {5, 5};
  const struct {
    const char* name;
    Shape piece;
    // This value alone tells the first case from the last: the same square is valid with 1 and
    // rejected with 2, where the triangle counts, whose sides it crosses at x = 25 and 75.
    int32_t flag;
    int32_t array_verdict;
    int32_t side_verdict;
  } cases[] = {
      {"valid", square(80, {10, 10}), 1, 0, 0},
      {"too close", square(82, {9, 9}), 1, 1, 1},
      {"open", polyline({{10, 10}, {90, 10}, {90, 90}}), 1, 1, 1},
      {"doubled back", polyline({{10, 10}, {90, 10}, {10, 10}}), 1, 1, 1},
      {"tiny", square(0.02, {50, 50}), 1, 1, 2},
      {"in a corner triangle", square(80, {10, 10}), 2, 1, 1},
  };
  for (const auto& [name, piece, flag, array_verdict, side_verdict] : cases) {
    // Puts the triangle and the piece between what `with_source` has filled in and what follows.
    // `cnptru` returns its verdict, whereas `noctru` writes it through the last pointer.
    const auto judge = [&](auto routine, auto... after) {
      return routine(&triangle.n, triangle.tmat.data(), triangle.icer.data(), &piece.n, piece.tmat.data(),
                     piece.icer.data(), after...);
    };
    EXPECT_EQ(judge(with_source(cnptru, source, &flag, in(10.0), in(1.0), in(1))), array_verdict) << name;
    int32_t verdict = -1;
    judge(with_source(noctru, source, &flag, in(10.0), in(1)), &verdict);
    EXPECT_EQ(verdict, side_verdict) << name;
  }
}

Offset by_noctro(const Shape& source, const Shape& raw, double distance, int32_t closed) {
  CallerSide side(raw);
  int32_t sizes[4] = {5 * raw.n, raw.n, raw.n};
  int32_t count = -1;
  Offset offset;
  with_source(noctro, source)(nullptr, &distance, &closed, in(1), &side.n, side.tmat, side.icer, side.ityp, side.fourth,
                              &count, side.idx, side.handles, sizes, &offset.ier);
  const int32_t* bounds = integers_at(side.fourth, side.idx[3]);
  // Piece i runs from `bounds[i]` to `bounds[i + 1]`, so the last bound is the total: one piece of
  // four gives 0, 4 and a count of 4.
  EXPECT_EQ(side.n, bounds[count]);
  offset.pieces = split(count, bounds, side.rows(), side.codes(), side.attributes());
  return offset;
}

TEST(Noctro, ReplacesARawOffsetByItsValidPieces) {
  const Offset inner = by_noctro(square(100), crossing_sides(), 10, 1);
  ASSERT_THAT(inner.pieces, ElementsAre(NearShape(square(80, {10, 10}))));
  EXPECT_THAT(inner.pieces[0].ityp, ElementsAre(1, 2, 3, 4));

  const Offset none = by_noctro(square(100), crossing_sides(), 11, 1);
  EXPECT_EQ(none.ier, 1);
  EXPECT_THAT(trail_records(), ElementsAre("RHPTRO 30", "NOCTRO 1"));
}

TEST(Noctro, ReportsAnOpenOffsetOfWhichEveryPieceIsRejected) {
  const Shape source = polyline({{0, 0}, {100, 0}});
  // Both ends are 10 from the source, yet the piece is rejected. That is reported as 24, unlike
  // the 1 above for an offset without a valid start.
  const Offset result = by_noctro(source, shape_of({arc_between({0, 10}, {100, 10}, 0.2)}), 10, 0);
  EXPECT_EQ(result.ier, 24);
  EXPECT_THAT(result.pieces, IsEmpty());
}

/// A long side that begins with a lip of 4, whose tip keeps the offset away for some way.
struct LippedSide : testing::Test {
  const Shape source = polyline({{0, 4}, {0, 0}, {100, 0}});
  Shape raw = shape_of({segment({10, 4}, {10, 0}), segment({0, 10}, {100, 10})});
  const double distance = 10;
  const double tolerance = 0.001;
  // This point is 8 across and 6 up from the tip (0, 4), thus at sqrt(64 + 36) = 10; points
  // further left on y = 10 are too close.
  const Point first_valid{8, 10};
  int32_t ier = -1;
};

TEST_F(LippedSide, IsTrimmedWhereItLeavesTheCircleAboutTheTip) {
  int32_t element = 0;
  Point point;
  with_source(noctr2, source, in(1), in(1), &distance, &tolerance)(nullptr, &raw.n, raw.tmat.data(), raw.icer.data(),
                                                                   nullptr, &element, point.data(), &ier);
  EXPECT_EQ(element, 2);
  EXPECT_THAT(point, NearPoint(first_valid));

  int32_t was_cut = -1;
  with_source(noctrv, source, &distance, in(0))(nullptr, &raw.n, raw.tmat.data(), raw.icer.data(), raw.ityp.data(),
                                                &was_cut, &ier);
  EXPECT_EQ(was_cut, 1);
  EXPECT_THAT(raw, NearShape(polyline({first_valid, {100, 10}})));
  EXPECT_EQ(raw.ityp[0], 2);
}

TEST_F(LippedSide, IsEmptiedWhenNoPointIsValid) {
  raw.n = 1;
  int32_t was_cut = -1;
  with_source(noctr1, source, in(1), &distance, &tolerance)(nullptr, &raw.n, raw.tmat.data(), raw.icer.data(),
                                                            raw.ityp.data(), &was_cut, &ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(raw.n, 0);
}

TEST_F(LippedSide, FindsAValidCrossingOfTheOffsetWithItself) {
  // Element 1 follows y = x + 5 and element 3 runs along y = 25, so they cross at (20, 25).
  // Trimming the start must name element 1, trimming the end element 3.
  raw = polyline({{0, 5}, {40, 45}, {40, 25}, {0, 25}});
  for (const int32_t end : {1, 2}) {
    int32_t element = 0;
    Point point;
    with_source(noctr3, source, &end, &distance, &tolerance)(nullptr, &raw.n, raw.tmat.data(), raw.icer.data(), nullptr,
                                                             &element, point.data(), &ier);
    EXPECT_EQ(element, end == 1 ? 1 : 3);
    EXPECT_THAT(point, NearPoint({20, 25}));
  }
}

TEST(EndTrimming, CutsAnArcAtTheTrueAngleOfThePoint) {
  // The circle about the near end of the source meets the arc at 135 degrees, which has the abscissa of 225.
  const Curve whole = arc({0, 0}, 50, degrees(90), degrees(225));
  const Point cut_point = point_on(whole, 1.0 / 3);
  for (const int32_t end : {1, 2}) {
    const Point tip = end == 1 ? start_of(whole) : end_of(whole);
    // The source leads straight away from the circle of the arc, so its tip is the point nearest
    // to the whole arc. For the far end the order is reversed, which makes the tip the last point.
    const Shape source = end == 1 ? polyline({tip, 9 * tip}) : polyline({9 * tip, tip});
    Shape raw = shape_of({whole});
    int32_t was_cut = -1, ier = -1;
    with_source(noctr1, source, &end, in(distance(tip, cut_point)), in(0.001))(
        nullptr, &raw.n, raw.tmat.data(), raw.icer.data(), raw.ityp.data(), &was_cut, &ier);
    const Curve expected = arc({0, 0}, 50, degrees(end == 1 ? 135 : 90), degrees(end == 1 ? 225 : 135));
    EXPECT_THAT(raw, NearShape(shape_of({expected})));
  }
}

TEST(EndTrimming, CutsWhereTheEndComesClearAndNeverAtTheFarEnd) {
  // The last leg passes 0.49 from the start, so that the circle about the start has no valid point; the far end of the
  // raw offset lies on the circle about the far end of the profile, and is valid.
  const Shape profile = polyline({{0, 0}, {20, 4}, {12, -10}, {-20, 15}});
  for (const double side : {8, 5, 3, -8}) {
    CallerSide raw(profile);
    const int32_t thickness[] = {0, 0}, joining[] = {1, 0, 0, 0, 1, 0};
    int32_t ier = -1;
    // Moving the sides changes the elements where they are, while joining may add some; hence
    // `ncsthk` gets the element pointers and `nccont` the origins, indices, handles and capacity.
    ncsthk(thickness, &side, nullptr, &raw.n, raw.rows(), raw.codes(), raw.attributes(), &ier);
    nccont(joining, &side, in(0.0), &raw.n, raw.tmat, raw.icer, raw.ityp, raw.idx, raw.handles, &raw.cap, &ier);
    // Noted before the trimming, to prove afterwards that the start was not put at the far end.
    const Point far_end = end_of(raw.shape());
    int32_t was_cut = -1;
    with_source(noctrv, profile, &side, in(0))(nullptr, &raw.n, raw.rows(), raw.codes(), raw.attributes(), &was_cut,
                                               &ier);
    EXPECT_EQ(ier, 0) << side;
    EXPECT_EQ(was_cut, 1) << side;
    ASSERT_GT(raw.n, 0) << side;
    for (const Point end : {start_of(raw.shape()), end_of(raw.shape())})
      EXPECT_GE(distance(end, profile), std::abs(side) - 0.001) << side;
    EXPECT_GT(distance(start_of(raw.shape()), far_end), 1) << side;
  }
}

TEST(EndTrimming, NoticesEndsThatOverrunEachOther) {
  const Shape source = polyline({{1, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 1}});
  for (const double start : {1, 20}) {
    // The last element comes down x = 10. A first element from x = 1 crosses it at (10, 10) and
    // gives 1; one from x = 20 begins past that line and gives 0.
    const Shape raw = polyline({{start, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 1}});
    int32_t flag = -1;
    with_source(noctr4, source, in(10.0), in(0.001))(&raw.n, raw.tmat.data(), raw.icer.data(), &flag);
    EXPECT_EQ(flag, start < 10 ? 1 : 0);
  }
}

}  // namespace
}  // namespace qor::test
