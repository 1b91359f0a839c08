// The stretches of an element between the points at which others meet it.
#pragma once

#include <vector>

#include "kernel/sides/box_index.hpp"
#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

/// Cuts elements wherever they meet a side, which must outlive it unchanged.
class StretchCutter {
 public:
  explicit StretchCutter(SideView knives) : knives_{knives}, index_{knives} {}

  /// In their order along the element. Meetings within TOL_POINT of one another, or of an end, count as one.
  std::vector<Element> stretches_of(const Element& element) const;

 private:
  SideView knives_;
  BoxIndex index_;
};

}  // namespace qor::offsets_booleans
