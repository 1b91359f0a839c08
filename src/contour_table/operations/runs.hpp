// Runs of flagged elements along a contour.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kernel/sides/growable_side_table.hpp"

namespace qor::contour_table {

/// Elements `first` to `last`.
struct Run {
  int first = 0;
  int last = 0;
};

/// The longest stretches of flags that are 1, in order.
std::vector<Run> flagged_runs(std::span<const int32_t> flags);

struct FlaggedContour {
  Contour elements;
  std::vector<int32_t> flags;
};

/// The closed contour begun at its first element that is not flagged, so that no run passes its start. Fails with 256
/// when there is none, and as `copy_walk` does.
FlaggedContour begun_outside_runs(SideView contour, std::span<const int32_t> flags, double closing_gap);

/// A copy whose attributes are `sign` times the element numbers, by which a result names its sources.
Contour marked_with_numbers(SideView side, int32_t sign = 1);

}  // namespace qor::contour_table
