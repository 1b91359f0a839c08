// One pass over a raw offset: it is followed from its start, turning off at every crossing with a later element, until
// it closes or comes to a dead end. What was followed is the first piece; the rest is left for further passes.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

// Both reduce `contour` to its first piece, and replace the contents of `loops` by the loops cut out of it, one after
// the other, and then by what followed the piece. The ends that they trim off are dropped. Given a `clearance`, they
// also leave in `loops` the two kinds of ends that can be valid:
// - the lens between two neighbours that cross twice;
// - an overshoot of the start where the offset only touches itself, as in a slot twice as wide as the distance.

/// The pass of the array engine: each element is left at the crossing nearest to its start. It keeps every overshoot.
void cut_at_nearest_crossings(SideTable& contour, GrowableSideTable& loops, const SourceClearance* clearance);

/// The pass of the side engine: each element is cut by the later ones in their order. Collapsed arcs are dropped.
/// Over an `open` offset it keeps the overshoot of the start whether it sets off validly or not: it is the rest of
/// the offset.
void cut_at_crossings_in_order(SideTable& contour, GrowableSideTable& loops, const SourceClearance* clearance,
                               bool open = false);

/// Deletes the collapsed arcs and then, down to two elements, those that meet the others in fewer than two points.
/// A single element is deleted too.
void drop_dangling_elements(SideTable& contour);

}  // namespace qor::offsets_booleans
