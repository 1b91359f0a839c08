// An island that a new level reaches is merged into it, so that the following passes run round the island.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

struct IslandOutcome {
  Trajectory last;  ///< the last result; when the merge leaves none, the first that it was given
  bool merged = false;
};

/// Takes `islands`, those inside `contour`, out of its offsets `results`, and gives these the next kind, on failure
/// too. With a side finish the merged unions of grown islands go on the empty stack `unions`, terminal and
/// counter-clockwise.
void merge_level_islands(Trajectory contour, TrajectoryStack islands, TrajectoryStack results, TrajectoryStack unions,
                         IslandOutcome& outcome);

}  // namespace qor::pocketing
