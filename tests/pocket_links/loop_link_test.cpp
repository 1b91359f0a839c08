/*
 * Lays single links between two levels of a 100 by 60 pocket and compares them with figures worked
 * out by hand. The fixture holds two contours 4 apart and a start on the outer one; `lay` hands
 * these to a routine, then reads and deletes the stack it made, while other tests call the lower
 * routines directly. Tests vary a link by changing `start` or `least_length` before the call. The
 * calls share `ier`, so a check of it belongs right after the call it is about.
 */
#include <cmath>

#include "linking.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

class LoopLinks : public Linking {
 protected:
  // Apart from the link, these are the values that the routine writes back through its pointers.
  // When no link is made, `link` keeps its zeros and has no piece to take a shape from.
  struct Outcome {
    LinkRecords link;
    double radius;
    double gap = 0;
    double angle = 0;
    int32_t moved = 0;
    Position start{};
  };

  // Takes either nrhugob or nrhugob2, which share one signature. The radius goes in and comes back
  // through the same variable, but the angle comes back in `out.angle`, so a test can compare the
  // angle it asked for with the one used.
  Outcome lay(decltype(nrhugob)* routine, double radius, double angle, int32_t to, int32_t sense = 2,
              int32_t progression = 2) {
    Outcome out{{}, radius};
    int32_t stack = 0;
    routine(&plane, &out.radius, start.data(), &angle, &least_length, &outer, &to, &sense, &progression, &stack,
            &out.gap, &out.moved, &out.angle, out.start.data(), &ier);
    // A handle of 0 means that there is no stack to read. `take` deletes the stack once its
    // records are copied out.
    if (stack != 0) out.link = LinkRecords::take(stack);
    return out;
  }

  int32_t outer = level(0);
  int32_t inner = level(4);
  // W counts the sides from 1, and its fraction is the part of that side already passed: 1.5 is
  // the middle of the first side, x = 50.
  Position start{50, 0, 1.5};
  double least_length = 0.5;
};

TEST_F(LoopLinks, AreTangentThroughoutInEverySense) {
  give_pocket(rectangle(100, 60));
  // Two arcs of 60 degrees rise by 1 together; the straight part rises by the other 3.
  const double reach = 2 * std::sqrt(3.0), expected_length = 2 * pi / 3 + reach;
  // With sense 2 the link heads towards +x, with sense 1 towards -x; progression 1 swaps its two
  // ends. Sideways, each arc covers sin 60 and the straight part 3 / tan 60, which makes 2 *
  // sqrt(3) in all. The straight part is 3 / sin 60 long, the same number, so `reach` serves for
  // both.
  const struct {
    int32_t sense, progression;
    Point from, to;
  } cases[] = {{2, 2, {50, 0}, {50 + reach, 4}},
               {1, 2, {50, 0}, {50 - reach, 4}},
               {2, 1, {50 - reach, 4}, {50, 0}},
               {1, 1, {50 + reach, 4}, {50, 0}}};
  for (const auto& c : cases) {
    // A radius of 1.001 goes in and 1 comes back, so the expected figures are worked out with 1.
    const Outcome out = lay(nrhugob2, 1.001, degrees(30), inner, c.sense, c.progression);
    ASSERT_EQ(ier, 0);
    const Shape link = out.link.shape();
    const Point heading{c.sense == 2 ? 1.0 : -1.0, 0};
    EXPECT_THAT(link, AllOf(Joins(c.from, c.to), HasLength(expected_length, 1e-3)));
    EXPECT_LT(largest_inner_turn(link), 1e-6);
    // The two arcs turn by the same angle in opposite ways, so the link leaves and arrives with
    // one heading.
    EXPECT_THAT((std::array{first_tangent(link), last_tangent(link)}), testing::Each(NearPoint(heading, 1e-6)));
    // The contours are recorded in the order of travel, and `from_w` and `to_w` belong to the
    // first and the second of them in that order.
    EXPECT_EQ(out.link.contours, (c.progression == 2 ? IntPair{outer, inner} : IntPair{inner, outer}));
    EXPECT_THAT(point_at(trajectory_shape(out.link.contours.first), out.link.from_w), NearPoint(c.from, 1e-3));
    EXPECT_THAT(point_at(trajectory_shape(out.link.contours.second), out.link.to_w), NearPoint(c.to, 1e-3));
    EXPECT_NEAR(out.radius, 1, 1e-9);
    EXPECT_NEAR(out.gap, 4, 1e-9);
    EXPECT_EQ(out.angle, degrees(30));
    EXPECT_EQ(out.moved, no);
  }
}

