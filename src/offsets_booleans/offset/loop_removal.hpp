// Removes the loops of one offset side in place. Unlike the loop cutting, this keeps a single piece and judges nothing.
#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

struct LoopOptions {
  /// Every code becomes ten times itself, plus 2 when the element's end was cut and plus 1 when its start was.
  bool mark_cuts = false;
  bool closed = false;
  /// Collapsed arcs go at the two ends of an open side too.
  bool drop_collapsed_ends = false;
};

/// Fails with 30 when nothing is left.
void remove_loops(SideTable& side, const LoopOptions& options);

}  // namespace qor::offsets_booleans
