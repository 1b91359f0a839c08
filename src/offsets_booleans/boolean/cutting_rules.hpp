// The rules that turn the records into signposts, when one closed contour is combined with a set whose contours may be
// open. The result keeps the pieces of each operand that lie on the right of the other.
#pragma once

#include "offsets_booleans/boolean/crossing_list.hpp"
#include "offsets_booleans/boolean/junction.hpp"

namespace qor::offsets_booleans {

/// Applies the rules to every record and compacts the list, which stays in the order of A. False when undecided.
[[nodiscard]] bool keep_right_pieces(CrossingList& records, const Operands& operands);

/// The rule for a crossing, from the pieces of B that lie on the left of A.
void apply_cutting_rule(CrossingRecord& record, Pieces left_of_a);

/// The rule where only one `piece` of B counts: at an end of B, and at an end of an overlap.
void apply_single_piece_rule(CrossingRecord& record, Pieces piece, bool left_of_a);

/// Pairs each record that leads onto A with the next that leads off it, like brackets, and leaves the list compacted
/// and sorted. False when a way onto A is left over alone.
[[nodiscard]] bool pair_records(CrossingList& records, const ElementRangeTable& ranges);

}  // namespace qor::offsets_booleans
