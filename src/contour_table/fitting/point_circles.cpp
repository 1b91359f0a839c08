/*
 * Measures the bend at a point by a circle through three points. The circle along a tangent is
 * reduced to the same case by constructing a third point on it.
 */
#include "contour_table/fitting/point_circles.hpp"

#include "kernel/tolerances.hpp"

namespace qor::contour_table {

Bend bend_through(Point a, Point b, Point c, double curvature_limit) {
  const double least_distance = tol(TOL_POINT) * double{0.1F};
  const double ab = distance(a, b);
  const double bc = distance(b, c);
  const double ac = distance(a, c);
  // This has to come before the next test, which would report the same points as coincident
  // because `ac` is small there too.
  if (ac <= least_distance && ab > least_distance) return {tol(TOL_INFINITE), true, {}, fit_error::turns_back};
  if (std::min({ab, bc, ac}) <= least_distance) return {.error = fit_error::coincident_points};

  const Vec2 back = a - b;
  const Vec2 on = c - b;
  const double turn = cross(on, back);
  // Four times the signed area over the product of the sides: (0,0), (1,0), (1,1) give 2 * 1 / √2
  // = √2, a left turn of radius 0.71.
  const double curvature = 2 * (turn / (ab * bc)) / ac;
  if (!(std::abs(curvature) > curvature_limit)) return {curvature};
  return {curvature, true, b + left_normal(squared_norm(back) * on - squared_norm(on) * back) / (2 * turn)};
}

Bend bend_along(Point p, Vec2 tangent, Point q, double curvature_limit) {
  const Vec2 normal = left_normal(tangent);
  const double ahead = dot(tangent, q - p);
  const double aside = cross(tangent, q - p);
  // `q` mirrored in the normal at `p`. A circle through both and `p` is symmetrical about that
  // normal, hence tangent there.
  const Point mirrored = p - ahead * tangent + aside * normal;
  if (squared_distance(q, mirrored) > tol(TOL_POINT_SQ)) return bend_through(mirrored, p, q, curvature_limit);
  // With `q` straight aside, both points coincide and the gap is a diameter. For `aside` 4 the
  // third point lies 2 ahead and 2 to the left.
  return bend_through(p, p + std::abs(aside / 2) * tangent + aside / 2 * normal, q, curvature_limit);
}

}  // namespace qor::contour_table
