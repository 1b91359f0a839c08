#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// A trajectory with a distance, in two records.
struct DistancedTrajectory {
  Trajectory trajectory;
  int32_t tag = 0;
  double distance = 0;
};

using DistancedStack = RecordStack<DistancedTrajectory, wide_record>;

/// Replaces the first entry whose region meets that of `added` by their rounded common part, at the smaller distance,
/// and drops `added` itself from the list. False when none meets it, and the list stays as it was.
bool merge_into(DistancedStack list, Trajectory added, double distance);

}  // namespace qor::pocketing
