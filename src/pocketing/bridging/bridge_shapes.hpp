// The straight bridges, both clockwise, and the tests that a bridge must pass.
#pragma once

#include "kernel/sides/contour_set.hpp"

namespace qor::pocketing {

/// Its apex is `start` + `reach`; its base lies `half_width` behind `start`.
Contour triangle_bridge(Point start, Vec2 reach, double half_width);

inline constexpr int slot_elements = 4;

/// As wide as two corner radii. It begins behind `start`, and ends the segment overlap beyond `start` + `reach`.
Contour slot_bridge(Point start, Vec2 reach);

/// Turns a bridge along `axis` about the start of that, towards the farthest vertex of the zone. Fails with 256 for a
/// bridge of more than six elements.
void turn_towards_far_end(SideTable bridge, const Segment& axis, SideView zone);

/// Whether a tool that runs round the bridge reaches every vertex of the zone. Fails with 256 for a bridge of more than
/// six elements or one whose offset is not one contour, and with 31 when the test stays undecided.
bool covers(SideView bridge, SideView zone, double tool_radius, double tolerance);

/// Touching at one point is no collision.
bool bridge_collides(SideView bridge, SideView obstacle);

bool encloses_any(SideView zone, ContourSetView contours);

}  // namespace qor::pocketing
