// The loop services, and the kernel's bridge to them. No exported routine shows their answers directly.
#include <cmath>

#include "kernel/loop_bridge.hpp"
#include "platform/error.hpp"
#include "platform/loops/zone.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The view is given pointers into the arrays of the shape, so the shape has to live as long as the
// view is used.
SideView view_of(const Shape& shape) { return {shape.n, shape.tmat.data(), shape.icer.data()}; }

/// The error word of some work, and what it wrote to standard error.
std::pair<int32_t, std::string> outcome_of(const std::function<void()>& work) {
  testing::internal::CaptureStderr();
  // attempt turns a failure into a value, so the capture begun above is always ended by the next
  // line, whether or not the work failed.
  const int32_t ier = word(attempt(work));
  return {ier, testing::internal::GetCapturedStderr()};
}

std::vector<Shape> smoothed_set(const std::vector<Shape>& shapes, double tolerance, int32_t expected_ier = 0) {
  ShapeSet set = set_of(shapes);
  // Smoothing works directly on the arrays of the set. It may drop contours, so the new count has
  // to be copied back before the set is split.
  ContourSet contours{set.count, set.bounds.data(), set.tmat.data(), set.icer.data()};
  EXPECT_THAT(outcome_of([&] { smooth(contours, tolerance); }),
              testing::Pair(expected_ier, expected_ier == 0 ? "" : "ncsmooth() --> Error 199\n"));
  set.count = contours.size();
  return split(set);
}

bool survives(const Shape& boundary, const std::vector<Shape>& islands, double depth) {
  Zone zone{loop_of(view_of(boundary))};
  for (const Shape& island : islands) zone.islands.push_back(loop_of(view_of(island)));
  return survives_inward_offset(zone, depth);
}

TEST(LoopArea, IsSignedAndExactForArcs) {
  const Shape plate = rounded_rectangle(100, 60, 10);
  double perimeter = 0;
  for (const LoopElement& element : loop_of(view_of(plate))) perimeter += element.length();
  // The straight parts come to 2 * (80 + 40) = 240 and the four corners make one circle of radius
  // 10, another 62.83.
  EXPECT_NEAR(perimeter, 302.831853, 1e-6);

  // The corners take (4 - pi) * 100 from 6000, leaving 5914.16. The copy a million away must give
  // this to 1e-6 as well, which large coordinates make hard through cancellation.
  const std::pair<Shape, double> cases[] = {{plate, 5914.159265},
                                            {translated(plate, {1e6, -1e6}), 5914.159265},
                                            {shape_of({arc({3, 4}, 2, 1, 1 + 2 * pi)}), 4 * pi},
                                            {l_shape(), 7500}};
  for (const auto& [shape, area] : cases) {
    for (const Shape& contour : every_rotation(shape)) {
      EXPECT_NEAR(loop_area(view_of(contour)), area, 1e-6);
      EXPECT_NEAR(loop_area(view_of(reversed(contour))), -area, 1e-6);
      EXPECT_EQ(loop_orientation(view_of(contour)), OrientationCode::counter_clockwise);
      EXPECT_EQ(loop_orientation(view_of(reversed(contour))), OrientationCode::clockwise);
    }
  }
}

TEST(LoopArea, FailsWithoutAnAreaOrWithoutALoop) {
  // The points lie on y = 2x, but their coordinates have no exact binary form, so rounding can
  // leave a tiny area that must still count as none.
  const Shape flat = polygon({{0.1, 0.2}, {0.4, 0.8}, {0.7, 1.4}});
  const Shape broken = polygon({{0, 0}, {NAN, 0}, {1, 1}});
  EXPECT_THAT(outcome_of([&] { loop_area(view_of(flat)); }), testing::Pair(31, "ncarea() --> Error 31\n"));
  EXPECT_THAT(outcome_of([&] { loop_area(view_of(broken)); }), testing::Pair(199, "ncarea() --> Error 199\n"));
  // loop_area reports on standard error, whereas loop_orientation writes nothing there and leaves
  // a record in the trail.
  EXPECT_THAT(outcome_of([&] { loop_orientation(view_of(flat)); }), testing::Pair(31, ""));
  EXPECT_THAT(trail_records(), ElementsAre("NCORI() 31"));
}

TEST(Smoothing, ThinsContoursInPlaceAndDropsThoseThatComeToNothing) {
  // At 0.001 wide the sliver is thinner than the tolerance of 0.01, so it vanishes along with the
  // empty contour.
  const Shape sliver = rectangle(10, 0.001);
  EXPECT_THAT(smoothed_set({subdivided(square(10), 5), sliver, Shape{}, circle(5), subdivided(l_shape(), 2)}, 0.01),
              ElementsAre(NearShape(square(10)), circle(5), NearShape(l_shape())));
  EXPECT_THAT(smoothed_set({}, 0.01), IsEmpty());
  // A tolerance that is no number changes nothing and is not an error.
  EXPECT_THAT(smoothed_set({square(10)}, NAN), ElementsAre(square(10)));
}

