/*
 * Numbers the elements of two operands in one run, so that a plain number leads to its contour
 * and, through a window, to the element itself.
 */
#include "offsets_booleans/boolean/operands.hpp"

#include <algorithm>

#include "offsets_booleans/boolean/engine_status.hpp"

namespace qor::offsets_booleans {

ElementRangeTable::ElementRangeTable(ContourSetView a, ContourSetView b) {
  for (int k = 1; k <= a.size(); ++k) ranges_.push_back({a.first_element(k), a.bound(k)});
  // `last_element()` reads the range pushed just before: after 4 elements of A, B's bounds 4 and 7
  // give 5 to 8 and 9 to 11.
  for (int k = 1; k <= b.size(); ++k) ranges_.push_back({last_element() + 1, a.element_count() + b.bound(k)});
}

int ElementRangeTable::contour_of(int element) const {
  const auto found = std::partition_point(ranges_.begin(), ranges_.end(),
                                          [&](const ElementRange& range) { return range.last < element; });
  // Only numbers past the last range fail; 0 falls to the first contour, which `first_range`
  // relies on.
  if (found == ranges_.end()) fail(engine_status::undecided);
  return static_cast<int>(found - ranges_.begin()) + 1;
}

SideView Operands::window(int first, int last) const {
  if (last < first) return {};
  if (first >= 1 && last <= a_.size()) return a_.window(first, last);
  if (!range_of_b().holds(first) || !range_of_b().holds(last)) fail(engine_status::undecided);
  return b_.window(first - a_.size(), last - a_.size());
}

}  // namespace qor::offsets_booleans
