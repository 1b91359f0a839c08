// Loops are cut by following a raw offset from its start, so that start has to lie on a valid piece.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

/// Starts the raw offset at a valid point where an element meets an earlier one, splitting that element if need be. An
/// open offset keeps a start that is valid. False, and 30 on the trail, when there is no such point.
bool choose_valid_start(const SourceClearance& clearance, bool closed, GrowableSideTable& raw);

/// Starts the loops that a pass has left at the beginning of an element that looks valid, if there is one.
void choose_start_of_loops(const SourceClearance& clearance, SideTable loops);

/// The same for what a pass over an open offset has left: only a first loop that closes is turned, so that the open
/// rest of the offset keeps its ends. Turning that rest would join its end to its start.
void choose_start_of_open_loops(const SourceClearance& clearance, SideTable loops);

/// Starts a closed side at a valid crossing and deletes the loop through its old start. Fails with 197 without one.
void cut_loop_at_start(SideView source, double distance, GrowableSideTable& side);

}  // namespace qor::offsets_booleans
