// The first real level, the one after the copy of the boundary, may be given by the caller as stored trajectories.
#pragma once

#include "pocketing/options/option_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// False outside stage 1 as well.
bool in_first_offset();

/// Whether the first real level is being made from stored trajectories, and has got this far.
inline bool preset_has_reached(Preset stage) { return in_first_offset() && options().preset() == stage; }

/// Pushes the stored contours of that level.
void take_preset_offsets(TrajectoryStack results);

/// The stored contours in which its residual zones are looked for.
Owned<TrajectoryStack> preset_bridging_domains(int island_count);

/// The stored contours that its bridges must keep clear of.
Owned<TrajectoryStack> preset_hosts(int island_count);

}  // namespace qor::pocketing
