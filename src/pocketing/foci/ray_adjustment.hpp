// How a constrained start point pulls a ray to itself.
#pragma once

#include <optional>

#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// What the options ask of the inner or of the border start point.
RayPriority start_priority(RayType type);
Point start_point_of(RayType type);

/// What an adjusted ray has to beat: a higher priority does, and so does the same one at no greater distance.
struct RayRank {
  RayPriority priority = RayPriority::none;
  double distance = 0;
};

/// The ray through the start point of `type`, when that point lies on or between two rays of one focus (an inner one
/// may also lie in the focus) and the result beats `rival`. Fails with 228 for a type other than inner and border.
std::optional<RayRecord> adjust_ray(RayType type, const RayRecord& first, const RayRecord& last, RayRank rival = {});

/// The ray along the normal of the focus through `p`. Its distance is from `p` to the focus for an inner ray, and to
/// the boundary end otherwise; it has no priority.
RayRecord ray_through(RayType type, Trajectory boundary, Trajectory focus, Point p);

/// Where the right-hand normal of `contour` at `position` first meets `target`. Fails with 256 when it does not.
PointRecord normal_crossing(Trajectory contour, const PointRecord& position, Trajectory target);

}  // namespace qor::pocketing
