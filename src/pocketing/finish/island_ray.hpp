// The ray along which the finish contour of an island is reached.
#pragma once

#include "pocketing/foci/centre_points.hpp"
#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// Fills the empty stack `rays`: from the nearest centre points when the way from the first is clear, else with one ray
/// from a group about the island.
void cast_island_ray(Trajectory finish, CentrePointStack centres, RayStack rays);

/// The first outermost group that has members; failing that, of the groups just within an empty one, the nearest to
/// the contour. Fails with 256 when there is none.
TrajectoryStack fallback_group(Trajectory contour, GroupStack groups);

/// Whether the segment passes through none of the contours: it may meet each once.
bool is_clear(const Segment& segment, TrajectoryStack contours);

}  // namespace qor::pocketing
