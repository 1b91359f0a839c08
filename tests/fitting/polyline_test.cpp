/*
 * Checks whole fits of a polyline by segments and arcs. fit calls nrtlis2 with the points, a
 * closure flag and two tolerances; fault_of then judges a reported success by the element count,
 * the gaps, the ends of an open fit and the distance of each point. A fit that fails gives a word
 * in ier and no elements. The tolerances and the armed allocation failure live outside a single
 * fit, so the tests that change them set them again before they go on.
 */
#include <limits>

#include "fitting/fit.hpp"
#include "kernel/tolerances.hpp"
#include "platform/allocation_faults.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::vector<Point> regular_polygon(double radius, int count) {
  std::vector<Point> points;
  // The first point comes again at the end, as a closed polyline requires.
  for (int k = 0; k <= count; ++k) points.push_back(point_on(arc({}, radius, 0, 2 * pi), 1.0 * k / count));
  return points;
}

TEST(PolylineFit, ARectangleGivesItsFourSides) {
  const Fit result = fit(points_along(rectangle(20, 10), 1), closed_polyline, 0.01);
  ASSERT_EQ(result.ier, 0);
  EXPECT_THAT(result.shape, NearShape(rectangle(20, 10)));
  // A step of 1 gives the sides 20, 10, 20 and 10 steps, so they start at points 1, 21, 31 and 51.
  EXPECT_THAT(result.shape.ityp, ElementsAre(1, 21, 31, 51));
}

TEST(PolylineFit, ACircleGivesArcsNumberedByThePointsTheyStartAt) {
  const std::vector<Point> points = regular_polygon(2, 360);
  const Fit result = fit(points, closed_polyline, 0.01);
  ASSERT_EQ(result.ier, 0);
  EXPECT_EQ(fault_of(result.shape, points, closed_polyline, 0.01), "");
  EXPECT_THAT(result.shape, Follows(circle(2), 0.01));
  EXPECT_THAT(result.shape.icer, Contains(2));
  EXPECT_LT(result.shape.n, 33) << "fewer than chords alone would take";
  for (int i = 1; i <= result.shape.n; ++i) {
    // Points are 2 * 2 pi / 360 = 0.035 apart, so an element may start about one step from the
    // point it names; ityp counts from 1.
    EXPECT_LT(distance(start_of(result.shape.element(i)), points[result.shape.ityp[i - 1] - 1]), 0.04) << i;
  }
}

TEST(PolylineFit, AnOpenFitRunsFromTheFirstPointToTheLast) {
  // Some of these polylines meet themselves, so a fit that took an early pass for the end would
  // drop what follows, and fault_of would find points too far away. The first and last points
  // differ in each case, for an open polyline with its ends together is refused.
  const struct {
    const char* name;
    std::vector<Point> points;
  } cases[] = {
      {"hook", points_along(Pen({0, 0}).line_to({5, 0}).arc_to({5, 4}, pi).shape(), 0.05)},
      {"first step within the tolerance", points_along(shape_of({arc({}, 2, 0, 2)}), 0.01)},
      {"passes its last point earlier", points_along(polyline({{0, 0}, {0, 2}, {1, 2}, {1, 3}, {0, 3}, {0, 2}}), 0.25)},
      {"passes its first point again", points_along(polyline({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {-1, 0}}), 0.25)},
      {"loops back to a point",
       points_along(Pen({0, 0}).line_to({2, 0}).arc_to({2, 2}, pi).arc_to({2, 0}, pi).line_to({4, -1}).shape(), 0.1)},
      {"first point repeated", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}},
      {"first step tiny for its length", {{0, 0}, {0.002, 0}, {1e7, 0}, {3e7 - 1, 0}, {3e7, 0}, {3e7, 1}, {3e7, 2}}},
  };
  for (const auto& c : cases) {
    const Fit result = fit(c.points, open_polyline, 0.02);
    ASSERT_EQ(result.ier, 0) << c.name;
    EXPECT_EQ(fault_of(result.shape, c.points, open_polyline, 0.02), "") << c.name;
  }
}

TEST(PolylineFit, PointsOnALineGiveOneSegment) {
  // The line is sqrt(36 + 64) = 10 long, so the steps give from 2 points to about a hundred, and
  // the result must equal the line exactly.
  for (const double step : {10.0, 5.0, 2.0, 1.0, 0.1}) {
    const Shape line = polyline({{1, 1}, {7, 9}});
    const Fit result = fit(points_along(line, step), open_polyline, 0.01);
    EXPECT_EQ(result.ier, 0) << step;
    EXPECT_EQ(result.shape, line) << step;
    EXPECT_THAT(result.shape.ityp, ElementsAre(1));
  }
}

