// Edits of a whole side that look at its geometry.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "platform/error.hpp"

namespace qor::inline kernel {

/// Whether `insert_elements` would drop the element.
bool is_too_small_to_insert(const Element& element);

/// Inserts `elements` before element `position` (size + 1 appends), less those too small to matter.
void insert_elements(GrowableSideTable& side, int position, SideView elements);
inline void append_elements(GrowableSideTable& side, SideView elements) {
  insert_elements(side, side.size() + 1, elements);
}

/// Replaces elements `first` to `last` by `elements`, less those too small to matter.
void replace_elements(GrowableSideTable& side, int first, int last, SideView elements);

/// Turns the direction of travel round, attributes included. An empty side only leaves 228 on the trail.
void reverse(SideTable side);
Contour reversed(SideView side);

/// Turns the direction of travel round by the range rule, leaving the attributes in place.
void reverse_geometry(SideTable side);

/// Makes element `count` + 1 the first, leaving the attributes in place. A count outside 0 to the size does nothing.
void rotate_start(SideTable side, int count);

/// Keeps the elements that are longer than TOL_POINT.
void remove_short_elements(SideTable& side);

/// Keeps the elements at least TOL_POINT long, leaving the attributes in place. Fails with 256 for a code outside 1 to
/// 5 and with 142 when nothing is left.
void remove_degenerate_elements(SideTable& side);

/// Adds a tangent segment before the start or after the end; its attribute is `attribute`, or that of the element it
/// extends when that is 0. Fails with 228 for an empty side.
void extend(GrowableSideTable& side, End end, double added_length, int32_t attribute = 0);

/// Reduces an open side with gaps to its longer continuous part. `unconverted` receives the word of a failed W
/// conversion, which does not stop the cut.
void keep_longer_continuous_part(SideTable& side, Error& unconverted);

}  // namespace qor::inline kernel
