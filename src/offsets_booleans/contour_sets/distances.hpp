// Distances from a point or a contour to a contour, and along one.
#pragma once

#include <optional>

#include "kernel/contours/proximity.hpp"
#include "kernel/elements/approach.hpp"

namespace qor::offsets_booleans {

/// A later element takes the place of the nearest so far when its distance is below that one's plus `slack`. An empty
/// side gives element 0 at the distance TOL_INFINITE.
NearestElement closest_element(Point p, SideView side, double slack = 0);
inline double least_distance(Point p, SideView side) { return closest_element(p, side).foot.distance; }

/// An `Approach` of two sides, with the elements that make it.
struct SideApproach : Approach {
  int first_element = 0;
  int second_element = 0;
};

/// The first of the nearest pairs; all zero when a side is empty. Crossings are not looked for.
SideApproach closest_approach(SideView first, SideView second);

/// The first pair of elements that lie strictly within `limit` of each other.
std::optional<SideApproach> first_approach_within(SideView first, SideView second, double limit);

struct PortionMeasure {
  double length = 0;
  Point point;
};

/// The length of the way forwards from `from` to `to`, round the start of a closed side, and the point at `fraction` of
/// that length. Fails with 256 for an argument out of range, and as `copy_walk` does.
PortionMeasure measure_portion(SideView side, double from, double to, double fraction);

}  // namespace qor::offsets_booleans
