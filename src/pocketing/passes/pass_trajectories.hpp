// The trajectories that machine passes.
#pragma once

#include "pocketing/links/link_request.hpp"
#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

/// Gives each pass along a contour its portion of that contour, and each mirror the trajectory of its source.
void build_cut_trajectories(PassTable& table);

/// A loop link between contours of the same direction, else one that turns the tool round.
MadeLink transition_link(Trajectory from, const PointRecord& start, Trajectory to);

}  // namespace qor::pocketing
