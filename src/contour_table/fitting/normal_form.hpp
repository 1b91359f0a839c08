#pragma once

#include "kernel/elements/element.hpp"

namespace qor::contour_table {

/// Makes a table row of a constructed element, whose radius is negative when it turns clockwise. An arc that spans no
/// more than `angle_tolerance` becomes a segment.
Element normal_form(const Element& constructed, double length_tolerance, double angle_tolerance);

}  // namespace qor::contour_table
