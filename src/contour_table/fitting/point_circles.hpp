// The circles by which the fitting judges how a string of points bends.
#pragma once

#include "contour_table/fitting/fit_errors.hpp"
#include "platform/vec2.hpp"

namespace qor::contour_table {

struct Bend {
  double curvature = 0;  ///< positive to the left; TOL_INFINITE where the points turn back
  bool curved = false;   ///< beyond the curvature limit
  Point centre;          ///< only of a sound, curved bend
  Error error = Error::none;
};

/// The circle from `a` through `b` to `c`.
Bend bend_through(Point a, Point b, Point c, double curvature_limit);

/// The circle that leaves `p` along the unit `tangent` and passes through `q`. Its curvature has the sign of that way
/// round only when `q` lies ahead of `p`.
Bend bend_along(Point p, Vec2 tangent, Point q, double curvature_limit);

}  // namespace qor::contour_table
