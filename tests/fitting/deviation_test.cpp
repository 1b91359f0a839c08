/*
 * Checks the routines that measure how far arcs, segments and chords stray from each other or from
 * a string of points. call runs a stage and gives back its error word, while the finding comes out
 * through a result argument whose numbers have their own meaning in each routine. Points of a
 * string are numbered from 1, and a span names its first and last point.
 */
#include "fitting/stages.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

Point polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

TEST(FitDeviation, NormalFormKeepsTheSenseAndDropsTheSign) {
  // An arc's row holds its centre, radius and two angles. A negative radius means clockwise
  // whatever the angles, so -2 from 1 to 2 becomes +2 from 2 pi + 1 down to 2. An arc about 4e-7
  // long turns into a segment.
  const struct {
    Curve constructed, normal;
  } cases[] = {
      {arc({}, 2, -1, 1), arc({}, 2, 2 * pi - 1, 2 * pi + 1)},
      {arc({}, -2, 1, -1), arc({}, 2, 2 * pi + 1, 2 * pi - 1)},
      {arc({}, -2, 1, 2), arc({}, 2, 2 * pi + 1, 2)},
      {arc({}, 2, -1e-7, 1e-7), segment({2, -2e-7}, {2, 2e-7})},
  };
  for (const auto& c : cases) {
    Curve normal;
    call(nrttft, c.constructed.code, c.constructed.row.data(), tolerance_block, &normal.code, normal.row.data());
    EXPECT_EQ(normal.code, c.normal.code);
    EXPECT_THAT(normal.row, testing::Pointwise(DoubleNear(1e-12), c.normal.row));
  }
}

TEST(FitDeviation, QuickTestsOfOnePoint) {
  String s{{{0, 0}, {1, 0.1}, {2, 0}}};
  for (const auto& [y, expected] : {std::pair{0.01, 1}, {0.02, 2}, {0.03, 0}}) {
    int32_t result = -1;
    call(nrtvpk, Point{1, y}.data(), s.m, s.xy(), allowed, tolerance_block, Pair{1, 3}.data(), &result);
    EXPECT_EQ(result, expected) << y;
  }
  // Point 2 stands 0.1 above the chord. A sweep of -0.4 over a chord of 2 has radius 1 / sin(0.2)
  // = 5.03 and rises 0.1, through the point; +0.4 sinks below. The last segment stops at x = 0.5,
  // before point 2, which is then not held against it.
  for (const auto& [curve, expected] : {std::pair{arc_between({0, 0}, {2, 0}, -0.4), 1},
                                        {arc_between({0, 0}, {2, 0}, 0.4), 0},
                                        {segment({0, 0}, {2, 0}), 0},
                                        {segment({0, 0}, {0.5, 0}), 1}}) {
    int32_t ok = -1;
    call(nrtec2, Pair{1, 3}.data(), curve.row.data(), curve.code, s.m, s.xy(), allowed, tolerance_block, &ok);
    EXPECT_EQ(ok, expected) << curve;
  }
}

TEST(FitDeviation, AChordAgainstTheUnitCircle) {
  const auto sagitta = [](double half_span) { return 1 - std::cos(half_span); };
  // The chord's ends stand at the angles 1 - half_span and 1 + half_span, at their own radii. With
  // radius -1, a negative half_span gives a short clockwise arc; a positive one sends the arc the
  // long way round, against the chord.
  const struct {
    const char* name;
    double radius, half_span, p_radius, q_radius;
    int32_t ier, result;
    double deviation;
  } cases[] = {
      {"under the summit", 1, 0.1, 1, 1, 0, 2, sagitta(0.1)},
      {"clockwise", -1, -0.1, 1, 1, 0, 2, sagitta(0.1)},
      {"steep", 1, 0.01, 0.99, 1.01, 0, 1, 0.01},
      {"against the sense", -1, 0.1, 1, 1, 0, 0, 0},
      {"start off", 1, 0.01, 1.1, 1, 0, 0, 0.1},
      {"end off", 1, 0.01, 1, 1.1, 0, 4, 0.1},
      {"bulging", 1, 0.5, 1, 1, 0, 5, sagitta(0.5)},
      {"only just bulging", 1, std::acos(1 - 0.0193), 1, 1, 226, 0, 0},
      {"from the centre", 1, 0.1, 0, 1, 217, 0, 0},
  };
  for (const auto& c : cases) {
    int32_t result = -1;
    double angles[3], deviation = -1;
    EXPECT_EQ(call(nrtecv, 1, arc({}, c.radius, 1 - c.half_span, 1 + c.half_span).row.data(), allowed,
                   polar(c.p_radius, 1 - c.half_span).data(), polar(c.q_radius, 1 + c.half_span).data(),
                   tolerance_block, &result, angles, &deviation),
              c.ier)
        << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_NEAR(deviation, c.deviation, 1e-9) << c.name;
    if (result == 5) {
      // The chord runs cos(half_span) from the centre; moved out by allowed, it cuts the circle at
      // 1 - half and 1 + half. For 0.5 and 0.02 that is acos(0.8976) = 0.457, so 0.543 and 1.457.
      const double half = std::acos(std::cos(c.half_span) + allowed);
      EXPECT_THAT(angles, ElementsAre(DoubleNear(1, 1e-9), DoubleNear(1 - half, 1e-9), DoubleNear(1 + half, 1e-9)));
    }
  }

  // A chord on a line through the centre is rejected once the deviations of its ends are known.
  int32_t result = -1;
  double angles[3], deviation = -1;
  EXPECT_EQ(call(nrtecv, 1, arc({}, 1, 0, 0.5).row.data(), allowed, Point{1.01, 0}.data(), Point{1.5, 0}.data(),
                 tolerance_block, &result, angles, &deviation),
            0);
  EXPECT_EQ(result, 0);
  EXPECT_NEAR(deviation, 0.5, 1e-12);
}

