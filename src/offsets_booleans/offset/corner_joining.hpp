// The second stage of every offset: the gaps that open at outer corners are bridged. Inner corners are left crossing.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::offsets_booleans {

/// The joining of the array engine. Inserted elements have code 4 or 5 and attribute 0.
void join_corners(GrowableSideTable& side, const OffsetRule& rule);

/// What the joining of the side engine can do besides.
struct JoinOptions {
  int32_t attribute = 0;           ///< of the inserted elements
  bool absorb_small_gaps = false;  ///< a gap below twice TOL_POINT is closed by moving an end
  bool mitre = false;              ///< corners are extended to a point
  bool lengthen_segments = false;  ///< with `CornerFlag::chords`, a mitre lengthens segments rather than add others
};

/// The joining of the side engine.
void join_side_corners(GrowableSideTable& side, const OffsetRule& rule, const JoinOptions& options = {});

}  // namespace qor::offsets_booleans
