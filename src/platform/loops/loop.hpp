// Closed loops of segments and arcs, as the loop services see them.
#pragma once

#include <array>
#include <vector>

#include "platform/vec2.hpp"

namespace qor::inline platform {

/// A segment or an arc. It keeps the row it was made from, so an element that no service changes comes back exactly.
struct LoopElement {
  enum class Type { segment = 0, arc = 1 };

  Type type = Type::segment;
  std::array<double, 5> row{};

  static LoopElement segment(Point from, Point to) { return {Type::segment, {from.x, from.y, to.x, to.y, 0}}; }
  static LoopElement arc(Point centre, double radius, double start_angle, double end_angle) {
    return {Type::arc, {centre.x, centre.y, radius, start_angle, end_angle}};
  }

  bool is_arc() const { return type == Type::arc; }
  bool is_finite() const;
  Point centre() const { return {row[0], row[1]}; }
  double radius() const { return row[2]; }
  double start_angle() const { return row[3]; }
  double sweep() const { return row[4] - row[3]; }

  Point start() const { return is_arc() ? at(0) : Point{row[0], row[1]}; }
  Point end() const { return is_arc() ? at(1) : Point{row[2], row[3]}; }
  /// The point and the unit tangent at local parameter `t`.
  Point at(double t) const;
  Vec2 tangent_at(double t) const;
  double length() const;

  /// The local parameter of the point's projection on the line or circle; above 1 for an arc that misses it.
  double parameter_of(Point point) const;
  double distance_to(Point point) const;
};

using Loop = std::vector<LoopElement>;

/// Positive counter-clockwise. Gaps count as straight, and what is no more than rounding noise as 0.
double signed_area(const Loop& loop);

/// +1 counter-clockwise, -1 clockwise, 0 for a loop without area.
int orientation_sign(const Loop& loop);

/// Whether the loop winds round the point.
bool encloses(const Loop& loop, Point point);

}  // namespace qor::inline platform
