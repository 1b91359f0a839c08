/*
 * Carries one start point through a boolean. The search tells whether its contour is crossed, the
 * crossing ahead is noted before the rules, and the records left after them decide whether the
 * start moves there. The assembled result is then searched for that point, which renews the
 * element and contour numbers for the next boolean.
 */
#include "offsets_booleans/boolean/start_keeper.hpp"

#include <algorithm>

#include "offsets_booleans/boolean/engine_status.hpp"

namespace qor::offsets_booleans {

void StartKeeper::after_search(SideView a, const HitCounts& hits) {
  if (!zone_is_empty_) {
    crossed_ = contour_ >= 1 && contour_ <= std::ssize(hits) && hits[contour_ - 1] != 0;
  } else if (!a.empty()) {
    contour_ = element_ = 1;
    start_ = start_point(a);
  }
}

bool StartKeeper::before_rules(const CrossingList& records, const ElementRangeTable& ranges) {
  if (!crossed_) return true;
  // The bound is tested first because `range_of` fails for an element past the table.
  const int next = element_ <= ranges.last_element() ? records.next_arrival(element_, ranges.range_of(element_)) : 0;
  if (next != 0) next_crossing_ = records[next];
  return next != 0;
}

void StartKeeper::after_rules(const CrossingList& records) {
  // Compares `w` exactly, so a record counts as the same arrival only if its `w` is unchanged.
  const auto still_arrives = [&](const CrossingRecord& record) { return record.arrival.w == next_crossing_.arrival.w; };
  if (crossed_ && std::none_of(records.begin(), records.end(), still_arrives)) start_ = next_crossing_.point;
}

ElementRangeTable StartKeeper::after_assembly(ContourSetView result) {
  const SideView elements = result.elements();
  for (int i = 1; i <= elements.size(); ++i) {
    // The first element that starts within the tolerance wins.
    if (squared_distance(start_point(elements[i]), start_) > tol(TOL_POINT_SQ)) continue;
    ElementRangeTable ranges{result, {}};
    element_ = i;
    contour_ = ranges.contour_of(i);
    return ranges;
  }
  fail(engine_status::undecided);
}

}  // namespace qor::offsets_booleans