TEST(PolylineFit, StairStepsAreMergedUpToTwiceTheirDistance) {
  // The stair is 0.2 high: twice 0.09 is 0.18 and leaves it, twice 0.11 is 0.22 and merges it into
  // one side, which passes 0.1 from both its points.
  const std::vector<Point> points{{0, 0}, {5, 0}, {5, 0.2}, {10, 0.2}, {9, 5}, {1, 6}, {0, 0}};
  EXPECT_EQ(fit(points, closed_polyline, 0.01, 0.09).shape.n, 6);
  EXPECT_THAT(fit(points, closed_polyline, 0.01, 0.11).shape, Follows(polygon({{0, 0}, {10, 0.2}, {9, 5}, {1, 6}})));
}

TEST(PolylineFit, AStairMayNotMoveAnEndOfAnOpenPolyline) {
  // Here the step of 0.2 is the first element, so merging it would move the start; the fit ends in
  // 228 instead.
  const std::vector<Point> points{{5, 0}, {5, 0.2}, {10, 0.3}, {9, 5}, {1, 6}, {0, -1}};
  EXPECT_EQ(fit(points, open_polyline, 0.01, 0.09).ier, 0);
  EXPECT_EQ(fit(points, open_polyline, 0.01, 0.11).ier, 228);
}

TEST(PolylineFit, OneCornerInAStringThatIsOtherwiseStraight) {
  // The arc turns 270 degrees clockwise to (0, -2000) and meets both lines smoothly, which leaves
  // (0, 0) as the one corner. Steps of 5 on radius 2000 turn by only 0.0025 radian.
  const Shape drop = Pen({0, 0}).line_to({2000, 0}).arc_around({2000, -2000}, -1.5 * pi).close();
  const std::vector<Point> points = points_along(drop, 5);
  const Fit result = fit(points, closed_polyline, 0.02);
  ASSERT_EQ(result.ier, 0);
  EXPECT_EQ(fault_of(result.shape, points, closed_polyline, 0.02), "");
}

TEST(PolylineFit, ATransitionDoesNotCutOffANarrowSpike) {
  std::vector<Point> points{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 2}, {0, 0}};
  // Steps shrink to 0.032 against 0.02 allowed: a corner cut between the middles of two such steps
  // stays 0.5 * 0.032 * 0.707 = 0.011 away, still within it.
  for (Point& p : points) p = 0.032 * p;
  const Fit result = fit(points, closed_polyline, 0.02);
  ASSERT_EQ(result.ier, 0);
  EXPECT_EQ(fault_of(result.shape, points, closed_polyline, 0.02), "");
}

TEST(PolylineFit, NeverReportsSuccessWithAPointLeftOut) {
  // The last point of this small loop gets two elements, and their numbers mislead the transition before them.
  std::vector<Point> points{{0, 0},      {76, 220},   {308, 205}, {532, 141},   {631, -69},   {463, -230},
                            {456, -463}, {250, -572}, {90, -740}, {-138, -787}, {-344, -895}, {0, 0}};
  for (Point& p : points) p = 1e-4 * p;
  const Fit result = fit(points, closed_polyline, 0.02);
  EXPECT_EQ(result.ier, 228) << fault_of(result.shape, points, closed_polyline, 0.02);
}

TEST(PolylineFit, WhatCannotBeFittedGivesAWordAndNoElements) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::vector<Point> box = points_along(square(4), 1);
  // Whatever the word, the element count must be 0 and NRTLIS2 the last name in the trail. 256
  // goes with unusable arguments, such as a bad flag, ends that contradict it or a coordinate that
  // is not finite.
  const struct {
    const char* name;
    std::vector<Point> points;
    int32_t closure;
    double deviation;
    int32_t ier;
  } cases[] = {
      {"bad flag", box, 2, 0.01, 256},
      {"no points", {}, open_polyline, 0.01, 256},
      {"one point", {{1, 1}}, closed_polyline, 0.01, 256},
      {"closed with its ends apart", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, closed_polyline, 0.01, 256},
      {"open with its ends together", box, open_polyline, 0.01, 256},
      {"not a number", {{0, 0}, {1, nan}, {2, 0}}, open_polyline, 0.01, 256},
      {"infinite", {{0, 0}, {1, 1}, {inf, 0}, {1, -1}, {0, 0}}, closed_polyline, 0.01, 256},
      {"bare triangle", {{0, 0}, {4, 0}, {0, 3}, {0, 0}}, closed_polyline, 0.01, 202},
      {"last point repeated", {{0, 0}, {1, 0}, {2, 1}, {2, 1}}, open_polyline, 0.01, 203},
      {"first two points nearly one", {{0, 0}, {1e-9, 0}, {5, 1}, {9, 0}}, open_polyline, 0.01, 203},
      {"huge circle", regular_polygon(5000, 720), closed_polyline, 0.01, 210},
      {"line that overshoots its end", {{0, 0}, {1, 0}, {9, 0}, {5, 0}}, open_polyline, 0.01, 210},
      {"no tolerance", box, closed_polyline, 0, 228},
      {"negative tolerance", box, closed_polyline, -1, 228},
  };
  for (const auto& c : cases) {
    const Fit result = fit(c.points, c.closure, c.deviation);
    EXPECT_EQ(result.ier, c.ier) << c.name;
    EXPECT_EQ(result.shape.n, 0) << c.name;
    EXPECT_EQ(trail_names().back(), "NRTLIS2") << c.name;
  }
}

