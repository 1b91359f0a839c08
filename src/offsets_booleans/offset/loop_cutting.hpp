// One pass over a raw offset: it is followed from its start, turning off at every crossing with a later element, until
// it closes or comes to a dead end. What was followed is the first piece; the rest is left for further passes.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

// Both reduce `contour` to its first piece, and replace the contents of `loops` by the loops cut out of it, one after
// the other, and then by what followed the piece.

/// The pass of the array engine: each element is left at the crossing nearest to its start.
void cut_at_nearest_crossings(SideTable& contour, GrowableSideTable& loops);

/// The pass of the side engine: each element is cut by the later ones in their order. Collapsed arcs are dropped, and
/// so is the part of the closing element that overshoots the start.
void cut_at_crossings_in_order(SideTable& contour, GrowableSideTable& loops);

/// The same, but an overshoot that sets off in a valid direction is left for further passes. That happens where the
/// offset only touches itself at the start, as in a slot exactly twice as wide as the distance.
void cut_keeping_valid_overshoot(SideTable& contour, GrowableSideTable& loops, const SourceClearance& clearance);

/// Deletes the collapsed arcs and then, down to two elements, those that meet the others in fewer than two points.
/// A single element is deleted too.
void drop_dangling_elements(SideTable& contour);

}  // namespace qor::offsets_booleans
