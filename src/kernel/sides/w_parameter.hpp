// Positions on a side. A W parameter is an element number plus a local parameter, from 1 to size + 1.
#pragma once

#include <optional>

#include "kernel/sides/side_table.hpp"
#include "platform/error.hpp"

namespace qor::inline kernel {

/// W parameters and local parameters this close are the same.
inline constexpr double w_epsilon = 1e-9;

namespace w_error {
inline constexpr Error before_start{1};
inline constexpr Error beyond_end{2};
}  // namespace w_error

struct SidePosition {
  int element = 1;
  double t = 0;

  double w() const { return element + t; }
};

/// The plain conversion: a vertex is the start of the element after it. Fails with a `w_error`.
SidePosition position_at(int size, double w);

/// A size for `walking_position` that sets no upper bound.
inline constexpr int unknown_size = -1;

/// The conversion for a walk: a vertex belongs to the element that lies ahead in `sense`, and without a sense it is not
/// moved. A W out of range gives nothing, and leaves a mark of misuse.
std::optional<SidePosition> walking_position(int size, double w, std::optional<Sense> sense);

/// The W of `value`, a local parameter of a segment or an angle of an arc, on element `element`; at least 1.
double unchecked_w_of(SideView side, int element, double value);
/// The same; fails with a `w_error` when it lies beyond the side.
double w_of(SideView side, int element, double value);

/// Fails with a `w_error`.
Point point_at(SideView side, double w);

/// The unit tangent of the way on from `w` in `sense`. Fails with 228 where there is no way on or W is out of range.
Vec2 tangent_at(SideView side, double w, Sense sense = Sense::forwards);

/// 0 on a segment, positive on a counter-clockwise arc; nothing on an arc of radius below TOL_POINT. Fails with a
/// `w_error`.
std::optional<double> curvature_at(SideView side, double w);

/// The length from `from` forwards to `to`, without wrapping round; 0 when either names no element.
double length_between(SideView side, SidePosition from, SidePosition to);

/// The whole length, as `length_between` its ends gives it.
double length(SideView side);

enum class TurnShape : int32_t {
  straight = 0,
  left = 1,
  right = 2,
  end_of_side = 3,
  right_then_left = 4,  ///< a tangent vertex between opposite turns
  left_then_right = 5,
};

/// How the side turns at `w`; nothing on an arc of radius below TOL_POINT. Fails as the routines above do.
std::optional<TurnShape> turn_shape_at(SideView side, double w);

}  // namespace qor::inline kernel
