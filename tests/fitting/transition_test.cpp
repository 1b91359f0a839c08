/*
 * Checks the replacement of a stretch of a fitted contour by a rounded transition that its points
 * support. Both tests take their points from one rounded corner and expect the same quarter arc.
 * The first hands ends and tangents straight to the routine that tries a candidate, while the
 * second gives a whole contour and two places on it. Results are gathered in a Transition, where
 * ier reports refused input and ok tells whether a transition was found.
 */
#include <array>

#include "fitting/stages.hpp"

namespace qor::test {
namespace {

/// A square of points whose lower right corner is rounded with radius 5: points 2 to 22 lie on the arc.
std::vector<Point> rounded_corner() {
  std::vector<Point> points{{0, 0}};
  // Twenty equal steps give 21 points from (15, 0) to (20, 5), both ends included. The start at
  // (0, 0) comes first and two corners follow, so there are 24 points.
  for (int k = 0; k <= 20; ++k) points.push_back(point_on(arc({15, 5}, 5, 1.5 * pi, 2 * pi), k / 20.0));
  points.insert(points.end(), {{20, 20}, {0, 20}});
  return points;
}

struct Transition {
  int32_t ier = 0;
  int32_t ok = 0;
  // The routines write elements straight into this shape, so its room has to be there before the
  // call.
  Shape shape = Shape{}.with_room(2);
  std::array<int32_t, 2> point_numbers{};
};

TEST(Transition, ACandidateMustFollowThePoints) {
  std::vector<Point> points = rounded_corner();
  const auto candidate = [&](int32_t mode, std::array<int32_t, 2> span, std::array<int32_t, 2> kinds) {
    const double ends[] = {15, 0, 20, 5}, tangents[] = {1, 0, 0, 1};
    double statistics[2];
    Transition t;
    // The point (17, 2) is about 3.6 from the centre (15, 5), so the expected arc of radius 5 does
    // not pass through it.
    t.ier = call(nrttt32, mode, span.data(), ends, kinds.data(), tangents, Point{17, 2}.data(), 24, points[0].data(),
                 allowed, tolerance_block, &t.shape.n, t.shape.tmat.data(), t.shape.icer.data(), t.point_numbers.data(),
                 &t.ok, statistics);
    return t;
  };
  EXPECT_EQ(candidate(1, {2, 22}, {2, 3}).ier, 230);
  // The span ends at 25, one beyond the last point.
  EXPECT_EQ(candidate(1, {2, 25}, {3, 3}).ier, 233);
  EXPECT_EQ(candidate(3, {2, 22}, {3, 3}).ier, 239);
  EXPECT_EQ(candidate(1, {2, 22}, {3, 4}).ok, 0);

  const Transition found = candidate(1, {2, 22}, {3, 3});
  ASSERT_EQ(found.ok, 1);
  EXPECT_THAT(found.shape, Follows(shape_of({arc({15, 5}, 5, 1.5 * pi, 2 * pi)})));
  EXPECT_THAT(found.point_numbers, testing::ElementsAre(2, 9));

  // This is point 18, well within the span. Its shift of 0.1 is five times the allowed distance.
  points[17].x += 0.1;
  EXPECT_EQ(candidate(1, {2, 22}, {3, 3}).ok, 0);
}

TEST(Transition, ReplacesAChamferByTheArcThatThePointsDescribe) {
  const std::vector<Point> points = rounded_corner();
  // A place in w is an element number from 1 plus the fraction along it: {2, 3} covers the whole
  // second element, the chamfer.
  const auto between = [&](const Shape& fitted, const std::vector<int32_t>& starts, std::array<double, 2> w) {
    Transition t;
    t.ier = call(nrtl4m, w.data(), fitted.n, fitted.tmat.data(), fitted.icer.data(), starts.data(), 24,
                 points[0].data(), allowed, tolerance_block, &t.shape.n, t.shape.tmat.data(), t.shape.icer.data(),
                 t.point_numbers.data(), &t.ok);
    return t;
  };
  const Shape chamfered = polygon({{0, 0}, {15, 0}, {20, 5}, {20, 20}, {0, 20}});
  const std::vector<int32_t> starts{1, 2, 22, 23, 24};
  const Transition found = between(chamfered, starts, {2, 3});
  ASSERT_EQ(found.ok, 1);
  EXPECT_THAT(found.shape, Follows(shape_of({arc({15, 5}, 5, 1.5 * pi, 2 * pi)})));

  // A thousandth of the chamfer is only about 0.007 long.
  EXPECT_EQ(between(chamfered, starts, {2, 2.001}).ok, 0) << "too short for a guide point";
  EXPECT_EQ(between(chamfered, starts, {1.5, 3.5}).ok, 0) << "cuts the corner";
  // The contour has five elements, so place 7 is beyond its end.
  EXPECT_EQ(between(chamfered, starts, {2, 7}).ier, 2);
}

}  // namespace
}  // namespace qor::test
