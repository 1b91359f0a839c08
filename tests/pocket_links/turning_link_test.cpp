/*
 * Lays links between two contours of a pocket and compares them with expected paths. The first
 * fixture joins a given start to a given end by arcs and a straight part; the second lays a
 * transition in one call and cuts it at a target in a second call. A position is x, y and W, where
 * the whole part of W numbers a side from 1 and the fraction is the way along it. The helpers
 * leave the error word in ier and the next call overwrites it, so a test has to read it in
 * between.
 */
#include <cmath>

#include "linking.hpp"

namespace qor::test {
namespace {

class TurningLinks : public Linking {
 protected:
  TurningLinks() { give_pocket(rectangle(100, 60), {square(20, {40, 10})}); }

  // Besides the returned shape, a call fills used, moved, ier and the results stack, which the
  // tests read afterwards. A stack number still 0 means that no link was made, and gives an empty
  // shape.
  Shape lay(const Position& start, const Position& end) {
    int32_t stack = 0;
    nrhsrtr(in(3), &from, in(2), start.data(), &to, end.data(), &results.handle, &stack, used.data(), &moved, &ier);
    return stack == 0 ? Shape{} : LinkRecords::take(stack).shape();
  }

  /// Clockwise; its bottom side, the last, runs from (60, 10) to (40, 10).
  const Shape island_shape = polygon({{40, 10}, {40, 30}, {60, 30}, {60, 10}});
  int32_t from = level(0);
  int32_t to = contour(island_shape, 4.5, 8);
  Position used{};
  int32_t moved = 0;
};

TEST_F(TurningLinks, TurnTheToolRound) {
  // Two quarter arcs of radius 1 with a straight part from y = 1 to y = 9 bridge the 10 between
  // the boundary and the island.
  const Shape u_turn = Pen({50, 0}).arc_to({51, 1}, pi / 2).line_to({51, 9}).arc_to({50, 10}, pi / 2).shape();
  set_integer(38, 1);
  EXPECT_THAT(lay({50, 0, 1.5}, {50, 10, 4.5}), NearShape(u_turn, 1e-6));
  EXPECT_EQ(moved, no);
  EXPECT_THAT(kinds_of(moves()), testing::ElementsAre(MOVE_RETURN));

  int32_t stack = 0;
  // This routine gets no end position. It has to find W 4.5 on the island by itself and arrive at
  // the same link as the call above.
  nrhugrb(Position{50, 0, 1.5}.data(), &from, in(2), &to, &stack, &moved, used.data(), &ier);
  const LinkRecords link = LinkRecords::take(stack);
  EXPECT_THAT(link.shape(), NearShape(u_turn, 1e-6));
  EXPECT_EQ(link.contours, (IntPair{from, to}));
  EXPECT_EQ(link.to_w, 4.5);
}

TEST_F(TurningLinks, AnObliqueOneMovesItsStartButReachesItsEnd) {
  set_integer(38, 1);
  const Shape link = lay({45, 0, 1.45}, {55, 10, 4.25});
  EXPECT_EQ(moved, yes);
  // The start slides by 1 along a side 100 long, so x goes from 45 to 46 and W from 1.45 to 1.46.
  EXPECT_THAT(used, testing::Pointwise(testing::DoubleNear(1e-6), Position{46, 0, 1.46}));
  EXPECT_THAT(link, Joins({46, 0}, {55, 10}));
  // No corner may be left where the arcs meet the straight part.
  EXPECT_LT(largest_inner_turn(link), 1e-6);
}

TEST_F(TurningLinks, AContourThatStandsReversedIsLeftAsItWas) {
  set_integer(8, 1);
  const Shape terminal = square(20, {40, 10});
  // The roles are exchanged here: the link leaves the inner square and runs out to the boundary.
  from = contour(terminal, 1.5, 12);
  to = level(0);
  lay({55, 10, 1.75}, {45, 0, 1.45});
  ASSERT_EQ(ier, 0);
  // On a side of 20, a shift of 1 changes W by 0.05. The start goes back from x = 55 to 54 and W
  // from 1.75 to 1.7.
  EXPECT_THAT(used, testing::Pointwise(testing::DoubleNear(1e-6), Position{54, 10, 1.7}));

  set_real(50, 40);
  lay({60, 30, 3}, {1, 0, 1.01});
  EXPECT_EQ(ier, 256) << "no arc of that radius fits";
  // The stored contour must have its first direction again even though the call ended with an
  // error.
  EXPECT_THAT(trajectory_shape(from), NearShape(terminal));
}

TEST_F(TurningLinks, ArcsThatWouldPassEachOtherTakeHalfTheRadius) {
  // 1.5 apart, arcs of radius 1 would have their centres the wrong way round and the straight part would run back.
  set_integer(38, 1);
  to = contour(polygon({{40, 1.5}, {40, 21.5}, {60, 21.5}, {60, 1.5}}), 4.5, 8);
  // With the radius halved to 0.5 the arcs end at y = 0.5 and begin again at y = 1, which leaves a
  // straight part of 0.5.
  const Shape u_turn = Pen({50, 0}).arc_to({50.5, 0.5}, pi / 2).line_to({50.5, 1}).arc_to({50, 1.5}, pi / 2).shape();
  EXPECT_THAT(lay({50, 0, 1.5}, {50, 1.5, 4.5}), NearShape(u_turn, 1e-6));
  EXPECT_EQ(moved, no);
}

TEST_F(TurningLinks, WithoutRoomForArcsAreOneSegment) {
  set_real(50, 0);
  EXPECT_THAT(lay({50, 0, 1.5}, {50, 10, 4.5}), NearShape(polyline({{50, 0}, {50, 10}})));
  // For a single segment, used holds the end position and not the start.
  EXPECT_EQ(used, (Position{50, 10, 4.5}));

  set_real(50, 1);
  EXPECT_THAT(lay({45, 0, 1.45}, {50, 0.1, 4.5}), NearShape(polyline({{45, 0}, {50, 0.1}}))) << "misses the centres";
}

TEST_F(Linking, ATurningLinkGoesToTheFootWhenTheLinkPointIsWalledOff) {
  // The two islands overlap between y = 28 and y = 32, and together wall off the middle of the
  // pocket from y = 2 to y = 58.
  give_pocket(rectangle(100, 60), {rectangle(4, 30, {48, 2}), rectangle(6, 30, {47, 28})});
  set_integer(38, 1);
  // W 2.5 is the middle of the right side, (96, 30), beyond the wall for a tool that starts at (0,
  // 30).
  const int32_t to = contour(rectangle(92, 52, {4, 4}), 2.5);
  int32_t stack = 0, moved = 0;
  Position used{};
  nrhugrb(Position{0, 30, 4.5}.data(), in(level(0)), in(2), &to, &stack, &moved, used.data(), &ier);
  ASSERT_EQ(ier, 0);
  const LinkRecords link = LinkRecords::take(stack);
  EXPECT_THAT(link.shape(), Joins({0, 30}, {4, 30}));
  // The foot (4, 30) is halfway down the left side, the fourth, hence W 4.5 in place of 2.5.
  EXPECT_NEAR(link.to_w, 4.5, 1e-9);
}

class Transitions : public Linking {
 protected:
  Transitions() { give_pocket(rectangle(100, 60), {circle(2, {30, 10})}); }

