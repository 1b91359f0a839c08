// The small figures that links are made of. They come as constructed, a clockwise arc with a negative radius:
// `as_table_rows` makes a contour of them.
#pragma once

#include <optional>

#include "kernel/sides/growable_side_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

inline constexpr double degree = pi / 180;

enum class Turn : int32_t { left = 1, right = -1 };

constexpr double sign_of(Turn turn) { return static_cast<int32_t>(turn); }
constexpr Turn opposite(Turn turn) { return turn == Turn::left ? Turn::right : Turn::left; }
constexpr Turn turn_of(Rotation rotation) { return rotation == Rotation::counter_clockwise ? Turn::left : Turn::right; }

/// The points that define an arc.
struct Bend {
  Point start;
  Point centre;
  Point end;

  /// Whether both ends are equally far from the centre.
  bool is_circular() const;
  /// Whether the radius is too small to keep the arc.
  bool is_sharp() const;
};

Element constructed_arc(const Bend& bend, double radius, Turn turn);

/// Every element in normal form, without a flag.
Contour as_table_rows(SideView constructed);

/// The bend, unless it is sharp, and a segment on to `end`. Fails with 256 when it is not circular.
Contour arc_then_segment(Turn turn, const Bend& bend, Point end);

/// Two bends that turn opposite ways, and between them a straight part in two halves; with sharp bends that part alone.
/// Nothing when it is no longer than `least_length`. Fails with 256 unless `is_s_shape`.
std::optional<Contour> s_shape(Turn first_turn, const Bend& first, const Bend& second, double least_length);
/// Whether both bends are circular and have the same radius.
bool is_s_shape(const Bend& first, const Bend& second);

/// Two arcs from a position on one contour to one on another, tangent to both when they are travelled in `sense`.
Contour biarc_between(Trajectory from, const PointRecord& start, Trajectory to, const PointRecord& end, Sense sense);

/// Where a tool that turns round the circle has to leave it to head for `target`, which lies outside.
Point tangent_point_towards(Point target, Point centre, double radius, Turn turn);

/// The segment of length TOL_INFINITE from `start` along the unit vector `direction`.
Segment ray_from(Point start, Vec2 direction);
Segment shifted_left(const Segment& segment, double distance);

/// The ray on which a tool goes on that leaves the circle along `direction`, having turned that way round it. It starts
/// `radius / cos_angle` before the tangent point.
Segment ray_off_circle(Point centre, double radius, Turn turn, Vec2 direction, double cos_angle);

}  // namespace qor::pocketing