TEST(FitDeviation, AnElementAgainstASpan) {
  // Eleven points, 0.1 radian apart; the chords between them bow away from the circle by 1 -
  // cos(0.05) = 0.00125.
  String s{points_along(shape_of({arc({}, 1, 0, 1)}), 0.1)};
  std::array<int32_t, 3> indexes{};
  std::array<double, 2> statistics{};
  int32_t result = 0;
  double angles[3];
  const auto check = [&](int32_t step, Pair span, const Curve& curve) {
    std::array ends{start_of(curve), end_of(curve)};
    // Going backwards, the curve keeps its row and only the starting point changes to its other
    // end.
    if (step < 0) std::swap(ends[0], ends[1]);
    const int32_t ier = call(nrtect, 1, step, span.data(), ends[0].data(), curve.row.data(), s.m, s.xy(), allowed,
                             tolerance_block, indexes.data(), &result, angles, statistics.data());
    return ier != 0 ? ier : result;
  };
  const auto check_circle = [&] {
    call(nrteca, 1, 1, Pair{1, 11}.data(), s.m, s.xy(), allowed, tolerance_block, 1.0, Point{}.data(), indexes.data(),
         &result, angles, statistics.data());
    return result;
  };
  EXPECT_EQ(check_circle(), 4);
  EXPECT_THAT(statistics, ElementsAre(DoubleNear(1 - std::cos(0.05), 1e-9), DoubleNear(0, 1e-9)));
  EXPECT_EQ(check(1, {1, 11}, arc({}, 1, 0.05, 0.95)), 3);
  EXPECT_EQ(check(-1, {11, 1}, arc({}, 1, 0.05, 0.95)), 3);
  EXPECT_EQ(check(1, {1, 2}, arc({}, 1, 0.02, 0.06)), 3);
  EXPECT_EQ(check(1, {1, 11}, arc({}, 1.05, 0.05, 0.95)), 0);
  EXPECT_EQ(check(1, {3, 11}, arc({}, 1, 0.05, 0.95)), 233);
  EXPECT_EQ(check(1, {1, 4}, segment(s.points[0], s.points[3])), 3);
  EXPECT_EQ(check(1, {1, 11}, segment(s.points[0], s.points[10])), 1);

  // The vector counts from 0, so this is point 7, moved out to radius 1.05; indexes[2] then names
  // point 6, where the step towards it starts.
  s.points[6] = 1.05 * s.points[6];
  EXPECT_EQ(check_circle(), 2) << "an end that is too far is no success";
  EXPECT_EQ(check(1, {1, 11}, arc({}, 1, 0.05, 0.95)), 2);
  EXPECT_EQ(indexes[2], 6);
}

TEST(FitDeviation, AnElementOverOneStepIsTestedOutToBothPointsOfTheStep) {
  // The arc ends halfway along the step, on the chord; but the circle out to the far point of the step strays from the
  // chord by 1.039 - 1 > 0.02 - 0.001.
  const Point start{1, 0};
  const Point end = polar(1, 0.2);
  String s{{start, start + 2 * (end - start), {0.5, -0.5}}};
  const Curve element = arc({}, 1, 0, 0.2);
  std::array<int32_t, 3> indexes{};
  std::array<double, 2> statistics{};
  int32_t result = 0;
  double angles[3];
  const std::array ends{start, end};
  ASSERT_EQ(call(nrtect, 1, 1, Pair{1, 2}.data(), ends[0].data(), element.row.data(), s.m, s.xy(), allowed,
                 tolerance_block, indexes.data(), &result, angles, statistics.data()),
            0);
  // The arc alone bows 1 - cos(0.1) = 0.005 from the chord, so a test that looked no further than
  // the arc would answer 3, as for the elements that hold above.
  EXPECT_NE(result, 3);
}

}  // namespace
}  // namespace qor::test
