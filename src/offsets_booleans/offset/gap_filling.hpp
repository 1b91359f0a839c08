// Closing up the pieces that an offset or a boolean has left.
#pragma once

#include <span>

#include "kernel/sides/contour_set.hpp"

namespace qor::offsets_booleans {

/// The gaps to fill: those whose square lies strictly between the two bounds.
struct GapRange {
  double least_squared;
  double most_squared;
  bool closing_gap_only = false;
};

/// Trims the first and last element of each contour at their crossing, and fills gaps with segments of attribute 0.
/// Fails with 256 for an empty set.
void close_pieces(GrowableContourSet& pieces, const GapRange& gaps);
/// The same where the bounds, from their entry 0, stand beside the elements.
void close_pieces(GrowableSideTable& elements, std::span<int32_t> bounds, const GapRange& gaps);

/// Deletes the elements no longer than TOL_POINT from contours given by their sizes, sets `changed` when there were
/// any, and then snaps the ends together again. Fails with 1 when a gap remains, and with 228 for a mode other than 1.
void drop_short_elements(int32_t mode, SideTable elements, std::span<int32_t> sizes, bool& changed);

}  // namespace qor::offsets_booleans
