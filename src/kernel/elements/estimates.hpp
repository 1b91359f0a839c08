// Sines and cosines are half the cost of a walk along arcs, yet most go into tests whose answer is plain. Estimates
// settle those. They never become part of a result: where an answer is close, the exact values decide.
#pragma once

#include <array>
#include <cmath>

#include "kernel/elements/element.hpp"

namespace qor::inline kernel {

/// How far an estimated unit vector can be from the true one.
inline constexpr double estimate_error = 1e-8;

/// The power series about the nearest axis.
inline Vec2 estimated_direction_at(double angle) {
  if (!(angle >= 0 && angle <= four_pi)) return direction_at(angle);
  static constexpr std::array<Vec2, 4> axes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  const auto quarters = static_cast<int>((angle + pi / 4) * (2 / pi));
  const double x = angle - quarters * (pi / 2);
  const double x2 = x * x;
  const double x4 = x2 * x2;
  const double sine = x * (1 - x2 * (1.0 / 6) + x4 * (1.0 / 120 - x2 * (1.0 / 5040) + x4 * (1.0 / 362880)));
  const double cosine = 1 - x2 / 2 + x4 * (1.0 / 24 - x2 * (1.0 / 720) + x4 * (1.0 / 40320 - x2 * (1.0 / 3628800)));
  const Vec2 axis = axes[quarters % 4];
  return cosine * axis + sine * left_normal(axis);
}

inline Point estimated_point_at(const Arc& arc, double angle) {
  return arc.centre + arc.radius * estimated_direction_at(angle);
}

/// One end of an element, which lies within `error` of `point`.
struct EstimatedEnd {
  Point point;
  double error = 0;
};

inline EstimatedEnd estimated_end(const Element& element, End end) {
  if (!element.is_arc()) return {end == End::start ? element.segment().start : element.segment().end};
  const Arc arc = element.arc();
  return {estimated_point_at(arc, end == End::start ? arc.start_angle : arc.end_angle),
          estimate_error * std::abs(arc.radius)};
}

/// True only when the two lie well within `limit` of each other. False says nothing.
inline bool plainly_within(const EstimatedEnd& a, const EstimatedEnd& b, double limit) {
  return a.error + b.error < limit / 4 && squared_distance(a.point, b.point) < squared(limit / 2);
}

/// The same for the joint of two elements.
inline bool plainly_joined(const Element& before, const Element& after, double limit) {
  return plainly_within(estimated_end(before, End::end), estimated_end(after, End::start), limit);
}

}  // namespace qor::inline kernel
