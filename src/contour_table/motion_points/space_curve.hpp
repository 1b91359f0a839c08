// The curves along which motion points are laid.
#pragma once

#include <variant>

#include "kernel/elements/element.hpp"
#include "platform/plane.hpp"

namespace qor::contour_table {

/// Its parameter is a length.
struct SpaceLine {
  Vec3 origin;
  Vec3 direction;

  Vec3 point_at(double t) const { return origin + t * direction; }
  Vec3 tangent_at(double) const { return direction; }
};

/// Its parameter is an angle. Only the axes of the frame place it, not the origin, as is the case for segments.
struct SpaceCircle {
  Plane frame;
  Point centre;
  double radius = 0;

  Vec3 point_at(double angle) const { return frame.vector_in_space(centre + radius * direction_at(angle)); }
  Vec3 tangent_at(double angle) const { return frame.vector_in_space(left_normal(direction_at(angle))); }
};

class SpaceCurve {
 public:
  SpaceCurve() = default;
  SpaceCurve(const SpaceLine& line) : shape_{line} {}
  SpaceCurve(const SpaceCircle& circle) : shape_{circle} {}

  Vec3 point_at(double t) const {
    return std::visit([t](const auto& shape) { return shape.point_at(t); }, shape_);
  }
  /// Towards rising parameters.
  Vec3 tangent_at(double t) const {
    return std::visit([t](const auto& shape) { return shape.tangent_at(t); }, shape_);
  }

 private:
  std::variant<SpaceLine, SpaceCircle> shape_;
};

}  // namespace qor::contour_table
