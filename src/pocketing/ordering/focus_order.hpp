// The order in which the foci are taken. An `i` that does not lie between 1 and their number fails with 256.
#pragma once

#include "pocketing/foci/centre_points.hpp"

namespace qor::pocketing {

/// Focus `i`, counted from the end of the stack.
Trajectory focus_from_end(int i, FocusStack foci);

struct FocusChoice {
  Trajectory focus;
  int position = 0;  ///< of the group that ends at it
};

/// Focus `i` of outward ordered contours. The first is where machining starts; each later one is the nearest to
/// `previous` whose group is not ordered yet, siblings before others. When none is left, `previous` comes back.
FocusChoice next_outward_focus(int i, FocusStack foci, FocusChoice previous, GroupStack groups, GroupStack ordered,
                               CentrePointStack centres);

/// The first such group; 0 when there is none.
int position_of_group_ending_at(Trajectory focus, GroupStack groups);

}  // namespace qor::pocketing
