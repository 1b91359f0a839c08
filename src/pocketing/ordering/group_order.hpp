// Putting the embedding groups in machining order: focus by focus, the groups from that focus outwards.
#pragma once

#include "pocketing/foci/centre_points.hpp"

namespace qor::pocketing {

/// Fills `ordered`, the side finish groups first. For ordered contours each branch of the tree becomes one group.
void order_groups(GroupStack groups, GroupStack ordered, CentrePointStack centres);

/// The same without the side finish, and before an inward order is reversed.
void order_by_foci(GroupStack groups, FocusStack foci, GroupStack ordered, Progression order, CentrePointStack centres);

/// Orders the groups from the focus outwards, up to one that is ordered already. Fails with `no_hit` when no group ends
/// at the focus.
void order_branch(Trajectory focus, GroupStack groups, GroupStack ordered);

/// The same from the group at `position`, if that ends at the focus. An outward order also stops below a fork that has
/// another branch still to order, so that a contour is cut only after all those within it.
void order_branch_from(int position, Trajectory focus, GroupStack groups, GroupStack ordered, Progression order);

}  // namespace qor::pocketing
