/*
 * Finds where two elements meet, first by the analytic case for their shapes and, after a near
 * miss, by testing the ends of each against the other. A hit carries its value on both elements,
 * an angle or a segment parameter, and `intersect` converts these to local parameters as its last
 * step. Calling the search by ends directly therefore leaves `t1` and `t2` at 0.
 */
#include "kernel/elements/intersection.hpp"

#include "kernel/elements/projection.hpp"

namespace qor::inline kernel {
namespace {

/// The angle on an arc, the local parameter on a segment.
double value_of(const Foot& foot, const Element& element) {
  if (element.is_arc()) return foot.angle;
  // A distance has no sign, so this holds only for a foot within the segment; `end_lying_on`
  // checks that first.
  return distance(foot.point, element.segment().start) / element.segment().length();
}

std::optional<IntersectionPoint> end_lying_on(const Element& element, End end, const Element& other) {
  const Point p = point_at(element, end);
  const Foot foot = nearest_point(p, other);
  if (!(foot.inside && foot.distance <= tol(TOL_POINT))) return std::nullopt;
  return IntersectionPoint{p, value_at(element, end), value_of(foot, other)};
}

void add_end_hit(ElementIntersection& found, const IntersectionPoint& hit) {
  // A hit within half of TOL_POINT of the first replaces it, so an end shared by both elements
  // counts once. Farther hits go to the second slot, where the last one stays.
  const bool is_new = found && squared_distance(hit.point, found.points[0].point) > 0.25 * squared(tol(TOL_POINT));
  found.points[is_new ? 1 : 0] = hit;
  if (is_new) found.kind = IntersectionKind::two_points;
  if (!found) found.kind = IntersectionKind::one_point;
}

ElementIntersection intersect_analytically(const Element& first, const Element& second, SegmentEnds ends) {
  if (first.is_arc())
    return second.is_arc() ? intersect_arcs(first.arc(), second.arc())
                           : intersect_arc_with_segment(first.arc(), second.segment());
  if (!second.is_arc()) return intersect_segments(first.segment(), second.segment(), ends);
  ElementIntersection found = intersect_arc_with_segment(second.arc(), first.segment());
  for (IntersectionPoint& p : found.points) p = swapped(p);
  return found;
}

void order_along(const Element& first, std::array<IntersectionPoint, 2>& points) {
  const auto way_to = [&](const IntersectionPoint& p) {
    // The unsigned distance from the start angle also sorts clockwise arcs correctly, whose angles
    // fall along the way.
    return first.is_arc() ? std::abs(p.value1 - first.arc().start_angle) : p.value1;
  };
  if (way_to(points[0]) > way_to(points[1])) std::swap(points[0], points[1]);
}

// On an arc from pi to 0, the value 3pi/4 gives (-pi/4) / (-pi) = 0.25. Results close to 0 or 1
// become exactly that; others are not clamped.
double local_parameter(const Element& element, double value) {
  double t = value;
  if (element.is_arc())
    t = element.arc().sweep() == 0 ? 0 : (value - element.arc().start_angle) / element.arc().sweep();
  if (std::abs(t) < tol(TOL_PARAM)) return 0;
  return std::abs(t - 1) < tol(TOL_PARAM) ? 1 : t;
}

}  // namespace

double value_at(const Element& element, End end) {
  if (element.is_arc()) return end == End::start ? element.arc().start_angle : element.arc().end_angle;
  return end == End::start ? 0 : 1;
}

ElementIntersection intersect(const Element& first, const Element& second, SegmentEnds ends) {
  ElementIntersection found = intersect_analytically(first, second, ends);
  if (found.near_miss) {
    // Replaces the analytic result altogether, including any points it held.
    found = intersect_by_ends(first, second);
  } else if (found.count() == 2) {
    order_along(first, found.points);
  }
  for (IntersectionPoint& p : std::span{found.points}.first(found.count())) {
    p.t1 = local_parameter(first, p.value1);
    p.t2 = local_parameter(second, p.value2);
  }
  return found;
}

ElementIntersection intersect_by_ends(const Element& first, const Element& second) {
  ElementIntersection found;
  for (const End end : {End::start, End::end})
    if (const auto hit = end_lying_on(first, end, second)) add_end_hit(found, *hit);
  for (const End end : {End::start, End::end})
    if (const auto hit = end_lying_on(second, end, first)) add_end_hit(found, swapped(*hit));

  if (found.kind == IntersectionKind::two_points) {
    // Two shared ends can mean two crossings or one common stretch, and the middle tells them
    // apart. A chord of 6 in a circle of radius 5 has its middle 1 away from the shorter arc,
    // while a common stretch leaves no gap.
    const Point middle = midpoint(found.points[0].point, found.points[1].point);
    const double squared_gap =
        squared_distance(nearest_point(middle, first).point, nearest_point(middle, second).point);
    if (squared_gap <= squared(tol(TOL_POINT))) found.kind = IntersectionKind::overlap;
  }
  return found;
}

}  // namespace qor::inline kernel
