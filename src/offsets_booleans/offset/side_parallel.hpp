// The parallel of one side: a single side again, with its loops removed. It keeps the codes of the inserted elements.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

struct SideParallelOptions {
  /// With any other value the side is closed when its ends coincide.
  enum class Closure : int32_t { open = 0, required = 1 };

  CornerFlag corners;  ///< for the parallels made in place, `chords` means mitres
  Closure closure;
  int32_t attribute;       ///< of the inserted elements
  bool lengthen_segments;  ///< as in `JoinOptions`
};

namespace parallel_error {
inline constexpr Error vanished{1};
inline constexpr Error not_closed{2};
}  // namespace parallel_error

// All three fail with a `parallel_error`, or with 30 when the removal of the loops leaves nothing.

/// Makes `side` the parallel of `source`; a plain copy for a distance below TOL_POINT.
void make_parallel_of(SideView source, double distance, const SideParallelOptions& options, GrowableSideTable& side);

/// In place; nothing happens for a distance below TOL_POINT.
void move_to_parallel(GrowableSideTable& side, double distance, const SideParallelOptions& options);

/// In place, by a table. Fails with 228 for a closed side with rounding arcs.
void move_to_parallel(GrowableSideTable& side, const ThicknessTable& table, const SideParallelOptions& options);

}  // namespace qor::offsets_booleans
