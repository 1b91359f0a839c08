// Points and vectors of the plane.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qor::inline platform {

using std::numbers::pi;
inline constexpr double two_pi = 2 * pi;
inline constexpr double four_pi = 4 * pi;

constexpr double squared(double value) { return value * value; }

/// The arc cosine of a value that rounding may have pushed beyond 1.
inline double clamped_acos(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
};

using Point = Vec2;

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
constexpr Vec2 operator*(double factor, Vec2 v) { return {factor * v.x, factor * v.y}; }
constexpr Vec2 operator/(Vec2 v, double divisor) { return {v.x / divisor, v.y / divisor}; }

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` points to the left of `a`.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

constexpr double squared_norm(Vec2 v) { return dot(v, v); }
constexpr double squared_distance(Point a, Point b) { return squared_norm(a - b); }
inline double norm(Vec2 v) { return std::sqrt(squared_norm(v)); }
inline double distance(Point a, Point b) { return norm(a - b); }

/// `v` scaled to length 1; a null vector stays null.
inline Vec2 unit(Vec2 v) {
  const double length = norm(v);
  return length > 0 ? v / length : v;
}

constexpr Vec2 left_normal(Vec2 v) { return {-v.y, v.x}; }
constexpr Vec2 right_normal(Vec2 v) { return {v.y, -v.x}; }
constexpr Point midpoint(Point a, Point b) { return 0.5 * (a + b); }

/// The unit vector at `angle` from the x axis.
inline Vec2 direction_at(double angle) { return {std::cos(angle), std::sin(angle)}; }
/// From -pi to pi.
inline double angle_of(Vec2 v) { return std::atan2(v.y, v.x); }
/// From 0 to 2 pi.
inline double positive_angle_of(Vec2 v) {
  const double angle = angle_of(v);
  return angle < 0 ? angle + two_pi : angle;
}
/// The counter-clockwise turn from `from` to `to`, from -pi to pi.
inline double angle_between(Vec2 from, Vec2 to) { return std::atan2(cross(from, to), dot(from, to)); }

/// `v` turned counter-clockwise by `angle`.
inline Vec2 rotated(Vec2 v, double angle) {
  const auto [cosine, sine] = direction_at(angle);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace qor::inline platform
