// The last stage of the side engine: a raw offset is cut at its crossings, and the valid pieces are kept.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

namespace cutting_error {
inline constexpr Error nothing_valid{1};
inline constexpr Error open_offset_rejected{24};
}  // namespace cutting_error

/// Appends to an empty `pieces` the valid pieces of `raw`, the joined offset of `source`, with their attributes. False,
/// and 1 on the trail, when there is no valid point to start from. Fails with 23 when the cutting goes round in circles
/// or gouges, and with 24 when it rejects all of an open offset.
bool cut_raw_offset(SideView source, SideView raw, const OffsetRule& rule, GrowableContourSet& pieces);

/// The same as a value, empty when there is no valid point to start from.
GrowableContourSet valid_pieces(SideView source, SideView raw, const OffsetRule& rule);

}  // namespace qor::offsets_booleans
