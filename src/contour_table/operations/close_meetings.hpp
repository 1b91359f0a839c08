// Two contours that meet twice within the tolerance, at a vertex, can leave a boolean undecided. Cutting the elements
// there back to the other contour gives it a second chance.
#pragma once

#include <vector>

#include "kernel/sides/side_intersection.hpp"

namespace qor::contour_table {

/// Cleans both contours in place, and gives the number of cuts.
int clean_close_meetings(SideTable a, SideTable b);

/// Cleans one contour; the `w1` of the records lie on it.
int clean_close_meetings(SideTable side, SideView other, std::vector<IntersectionRecord> meetings);

/// The records as the second side sees them.
std::vector<IntersectionRecord> with_sides_exchanged(std::vector<IntersectionRecord> records);

}  // namespace qor::contour_table
