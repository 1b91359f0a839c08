// The offsets that the engine makes of its trajectories. A positive distance is to the left: it shrinks the pocket and
// grows an island.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "pocketing/options/derived_values.hpp"

namespace qor::pocketing {

/// The mode that the engine asks of the offsets in the island merge and in the bridging.
inline constexpr int32_t round_corners = 1;

/// Replaces `result` by the offsets of `contours`, those that meet being combined. `alternative_mode` asks the offset
/// engine for its mode 11.
void offset_and_combine(ContourSetView contours, double distance, double tolerance, GrowableContourSet& result,
                        bool alternative_mode = false);

/// Offsets twice, cleaning as it goes, and pushes each result on `results` as a new trajectory without kind or flags.
/// Gives the number of contours after the first offset, which may differ from that of the results; 0 for no result.
int offset_cleaned(Trajectory contour, DoubleOffset offset, TrajectoryStack results);

/// The same, but the results are smoothed: the form in which levels are made.
int offset_smoothed(Trajectory contour, DoubleOffset offset, TrajectoryStack results);

/// Fills the empty stack `results` with the offset, its first distance shrunk until something is left, and tells
/// whether a result touches or holds one of `obstacles`. Without obstacles nothing is offset.
bool offset_meets(Trajectory contour, DoubleOffset offset, TrajectoryStack obstacles, TrajectoryStack results);

}  // namespace qor::pocketing
