// Links that turn the tool round, between two contours that are machined in opposite directions.
#pragma once

#include "pocketing/links/link_request.hpp"

namespace qor::pocketing {

enum class LinkStart {
  fixed,
  may_move,  ///< to where the first arc touches its contour; the caller then ends its cut there
};

/// An arc, a segment and an arc that turn the same way, or one segment where they do not fit. The link is verified as
/// `kind` into `results`; what is returned is the link as it was laid. The `start` of a single segment is its end.
MadeLink turning_link(TrajectoryKind kind, Trajectory from, Rotation sense, const PointRecord& start, Trajectory to,
                      const PointRecord& end, ResultStack results, LinkStart freedom);

/// A turning link to the link point of `to`, or failing that to the foot of `start`. No result is pushed.
MadeLink link_to_link_point(Trajectory from, const PointRecord& start, Rotation sense, Trajectory to,
                            LinkStart freedom);

}  // namespace qor::pocketing
