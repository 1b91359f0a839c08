// Whole offsets of closed contours, by either engine. The pieces carry no attributes.
#pragma once

#include <vector>

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

/// By the array engine. The pieces have codes 1 and 2, and those of a counter-clockwise contour all run that way. Fails
/// with 31 when an element has no offset or the cutting stalls from every start.
GrowableContourSet offset_contour(SideView contour, double distance, CornerFlag corners, double chord_tolerance);
/// The same, but a piece whose orientation cannot be told is kept, and the word of that test is returned.
Error offset_contour(SideView contour, const OffsetRule& rule, GrowableContourSet& pieces);

/// Every contour by the array engine, without any clean-up: the pieces run either way and keep codes 4 and 5.
GrowableContourSet offset_contours(ContourSetView contours, double distance, CornerFlag corners,
                                   double chord_tolerance);
/// The same, appended to `pieces`. Entry k of the result is their count after contour k.
std::vector<int32_t> offset_contours(ContourSetView contours, const OffsetRule& rule, GrowableContourSet& pieces);

/// The units are a `CornerFlag`, and the tens say which pieces of a closed contour are kept: 0 those that run its way,
/// 1 those no longer than it, 2 all.
enum class ContourOffsetMode : int32_t {
  arcs = 1,
  chords = 2,
  arcs_no_longer = 11,
  chords_no_longer = 12,
  arcs_either_way = 21,
  chords_either_way = 22,
};

/// By the side engine. The pieces have codes 1 and 2; of a clockwise contour, a clockwise one comes first. Fails with
/// 256 for an unknown mode, with 197 when no element has an offset, and as `cut_raw_offset` does.
GrowableContourSet offset_contour_as_side(SideView contour, double distance, ContourOffsetMode mode, double tolerance);

/// Exchanges two contours in place. Fails with 256 for a number outside the set.
void exchange_contours(ContourSet contours, int a, int b);

}  // namespace qor::offsets_booleans
