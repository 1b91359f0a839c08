/*
 * Laying points along an element follows one order: the element is measured, the array is asked
 * whether it can take the points, a walk along the curve is started, and the walk is stepped to
 * its end. The engine keeps one set of limits and one walk, so starting a walk replaces the one
 * before.
 */
#include "contour_table/motion_points/motion_engine.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/error.hpp"
#include "platform/vec2.hpp"
#include "platform/work_memory.hpp"

namespace qor::contour_table {
namespace {

constexpr int reals_per_point = 3;

/// The fewest chords that keep within the limits: none may be longer than the step, nor stray from the arc by more than
/// the tolerance.
double fewest_chords(const Arc& arc, StepLimits limits) {
  // The radius may carry a sign, but both formulas need its size.
  const double radius = std::abs(arc.radius);
  // A chord c spans 2 asin(c / 2r): with radius 1 and chord 1 that is a sixth of a turn. The cap
  // keeps asin defined when the step is longer than the diameter.
  const double widest_by_length = 2 * std::asin(std::min(1.0, limits.chord / (2 * radius)));
  // A chord over the angle v strays r (1 - cos(v / 2)) from its arc. Radius 10 and deviation 0.1
  // give about 0.283 rad, so a full turn needs at least 22.2 chords.
  const double widest_by_deviation = 2 * std::acos(std::max(-1.0, 1 - limits.deviation / radius));
  return arc.span() / std::min(widest_by_length, widest_by_deviation);
}

}  // namespace

void PointArray::push_back(Vec3 point) {
  if (count_ < 0) fail(Error::bad_value);
  const std::array<double, reals_per_point> coordinates{point.x, point.y, point.z};
  const int64_t used = std::ssize(coordinates) * count_;
  // Room is made before a coordinate or the count changes, so a failure here leaves both as they
  // were.
  reals_.reserve(used + std::ssize(coordinates));
  std::ranges::copy(coordinates, reals_.data() + used);
  ++count_;
}

void PointArray::require_room_for(double points) const {
  constexpr std::size_t points_in_a_block = largest_block / (reals_per_point * sizeof(double));
  constexpr auto most_points = static_cast<double>(points_in_a_block);
  // Written as a negation so that a NaN is refused too; `set_limits` does the same.
  if (!(count_ + points <= most_points)) fail(Error::bad_value);
}

void MotionEngine::set_limits(StepLimits limits) {
  if (!(limits.deviation > 0 && limits.chord > 0)) fail(Error::bad_value);
  limits_ = limits;
}

StepLimits MotionEngine::limits(StepLength step_length) const {
  return {limits_.deviation, step_length == StepLength::limited ? limits_.chord : unlimited_step};
}

void MotionEngine::start(const SpaceCurve& curve, double from, double to, StepLength step_length) {
  walk_ = {curve, from, to, limits(step_length)};
}

// Angles that were summed may pass a full turn by their rounding.
void MotionEngine::discretise(const Plane& frame, const Arc& arc, StepLength step_length, PointArray& points) {
  if (arc.span() > two_pi + tol(TOL_ANGLE)) fail(Error::bad_value);
  if (std::abs(arc.length()) < tol(TOL_POINT)) return;
  // One more than the chords, because both ends are points.
  points.require_room_for(fewest_chords(arc, limits(step_length)) + 1);
  start(SpaceCircle{frame, arc.centre, arc.radius}, arc.start_angle, arc.end_angle, step_length);
  append_walk(points);
}

void MotionEngine::discretise(const Plane& frame, const Segment& segment, StepLength step_length, PointArray& points) {
  const Vec3 from = frame.vector_in_space(segment.start);
  const Vec3 to = frame.vector_in_space(segment.end);
  const double length = norm(to - from);
  if (length < tol(TOL_POINT)) return;
  points.require_room_for(length / limits(step_length).chord + 1);
  // Dividing by the length gives a unit direction, so the parameter runs from 0 to the length.
  start(SpaceLine{from, (to - from) / length}, 0, length, step_length);
  append_walk(points);
}

void MotionEngine::append_walk(PointArray& points) {
  points.push_back(walk_.point());
  while (!walk_.has_arrived()) {
    walk_.advance();
    points.push_back(walk_.point());
  }
}

MotionEngine& motion_engine() {
  static MotionEngine engine;
  return engine;
}

}  // namespace qor::contour_table
