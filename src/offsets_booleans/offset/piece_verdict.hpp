// A piece has no crossings left, so it is valid either all along or nowhere: one point of it decides.
#pragma once

#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

enum class PieceVerdict : int32_t { keep = 0, reject = 1, too_short = 2 };

/// The test of the array engine; `raw` is the offset that the piece was cut from.
bool is_valid_piece(SideView piece, SideView raw, const SourceClearance& clearance, const OffsetRule& rule);

/// The test of the side engine.
PieceVerdict judge_piece(SideView piece, SideView raw, const SourceClearance& clearance, bool closed);

}  // namespace qor::offsets_booleans
