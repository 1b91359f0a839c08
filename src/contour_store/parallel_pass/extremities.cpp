/*
 * Maps the ends of the lowest and highest levels to numbered corners and finds the one nearest a
 * point.
 */
#include "contour_store/parallel_pass/extremities.hpp"

#include <algorithm>

#include "platform/error.hpp"

namespace qor::contour_store {

// The top level is read right to left: `highest.first` is the upper right corner.
std::array<Point, 4> points_of(const Extremes& extremes) {
  const auto& [lowest, highest] = extremes;
  return {lowest.first.point, highest.first.point, lowest.second.point, highest.second.point};
}

Point point_of(const Extremes& extremes, Extremity extremity) {
  return points_of(extremes)[static_cast<int>(extremity) - 1];
}

Extremity nearest_extremity(const Extremes& extremes, Point p) {
  constexpr double out_of_reach = 1e10;
  const std::array<Point, 4> points = points_of(extremes);
  const auto nearest = std::ranges::min_element(points, {}, [&](Point point) { return distance(point, p); });
  // The negated comparison also rejects a distance that is not a number.
  if (extremes.lowest.count == 0 || !(distance(*nearest, p) < out_of_reach)) fail(Error::no_solution);
  return Extremity{static_cast<int32_t>(nearest - points.begin()) + 1};
}

}  // namespace qor::contour_store
