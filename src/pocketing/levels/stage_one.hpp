// Stage 1 of a run: the pocket becomes a tree of nested contours.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Publishes the stacks of the run, and fills those of the groups, the foci, the finish contours and the last pass.
/// `native` holds the boundary, then the islands.
void build_levels(TrajectoryStack native);

}  // namespace qor::pocketing
