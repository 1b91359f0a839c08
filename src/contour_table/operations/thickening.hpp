// Bands round runs of elements, and contours thickened along some of their elements only.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::contour_table {

/// Offsets, joins and cuts: the valid pieces, with plain codes and the attributes of their sources.
GrowableContourSet offset_pieces(SideView side, const offsets_booleans::OffsetRule& rule);

/// Combines `result` with the band of `half_width` round `run`, and tells whether that changed it. An empty set
/// receives the band itself, clockwise for a positive half-width.
bool add_band(SideView run, double half_width, double tolerance, GrowableContourSet& result);

/// Combines the closed `contour` with the band round each run of its elements whose flag is 1, into `result`, which is
/// empty when no band changes it. Fails with 256 when every element is flagged.
void thicken_flagged_runs(SideView contour, std::span<const int32_t> flags, double thickness, double tolerance,
                          GrowableContourSet& result);

}  // namespace qor::contour_table
