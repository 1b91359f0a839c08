/*
 * Measures, cuts and reverses single elements, and fits angles to the range of an arc. Edited
 * elements are copies that keep the code and attributes of the original. Cutting, reversing and
 * halving read the shape by the bit rule, measuring and tangents by the range rule, so a code
 * outside 1 to 5 is an arc to the former and a segment to the latter.
 */
#include "kernel/elements/element.hpp"

#include "kernel/misuse.hpp"

namespace qor::inline kernel {

Point mid_point(const Element& e) {
  if (e.is_segment()) return midpoint(e.segment().start, e.segment().end);
  const Arc arc = e.arc();
  return arc.point_at_angle(0.5 * (arc.start_angle + arc.end_angle));
}

std::optional<double> length_between(const Element& e, End end, double t) {
  if (t < 0 || t > 1) return std::nullopt;
  if (!e.is_arc()) return distance(point_at(e, end), point_at(e, t));
  const Arc arc = e.arc();
  // With radius 2, angles 0 to pi and `t` 0.25, the length from the end is |pi/4 - pi| * 2 =
  // 3pi/2.
  return std::abs(arc.angle_at(t) - (end == End::start ? arc.start_angle : arc.end_angle)) * arc.radius;
}

Vec2 tangent_at(const Element& e, double t, Sense sense) {
  Vec2 tangent;
  if (e.is_arc()) {
    const Vec2 outwards = direction_at(e.arc().angle_at(t));
    tangent = e.arc().is_counter_clockwise() ? left_normal(outwards) : right_normal(outwards);
  } else {
    tangent = e.segment().direction();
    if (tangent == Vec2{}) record_misuse();
  }
  return sense == Sense::forwards ? tangent : -tangent;
}

Segment tangent_extension(const Element& e, double t, Sense sense) {
  const Point near = point_at(e, t);
  const Point far = near + tol(TOL_INFINITE) * tangent_at(e, t, sense);
  // Either way the segment runs in the direction of travel, because the backward tangent has
  // already put `far` behind `near`.
  return sense == Sense::forwards ? Segment{near, far} : Segment{far, near};
}

Element part_before(const Element& e, double t) {
  // Taking the row of a fresh element sets the fifth real to 0, where `with` would keep it.
  if (e.is_segment()) return e.with_row(Element{Segment{e.segment().start, e.segment().point_at(t)}}.row);
  Arc arc = e.arc();
  arc.end_angle = arc.angle_at(t);
  return e.with(arc);
}

Element part_after(const Element& e, double t) {
  if (e.is_segment()) return e.with_row(Element{Segment{e.segment().point_at(t), e.segment().end}}.row);
  Arc arc = e.arc();
  arc.start_angle = arc.angle_at(t);
  return e.with(arc);
}

Element reversed(const Element& e) {
  if (e.is_segment()) return e.with(Segment{e.segment().end, e.segment().start});
  Arc arc = e.arc();
  std::swap(arc.start_angle, arc.end_angle);
  return e.with(arc);
}

AngleMatch match_angle(double angle, const Arc& arc, double tolerance) {
  const double low = std::min(arc.start_angle, arc.end_angle) - tolerance;
  const double high = std::max(arc.start_angle, arc.end_angle) + tolerance;
  const auto in_range = [&](double value) { return low <= value && value <= high; };

  if (angle < -tolerance) angle += two_pi;
  if (!in_range(angle)) {
    // An arc from 3pi/2 to 5pi/2 holds pi/4 only as 9pi/4.
    if (in_range(angle + two_pi)) {
      angle += two_pi;
    } else if (!in_range(angle + four_pi)) {
      return {false, angle};
    }
  }
  const bool is_full_turn = high - low > two_pi;
  if (!is_full_turn) return {true, std::clamp(angle, 0.0, four_pi)};
  return {true, std::abs(angle - arc.end_angle) < tolerance ? angle + two_pi : angle};
}

Arc with_angles_in_range(Arc arc) {
  // Turning both angles together keeps the sweep. As they are at most 2 pi apart, lowering a pair
  // that tops 4 pi cannot take either below 0.
  if (std::max(arc.start_angle, arc.end_angle) > four_pi) return arc.turned(-two_pi);
  if (std::min(arc.start_angle, arc.end_angle) < 0) return arc.turned(two_pi);
  return arc;
}

}  // namespace qor::inline kernel
