// A point against a closed contour, of either orientation.
#pragma once

#include <optional>

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

enum class PointPosition : int32_t { inside = -1, on_contour = 0, outside = 1 };

/// One cast of a ray; nothing when its count of crossings is not conclusive.
std::optional<PointPosition> try_locate(Point p, SideView contour);

/// Retries with the point shifted a little. Fails with 31 when it stays undecided.
PointPosition locate(Point p, SideView contour);

}  // namespace qor::inline kernel
