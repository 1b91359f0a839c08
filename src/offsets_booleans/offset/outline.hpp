// An open side has two faces and two ends. A point of the offset of one face becomes too close to the side where it
// crosses the offset of the other face or the circle about an end, and those make the rest of its outline.
#pragma once

#include "kernel/sides/growable_side_table.hpp"

namespace qor::offsets_booleans {

/// The offset of the other face of `source`, joined at its corners, and a circle of the distance about each end.
/// `distance` has the sign of the offset whose outline is completed.
Contour rest_of_outline(SideView source, double distance);

/// The face on which `raw`, an offset of `source` that has not been trimmed, lies: the sign of its distance.
double face_of(SideView source, SideView raw);

}  // namespace qor::offsets_booleans
