#pragma once

#include "contour_store/store/contour_store.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::contour_store {

using offsets_booleans::CornerFlag;

/// Offsets a stored contour, to its left for a positive distance, and stores the pieces; there may be none. Fails with
/// 8450, 8120 for an unknown number or corner mode, 8103 for a deleted contour, and as `offset_into_pieces` does.
ContourNumbers store_offset(ContourNumber number, double distance, CornerFlag corners = CornerFlag::arcs);

}  // namespace qor::contour_store
