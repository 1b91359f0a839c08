// With a side finish the islands are grown by the side distance, and those whose grown outlines meet act as one.
#pragma once

#include <vector>

#include "pocketing/options/derived_values.hpp"

namespace qor::pocketing {

struct IslandUnion {
  Trajectory outline;                 ///< clockwise
  std::vector<Trajectory> clearings;  ///< the free areas that the united islands shut in between them
};

struct GrownIslands {
  /// The islands, as they are, that reach the level once grown, directly or through each other.
  std::vector<Trajectory> touching;
  /// Of all the other islands.
  std::vector<IslandUnion> unions;
  /// The free areas that a single one of those shuts in, where its growth closes a bay.
  std::vector<Trajectory> bays;
};

/// Fails with 256 when two grown islands that meet have no union.
GrownIslands grow_islands(TrajectoryStack islands, DoubleOffset growth, TrajectoryStack level);

/// What is left of a bay between all the grown islands.
std::vector<Trajectory> free_parts_of_bay(Trajectory bay, TrajectoryStack islands, DoubleOffset growth);

}  // namespace qor::pocketing
