// The rules that turn the records into signposts, when a set is combined with a set. The result keeps the pieces of
// each operand that lie on the left of the other.
#pragma once

#include "offsets_booleans/boolean/crossing_list.hpp"
#include "offsets_booleans/boolean/junction.hpp"

namespace qor::offsets_booleans {

/// Applies the rules to every open record, and leaves the list compacted and sorted. Fails with an EngineStatus.
void keep_left_pieces(CrossingList& records, const Operands& operands);

/// The rule for one crossing, which may append a record; false for sides that no geometry gives.
bool apply_crossing_rule(CrossingList& records, int number, LeftPieces left);

/// The rule for an overlap; `left` tells of the pieces that lead into it and out of it. False as above.
bool apply_overlap_rule(CrossingRecord& start, CrossingRecord& end, LeftPieces left);

/// At an end of an overlap, the piece of each contour that is no part of it.
PiecePair pieces_outside_overlap(const CrossingRecord& record);

}  // namespace qor::offsets_booleans
