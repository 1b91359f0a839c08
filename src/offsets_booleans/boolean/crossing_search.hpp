// Finds where two contours meet.
#pragma once

#include "kernel/sides/box_index.hpp"
#include "offsets_booleans/boolean/crossing_list.hpp"

namespace qor::offsets_booleans {

/// A contour of either operand, ready to be searched.
struct IndexedContour {
  IndexedContour(SideView contour, int first_number) : elements{contour}, boxes{contour}, before{first_number - 1} {}

  SideView elements;
  BoxIndex boxes;
  int before;  ///< element i has the number `before` + i
};

enum class Magnification {
  none,
  thousandfold,  ///< makes the tolerances that much finer, which tells near misses from contacts
};

/// Appends a record for each point of each pair of elements, in the order of A's elements and then of B's.
void add_crossings(const IndexedContour& a, const IndexedContour& b, Magnification magnification,
                   CrossingList& records);

}  // namespace qor::offsets_booleans
