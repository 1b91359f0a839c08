// The last resort of the bridging: the zone itself, on a slot, becomes part of the next level.
#pragma once

#include "kernel/sides/contour_set.hpp"

namespace qor::pocketing {

enum class ZoneCorners { sharp, rounded };

/// Unites the contour of `working` that passes through `start`, a slot from there, and the zone, by booleans of stored
/// trajectories, which stay in the table. False, and no change, for a clockwise zone. Fails with 256 when there is no
/// such contour, the zone cannot be rounded, or a union is not one contour.
bool join_through_table(Point start, SideView zone, ZoneCorners corners, GrowableContourSet& working);

}  // namespace qor::pocketing
