// The method of passes: each outermost group, with all groups within it, is machined in one unbroken walk.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Pushes the passes of the run, then its side finish. The groups are taken in the order of stage 1; `ordered` must
/// only be a stack of groups (else 228) that is not empty (else 256).
void machine_by_passes(GroupStack ordered, ResultStack results);

}  // namespace qor::pocketing
