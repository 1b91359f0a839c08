/*
 * Checks the moves that bring the tool onto a contour and off it: arcs that lead in and out, and
 * longer ways to or from an imposed point. Leads start on a contour at a position, which is the
 * number of an element plus a fraction of it, and are shortened where a wall or an island is near.
 * The approach tests share a pocket with one island and read the way, the constraint and the made
 * flag that the routine returns. Expected points and lengths follow from the lead radius of 2.
 */
#include <cmath>

#include "linking.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

class Leads : public Linking {
 protected:
  Shape lead(int32_t mode, int32_t on, double w) {
    int32_t arc = 0;
    nrhskcq(&mode, &plane, &on, &w, &arc, &ier);
    // The empty shape stands for no arc; the error code stays in ier for the test to read.
    return arc == 0 ? Shape{} : trajectory_shape(arc);
  }
};

TEST_F(Leads, AreFullCirclesOnTheClearedSide) {
  give_pocket(rectangle(100, 60));
  const int32_t inner = level(10);
  // The circle touches the contour at {50, 10} and its centre lies 2 to one side: towards the wall
  // at y = 8 for progression 2, towards the middle at y = 12 for progression 1.
  for (const auto& [progression, centre_y] : {std::pair{2, 8.0}, {1, 12.0}}) {
    set_integer(8, progression);
    const Shape arc = lead(1, inner, 1.5);
    EXPECT_THAT(arc, AllOf(Joins({50, 10}, {50, 10}), HasLength(4 * pi)));
    EXPECT_THAT(arc.element(1).centre(), NearPoint({50, centre_y}));
    EXPECT_THAT(first_tangent(arc), NearPoint({1, 0}));
  }
  lead(5, inner, 1.5);
  EXPECT_EQ(ier, 256);
}

TEST_F(Leads, AreCutBackHalfwayToAWall) {
  give_pocket(rectangle(100, 60));
  const int32_t inner = level(2);
  // The circle round {50, 0} would meet the wall after a quarter turn, at {52, 0}. Half of that is
  // 45 degrees, which ends at 50 + 2 * cos 45 and 2 * sin 45, both offsets being the root of 2.
  const Point aside{std::sqrt(2.0), 0}, middle{50, std::sqrt(2.0)};
  EXPECT_THAT(lead(1, inner, 1.5), Joins({50, 2}, middle + aside));
  EXPECT_THAT(lead(2, inner, 1.5), Joins(middle - aside, {50, 2}));
}

