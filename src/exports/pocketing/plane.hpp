#pragma once

#include "platform/error_trail.hpp"
#include "pocketing/trajectories/trajectory.hpp"

namespace qor::door {

/// For the routines whose callers name the plane of their trajectories, all of which lie on one.
inline void check_plane(const int32_t* plane, const char* routine) {
  if (*plane != pocketing::trajectory_plane) fail(contour_table::table_error::no_such_plane, routine);
}

}  // namespace qor::door
