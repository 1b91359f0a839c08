#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

/// Whether `inner`, none of whose vertices lies outside `outer`, does not leave it between two vertices either. A piece
/// that cannot be located counts as outside.
bool stays_inside(SideView inner, SideView outer);

}  // namespace qor::offsets_booleans