TEST_F(Leads, ACheckedOneTakesTheOtherTangentWhenItWouldLeaveThePocket) {
  give_pocket(rectangle(100, 60));
  set_integer(8, 1);
  int32_t mode = 3, arc = 0;
  // Position 2.0 is the corner {100, 0}, where two sides meet and two tangents exist. Going on
  // along the lower side would leave the pocket, so the arc takes the upward tangent and the mode
  // comes back as 1.
  nrhskrt(&mode, &plane, in(level(0)), in(2.0), &arc, &ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(mode, 1);
  EXPECT_THAT(first_tangent(trajectory_shape(arc)), NearPoint({0, 1}));
  EXPECT_THAT(trajectory_shape(arc), Joins({100, 0}, {98, 2}));
}

TEST_F(Leads, FrameAFinishContourInEitherSense) {
  // The island leaves a gap of 3 above the lower side, too little for a circle 4 across. Rolling
  // off the wall, the circle reaches y = 3 where 2 - 2 * cos a = 3, so after 120 degrees.
  give_pocket(rectangle(100, 60), {rectangle(80, 40, {10, 3})});
  set_integer(8, 1);
  for (const int32_t rotation : {2, 1}) {
    set_integer(6, rotation);
    const CallerStack<int32_t> pieces{store_shape(polyline({{30, 0}, {70, 0}}), 7)};
    const CallerStack<IntPair> pushed;
    nrhsofo(&pieces.handle, &pushed.handle, &ier);
    const std::vector<Move> framed = moves_of(pushed.handle);
    ASSERT_THAT(kinds_of(framed), ElementsAre(MOVE_APPROACH, MOVE_FINISH, MOVE_RETRACT));
    const Shape& cut = framed[1].shape;
    EXPECT_THAT(start_of(cut), NearPoint({rotation == 2 ? 30.0 : 70.0, 0}));
    // Place and direction must both agree where the lead meets the cut, or the tool would turn
    // sharply on the finished wall.
    EXPECT_THAT(end_of(framed[0].shape), NearPoint(start_of(cut), 1e-6));
    EXPECT_THAT(last_tangent(framed[0].shape), NearPoint(first_tangent(cut), 1e-6));
    EXPECT_THAT(start_of(framed[2].shape), NearPoint(end_of(cut), 1e-6));
    // Sixty degrees at radius 2 have the length 2 * pi / 3.
    EXPECT_THAT(framed[0].shape, HasLength(2 * pi / 3, 0.01)) << "half of the 120 degrees that are free";
  }
}

TEST_F(Leads, ARestartRunsInTheSenseOfMachining) {
  // Position 2.5 is the middle of the right side. The sign of the area tells the sense in which
  // the closed copy runs.
  for (const auto& [rotation, area] : {std::pair{2, 6000}, {1, -6000}}) {
    set_integer(6, rotation);
    int32_t copy = 0;
    nrhskrs(in(level(0)), in(2.5), &copy, &ier);
    EXPECT_THAT(trajectory_shape(copy), AllOf(Joins({100, 30}, {100, 30}), HasArea(area)));
  }
}

class Approaches : public Linking {
 protected:
  // The body of the constructor runs after the member initialisers, so block is ready here
  // although it is declared further down.
  Approaches() { give_pocket(rectangle(100, 60), {block}); }

  Shape approach(int32_t mode, int32_t to, const Position& target, Point given = {}) {
    int32_t way = 0, flag = -1;
    nrhskpp(&mode, &to, in(2), given.data(), target.data(), &way, &flag, start.data(), &constraint, &made, &ier);
    return way == 0 ? Shape{} : trajectory_shape(way);
  }

  // Writes the chosen code and point straight into the options where the start point routine would
  // otherwise leave them.
  static void impose(Point p) {
    set_integer(42, 2);
    set_point(77, p);
  }

  const Shape block = square(10, {45, 25});
  Point start;
  int32_t constraint = -1;
  int32_t made = 0;
};

// The way is an arc of radius 2 that leaves along the contour, followed by its tangent through the
// point. The sense picks the direction of departure and the side of the point picks the turn.
TEST_F(Approaches, LeaveOnAnArcTowardsThePoint) {
  const auto towards = [&](Point p, int32_t sense) {
    int32_t way = 0;
    nrhspti(&plane, in(2.0), Position{50, 10, 1.5}.data(), in(level(10)), p.data(), &sense, &way, &ier);
    return trajectory_shape(way);
  };
  EXPECT_THAT(towards({52, 20}, 2), NearShape(Pen({50, 10}).arc_to({52, 12}, pi / 2).line_to({52, 20}).shape()));
  EXPECT_THAT(towards({48, 20}, 1), NearShape(Pen({50, 10}).arc_to({48, 12}, -pi / 2).line_to({48, 20}).shape()));
  EXPECT_THAT(towards({52, 1}, 2), NearShape(Pen({50, 10}).arc_to({52, 8}, -pi / 2).line_to({52, 1}).shape()));
  // The point is 1 from the centre {50, 12}, inside the circle, so no tangent passes through it
  // and a straight line takes over.
  EXPECT_THAT(towards({51, 12}, 2), NearShape(polyline({{50, 10}, {51, 12}}))) << "within the circle";
}

TEST_F(Approaches, ClearanceAndTheWayAlongAContour) {
  int32_t way = 0;
  Point end;
  // From 5 outside the wall the way leads 1 inside it. From half a unit outside no way is made,
  // and the end is the point itself.
  nrhskdt(Point{30, -5}.data(), in(level(0)), in(1.0), &way, end.data(), &ier);
  EXPECT_THAT(trajectory_shape(way), NearShape(polyline({{30, -5}, {30, 1}})));
  nrhskdt(Point{30, -0.5}.data(), in(level(0)), in(1.0), &way, end.data(), &ier);
  EXPECT_EQ(way, 0);
  EXPECT_THAT(end, NearPoint({30, -0.5}));

  nrhskpk(Position{50, 0, 1.5}.data(), in(level(0)), in(0.0), in(1), Point{-5, 20}.data(), &way, &ier);
  // The way follows the contour back over the corner {0, 0} for 70, not 250 the other way round,
  // and leaves it at {0, 20}, the foot of the point.
  EXPECT_THAT(trajectory_shape(way), NearShape(polyline({{50, 0}, {0, 0}, {0, 20}, {-5, 20}})));
}

TEST_F(Approaches, FromAGivenPointGoRoundAnIsland) {
  // The straight line would cross the island, which covers x from 45 to 55 and y from 25 to 35. A
  // negative depth means outside it, so the way must keep more than 1 clear.
  const Shape way = approach(3, level(10), {50, 10, 1.5}, {50, 45});
  EXPECT_EQ(made, yes);
  EXPECT_THAT(way, Joins({50, 10}, {50, 45}));
  EXPECT_LT(depth_in(way, block), -1);
}

TEST_F(Approaches, FromOutsideCrossTheWallWhereItIsNearest) {
  impose({20, -10});
  const Shape way = approach(2, level(10), {50, 10, 1.5});
  EXPECT_EQ(constraint, 2);
  EXPECT_THAT(start, NearPoint({20, -10}));
  EXPECT_THAT(way, Joins({50, 10}, {20, -10}));
  // The way is stored from the contour to the point, so its last element is the one that crosses
  // the wall, starting 0.01 inside it at the foot of the point.
  EXPECT_THAT(shape_of({way.element(way.n)}), Joins({20, 0.01}, {20, -10}, 1e-6));

  const Shape along = approach(2, level(0), {10, 0, 1.1});
  EXPECT_THAT(along, Joins({10, 0}, {20, -10}));
  EXPECT_THAT(shape_of({along.element(1)}), Joins({10, 0}, {20, 0})) << "a target on the wall is left along it";
}

TEST_F(Approaches, AreMadeOnlyForAnImposedPoint) {
  const int32_t inner = level(10);
  // Without attribute 1009 on the contour there is no imposed point to go to.
  approach(1, inner, {50, 10, 1.5});
  EXPECT_EQ(made, no);

  set_trajectory_attribute(inner, 1009, 2);
  set_integer(34, 2);
  set_point(65, {50, 5});
  EXPECT_THAT(approach(1, inner, {50, 10, 1.5}), Joins({50, 10}, {50, 5}));
  // Position 3.75 is {30, 50} on the upper side, and {50, 5} lies beyond the lower one.
  approach(1, inner, {30, 50, 3.75});
  EXPECT_EQ(made, no) << "the way would cross the contour";

  // Attribute 2 went with the point in option 65; attribute 1 goes with the one in 67 and the code
  // in 35.
  set_trajectory_attribute(inner, 1009, 1);
  set_integer(35, 3);
  set_point(67, {50, 15});
  EXPECT_THAT(approach(1, inner, {50, 10, 1.5}), Joins({50, 10}, {50, 15}));
  EXPECT_EQ(constraint, 3);
  approach(4, inner, {50, 10, 1.5});
  EXPECT_EQ(ier, 256);
}

TEST_F(Approaches, TheTransitionCircleEndsWhereALoopLinkWould) {
  const double reach = 2 * std::sqrt(3.0);
  Position found{};
  // The lower side is 100 long, so the third number is 1 + x / 100: about 1.535 ahead of the start
  // for progression 1 and 1.465 behind it for progression 2.
  for (const auto& [progression, x] : {std::pair{1, 50 + reach}, {2, 50 - reach}}) {
    set_integer(8, progression);
    nrhskdv(in(level(0)), Position{50, 0, 1.5}.data(), found.data(), &ier);
    EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(1e-6), Position{x, 0, 1 + x / 100}));
  }
  set_real(49, pi / 2);
  nrhskdv(in(level(0)), Position{50, 0, 1.5}.data(), found.data(), &ier);
  EXPECT_EQ(ier, 256);
}

}  // namespace
}  // namespace qor::test
