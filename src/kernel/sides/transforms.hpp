// Rigid motions. Each writes the image of `source` over the first elements of `target`, which may be `source` itself.
#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

Element translated(const Element& element, Vec2 shift);
void translate(SideView source, Vec2 shift, SideTable target);

/// Counter-clockwise for a positive angle.
void rotate(SideView source, double degrees, Point centre, SideTable target);

/// In the line through the ends of `axis`.
void mirror(SideView source, const Segment& axis, SideTable target);

}  // namespace qor::inline kernel
