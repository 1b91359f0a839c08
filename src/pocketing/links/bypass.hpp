// Leading a link round a native contour that it crosses.
#pragma once

#include <span>

#include "kernel/sides/side_intersection.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// A new trajectory with the ends of `link`, which follows an offset of `obstacle` the shorter way wherever `link`
/// comes closer. Fails with 256 when there is no room for it.
Trajectory bypass(Trajectory link, Trajectory obstacle);

struct Detour {
  Trajectory link;
  bool clear = true;  ///< false when it still touches the contour that it last went round
};

/// Bypasses `obstacle`, then each contour that the result runs into. Fails with 256 when that does not end.
Detour bypass_all(Trajectory link, Trajectory obstacle);

/// Which side of an obstacle the tool must keep out of.
enum class Forbidden : int32_t { outside = 1, inside = 2 };

/// Whether the stretch between one end of `link`, given as `tip`, and the nearest of its `crossings` with `contour`
/// lies on the forbidden side. The crossings are in their order along the link.
bool is_end_forbidden(Trajectory link, End end, const PointRecord& tip, Trajectory contour, Forbidden side,
                      std::span<const IntersectionRecord> crossings);

/// The open trajectory closed by a way back that runs far from the work, so that it can be offset. Fails with 256 when
/// it is closed already or the way back crosses it.
Trajectory close_far_away(Trajectory open);

}  // namespace qor::pocketing
