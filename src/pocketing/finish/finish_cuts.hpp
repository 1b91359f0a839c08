#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Pushes the cut along a finish contour from its attachment to `previous` to its attachment to `next`, both overlaps
/// included. With a single attachment that is the whole way round.
void cut_between_attachments(Rotation sense, Trajectory contour, Trajectory previous, Trajectory next,
                             ResultStack results);

}  // namespace qor::pocketing
