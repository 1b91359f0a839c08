// Circles and arcs made from points.
#pragma once

#include <optional>

#include "kernel/elements/element.hpp"

namespace qor::inline kernel {

struct Circle {
  Point centre;
  double radius = 0;
};

/// Nothing when two points lie within `least_distance`, or no two chords make an angle of sine `least_sine`.
std::optional<Circle> circle_through(Point a, Point b, Point c, double least_sine, double least_distance);

/// The arc with one end moved to `p`; the other end and the sense of turning stay. Unchanged when its radius or the new
/// chord is below `least_size`.
Arc with_end_moved(const Arc& arc, End end, Point p, double least_size);

/// The arc through the start of `first`, its end, and the end of `second`. `merged` receives as much of it as was
/// found; false when the arcs do not join, turn opposite ways or define no circle.
bool merge_arcs(const Arc& first, const Arc& second, Arc& merged);

}  // namespace qor::inline kernel