TEST_F(LoopLinks, WithoutARadiusAreTwoSegments) {
  // At 45 degrees a rise of 4 goes with 4 sideways, so the link runs from (50, 0) to (54, 4). It
  // is one straight line, cut at its middle into two elements.
  const Shape link = lay(nrhugob, 0, degrees(45), inner).link.shape();
  EXPECT_THAT(link, NearShape(polyline({{50, 0}, {52, 2}, {54, 4}}), 1e-6));
}

TEST_F(LoopLinks, TooFlatAnAngleIsReplacedByTheFlattestThatEndsWithinReach) {
  const Outcome out = lay(nrhugob, 1.001, degrees(85), inner);
  ASSERT_EQ(ier, 0);
  // The end may lie a tool and two radii from the link point; a refinement moves it by less than 0.4.
  EXPECT_THAT(end_of(out.link.shape()).x, AllOf(testing::Le(62), testing::Gt(61.6)));
  // The angle is measured from the normal of the contour. For radius 1 and a gap of 4 the link
  // ends 2 tan a + 2 / cos a beyond its start: about 46 for 85 degrees, and 12 for about 71
  // degrees. Using `out.angle` here also shows that the angle given back is the one the link was
  // laid with.
  EXPECT_NEAR(end_of(out.link.shape()).x, 50 + 2 * std::tan(out.angle) + 2 / std::cos(out.angle), 1e-3);
}

TEST_F(LoopLinks, ALinkThatHitsAnIslandIsLaidAgainTheDirectWay) {
  give_pocket(rectangle(100, 60), {circle(0.6, {55, 2})});
  // At 67 degrees the link ends about 9.8 further on, so its middle lies near (54.9, 2), almost at
  // the centre of the island. nrhugob gives that link all the same. nrhugob2 lays it at angle 0
  // instead, which gets no further than x = 52 and stays clear of the island, whose left edge is
  // at 54.4.
  EXPECT_GT(depth_in(lay(nrhugob, 1.001, degrees(67), inner).link.shape(), circle(0.6, {55, 2})), 0.1);
  EXPECT_THAT(lay(nrhugob2, 1.001, degrees(67), inner).link.shape(), Joins({50, 0}, {52, 4}, 5e-3));
}

TEST_F(LoopLinks, BadArgumentsLeaveNoLink) {
  lay(nrhugob, 1, 0, inner, 3);
  EXPECT_EQ(ier, 256);
  lay(nrhugob2, -1, 0, inner);
  EXPECT_EQ(ier, 256);
  EXPECT_THAT(trail_names(), testing::IsSupersetOf({"NRHUGOO", "NRHUGOB", "NRHUGOB2"}));
  start[0] = NAN;
  lay(nrhugob, 1, 0, inner);
  EXPECT_NE(ier, 0);
}

TEST_F(LoopLinks, AStartTooCloseToACornerMovesToWhereTheArcTouches) {
  // The start is 0.5 from the corner, but an arc of radius 1 that touches the bottom side needs
  // its centre at least 1 from the left side. The start therefore moves to x = 1, which is W = 1 +
  // 1 / 100.
  start = {0.5, 0, 1.005};
  const Outcome out = lay(nrhugob, 1.001, degrees(10), contour(rectangle(92, 52, {4, 4}), 1.02));
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(out.moved, yes);
  EXPECT_THAT(out.start, testing::Pointwise(testing::DoubleNear(1e-3), Position{1, 0, 1.01}));
  EXPECT_EQ(out.link.from_w, out.start[2]);
  EXPECT_THAT(start_of(out.link.shape()), NearPoint({1, 0}, 1e-3));
  EXPECT_THAT(first_tangent(out.link.shape()), NearPoint({1, 0}, 1e-3));
}

