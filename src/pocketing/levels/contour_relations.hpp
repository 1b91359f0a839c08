// What the engine asks about its closed contours.
#pragma once

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/measures.hpp"
#include "pocketing/trajectories/trajectory.hpp"

namespace qor::pocketing {

/// For contours that do not cross.
inline bool lies_within(Trajectory inner, Trajectory outer) {
  return contour_table::nesting_of(outer.key(), inner.key()).b_inside_a;
}

/// The tolerance decides nothing, but the comparison is refused at a scale for which it is too fine.
inline contour_table::Overlap overlap_between(Trajectory a, Trajectory b, double tolerance = 1) {
  contour_table::check_comparison_tolerance(tolerance);
  return contour_table::overlap_of(a.key(), b.key());
}

inline bool runs_counter_clockwise(Trajectory contour) {
  return contour_table::orientation_of(contour.key()) == OrientationCode::counter_clockwise;
}

inline double perimeter(Trajectory contour) { return contour_table::extent_of(contour.key()).length; }

}  // namespace qor::pocketing
