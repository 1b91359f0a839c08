#include "contour_table/motion_points/motion_engine.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/error.hpp"

namespace qor::contour_table {

void PointArray::push_back(Vec3 point) {
  if (count_ < 0) fail(Error::bad_value);
  const std::array coordinates{point.x, point.y, point.z};
  const int64_t used = std::ssize(coordinates) * count_;
  reals_.reserve(used + std::ssize(coordinates));
  std::ranges::copy(coordinates, reals_.data() + used);
  ++count_;
}

void MotionEngine::set_limits(StepLimits limits) {
  if (!(limits.deviation > 0 && limits.chord > 0)) fail(Error::bad_value);
  limits_ = limits;
}

void MotionEngine::start(const SpaceCurve& curve, double from, double to, StepLength step_length) {
  walk_ = {curve, from, to, {limits_.deviation, step_length == StepLength::limited ? limits_.chord : unlimited_step}};
}

void MotionEngine::discretise(const Plane& frame, const Arc& arc, StepLength step_length, PointArray& points) {
  if (std::abs(arc.length()) < tol(TOL_POINT)) return;
  start(SpaceCircle{frame, arc.centre, arc.radius}, arc.start_angle, arc.end_angle, step_length);
  append_walk(points);
}

void MotionEngine::discretise(const Plane& frame, const Segment& segment, StepLength step_length, PointArray& points) {
  const Vec3 from = frame.vector_in_space(segment.start);
  const Vec3 to = frame.vector_in_space(segment.end);
  const double length = norm(to - from);
  if (length < tol(TOL_POINT)) return;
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
