// How the walk takes the attachments of a contour one after the other.
#pragma once

#include "pocketing/ordering/attachments.hpp"
#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

struct AttachmentVisit {
  int entry = 0;
  bool is_new = false;  ///< false when all have been visited: `entry` is then the last
};

/// Counts the next attachment of the contour on which the current pass ends as followed. The first call for a contour
/// puts its attachments in order.
AttachmentVisit visit_next_attachment(PassTable& table);

/// Where a point pass, which comes from no group, arrives on a contour, the walk has to end too: this adds that place
/// to the attachments, unless one lies within `reach` behind it and serves as well. True when it was added.
bool attach_arrival(TrajectoryStack start_group, Trajectory contour, const PointRecord& arrival, double reach,
                    AttachmentStack attachments);

}  // namespace qor::pocketing