TEST_F(LoopLinks, TheGapIsGivenWhenNothingFits) {
  // At 30 degrees the straight part is only about 3.46 long, far below 50. The gap must be given
  // even though the call fails.
  least_length = 50;
  const Outcome out = lay(nrhugob, 1, degrees(30), inner);
  EXPECT_EQ(ier, 228);
  EXPECT_NEAR(out.gap, 4, 1e-9);
}

TEST_F(LoopLinks, WithoutRoomForAStraightPartAreABiarc) {
  least_length = 0;
  // The height of the end and the headings are checked, but not the x at which the link arrives.
  const Shape link = lay(nrhugob, 3, degrees(30), inner).link.shape();
  ASSERT_EQ(ier, 0);
  EXPECT_THAT(start_of(link), NearPoint({50, 0}, 1e-6));
  EXPECT_NEAR(end_of(link).y, 4, 1e-6);
  EXPECT_THAT((std::array{first_tangent(link), last_tangent(link)}), testing::Each(NearPoint({1, 0}, 1e-6)));
}

TEST_F(LoopLinks, AnotherPlaneIsNotTakenForThatOfTheTrajectories) {
  // Starting from -1 shows that the 0 was written by the first routine and not left over.
  int32_t made = -1;
  nrhugtg(in(7), in(1.0), start.data(), &outer, in(level(0.005)), in(2), in(2), &made, &ier);
  EXPECT_EQ((IntPair{ier, made}), (IntPair{2, 0}));
  nrhugbo(in(7), in(2), &outer, in(1.0), start.data(), &made, &ier);
  EXPECT_EQ((IntPair{ier, made}), (IntPair{2, 0}));
}

TEST_F(LoopLinks, AttemptsShareACacheAndSayWhyTheyFail) {
  auto cache = CallerStack<double>::adopt();
  Shape link = Shape{}.with_room(4);
  double w[2], gap = 0;
  int32_t moved = 0;
  // The attempts write into the same `link` and `w` and pass the same cache handle, so results
  // have to be checked before the next attempt.
  const auto attempt = [&](double angle, double least, int32_t to) {
    nrhugoo(&plane, in(1.0), start.data(), &angle, &least, &outer, &to, in(2), in(2), w, &link.n, link.tmat.data(),
            link.icer.data(), link.ityp.data(), &gap, &cache.handle, &moved, &ier);
    return ier;
  };
  // At angle 0 each arc is a quarter turn of length pi / 2 and rises by 1, which leaves 2 for the
  // straight part. The link ends at x = 52, which is 48 along the inner side of 92.
  ASSERT_EQ(attempt(0, 0.5, inner), 0);
  EXPECT_THAT(link, AllOf(Joins({50, 0}, {52, 4}), HasLength(2 + pi)));
  EXPECT_THAT(w, ElementsAre(1.5, testing::DoubleNear(1 + 48.0 / 92, 1e-9)));
  const std::vector<double> records = cache.records();
  ASSERT_EQ(records.size(), 10U);
  EXPECT_THAT((Point{records[5], records[6]}), NearPoint({50, 1}, 1e-6)) << "the centre of the first arc";
  EXPECT_THAT((Point{records[8], records[9]}), NearPoint({1, 0}));

  EXPECT_EQ(attempt(degrees(90), 0.5, inner), 1);
  // At 80 degrees the link would end about 22.9 further on, where 12 is the limit.
  EXPECT_EQ(attempt(degrees(80), 0.5, inner), 1) << "ends far beyond the link point";
  EXPECT_EQ(attempt(0, 2.5, inner), 2) << "the straight part is only 2 long";
  // The cache was filled for `inner`, and this attempt passes it with another second contour.
  EXPECT_EQ(attempt(0, 0.5, level(8)), 256);
}

