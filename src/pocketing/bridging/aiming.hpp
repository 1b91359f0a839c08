// Where a bridge starts, and how far it must reach.
#pragma once

#include <optional>

#include "kernel/contours/proximity.hpp"

namespace qor::pocketing {

struct ZoneApproach {
  Point middle;         ///< of an element of the zone
  SideProjection foot;  ///< of that middle on the next level
};

/// The element middle that is nearest to the next level. When the tool has left an arc of its own radius on the zone,
/// only arcs are asked. All zero for an empty zone; fails with 23 for an empty level.
ZoneApproach approach_of_zone(SideView zone, SideView next_level, double tool_radius);

/// Where a tool that runs along a ray reaches the vertices of a zone. Those that it never reaches do not count.
struct ToolReach {
  Point all_reached;  ///< it reaches the last of them here
  Point first_left;   ///< it leaves the first of them behind here
};

/// Nothing when it reaches none.
std::optional<ToolReach> reach_along(const Element& ray, SideView zone, double tool_radius);

std::optional<Point> first_hit(const Element& ray, SideView contour);

/// The first of the vertices that are farthest from `p`; the origin when all lie at `p`.
Point farthest_vertex(SideView contour, Point p);

/// A whole circle as an element to intersect with.
inline Element full_circle(Point centre, double radius) { return Arc{centre, radius, 0, two_pi}; }

}  // namespace qor::pocketing
