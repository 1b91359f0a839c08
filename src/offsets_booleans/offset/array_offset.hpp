// The array engine: one contour into its valid pieces, which keep the codes of the inserted elements.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::offsets_booleans {

/// What happens to the remaining loops whenever a piece has been kept.
enum class RemainingLoops {
  as_cut,
  tidied,  ///< they get a valid start, and lose their dangling elements the first time
};

/// Accepts codes 1 and 2 only. When the cutting stalls, the source is started at its next element, in place, and tried
/// again. Fails with 31 when an element has no offset or every start has stalled.
GrowableContourSet offset_by_array_engine(SideTable source, const OffsetRule& rule, RemainingLoops remaining);

}  // namespace qor::offsets_booleans