TEST_F(LoopLinks, TangentLinkJustTouchesTheSecondContour) {
  const int32_t ring = contour(circle(3, {50, 8}), 2.5);
  int32_t stack = 0;
  nrhugtg(&plane, in(1.0), start.data(), &outer, &ring, in(2), in(2), &stack, &ier);
  ASSERT_EQ(ier, 0);
  const Shape link = LinkRecords::take(stack).shape();
  // The first element is the arc of radius 1 about (50, 1), the second the tangent. The centres
  // are 7 apart and the radii differ by 2, hence sqrt(7 * 7 - 2 * 2).
  ASSERT_EQ(link.n, 2);
  EXPECT_THAT(first_tangent(link), NearPoint({1, 0}, 1e-6));
  EXPECT_LT(largest_inner_turn(link), 1e-3);
  EXPECT_NEAR(length(link.element(2)), std::sqrt(7 * 7 - 2 * 2), 0.03) << "the outer tangent of the two circles";
  EXPECT_NEAR(distance(end_of(link), Point{50, 8}), 3, 1e-3);

  // Radius 0 leaves no arc, so the tangent is drawn from the start itself, 8 from the centre of
  // the ring. With progression 1 the link ends at the start instead of leaving it.
  nrhugtg(&plane, in(0.0), start.data(), &outer, in(contour(circle(3, {50, 8}), 2.5)), in(2), in(1), &stack, &ier);
  ASSERT_EQ(ier, 0);
  const Shape sharp = LinkRecords::take(stack).shape();
  EXPECT_THAT(sharp, HasLength(std::sqrt(8 * 8 - 3 * 3), 0.03));
  EXPECT_THAT(end_of(sharp), NearPoint({50, 0}, 1e-6));
}

TEST_F(LoopLinks, TangentLinkIsASegmentWhenCloseAndFailsWhenFar) {
  int32_t stack = 0;
  nrhugtg(&plane, in(1.0), start.data(), &outer, in(level(0.005)), in(2), in(2), &stack, &ier);
  ASSERT_EQ(ier, 0);
  EXPECT_THAT(LinkRecords::take(stack).shape(), NearShape(polyline({{50, 0}, {50, 0.005}})));

  // `stack` still holds the handle of the link just deleted, so the 0 checked at the end was
  // written by a failing call.
  nrhugtg(&plane, in(1.0), start.data(), &outer, &inner, in(2), in(2), &stack, &ier);
  EXPECT_EQ(ier, 228) << "the tangent touches a corner 46 away";
  nrhugtg(&plane, in(1.0), Position{50, 200, 1.5}.data(), in(path({{0, 0}, {1, 0}})), &inner, in(2), in(2), &stack,
          &ier);
  EXPECT_EQ(ier, 228) << "no line meets the first contour";
  EXPECT_EQ(stack, 0);
}

TEST_F(LoopLinks, CentresOfArcsLieOneRadiusFromTheContour) {
  int32_t centres = 0;
  nrhugbo(&plane, in(2), &outer, in(1.0), start.data(), &centres, &ier);
  ASSERT_EQ(ier, 0);
  EXPECT_THAT(trajectory_shape(centres), Follows(rectangle(98, 58, {1, 1})));
  // This variant uses 0.99 of the radius: 50.1 would not fit into a circle of 50, but 49.599
  // leaves a circle of about 0.4.
  nrhugbo2(&plane, in(2), in(store_shape(circle(50))), in(50.1), Point{50, 0}.data(), &centres, &ier);
  ASSERT_EQ(ier, 0);
  EXPECT_THAT(trajectory_shape(centres), Follows(circle(50 - 0.99 * 50.1), 1e-4));
  nrhugbo(&plane, in(3), &outer, in(1.0), start.data(), &centres, &ier);
  EXPECT_EQ(ier, 256);
}

// A point beyond the contour: the first cuts lie beyond the contour as well and leave nothing, and are made again
// farther off until one reaches the contour; with the sense of the contour turned round, none does.
TEST_F(LoopLinks, TheCutBesideAContourMovesOnPastOneThatOnlyTouches) {
  // Along the top side, from a point 1 below the bottom one: the first cut, on the line 1 above the point, only
  // touches the bottom side and leaves nothing. The next leaves a strip 1 wide, too thin for the offset by 1. From 1.5
  // below, the first cut misses the contour, and nothing lies there.
  int32_t centres = 0;
  nrhugbo(&plane, in(2), &outer, in(1.0), Position{50, -1, 3.5}.data(), &centres, &ier);
  EXPECT_EQ(ier, 256);
  nrhugbo(&plane, in(2), &outer, in(1.0), Position{50, -1.5, 3.5}.data(), &centres, &ier);
  EXPECT_EQ(ier, 3);
}

