/*
 * Finds stretches of flagged elements and prepares a closed contour so that such a stretch is not
 * split by its start. Turning the contour comes first, and the runs are then read from the turned
 * flags. Element numbers written as attributes carry the flags and the old attributes over to the
 * new order.
 */
#include "contour_table/operations/runs.hpp"

#include <algorithm>

#include "contour_table/operations/flagged_runs.hpp"
#include "kernel/sides/portions.hpp"

namespace qor::contour_table {

std::vector<Run> flagged_runs(std::span<const int32_t> flags) {
  std::vector<Run> runs;
  for (int i = 1; i <= std::ssize(flags); ++i) {
    if (flags[i - 1] != FLAG_ON) continue;
    // Flags 0, 1, 1, 0, 1 give the runs 2 to 3 and 5 to 5. The last element is not joined to the
    // first.
    if (runs.empty() || runs.back().last != i - 1) runs.push_back({i, i});
    runs.back().last = i;
  }
  return runs;
}

FlaggedContour begun_outside_runs(SideView contour, std::span<const int32_t> flags, double closing_gap) {
  const auto unflagged = std::ranges::find_if(flags, [](int32_t flag) { return flag != FLAG_ON; });
  if (unflagged == flags.end()) fail(Error::bad_argument);
  const auto start = static_cast<double>(unflagged - flags.begin() + 1);

  FlaggedContour turned;
  // Flags 1, 0, 1 start the walk at element 2; the order becomes 2, 3, 1 and the flags 0, 1, 1,
  // which is one run instead of two. The numbers serve as temporary attributes, and the loop below
  // reads each one before it puts the original attribute back.
  copy_walk(marked_with_numbers(contour), {start, start, Sense::forwards, closing_gap, w_epsilon}, turned.elements);
  for (int i = 1; i <= turned.elements.size(); ++i) {
    const int source = turned.elements.attribute(i);
    turned.flags.push_back(flags[source - 1]);
    turned.elements.set_attribute(i, contour.attribute(source));
  }
  return turned;
}

// Numbers start at 1, so 0 stays free for elements without a source.
Contour marked_with_numbers(SideView side, int32_t sign) {
  Contour marked{side};
  for (int i = 1; i <= marked.size(); ++i) marked.set_attribute(i, sign * i);
  return marked;
}

}  // namespace qor::contour_table
