// Adding a bridge to the working domain, and judging what the boolean made of it.
#pragma once

#include "kernel/sides/contour_set.hpp"

namespace qor::pocketing {

/// Whether no element is longer than `tolerance`.
bool is_sliver(SideView contour, double tolerance);

/// True when the area grew by `least_gain` and the number of contours stayed, one spurious contour aside, which is
/// deleted. Otherwise `working` is left as the boolean made it.
bool unite_bridge(SideView bridge, GrowableContourSet& working, double least_gain, double tolerance);

}  // namespace qor::pocketing
