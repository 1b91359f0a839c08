// The pocketing computation. Stage 1 offsets the pocket into a tree of nested contours; stage 2 joins them into a path.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Both stages, on the pocket that was given since the last reset (228 without one). What they publish stays in the
/// options until the run is ended, after a failure too.
void compute_pocket();

/// Stage 2 on the groups of stage 1. Publishes the ordered groups and the results.
void build_path(GroupStack groups);

}  // namespace qor::pocketing
