// Links against the boundary and the islands as the caller gave them.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Whether the point lies strictly outside a native contour that is the boundary, or strictly inside any other.
bool is_on_wrong_side(Point p, Trajectory native);

/// False for a retract and for a short link between two cuts.
bool needs_collision_test(const Link& link);

/// Whether one of its ends lies on a finish contour.
bool joins_finish(const Link& link);

enum class CollisionRule : int32_t {
  whole_contour = 1,  ///< every element counts, and a single contact is harmless
  walls = 2,          ///< only walls count, and a single contact is harmless only at an end of the link
};

bool collides(Trajectory link, Trajectory contour, CollisionRule rule);

/// The first native contour that the link runs into, or none: the boundary by its walls, an island as a whole.
Trajectory first_collision(Trajectory link);

/// The same with both rules on every contour.
Trajectory first_strict_collision(Trajectory link);

/// The first native contour behind whose walls the link gets by more than the machining tolerance, or none. This sees
/// what the counting of contacts misses. A link that has an end back there is meant to, and is left alone.
Trajectory first_gouged(Trajectory link);

/// Whether a closed contour gets into the island by more than the machining tolerance.
bool enters_island(Trajectory contour, Trajectory island);

}  // namespace qor::pocketing
