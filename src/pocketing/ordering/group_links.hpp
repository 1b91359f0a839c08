// The first half of the ordered-contours method: every contour of a group gets an entry and an exit link.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Links the contours of every group but those of the side finish, which come first and have their links already.
void link_groups(GroupStack groups);

enum class LinkOutcome {
  last_contour,  ///< nothing follows it
  linked,
  sharp,  ///< linked, but at a tenth of the transition angle or less
};

/// The word in which a caller learns of a sharp link.
inline constexpr Error sharp_link{1337};

/// Links contour `k` of the group with the next.
LinkOutcome link_to_next(TrajectoryStack group, int k);

/// Gives the contour that is machined first its approach, and the one that is machined last its retract.
void link_group_ends(TrajectoryStack group);

/// Marks the way onto the group's last contour in machining order, when that is a finish contour.
void mark_finish_entry(TrajectoryStack group);

/// The entry or exit of a contour; fails with 256 when it has none.
Link required_link(LinkStack stack);

}  // namespace qor::pocketing
