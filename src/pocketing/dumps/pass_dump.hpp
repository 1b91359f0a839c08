#pragma once

#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

/// Prints every pass, with a warning where one does not start at the end of the one before. Fails with 228 at a pass
/// whose description is not written.
void dump_passes(PassTable& table);

}  // namespace qor::pocketing
