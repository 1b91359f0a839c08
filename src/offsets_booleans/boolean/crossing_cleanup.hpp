// A meeting at a vertex is found once for every pair of elements that end there. These leave one record for each
// meeting point, and two for each common stretch.
#pragma once

#include "offsets_booleans/boolean/crossing_list.hpp"

namespace qor::offsets_booleans {

/// How two records stand to each other.
enum class Kinship : int32_t {
  same_meeting = 0,
  apart = 1,
  other_passage_of_a = 2,  ///< at one point, but A passes it twice
  other_passage_of_b = 3,
  no_joint = 4,  ///< one meeting, but not the end of one overlap and the start of another
};

/// When the records are of the same meeting, drops one of them: `other`, unless it bounds an overlap.
Kinship drop_duplicate(CrossingRecord& record, CrossingRecord& other, const ElementRangeTable& ranges);
/// When one overlap ends where the other begins, marks both records as merged.
Kinship merge_joint(CrossingRecord& record, CrossingRecord& other, const ElementRangeTable& ranges);

/// Records at vertices come in pairs; drops those that do not. The start of a contour of one element is also its end,
/// so a record that lies at no other vertex has no twin and stays.
void drop_unpaired_vertex_records(CrossingList& records, const ElementRangeTable& ranges);

enum class OverlapMerge : int32_t {
  done = 0,
  partner_missing = 1,
  done_with_records_between = 2,  ///< the two ends of some overlap are not neighbours in the list
};

/// Makes one overlap of those that continue each other across vertices.
OverlapMerge merge_overlaps(CrossingList& records, const ElementRangeTable& ranges);

/// Also compacts the list.
void drop_duplicate_vertex_records(CrossingList& records, const ElementRangeTable& ranges);

/// Makes every arrival at a vertex the end of an element and every departure the start of one, so that no piece begins
/// or ends with an element of no length. Sorts the list again.
void normalise_vertex_records(CrossingList& records, const Operands& operands);

}  // namespace qor::offsets_booleans
