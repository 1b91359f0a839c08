// Edits that shrink a contour set in place.
#pragma once

#include "kernel/sides/contour_set.hpp"

namespace qor::offsets_booleans {

/// Deletes contour `k`. Fails with 256 when there is no such contour, and with 36
/// when it is not the last and either it or all that follow are empty: a refusal with that word, not want of memory.
void delete_contour(ContourSet& contours, int k);

/// Deletes the contours that `unwanted` picks, asking for each in order.
template <class Predicate>
void delete_contours_if(ContourSet& contours, Predicate unwanted) {
  for (int k = 1; k <= contours.size();) {
    if (unwanted(contours[k])) {
      contours.erase(k);
    } else {
      ++k;
    }
  }
}

/// Whether a piece of an offset has very few elements and starts within `reach` of one of `pieces` that has more. An
/// `open` piece must also end there: the offset of an open side may go on in a piece that sets off from the end of
/// another.
bool is_splinter(SideView piece, ContourSetView pieces, double reach, bool open = false);

/// Deletes the first contour that repeats `given`, and gives its number, or 0. Fails as `delete_contour` does.
int delete_repetition(ContourSet& contours, SideView given);

/// Deletes every contour that has a `Contact` with an earlier one, and gives their count.
int delete_touching_contours(ContourSet& contours);

/// Removes the elements up to a tenth of TOL_POINT in size; a contour then starts after the last one removed from it,
/// and stays in the set even when empty. True when any was removed.
bool remove_tiny_elements(ContourSet& contours);

/// Removes the tiny elements that a boolean leaves, and the contours that had no others.
void tidy_up(ContourSet& contours);

}  // namespace qor::offsets_booleans
