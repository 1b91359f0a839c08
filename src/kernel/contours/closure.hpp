// Whether a side is joined up and closed, and which way it runs.
#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

enum class OrientationCode : int32_t { clockwise = -1, open = 0, counter_clockwise = 1 };

/// Whether the ends lie within `gap` of each other, plus what TOL_ANGLE makes of the radii of end arcs. Fails with 228
/// for an empty side.
bool is_closed(SideView side, double gap);

/// Whether the squared distance between the ends is below TOL_POINT_SQ.
bool ends_coincide(SideView side);

/// Whether every element ends less than `gap` from the start of the next, gaps at arcs without radius aside. `closed`
/// adds the joint of the last with the first.
bool is_joined(SideView side, bool closed, double gap);

struct Orientation {
  OrientationCode code = OrientationCode::open;
  bool closed = false;
};

/// `gap` is raised to TOL_POINT. A side of one element counts as open, with the sense of that element: give a circle as
/// two arcs. Fails with 31 for a closed side without area, and with 228 for an empty one.
Orientation orientation(SideView side, double gap);

enum class LongEnds : int32_t { neither = 0, start = 1, end = 2, both = 3, single_element = 4 };

/// Which end elements are as long as a tangent extension. Fails with 1 for an empty side.
LongEnds extension_long_ends(SideView side);

}  // namespace qor::inline kernel
