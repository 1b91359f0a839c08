#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

/// Stores the one pass of a narrow part: horizontal, at half its height, from where the tool is `allowance` clear of it
/// on one side to the other, or with re-plunge to the overhang contour. Fails with 4, 10 or 49.
ContourNumber store_centre_line(ContourNumber part, double allowance);

}  // namespace qor::contour_store
