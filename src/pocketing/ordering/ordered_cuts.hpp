// The second half of the ordered-contours method: the linked contours become the result.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Pushes approach, cuts, links and retract of every group, from the last group to the first.
void cut_groups(GroupStack groups, ResultStack results);

/// Pushes the way from an imposed border point to the run's first contour; false when there is none.
bool push_border_approach(Trajectory contour, ResultStack results);

/// Pushes the approach of a contour, or its cut or finish with the link that follows. For a link it pushes nothing.
void push_piece(TrajectoryKind kind, Trajectory contour, ResultStack results);

}  // namespace qor::pocketing