  // Lays the run from the bottom side at `x`, then cuts or extends it at the target. The second
  // routine works on the same caller-side arrays that the first one filled.
  Shape lay(double x, double radius, double angle, int32_t mode, int32_t target, double extension, double least = 0) {
    CallerSide side;
    double end_w = 0;
    nrhuutg(&plane, &radius, Position{x, 0, 1 + x / 100}.data(), &angle, &wall, in(1), &side.n, side.tmat, side.icer,
            side.ityp, side.idx, side.handles, &side.cap, &end_w, &ier);
    // Stops here so that the second call cannot overwrite the error of the first.
    if (ier != 0) return {};
    EXPECT_EQ(end_w, 2);
    nrhuutr(&mode, &plane, &target, &extension, &least, &side.n, side.tmat, side.icer, side.ityp, side.idx,
            side.handles, &side.cap, &ier);
    return side.shape();
  }

  int32_t wall = level(0);
};

TEST_F(Transitions, AreCutAtTheirTarget) {
  const Shape quarter = Pen({50, 0}).arc_to({51, 1}, pi / 2).shape();
  // The straight part is expected in two equal pieces: up to y = 5 it is split at (1 + 5) / 2 = 3.
  const auto up_to = [&](double y) {
    return NearShape(Pen({50, 0}).arc_to({51, 1}, pi / 2).line_to({51, (1 + y) / 2}).line_to({51, y}).shape(), 1e-6);
  };
  // Mode 2 ends at the target and ignores the extension of 2, while mode 1 adds it: 5 + 2 = 7.
  EXPECT_THAT(lay(50, 1, 0, 2, level(5), 2), up_to(5));
  EXPECT_THAT(lay(50, 1, 0, 1, level(5), 2), up_to(7));
  // The least length counts from the end of the arc: 1 + 3 = 4, beyond the target at 2.
  EXPECT_THAT(lay(50, 1, 0, 2, level(2), 0, 3), up_to(4)) << "the least length";
  EXPECT_THAT(lay(50, 1, 0, 2, level(0.5), 2), NearShape(quarter, 1e-6)) << "the arc gets there first";
  // The arc already ends above the target, so the extension counts from the arc's end: 1 + 2 = 3.
  EXPECT_THAT(lay(50, 1, 0, 1, level(0.5), 2), up_to(3));
  // Around the centre (50, 1), height 0.5 is reached after 60 degrees, at x = 50 + sin 60 = 50 +
  // sqrt(0.75).
  EXPECT_THAT(lay(50, 1, 0, 1, level(0.5), 0),
              NearShape(Pen({50, 0}).arc_to({50 + std::sqrt(0.75), 0.5}, pi / 3).shape(), 1e-6))
      << "checked, the arc stops at the target";
  EXPECT_THAT(lay(50, 1, 0, 2, path({{60, 9}, {70, 9}}), 0), up_to(9)) << "level with a target that it misses";
  EXPECT_THAT(lay(50, 0, degrees(45), 2, level(4), 0), NearShape(polyline({{50, 0}, {52, 2}, {54, 4}}), 1e-6));
}

TEST_F(Transitions, AreRefusedThroughAnIslandOrAlongTheWall) {
  // The arc ends at (30, 1) and the straight part then runs up through the island centred at (30,
  // 10). Mode 1 refuses that and mode 2 lets it pass.
  lay(29, 1, 0, 1, level(20), 0);
  EXPECT_EQ(ier, 256);
  lay(29, 1, 0, 2, level(20), 0);
  EXPECT_EQ(ier, 0);
  // An angle of 0 leads straight up and 90 along the wall, so 91 already points out of the pocket.
  lay(50, 1, degrees(91), 2, level(20), 0);
  EXPECT_EQ(ier, 256);
  lay(50, 1, 0, 3, level(20), 0);
  EXPECT_EQ(ier, 228);
}

TEST_F(Transitions, MayStopOnAWallButNotRunThroughIt) {
  // Straight up from the top of a copy of the island, to the copy of the boundary at y = 60.
  const int32_t island = store_shape(reversed(circle(2, {30, 10})));
  const auto lay_up = [&](double extension) {
    CallerSide side;
    double end_w = 0;
    nrhuutg(&plane, in(0.0), Position{30, 12, 2.5}.data(), in(0.0), &island, in(1), &side.n, side.tmat, side.icer,
            side.ityp, side.idx, side.handles, &side.cap, &end_w, &ier);
    EXPECT_EQ(ier, 0);
    nrhuutr(in(1), &plane, &wall, &extension, in(0.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles,
            &side.cap, &ier);
    return side.shape();
  };
  // The run of 48 from y = 12 to y = 60 is split in the middle, at y = 36.
  EXPECT_THAT(lay_up(0), NearShape(polyline({{30, 12}, {30, 36}, {30, 60}}), 1e-6));
  EXPECT_EQ(ier, 0);
  lay_up(0.5);
  EXPECT_EQ(ier, 256);

  // Within the tolerance of the wall, and beyond it: the end of the run lies deepest.
  set_real(25, 0.1);
  // The run ends at y = 60.08, less than 0.1 beyond the wall; the next one ends at 60.15.
  lay_up(0.08);
  EXPECT_EQ(ier, 0);
  lay_up(0.15);
  EXPECT_EQ(ier, 256);
}

}  // namespace
}  // namespace qor::test
