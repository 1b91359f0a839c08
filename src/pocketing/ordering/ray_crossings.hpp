// Where the rays cross contours.
#pragma once

#include <optional>

#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

struct RayCrossing {
  int ray = 0;     ///< its number; 0 when no ray crosses
  PointRecord at;  ///< without a crossing, the foot of the last ray without length, if there was one

  explicit operator bool() const { return ray != 0; }
};

/// How far a ray is pushed out at both ends, so that it also crosses the rounded contours beside them.
double ray_overshoot();
Segment pushed_out(const RayRecord& ray, double overshoot);

/// Tries the rays round the stack from `first_ray` on; 0 stands for 1.
RayCrossing cross_with_rays(Trajectory contour, RayStack rays, int first_ray = 0);

/// The first ray that crosses the contour. Fails with `no_hit`.
RayRecord first_crossing_ray(Trajectory contour, RayStack rays);

/// Which contours of the groups are tried.
enum class GroupSearch : int32_t {
  one_end = 1,      ///< one of each group, the groups in their order
  all_members = 2,  ///< from the innermost outwards until one is crossed, the last group first
};
enum class GroupEnd : int32_t { innermost = 1, outermost = 2 };

struct NearestCrossing {
  Trajectory crossed;
  PointRecord foot;  ///< of the crossing, on the target
};

/// Of the crossings of the rays with contours of the groups, the one nearest to `target`. Fails with 256 without
/// groups.
std::optional<NearestCrossing> nearest_crossing(GroupSearch search, GroupEnd end, Trajectory target, RayStack rays,
                                                GroupStack groups);

}  // namespace qor::pocketing
