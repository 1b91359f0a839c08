// The group in which the tool reaches the depth of the level, when the caller constrains that point.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Whether the innermost member holds the zero-depth point.
bool holds_start_point(TrajectoryStack members);

/// For ordered contours, moves the first group that does to the end.
void put_start_group_last(GroupStack ordered);

/// Gives the zero-depth point to the innermost member, when outward machining is to start at this focus.
void offer_start_point(TrajectoryStack members, Trajectory focus);

}  // namespace qor::pocketing
