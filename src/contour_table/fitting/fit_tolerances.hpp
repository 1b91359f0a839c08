#pragma once

namespace qor::contour_table {

struct FitToleranceBlock {
  double length = 0;     ///< the internal tolerance: two points coincide, a radius is nothing
  double angle = 0;      ///< TOL_ANGLE
  double curvature = 0;  ///< below this a circle is a straight line
};

}  // namespace qor::contour_table
