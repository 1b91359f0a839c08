#pragma once

#include "pocketing/foci/centre_points.hpp"
#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// Gives each finish contour its entry link, a transition from a contour of the groups along a ray, and as its exit
/// link a lead arc at the same point. Fails with 256 when there is no transition, and with `no_hit` without a ray.
void link_finish_entries(TrajectoryStack finish, RayStack rays, CentrePointStack centres, GroupStack groups);

}  // namespace qor::pocketing
