#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

enum class BooleanOperation : int32_t { unite = 1, intersect = 2, subtract = 3 };

/// Combines two closed, counter-clockwise contours and stores those of the result; there may be none. A hole runs the
/// same way as the contour around it. Geometry that cannot be decided is tried again with `b` grown a little, which
/// uses up contour numbers. Fails with 8450, 8120 for an unknown operation, 8103 for an unknown number, and 8273.
ContourNumbers store_boolean(ContourNumber a, BooleanOperation operation, ContourNumber b);

}  // namespace qor::contour_store
