// A contour that meets nothing is kept or dropped whole, by where it lies.
#pragma once

#include <optional>
#include <vector>

#include "kernel/sides/contour_set.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

/// Added to the number of an operand's contours that lie round a contour of the other; an odd sum drops that contour.
enum class StartParity : int32_t { even = 0, odd = 1 };

/// For each contour of an operand, how many records were made on it; entry k - 1 is that of contour k.
using HitCounts = std::vector<int>;
/// The count of a contour that meets nothing and has been dropped.
inline constexpr int dropped_whole = -1;

/// No test point of a contour lies clear of the other operand.
inline constexpr Error no_clear_test_point{1};

/// Whether the number of contours round `point`, plus `parity`, is odd; nothing on a contour or when undecided.
std::optional<bool> is_covered(Point point, ContourSetView contours, StartParity parity);

/// Marks those of `contours` that have no hit and that `other` covers. Fails with `no_clear_test_point`, and with 228
/// for a contour without elements.
void drop_covered_contours(ContourSetView contours, HitCounts& hits, ContourSetView other, StartParity others_parity);

}  // namespace qor::offsets_booleans
