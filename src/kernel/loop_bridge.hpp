// What the kernel asks of the loop services.
#pragma once

#include <string_view>

#include "kernel/contours/closure.hpp"
#include "kernel/sides/contour_set.hpp"
#include "platform/loops/loop.hpp"

namespace qor::inline kernel {

/// The side as the loop services take it, read by the bit rule. Fails with 199 for a value that is not finite.
Loop loop_of(SideView side);

/// Positive for a counter-clockwise contour. Fails with 31 when it is 0 and with 199 when the elements make no loop.
double loop_area(SideView contour);

/// Fails as `loop_area` does.
OrientationCode loop_orientation(SideView contour);

/// Smooths every contour within `tolerance`, and drops those that come to nothing. Fails with 199.
void smooth(ContourSet& contours, double tolerance);

/// Writes the side to a new file in the temporary directory; a failure only shows on the error trail.
void write_side_dump(SideView side, std::string_view name);

}  // namespace qor::inline kernel
