// Stair steps, such as a raster leaves: two points with the same x, or y, where that coordinate keeps moving one way.
#pragma once

#include <optional>

#include "contour_table/fitting/point_string.hpp"

namespace qor::contour_table {

/// The middle of a point and the next, when they form a stair step no higher than twice `stair_distance`. Fails with
/// 202 and 239.
std::optional<Point> stair_middle(const PointString& string, int number, double stair_distance);

/// Replaces each such pair by its middle, unless its first point has a tangent. Fails with 202.
void merge_stairs(PointString& string, double stair_distance);

}  // namespace qor::contour_table