TEST(PolylineFit, FitsFarFromTheOriginAndRefusesWhatCallersSendByMistake) {
  const Shape slot = translated(
      Pen({0, 0}).line_to({10, 0}).arc_to({10, 4}, 1).line_to({0, 4}).arc_to({0, 0}, 1).close(), {1e6, -1e6});
  const std::vector<Point> points = points_along(slot, 0.05);
  // Leaving off the last 100 points opens the closed slot, so the same far coordinates serve both
  // kinds.
  const std::vector<Point> most(points.begin(), points.end() - 100);
  for (const auto& [polyline, closure] : {std::pair{points, closed_polyline}, {most, open_polyline}}) {
    const Fit result = fit(polyline, closure, 0.01);
    ASSERT_EQ(result.ier, 0) << closure;
    EXPECT_EQ(fault_of(result.shape, polyline, closure, 0.01), "") << closure;
  }

  CallerSide side;
  int32_t ier = 0;
  const double tolerances[] = {0.01, 0};
  nrtlis2(in(-3), points[0].data(), tolerances, in(0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles,
          &ier);
  EXPECT_EQ(ier, 256) << "a negative count";
  EXPECT_EQ(side.n, 0);

  // Before the tolerances are set, every point coincides with every other.
  qor::tolerances() = {};
  EXPECT_EQ(fit(points, closed_polyline, 0.01).ier, 228);
  qor::tolerances().set_scale(10000);
  EXPECT_EQ(fit(points, closed_polyline, 0.01).ier, 0) << "the next call";
}

TEST(PolylineFit, SurvivesWantOfMemoryAtEveryStage) {
  const std::vector<Point> points = points_along(shape_of({arc({}, 1, 0, 4)}), 0.05);
  const Fit sound = fit(points, open_polyline, 0.01);
  // Each round makes a later allocation fail. When the failure is still pending after a fit, the
  // fit needed fewer than k allocations and each has had its turn; the failure is then disarmed
  // and the result must equal the sound one.
  for (int k = 1;; ++k) {
    fail_allocation(k);
    const Fit result = fit(points, open_polyline, 0.01);
    if (allocation_failure_pending()) {
      fail_allocation(0);
      EXPECT_EQ(result.shape, sound.shape);
      break;
    }
    ASSERT_EQ(result.ier, 36) << k;
    ASSERT_EQ(result.shape.n, 0) << k;
  }
}

TEST(PolylineFit, SweepOfRandomContours) {
  constexpr int rounds = 1000;
  constexpr double deviation = 0.02;
  // A fixed seed repeats the same contours. The draws form one sequence, so an added or reordered
  // draw changes the rounds after it.
  Random random{1};
  int refused = 0;
  for (int round = 0; round < rounds; ++round) {
    const double size = random.real(0.05, 1);
    const Shape contour = scaled(random_contour(random), size);
    std::vector<Point> points = points_along(contour, random.real(0.01, 0.3 * size + 0.01));
    const int32_t closure = round % 2;
    // Odd rounds stay closed; even ones keep 30 to 90 percent of the points, which takes the end
    // away from the start. Multiplying before dividing keeps the fraction: 50 points at 45 give
    // 22.
    if (closure == open_polyline) points.resize(points.size() * random.integer(30, 90) / 100);

    const Fit result = fit(points, closure, deviation);
    // A refusal is tolerated in up to 50 of the 1000 rounds, but a reported success with a fault
    // is not.
    if (result.ier != 0) {
      ++refused;
    } else {
      EXPECT_EQ(fault_of(result.shape, points, closure, deviation), "") << "round " << round;
    }
  }
  RecordProperty("refused", refused);
  EXPECT_LE(refused, rounds / 20);
}

}  // namespace
}  // namespace qor::test
