// Has the results of a level bridged, and hands on to the bridged contours what hung on those they replace.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Replaces `results`, the offsets of `contour`, by contours that also reach its residual zones. `islands` are those
/// inside the contour. False when a zone cannot be reached at this step.
bool bridge_results(Trajectory contour, TrajectoryStack islands, TrajectoryStack results);

/// Makes terminal each result that touches one of `terminal`, which may be absent, and hangs it under itself.
void mark_terminal_results(TrajectoryStack results, TrajectoryStack terminal);

/// Hangs each of `kept`, which may be absent, under the result that it belongs to; of two the longer stays.
void attach_subtrajectories(TrajectoryStack results, TrajectoryStack kept);

}  // namespace qor::pocketing
