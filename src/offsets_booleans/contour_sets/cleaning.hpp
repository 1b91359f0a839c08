// The cleaning of a set of closed contours after an offset.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/contour_sets/simplifier.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

enum class CleaningMode : int32_t {
  plain = 0,
  drop_short_contours = 1,  ///< those that are short and close to another contour
  spare_arc_contours = 2,   ///< contours without a segment are not simplified
};

struct Cleaning {
  CleaningMode mode;
  double least_length;  ///< for `drop_short_contours`
  double tolerance;
  Flattening flattening = Flattening::coarse;
};

inline constexpr Error gap_stays_open{1};

/// Simplifies every contour, snaps its joints and removes its degenerate elements; drops those that vanish or turn
/// over. Attributes become 0. False when no contour is left (142 on the trail). After a failure, `gap_stays_open`
/// or 31 among others, the set must be given up.
bool clean_contours(ContourSet& contours, const Cleaning& cleaning);

}  // namespace qor::offsets_booleans
