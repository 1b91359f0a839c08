// The corners of a domain at which the passes can begin and end.
#pragma once

#include <array>

#include "kernel/contours/extremes.hpp"

namespace qor::contour_store {

enum class Extremity : int32_t { lower_left = 1, upper_right = 2, lower_right = 3, upper_left = 4 };

/// In the order of `Extremity`. A single lowest or highest point stands for both ends of its level.
std::array<Point, 4> points_of(const Extremes& extremes);
Point point_of(const Extremes& extremes, Extremity extremity);

/// Ties go to the lower number. Fails with 23 when `p` is nowhere near any.
Extremity nearest_extremity(const Extremes& extremes, Point p);

constexpr bool is_left(Extremity e) { return e == Extremity::lower_left || e == Extremity::upper_left; }
constexpr bool is_lower(Extremity e) { return e == Extremity::lower_left || e == Extremity::lower_right; }

}  // namespace qor::contour_store
