// A focus that the contours of another group run through marks no place of its own, and is dropped.
#pragma once

#include "pocketing/foci/foci.hpp"

namespace qor::pocketing {

/// Gives such foci the kind `discarded` and removes them, but for those at depth 0. Fails with 256 without a focus.
void filter_foci(GroupStack groups, FocusStack foci);

/// Whether the focus `meets_group` for a group that does not end at it.
bool meets_other_group(Trajectory focus, GroupStack groups);

/// Whether the contour is the outermost member of the group, or shares some area with it.
bool overlaps_group(TrajectoryStack members, Trajectory contour);

/// Whether the contour touches or crosses a member that, by its length, is not a copy of it.
bool meets_group(TrajectoryStack members, Trajectory contour);

}  // namespace qor::pocketing
