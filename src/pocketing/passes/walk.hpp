// The depth-first walk that lays the passes of a group and of all groups within it. Every reversible pass goes on the
// pending stack as it is laid; at the end of a branch the walk comes back by laying the mirrors of those passes.
#pragma once

#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

/// The whole walk from the group at this position among those of stage 1, then the trajectories of its passes.
void lay_passes(PassTable& table, int group_position);

/// The pass that brings the tool to the first contour of that group.
void begin_walk(PassTable& table, int group_position);

enum class Heading : int32_t { back = 1, onward = 2 };

struct WalkStep {
  Following following = Following::embedding;
  Heading heading = Heading::onward;
};

/// What the current pass asks for, unless it ends on a contour whose attachments are still to be followed.
WalkStep next_step(PassTable& table);

/// False when the walk is over.
bool take_step(PassTable& table, WalkStep step);

/// On the way back from the last branch of a contour, closes the gap to where the walk came onto that contour.
void join_if_needed(PassTable& table, WalkStep step);

}  // namespace qor::pocketing
