#pragma once

#include "platform/loops/loop.hpp"

namespace qor::inline platform {

/// The loop without its needless detail: arcs too short to matter become segments, and each chain of segments keeps
/// only the vertices it needs. The result lies within `tolerance` of the loop, starts at the same point, is as closed
/// as the loop was and never has more elements. A loop narrower than the tolerance may come down to a line or nothing.
Loop smoothed(const Loop& loop, double tolerance);

}  // namespace qor::inline platform
