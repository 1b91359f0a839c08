// How deep a contour can be offset before it splits, or gets so narrow that the tool recovers all that is inside it.
#pragma once

#include "pocketing/options/derived_values.hpp"

namespace qor::pocketing {

/// The tool radius times the centre pass coefficient.
double recovery_radius();

/// Whether an offset by the recovery radius leaves nothing.
bool is_narrow(Trajectory contour);

/// The step from `contour`.
OffsetRule search_step(Trajectory contour);

enum class SearchStatus : int32_t { converged = 0, split_or_merged = 1, narrow_start = 2 };

struct DepthFound {
  Trajectory reached;
  double depth = 0;
  SearchStatus status = SearchStatus::converged;
};

/// Steps inward while the contours stay wide, then refines the step down to the working tolerance. After a split or a
/// merge `work` holds its contours. Fails with 256 for a terminal start and for a step that leads nowhere.
void search_depth(Trajectory start, TrajectoryStack islands, TrajectoryStack work, DepthFound& found);

/// The same, but fails with 23 unless the search ends at one contour.
void find_narrow_depth(Trajectory start, TrajectoryStack islands, DepthFound& found);

}  // namespace qor::pocketing
