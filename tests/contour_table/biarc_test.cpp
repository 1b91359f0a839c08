/*
 * Checks the constructions that join two points with given tangents by two elements, nrtttp and
 * nrttxt, and the routine nrttdt that reports the tangents at a position on a side. The biarc
 * helper makes the call and keeps the result as written; expect_joins_smoothly tests the shape
 * derived from it for connection, end points and tangents. Radii are checked on the raw result,
 * because their sign is dropped in the derived shape.
 */
#include "contour_table/stored.hpp"

namespace qor::test {
namespace {

constexpr double tolerances[] = {0.001, 1e-6, 1e-6};

struct Ends {
  Point a, tangent_a, b, tangent_b;
};

struct Biarc {
  int32_t ier = 0;
  Shape raw = Shape{}.with_room(2);

  /// With plain radii, and the sense in the order of the angles.
  Shape shape() const {
    Shape plain;
    for (Curve curve : raw.elements()) {
      // The sign of a raw radius gives the sense of the arc. Where it disagrees with the sweep, a
      // full turn is added in the direction of the radius: radius -2.5 with sweep 1 becomes sweep
      // 1 - 2 pi, about -5.28. This must come before the next step, which removes the sign.
      if (curve.is_arc() && curve.radius() * curve.sweep() < 0) curve.row[4] += std::copysign(2 * pi, curve.radius());
      if (curve.is_arc()) curve.row[2] = std::abs(curve.radius());
      plain.add(curve);
    }
    return plain;
  }
  double turning() const { return std::abs(shape().element(1).sweep()) + std::abs(shape().element(2).sweep()); }
};

/// Mode 0 stands for nrtttp.
Biarc biarc(const Ends& e, Point guide, int32_t mode = 0) {
  Biarc out;
  // The two routines differ by the leading mode alone, so first is empty for nrtttp.
  const auto construct = [&](auto routine, auto... first) {
    return call(routine, first..., e.a.data(), e.tangent_a.data(), e.b.data(), e.tangent_b.data(), guide.data(),
                tolerances, &out.raw.n, out.raw.tmat.data(), out.raw.icer.data());
  };
  out.ier = mode == 0 ? construct(nrtttp) : construct(nrttxt, mode);
  return out;
}

void expect_joins_smoothly(const Biarc& found, const Ends& e) {
  // A failed assertion leaves this function but not its caller, so a caller that reads the
  // elements afterwards must check ier itself.
  ASSERT_EQ(found.ier, 0);
  const Shape shape = found.shape();
  EXPECT_THAT(shape, IsConnected(1e-6));
  EXPECT_LT(largest_inner_turn(shape), 1e-6);
  EXPECT_THAT(start_of(shape), NearPoint(e.a, 1e-6));
  EXPECT_THAT(end_of(shape), NearPoint(e.b, 1e-6));
  EXPECT_THAT(tangent_on(shape.element(1), 0), NearPoint(e.tangent_a, 1e-6));
  EXPECT_THAT(tangent_on(shape.element(2), 1), NearPoint(e.tangent_b, 1e-6));
}

TEST(Biarc, ParallelTangentsMeetInTheMiddle) {
  const struct {
    Point b;
    // Two arcs of equal and opposite radius meet halfway, with radius (x * x + y * y) / (4 * y):
    // for (4, 2) this is 20 / 8 = 2.5. A positive radius turns left.
    double first_radius;
  } cases[] = {{{4, 2}, 2.5}, {{4, -2}, -2.5}, {{0, 2}, 0.5}, {{-4, 2}, 2.5}};
  for (const auto& c : cases) {
    const Ends ends{{0, 0}, {1, 0}, c.b, {1, 0}};
    // The guide lies far off on purpose: with parallel tangents the result depends on the ends
    // alone.
    const Biarc found = biarc(ends, {99, 99});
    expect_joins_smoothly(found, ends);
    EXPECT_NEAR(found.raw.element(1).radius(), c.first_radius, 1e-9);
    EXPECT_NEAR(found.raw.element(2).radius(), -c.first_radius, 1e-9);
    EXPECT_THAT(point_at(found.shape(), 2), NearPoint(0.5 * c.b));
  }
  // With y = 0 that radius has no value. An end straight ahead gives two lines meeting at (2, 0),
  // and one straight behind is refused.
  EXPECT_EQ(biarc({{0, 0}, {1, 0}, {4, 0}, {1, 0}}, {}).raw, polyline({{0, 0}, {2, 0}, {4, 0}}));
  EXPECT_EQ(biarc({{0, 0}, {1, 0}, {-4, 0}, {1, 0}}, {}).ier, 225);
}

TEST(Biarc, OppositeTangentsTurnRound) {
  const Ends half_circle{{0, 0}, {1, 0}, {0, 2}, {-1, 0}};
  expect_joins_smoothly(biarc(half_circle, {0, 1}), half_circle);
  EXPECT_THAT(biarc(half_circle, {0, 1}).shape(), HasLength(pi));
  const Ends staggered{{0, 0}, {1, 0}, {0.5, 4}, {-1, 0}};
  expect_joins_smoothly(biarc(staggered, {0.3, 2.25}), staggered);
}

TEST(Biarc, IsFoundAgainFromAPointOfItsCentreLine) {
  Random random{5};
  for (int k = 0; k < 500; ++k) {
    // On odd passes the two sweeps add up to at most 5.8, below a full turn; even passes allow up
    // to 12 and so reach the long solutions too.
    const auto sweep = [&] { return (random.chance(0.5) ? 1 : -1) * random.real(0.1, k % 2 ? 2.9 : 6); };
    const Point junction = random.point(-50, 50);
    const double angle = random.real(0, 2 * pi), first = sweep(), second = sweep();
    const Point normal{-std::sin(angle), std::cos(angle)};
    const auto centre = [&](double turn) { return junction + std::copysign(random.real(1, 30), turn) * normal; };
    // Drawn backwards from the junction and then reversed, so that it ends there with sweep first
    // and runs on smoothly into the second arc.
    const Curve before = reversed(Pen(junction).arc_around(centre(first), -first).shape().element(1));
    const Curve after = Pen(junction).arc_around(centre(second), second).shape().element(1);
    const Ends ends{start_of(before), tangent_on(before, 0), end_of(after), tangent_on(after, 1)};
    // Both centres lie on the normal through the junction, so a guide on this line fixes which of
    // the possible biarcs is meant.
    const Point guide = junction + random.real(-5, 5) * normal;
    const bool long_way = std::abs(first) + std::abs(second) > 2 * pi;

    SCOPED_TRACE(k);
    const Biarc found = biarc(ends, guide, long_way ? 2 : 1);
    expect_joins_smoothly(found, ends);
    if (found.ier != 0) continue;
    EXPECT_EQ(found.turning() > 2 * pi, long_way);
    const Point p = found.raw.element(1).centre() - guide, q = found.raw.element(2).centre() - guide;
    // The sine is 0 when guide and centres are in line, whether the centres lie on the same side
    // of the guide or on opposite sides.
    EXPECT_NEAR(std::sin(std::atan2(p.y, p.x) - std::atan2(q.y, q.x)), 0, 1e-6);
  }
  EXPECT_EQ(biarc({{0, 0}, {1, 0}, {4, 4}, {0, 1}}, {2, 2}, 3).ier, 224);
}

TEST(SideTangents, AtEndsCornersAndCusps) {
  // Marks outputs the routine must leave alone, such as the tangent before the start of an open
  // side.
  const Point unwritten{9, 9};
  const double half = std::sqrt(0.5);
  const Shape open = polyline({{0, 0}, {5, 0}, {5, 5}, {5, 2}});
  const Shape closed = square(5), round = circle(5);
  // A whole w is a vertex and 1.5 is the middle of element 1, so the three elements of the open
  // side span 1 to 4. Corner is 1 at its two ends as well. At w = 3 the side doubles back, the
  // tangents cancel and the bisector is (0, 0). On the closed square, w = 1 takes its tangent
  // before from the last element.
  const struct {
    const Shape& side;
    double w;
    Point before, after, bisector;
    int32_t corner, kind, error = 0;
  } cases[] = {
      {open, 1, unwritten, {1, 0}, unwritten, 1, 2},
      {open, 1.5, {1, 0}, {1, 0}, {1, 0}, 0, 3},
      {open, 2, {1, 0}, {0, 1}, {half, half}, 1, 3},
      {open, 3, {0, 1}, {0, -1}, {0, 0}, 1, 4},
      {open, 4, {0, -1}, unwritten, unwritten, 1, 1},
      {closed, 1, {0, -1}, {1, 0}, {half, -half}, 1, 3},
      {round, 3, {0, 1}, {0, 1}, {0, 1}, 0, 3},
      {open, 0.5, unwritten, unwritten, unwritten, 9, 9, 1},
      {open, 4.5, unwritten, unwritten, unwritten, 9, 9, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Point before = unwritten, after = unwritten, bisector = unwritten;
    int32_t corner = 9, kind = 9;
    EXPECT_EQ(call(nrttdt, c.w, c.side.n, c.side.tmat.data(), c.side.icer.data(), before.data(), after.data(),
                   bisector.data(), &corner, &kind),
              c.error);
    EXPECT_THAT(before, NearPoint(c.before));
    EXPECT_THAT(after, NearPoint(c.after));
    EXPECT_THAT(bisector, NearPoint(c.bisector));
    EXPECT_EQ(std::pair(corner, kind), std::pair(c.corner, c.kind));
  }
}

}  // namespace
}  // namespace qor::test