TEST(Smoothing, KeepsAContourThatItWouldReverse) {
  // A shallow arc above its chord, closed by a chain that rises a little higher.
  const Shape lens = Pen({0, 0}).arc_to({10, 0}, -0.008).line_to({9, 0.03}).line_to({1, 0.03}).close();
  ASSERT_GT(signed_area(lens), 0);
  EXPECT_THAT(smoothed_set({lens}, 0.1), ElementsAre(lens));
}

TEST(Smoothing, AFailureIsReportedAndLeavesASoundSet) {
  const Shape fine = subdivided(square(10), 2);
  const Shape broken = shape_of({arc({0, 0}, INFINITY, 0, pi), arc({0, 0}, 1, pi, 2 * pi)});
  // Contours before the failure keep their smoothed form, while the one that failed and those
  // after it stay as they were.
  EXPECT_THAT(smoothed_set({fine, broken, fine}, 0.01, 199), ElementsAre(NearShape(square(10)), broken, fine));
}

TEST(Smoothing, StaysClosedAndWithinItsToleranceOnRandomContours) {
  Random random{1};
  int removed = 0;
  for (int trial = 0; trial < 100; ++trial) {
    const Shape contour = subdivided(random_contour(random), random.integer(1, 30));
    const double tolerance = random.real(0.01, 2);
    const Shape result = smoothed_set({contour}, tolerance).at(0);
    EXPECT_THAT(result, IsClosed()) << trial;
    EXPECT_LE(deviation(result, contour), tolerance) << trial;
    EXPECT_LE(result.n, contour.n) << trial;
    removed += contour.n - result.n;
  }
  // Without this, a smoothing that changes nothing would pass the checks above.
  EXPECT_GT(removed, 0);
}

TEST(ZoneOffset, VanishesAtTheRadiusOfTheLargestDiscThatFits) {
  const struct {
    const char* name;
    Shape boundary;
    std::vector<Shape> islands;
    // In the elbow the disc touches two outer sides and the inner corner, so sqrt(2) * (50 - r) =
    // r, which gives 50 * (2 - sqrt(2)), about 29.3. Off centre, the widest room runs from -20 to
    // the island at 5, and half of 25 is 12.5.
    double radius;
  } cases[] = {
      {"annulus", circle(20), {circle(10)}, 5},
      {"disc", circle(20), {}, 20},
      {"slot", rounded_rectangle(100, 20, 5), {}, 10},
      {"dumbbell", dumbbell(40, 20, 10), {}, 20},
      {"elbow", l_shape(100, 50), {}, 50 * (2 - std::sqrt(2))},
      {"corners of a frame", square(100), {square(60, {20, 20})}, 20 * (2 - std::sqrt(2))},
      {"island off centre", circle(20), {circle(5, {10, 0})}, 12.5},
      {"islands that overlap", rectangle(100, 60), {rectangle(60, 80, {-10, -10}), rectangle(40, 80, {40, -10})}, 10},
  };
  for (const auto& c : cases) {
    for (const Shape& boundary : {c.boundary, reversed(c.boundary)}) {
      for (const double short_by : {0.1, 1e-4}) {
        EXPECT_TRUE(survives(boundary, c.islands, c.radius - short_by)) << c.name;
        EXPECT_FALSE(survives(boundary, c.islands, c.radius + short_by)) << c.name;
      }
      // At exactly the radius only a point or a line would be left, and that does not count as
      // surviving.
      EXPECT_FALSE(survives(boundary, c.islands, c.radius)) << c.name;
    }
  }
  EXPECT_FALSE(survives(square(10), {circle(50)}, 1)) << "covered by its island";
}

TEST(ZoneOffset, AgreesWithAGridOfDistancesOnRandomZones) {
  constexpr double step = 1.5;
  Random random{2};
  for (int trial = 0; trial < 100; ++trial) {
    const Shape boundary = random_contour(random);
    const Shape island = translated(scaled(random_contour(random), 0.3), random.point(-30, 30));
    double deepest = 0;
    // The depth of a point is the smaller of its distances to the boundary and to the island,
    // negative outside the zone.
    for (const Point point : grid_over(extent_of({boundary}), step))
      deepest = std::max(deepest, std::min(signed_distance(point, boundary), -signed_distance(point, island)));
    EXPECT_TRUE(survives(boundary, {island}, deepest - 1e-4)) << trial;
    // No point is further than half a grid diagonal, step / sqrt(2) or about 1.06, from a grid
    // point, and depth changes no faster than position. The true maximum therefore cannot exceed
    // this bound.
    EXPECT_FALSE(survives(boundary, {island}, deepest + step / std::sqrt(2))) << trial;
  }
}

}  // namespace
}  // namespace qor::test
