// A ray runs from the boundary to a focus. The contours in between are entered where it crosses them, so the moves
// from one to the next stay short.
#pragma once

#include "kernel/elements/element.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Which start point of the machining a ray stands for.
enum class RayType : int32_t { none = 0, inner = 1, border = 2 };

enum class RayPriority : int32_t {
  none = 0,
  free = 1,     ///< the start point only chooses a ray
  imposed = 2,  ///< the ray is moved to pass through it
};

/// In the ray to a finish contour, `boundary` is the contour from which it is reached and `focus` the finish contour.
struct RayRecord {
  Trajectory boundary;
  Trajectory focus;
  PointRecord on_boundary;
  PointRecord on_focus;
  RayType type = RayType::none;
  RayPriority priority = RayPriority::none;
  int32_t span = 1;  ///< how many characteristic points it covers beyond its first
  int32_t spare = 0;
  double distance = 0;  ///< from the start point; ranks rays of equal priority

  Segment segment() const { return {on_boundary.point, on_focus.point}; }
  /// As it is where the boundary is its own focus.
  bool is_null() const { return squared_norm(segment().vector()) <= squared(tol(TOL_POINT)); }
};

using RayStack = RecordStack<RayRecord, wide_record>;

static_assert(sizeof(RayRecord) == 10 * wide_record);

/// The word for a search among rays or groups that found nothing.
inline constexpr Error no_hit{257};

}  // namespace qor::pocketing
