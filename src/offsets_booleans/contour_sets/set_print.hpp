#pragma once

#include <string_view>

#include "kernel/sides/contour_set.hpp"

namespace qor::offsets_booleans {

/// Dumps every contour on standard output, under a head of two lines. An empty set prints nothing.
void print_contours(ContourSetView contours, std::string_view name);

}  // namespace qor::offsets_booleans
