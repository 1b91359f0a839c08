// Whole booleans: the engine's stages from beginning to release. All fail with an EngineStatus, and then leave the
// contours as they were.
#pragma once

#include <cstdint>

#include "offsets_booleans/boolean/engine_status.hpp"
#include "offsets_booleans/boolean/uncrossed_contours.hpp"

namespace qor::offsets_booleans {

/// Replaces the contours of `set` from number `first` on by their boolean with `other`. Undecided geometry is tried
/// once more, magnified.
void combine_sets(GrowableContourSet& set, int first, StartParity parity, ContourSetView other,
                  StartParity others_parity);

/// Replaces `a` by the first contour of its boolean with `b`; the other contours follow it in the table's blocks. Gives
/// how many there are in all. Want of memory is 36 here, and a contour without elements is undecided.
int combine_contours(GrowableSideTable& a, SideView b);

/// Replaces `cutters`, which may be open, by the loops that they and the closed `contour` bound together, each lying on
/// the right of the other. An empty result empties them.
void combine_with_cutters(SideView contour, GrowableContourSet& cutters);

/// Replaces the contours of `set` from number `first` on by `contours`. Fails with 36 before it changes any.
void replace_from(GrowableContourSet& set, int first, ContourSetView contours);

/// A contour as a set of one, for as long as this object and the contour live.
class SetOfOne {
 public:
  explicit SetOfOne(SideView contour) : contour_{contour}, bounds_{0, contour.size()} {}
  operator ContourSetView() const { return {1, bounds_, contour_.tmat(), contour_.icer(), contour_.ityp()}; }

 private:
  SideView contour_;
  int32_t bounds_[2];
};

}  // namespace qor::offsets_booleans
