#include "offsets_booleans/offset/offset_corner.hpp"

#include "offsets_booleans/offset/cut_point.hpp"

namespace qor::offsets_booleans {
namespace {

/// Stands for the square root of one half in the half-angle formulas. Which corners get an arc depends on it.
constexpr double root_half = 0.7;
/// Beyond a turn of 150 degrees the two normals are too nearly parallel to place the centre.
constexpr double hairpin_cosine = -0.866;

double side_of(double distance) { return distance < 0 ? -1 : 1; }

/// The source turns towards the offset, so that the offset elements overlap.
bool is_inner(const OffsetCorner& corner, double distance) {
  return side_of(distance) * corner.sine() > tol(TOL_TANGENT_BREAK);
}

bool is_straight_or_reversing(const OffsetCorner& corner) { return std::abs(corner.sine()) < tol(TOL_TANGENT_BREAK); }

/// Each end of the gap has its foot on the other element.
bool ends_face_each_other(const OffsetCorner& corner) {
  const auto has_foot = [](Point p, const Element& e) { return is_collapsed(e) || nearest_point(p, e).inside; };
  return has_foot(corner.gap.end, corner.before) && has_foot(corner.gap.start, corner.after);
}

bool has_collapsed_element(const OffsetCorner& corner) {
  return is_collapsed(corner.before) || is_collapsed(corner.after);
}

bool elements_meet(const OffsetCorner& corner) {
  if (has_collapsed_element(corner)) return false;
  const ElementIntersection meeting = intersect(corner.before, corner.after);
  return meeting && parameter_of(corner.before, on_first(meeting.points[0])) <= 1 &&
         parameter_of(corner.after, on_second(meeting.points[0])) >= 0;
}

/// An inner corner with a gap of some size, where an element has been overtaken altogether.
bool is_left_to_the_cutting(const OffsetCorner& corner, double distance) {
  return is_inner(corner, distance) &&
         std::abs(distance) > root_half * tol(TOL_COARSE) / std::sqrt(1 - corner.cosine()) &&
         !ends_face_each_other(corner);
}

bool needs_no_joint(const OffsetCorner& corner, double distance) {
  return elements_meet(corner) || is_left_to_the_cutting(corner, distance);
}

bool chord_will_do(const OffsetCorner& corner, const OffsetRule& rule) {
  if (rule.corners == CornerFlag::arcs) return false;
  const double arc_height = (1 - root_half * std::sqrt(1 + corner.cosine())) * std::abs(rule.distance);
  // Round an outer corner the feet of the ends fall beyond the elements, unless an arc collapsed: every foot counts as
  // inside that. A chord beside it would pass up to |D| (1 - cos(turn / 2)) closer to the vertex than the distance.
  return rule.chord_tolerance > arc_height || (ends_face_each_other(corner) && !has_collapsed_element(corner));
}

/// The mean of the two points from which the ends of the gap were offset.
Point mean_vertex(const OffsetCorner& corner, double distance) {
  return 0.5 * (corner.gap.start + corner.gap.end + distance * right_normal(corner.arriving + corner.leaving));
}

Point crossing_of_normals(const OffsetCorner& corner) {
  const Vec2 t1 = corner.arriving;
  const Vec2 t2 = corner.leaving;
  const double c1 = dot(t1, corner.gap.start);
  const double c2 = dot(t2, corner.gap.end);
  return Vec2{t2.y * c1 - t1.y * c2, t1.x * c2 - t2.x * c1} / corner.sine();
}

}  // namespace

Vec2 source_tangent(const Element& element, End end, double point_radius) {
  if (!element.is_arc()) return element.segment().direction();
  const Arc arc = element.arc();
  const Vec2 counter_clockwise = left_normal(direction_at(end == End::start ? arc.start_angle : arc.end_angle));
  const bool turned_over = is_collapsed(element) && arc.radius > point_radius;
  return (arc.sweep() >= 0) != turned_over ? counter_clockwise : -counter_clockwise;
}

CornerJoint rounded_joint(const OffsetCorner& corner, const OffsetRule& rule) {
  if (needs_no_joint(corner, rule.distance)) return CornerJoint::none;
  if (is_inner(corner, rule.distance)) return CornerJoint::segment;
  const bool by_segment = is_straight_or_reversing(corner) ? corner.cosine() > 0 : chord_will_do(corner, rule);
  return by_segment ? CornerJoint::segment : CornerJoint::rounding_arc;
}

CornerJoint mitred_joint(const OffsetCorner& corner, const OffsetRule& rule) {
  if (needs_no_joint(corner, rule.distance)) return CornerJoint::none;
  return corner.cosine() < 1 - tol(TOL_ANGLE) ? CornerJoint::mitre : CornerJoint::segment;
}

Arc rounding_arc(const OffsetCorner& corner, double distance) {
  Arc arc;
  if (is_straight_or_reversing(corner) || corner.cosine() < hairpin_cosine) {
    arc.centre = mean_vertex(corner, distance);
    arc.radius = std::abs(distance);
  } else {
    arc.centre = crossing_of_normals(corner);
    arc.radius = (norm(corner.gap.start - arc.centre) + norm(corner.gap.end - arc.centre)) / 2;
  }
  const Vec2 outwards = side_of(distance) * left_normal(corner.arriving);
  arc.start_angle = outwards.y < 0 ? two_pi - clamped_acos(outwards.x) : clamped_acos(outwards.x);
  arc.end_angle = arc.start_angle - side_of(distance) * clamped_acos(corner.cosine());
  if (arc.start_angle <= 0 || arc.end_angle <= 0) {
    arc.start_angle += two_pi;
    arc.end_angle += two_pi;
  }
  return arc;
}

}  // namespace qor::offsets_booleans
