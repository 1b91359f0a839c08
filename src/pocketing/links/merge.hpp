#pragma once

#include "pocketing/foci/foci.hpp"

namespace qor::pocketing {

/// Replaces the first entry whose region meets that of `added` by their rounded common part, at the smaller depth,
/// and drops `added` itself from the list. False when none meets it, and the list stays as it was.
bool merge_into(FocusStack list, Trajectory added, double depth);

}  // namespace qor::pocketing
