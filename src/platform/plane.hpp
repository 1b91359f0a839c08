// Space, and the working plane that contours are drawn on.
#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "platform/vec2.hpp"

namespace qor::inline platform {

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(double factor, Vec3 v) { return {factor * v.x, factor * v.y, factor * v.z}; }
constexpr Vec3 operator/(Vec3 v, double divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double norm(Vec3 v) { return std::sqrt(dot(v, v)); }

/// Callers give a plane as nine reals, coordinate by coordinate: origin (1, 4, 7), U (2, 5, 8), V (3, 6, 9).
struct Plane {
  Vec3 origin;
  Vec3 u{1, 0, 0};
  Vec3 v{0, 1, 0};

  static Plane from_reals(const double* r) { return {{r[0], r[3], r[6]}, {r[1], r[4], r[7]}, {r[2], r[5], r[8]}}; }
  std::array<double, 9> reals() const { return {origin.x, u.x, v.x, origin.y, u.y, v.y, origin.z, u.z, v.z}; }

  Vec3 point_in_space(Point p) const { return origin + p.x * u + p.y * v; }
  Vec3 vector_in_space(Vec2 d) const { return d.x * u + d.y * v; }
};

/// The same plane with unit axes at right angles, U keeping its direction; nothing when the axes span no plane.
std::optional<Plane> normalised(const Plane& plane);

}  // namespace qor::inline platform
