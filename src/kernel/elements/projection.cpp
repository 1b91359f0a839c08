/*
 * Drops a point onto one segment or arc and measures how far off it lies. For a segment the work
 * goes through SegmentFrame, which splits the offset from the start into a part along and a part
 * to the right; for an arc, the angle of the point seen from the centre is matched with the arc's
 * range. project builds on project_inside and puts an end in place of a missing foot, while
 * nearest_point and signed_distance make that choice themselves.
 */
#include "kernel/elements/projection.hpp"

namespace qor::inline kernel {
namespace {

/// A point in the frame of a segment. A segment without length has no frame, and nothing lies beside it.
struct SegmentFrame {
  SegmentFrame(Point p, const Segment& segment)
      : length{segment.length()},
        direction{length > 0 ? segment.vector() / length : Vec2{}},
        along{dot(direction, p - segment.start)},
        to_the_right{dot(right_normal(direction), p - segment.start)} {}

  // Length 0 counts as before the start, so a choice of the nearer end settles on the start.
  bool is_before_start() const { return length == 0 || along < -tol(TOL_POINT); }
  bool is_beyond_end() const { return along > length + tol(TOL_POINT); }
  bool is_beside() const { return !is_before_start() && !is_beyond_end(); }

  // The members are initialised in this order: direction divides by length, and both offsets use
  // direction.
  double length;
  Vec2 direction;
  double along;
  double to_the_right;
};

Projection projection_at_angle(Point p, const Arc& arc, double angle, bool inside) {
  const Vec2 outwards = direction_at(angle);
  const Point foot = arc.centre + arc.radius * outwards;
  // The sign of the sweep sets the direction of travel: at angle 0 a counter-clockwise arc heads
  // along +y, a clockwise one along -y.
  return {foot, arc.sweep() < 0 ? right_normal(outwards) : left_normal(outwards), angle, distance(p, foot), inside};
}

}  // namespace

Foot nearest_point(Point p, const Segment& segment) {
  const SegmentFrame frame{p, segment};
  if (frame.is_beside()) return {segment.start + frame.along * frame.direction, std::abs(frame.to_the_right), true};
  const Point end = frame.is_before_start() ? segment.start : segment.end;
  return {end, distance(p, end), false};
}

Foot nearest_point(Point p, const Arc& arc) {
  const auto foot_at = [&](Point foot, bool inside, double angle) {
    return Foot{foot, distance(p, foot), inside, angle};
  };
  // At the centre the point has no angle and the whole arc is equally far, so the start stands in
  // as a true foot.
  if (squared_distance(p, arc.centre) < tol(TOL_POINT_SQ)) return foot_at(arc.start(), true, arc.start_angle);

  const double from_centre = distance(p, arc.centre);
  // The shorter lever gives the wider angle: with radius 10 and a point 2 from the centre, the
  // tolerance is TOL_POINT / 2. A tiny radius is left out so as not to divide by nearly 0.
  const double lever = arc.radius > tol(TOL_POINT) ? std::min(arc.radius, from_centre) : from_centre;
  const auto [on_arc, angle] = match_angle(angle_of(p - arc.centre), arc, tol(TOL_POINT) / lever);
  if (on_arc) return foot_at(arc.point_at_angle(angle), true, angle);

  const Point start = arc.start();
  const Point end = arc.end();
  return foot_at(squared_distance(p, end) < squared_distance(p, start) ? end : start, false, angle);
}

Foot nearest_point(Point p, const Element& element) {
  return element.is_arc() ? nearest_point(p, element.arc()) : nearest_point(p, element.segment());
}

SignedDistance signed_distance(Point p, const Segment& segment) {
  const SegmentFrame frame{p, segment};
  if (frame.length < tol(TOL_POINT) || frame.is_before_start()) return {distance(p, segment.start), false};
  if (frame.is_beyond_end()) return {distance(p, segment.end), false};
  return {frame.to_the_right, true};
}

std::optional<Projection> project_inside(Point p, const Segment& segment) {
  const SegmentFrame frame{p, segment};
  if (!frame.is_beside()) return std::nullopt;
  // The foot may lie up to TOL_POINT past an end, so the value is clamped though the point is not.
  // The length is not 0 here, as is_beside() is false for that.
  return Projection{segment.start + frame.along * frame.direction, frame.direction,
                    std::clamp(frame.along / frame.length, 0.0, 1.0), std::abs(frame.to_the_right), true};
}

std::optional<Projection> project_inside(Point p, const Arc& arc) {
  const std::optional<double> angle = distance(p, arc.centre) < tol(TOL_POINT)
                                          ? arc.start_angle
                                          : angle_on_arc(angle_of(p - arc.centre), arc, foot_tolerance(arc.radius));
  if (!angle) return std::nullopt;
  return projection_at_angle(p, arc, *angle, true);
}

Projection project(Point p, const Segment& segment, Fallback fallback) {
  if (const auto foot = project_inside(p, segment)) return *foot;
  const SegmentFrame frame{p, segment};
  const bool at_start = fallback == Fallback::nearer_end ? frame.is_before_start() : fallback == Fallback::start;
  const Point end = at_start ? segment.start : segment.end;
  return {end, frame.direction, at_start ? 0.0 : 1.0, distance(p, end), false};
}

Projection project(Point p, const Arc& arc, Fallback fallback) {
  if (const auto foot = project_inside(p, arc)) return *foot;
  const Projection start = projection_at_angle(p, arc, arc.start_angle, false);
  const Projection end = projection_at_angle(p, arc, arc.end_angle, false);
  // Of two equally distant ends this takes the end, where nearest_point takes the start.
  const bool at_start = fallback == Fallback::nearer_end ? end.distance > start.distance : fallback == Fallback::start;
  return at_start ? start : end;
}

Projection project(Point p, const Element& element, Fallback fallback) {
  return element.is_segment() ? project(p, element.segment(), fallback) : project(p, element.arc(), fallback);
}

EndsNear ends_near(const Element& element, Point p, double radius) {
  return {squared_distance(start_point(element), p) < squared(radius),
          squared_distance(end_point(element), p) < squared(radius)};
}

}  // namespace qor::inline kernel
