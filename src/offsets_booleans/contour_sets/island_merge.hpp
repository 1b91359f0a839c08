// Takes the islands of a pocket, grown by a clearance, out of its machining domains.
#pragma once

#include <span>

#include "kernel/sides/contour_set.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

struct IslandClearance {
  double distance;
  double step;  ///< an island whose offset vanishes is tried again with a quarter of this more, up to four times
  int32_t corner_mode;  ///< 1 round corners, 2 joints by the chord rule
};

struct MergedDomains {
  GrowableContourSet contours;
  /// 30 when an island swallowed the last domain merged, which leaves the others sound. Any other word stopped the
  /// merge, and `contours` holds what was done before.
  Error outcome = Error::none;
};

/// Contour 1 of `pocket` is its boundary and the others are its islands, with one of the `marks` each. A positive mark
/// leaves its island out; a merged island gets a negative one. An island wholly inside a domain is not merged.
MergedDomains merge_islands(ContourSetView pocket, ContourSetView domains, const IslandClearance& clearance,
                            std::span<int32_t> marks);

/// The zone vanished under the first piece of an island's offset, and more pieces followed. The zone's contours are
/// left as they were, and what the bays gave back is appended to them.
inline constexpr Error first_piece_swallowed_zone{1138};

/// Takes one grown island out of `zone`, which is what is left of `domain`. Gives the word of what stopped it: 31 the
/// island's offset has no piece, 30 the zone vanished, `first_piece_swallowed_zone`, or any failure beneath.
[[nodiscard]] Error merge_island(SideView island, const IslandClearance& clearance, GrowableContourSet& zone,
                                 SideView domain);

}  // namespace qor::offsets_booleans
