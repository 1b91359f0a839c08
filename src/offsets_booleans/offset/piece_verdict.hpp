// A piece has no crossings left, so it is valid either all along or nowhere: one point of it decides.
#pragma once

#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

enum class PieceVerdict : int32_t { keep = 0, reject = 1, too_short = 2 };

/// The test of the array engine; `raw` is the offset that the piece was cut from.
bool is_valid_piece(SideView piece, SideView raw, const SourceClearance& clearance, const OffsetRule& rule);

/// The test of the side engine.
PieceVerdict judge_piece(SideView piece, SideView raw, const SourceClearance& clearance, bool closed);

/// Whether the side engine rejects `piece` for the distance of its test point alone. A piece of an open offset may
/// still be valid elsewhere: the end of an open source can come close to the middle of a piece, which no loop cuts.
bool is_rejected_for_distance_only(SideView piece, SideView raw, const SourceClearance& clearance, bool closed);

}  // namespace qor::offsets_booleans