TEST_F(LoopLinks, SideTestsAndTheSnapOfAStart) {
  int32_t result = 0;
  // The point must lie ahead of the start in the given sense; one exactly level with it, at x =
  // 50, counts as ahead.
  for (const auto& [x, sense, expected] : {std::tuple{53.0, 2, yes}, {47, 2, no}, {47, 1, yes}, {50, 1, yes}}) {
    nrhugcp(&plane, &inner, start.data(), Point{x, 4}.data(), &sense, in(2), &result, &ier);
    EXPECT_EQ(result, expected) << x;
  }

  nrhugvp(&plane, &inner, Point{50, 30}.data(), in(1.0), &result, &ier);
  EXPECT_EQ(result, yes) << "nothing is hung under it";
  set_trajectory_attribute(inner, 1006, run_stack<int32_t>({outer}));
  // With the outer contour hung under it, the answer depends on the distance to that contour: 0.9
  // is within the radius of 1, and 1.1 is not.
  for (const auto& [y, expected] : {std::pair{0.9, yes}, {1.1, no}}) {
    nrhugvp(&plane, &inner, Point{50, y}.data(), in(1.0), &result, &ier);
    EXPECT_EQ(result, expected);
  }

  Position snapped{};
  // The circle of radius 5 about (51, 3) meets the bottom side at 47 and 55, as 3, 4 and 5 make a
  // right triangle. The result is the crossing nearer to the start.
  nrhsvxf(Point{51, 3}.data(), start.data(), in(5.0), &plane, &outer, &result, snapped.data(), &ier);
  EXPECT_EQ(result, yes);
  EXPECT_THAT(snapped, testing::Pointwise(testing::DoubleNear(1e-9), Position{47, 0, 1.47}));
}

TEST_F(LoopLinks, FiguresCarryTheirSenseInTheSignOfTheRadius) {
  Shape out = Shape{}.with_room(4);
  Point first_joint{1, 1}, second_joint{1, 3};
  const auto s_shape = [&](double least, Point end) {
    nrhug6p(in(1), Point{}.data(), Point{0, 1}.data(), first_joint.data(), second_joint.data(), Point{2, 3}.data(),
            end.data(), &least, &out.n, out.tmat.data(), out.icer.data(), &ier);
    return ier;
  };
  ASSERT_EQ(s_shape(1, {2, 4}), 0);
  // A positive radius turns counterclockwise, a negative one clockwise. The straight part between
  // the joints comes as two halves that meet at (1, 2).
  EXPECT_THAT(out.elements(), ElementsAre(Curve{{0, 1, 1, -pi / 2, 0}, 2}, segment({1, 1}, {1, 2}),
                                          segment({1, 2}, {1, 3}), Curve{{2, 3, -1, pi, pi / 2}, 2}));
  EXPECT_EQ(s_shape(2, {2, 4}), 1);
  // (2, 5) is 2 from the second centre, so it cannot end an arc of radius 1.
  EXPECT_EQ(s_shape(1, {2, 5}), 256);

  nrhugpt(in(-1), Point{0, 2}.data(), Point{}.data(), Point{2, 0}.data(), Point{2, -5}.data(), &out.n, out.tmat.data(),
          out.icer.data(), &ier);
  EXPECT_THAT(out.elements(), ElementsAre(Curve{{0, 0, -2, pi / 2, 0}, 2}, segment({2, 0}, {2, -5})));

  // Without a straight part, two quarter turns of radius 2 bridge the gap of 4 and meet at (52,
  // 2).
  nrhug3p(in(0), start.data(), Position{54, 4, 1 + 50.0 / 92}.data(), &plane, &outer, &inner, &out.n, out.tmat.data(),
          out.icer.data(), &ier);
  ASSERT_EQ(out.n, 2);
  EXPECT_THAT(out.element(1).centre(), NearPoint({50, 2}, 1e-6));
  EXPECT_THAT(out.element(2).centre(), NearPoint({54, 2}, 1e-6));
}

}  // namespace
}  // namespace qor::test
