// The split of a closed contour by open ones.
#pragma once

#include "contour_store/store/contour_store.hpp"
#include "offsets_booleans/boolean/domain_preparation.hpp"

namespace qor::contour_store {

/// Which side of the cutter's direction of travel is kept of a counter-clockwise contour.
enum class KeptSide : int32_t { left = 1, right = 2 };

/// Stores the pieces of `closed` on one side of `cutter`; none when nothing is cut. Fails with 8450, 8120 for an
/// unknown side, 8103 for an unknown number, and 8273 for an operand of the wrong kind or a cutter that ends inside.
ContourNumbers store_split(ContourNumber closed, ContourNumber cutter, KeptSide kept);

/// Prepares the domain pass after pass until no island is pending. The ledger comes with its statuses alone, and leaves
/// with the list of pieces. Returns and fails as `prepare_domain` does.
[[nodiscard]] Error cut_by_all_islands(GrowableContourSet& contours, offsets_booleans::SplitLedger& ledger);

}  // namespace qor::contour_store
