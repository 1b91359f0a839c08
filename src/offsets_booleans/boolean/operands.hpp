// The elements of both operands in one numbering: those of A as its bounds give them, then those of B.
#pragma once

#include <vector>

#include "kernel/sides/contour_set.hpp"

namespace qor::offsets_booleans {

struct ElementRange {
  int first = 0;
  int last = 0;

  bool holds(int element) const { return element >= first && element <= last; }
  int next(int element) const { return element == last ? first : element + 1; }
  int previous(int element) const { return element == first ? last : element - 1; }
};

/// The range of every contour, A's before B's. Asking for an element beyond them all fails as undecided.
class ElementRangeTable {
 public:
  ElementRangeTable() = default;
  ElementRangeTable(ContourSetView a, ContourSetView b);

  int last_element() const { return ranges_.empty() ? 0 : ranges_.back().last; }
  /// The number, from 1, of the contour that holds `element`.
  int contour_of(int element) const;
  ElementRange range_of(int element) const { return ranges_[contour_of(element) - 1]; }
  ElementRange first_range() const { return range_of(0); }

 private:
  std::vector<ElementRange> ranges_;
};

/// Reads elements by their number. One that names no element fails as undecided.
class Operands {
 public:
  Operands(SideView a, SideView b, const ElementRangeTable& ranges) : a_{a}, b_{b}, ranges_{ranges} {}

  Element operator[](int element) const { return window(element, element).front(); }
  /// Elements `first` to `last` of one operand; empty when `last` is below `first`.
  SideView window(int first, int last) const;
  /// All elements of the second operand.
  ElementRange range_of_b() const { return {a_.size() + 1, a_.size() + b_.size()}; }

  ElementRange range_of(int element) const { return ranges_.range_of(element); }
  int next(int element) const { return range_of(element).next(element); }
  int previous(int element) const { return range_of(element).previous(element); }

 private:
  SideView a_;
  SideView b_;
  const ElementRangeTable& ranges_;
};

}  // namespace qor::offsets_booleans
