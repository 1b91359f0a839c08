// A chain: one contour offset again and again, for as long as each level is a single contour.
#pragma once

#include "pocketing/levels/groups.hpp"

namespace qor::pocketing {

namespace step_error {
inline constexpr Error below_floor{741};
inline constexpr Error exhausted{742};
}  // namespace step_error

/// Pops a pending contour and replaces the contents of `chain` by the group that it starts, which will stand at
/// `group_position`; the contours of a level that splits become pending under it. `enclosing_position` is that of the
/// popped contour. False when nothing was pending. Fails with 256 for a pass distance or a tool radius that is not
/// above TOL_POINT, and with a `step_error` when no step gives a level.
bool offset_chain(PendingStack pending, TrajectoryStack islands, int group_position, TrajectoryStack chain,
                  int32_t& enclosing_position);

}  // namespace qor::pocketing
