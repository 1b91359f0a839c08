// One level: a contour is offset, the islands are merged into its offsets, and these are bridged to what they would
// leave uncut. A contour whose offset vanishes becomes a focus instead.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

struct LevelOutcome {
  Trajectory first;  ///< one of the results; for a focus, the contour itself
  int count = 0;
  bool needs_smaller_step = false;
  bool ends_chain = false;   ///< nothing lies further in
  bool stops_chain = false;  ///< an island was merged or the start point reached, so a new group must begin
};

/// Replaces the contents of `results` by the next level. Fails with 23 unless the contour runs counter-clockwise.
LevelOutcome make_level(Trajectory contour, TrajectoryStack islands, TrajectoryStack results);

/// Whether the step of this level was raised to its floor. The option is the engine's own, so it becomes 0 when unset.
bool step_was_raised();

}  // namespace qor::pocketing
