// The machining domain: the region in which the tool's centre moves.
//
// Two offsets of the part shape it. On the overhang contour the tool hangs over the edge by the ratio asked for; on the
// limit contour it is clear of the part. The first and the last pass keep to the overhang, and the passes end on
// whichever contour the linking and the re-plunge choose.
#pragma once

#include "contour_store/store/contour_store.hpp"
#include "platform/record_stack.hpp"

namespace qor::contour_store {

/// The domain of the part that is first on `parts`, as the first record of a new stack; a second record is the contour
/// that it was preferred to. The domain of a narrow part is its centre line. Fails with a `step_error`.
Owned<NumberStack> machining_domain(NumberStack parts, double tool_diameter);

}  // namespace qor::contour_store
