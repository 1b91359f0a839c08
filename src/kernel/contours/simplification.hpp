#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

/// Merges the runs of a closed contour that are one element in truth, and makes segments of arcs flatter than
/// `deviation`. Only code 2 is an arc here, and attributes stay in place. False when it met a segment without length or
/// made an arc without span; the contour then holds the elements finished so far.
bool simplify(SideTable& contour, double deviation);

}  // namespace qor::inline kernel
