/*
 * Finds the closest pair of points from a few candidates. Two arcs are first tried along the line
 * through their centres, and an arc and a segment along the line from the centre to its foot. The
 * start points serve when such a pair is missing or, for a segment, not near enough.
 */
#include "kernel/elements/approach.hpp"

#include "kernel/elements/projection.hpp"

namespace qor::inline kernel {
namespace {

Approach swapped(const Approach& approach) { return {approach.distance, approach.on_second, approach.on_first}; }

Approach nearest_start(const Element& first, const Element& second, double margin) {
  const Point start1 = start_point(first);
  const Point start2 = start_point(second);
  const Foot on_second = nearest_point(start1, second);
  const Foot on_first = nearest_point(start2, first);
  // The start of the first element wins a tie; the other must beat it by more than the margin.
  if (on_first.distance < on_second.distance - margin) return {on_first.distance, on_first.point, start2};
  return {on_second.distance, start1, on_second.point};
}

/// The point of the arc that lies in `direction` from its centre.
std::optional<Point> point_towards(const Arc& arc, Vec2 direction) {
  // Turns a distance into an angle: at radius 10 the tolerance is a tenth of what it is at radius
  // 1.
  const double tolerance = arc.radius > 1 ? tol(TOL_POINT) / arc.radius : tol(TOL_POINT);
  const std::optional<double> angle = angle_on_arc(angle_of(direction), arc, tolerance);
  return angle ? std::optional{arc.point_at_angle(*angle)} : std::nullopt;
}

// Separate circles face each other between their centres: centres 10 apart with radii 2 and 3
// leave a distance of 5. When one circle lies inside the other, both points lie on the same side,
// away from the outer centre. Crossing or concentric circles give nothing, nor does a point that
// falls off its arc.
std::optional<Approach> facing_points(const Arc& first, const Arc& second) {
  const Vec2 axis = second.centre - first.centre;
  const double gap = norm(axis);
  const bool apart = gap >= first.radius + second.radius;
  const bool first_inside = second.radius >= first.radius && gap < second.radius - first.radius;
  const bool second_inside = first.radius >= second.radius && gap <= first.radius - second.radius;
  if (gap < tol(TOL_POINT) || !(apart || first_inside || second_inside)) return std::nullopt;

  const auto on_first = point_towards(first, !apart && first_inside ? -axis : axis);
  const auto on_second = point_towards(second, apart || first_inside ? -axis : axis);
  if (!on_first || !on_second) return std::nullopt;
  return Approach{distance(*on_first, *on_second), *on_first, *on_second};
}

Approach arc_to_segment(const Element& arc, const Element& segment, double margin) {
  const Approach by_starts = nearest_start(arc, segment, margin);
  const Point centre = arc.arc().centre;
  const Foot foot = nearest_point(centre, segment);
  const double clearance = std::abs(foot.distance - arc.arc().radius);
  // With the foot on the centre there is no direction in which to look for the arc's point.
  if (foot.distance < tol(TOL_POINT) || clearance >= by_starts.distance - margin) return by_starts;
  const auto on_arc = point_towards(arc.arc(), foot.point - centre);
  return on_arc ? Approach{clearance, *on_arc, foot.point} : by_starts;
}

}  // namespace

Approach nearest_approach(const Element& first, const Element& second, double margin) {
  // The helper wants the arc first, so the result is swapped back to the caller's order.
  if (first.is_arc() != second.is_arc())
    return first.is_arc() ? arc_to_segment(first, second, margin) : swapped(arc_to_segment(second, first, margin));
  const auto facing = first.is_arc() ? facing_points(first.arc(), second.arc()) : std::nullopt;
  // No start point can be nearer than facing points, so these are not compared.
  return facing ? *facing : nearest_start(first, second, margin);
}

}  // namespace qor::inline kernel
