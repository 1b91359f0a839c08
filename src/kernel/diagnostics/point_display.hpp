// Showing points. No display is attached to the library, so all that shows is a closing line on standard output.
#pragma once

#include "platform/record_stack.hpp"
#include "platform/vec2.hpp"

namespace qor::inline kernel {

/// The stack holds x and y in turn. Fails with 256 for records that are no reals, and with 196 for a missing one.
void show_points(RawStack coordinates);
void show_point(Point point);

}  // namespace qor::inline kernel
