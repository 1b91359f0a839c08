// The ends of an open raw offset may come too close to other parts of the source, and no loop cuts them off.
#pragma once

#include <optional>

#include "offsets_booleans/offset/cut_point.hpp"
#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

struct ElementCut {
  int element;
  CutPoint at;
};

/// A point is valid here when it comes no closer to the source than the offset distance less `slack`. `face` is the
/// sign of the distance, the side of the source on which the raw offset lies.
class EndTrimmer {
 public:
  EndTrimmer(const SourceClearance& clearance, double slack, double face = 1)
      : clearance_{clearance}, slack_{slack}, face_{face < 0 ? -1.0 : 1.0} {}

  enum class Outcome { untouched, cut, nothing_valid };

  /// Trims both ends, unless they overrun each other. With `nothing_valid` the raw offset is emptied.
  Outcome trim_ends(SideTable& raw) const;
  /// Trims one end if it is not valid, and deletes the element there if it has no length. The cut is made where the
  /// raw offset, coming in from that end, first becomes valid: where it crosses itself or the rest of the outline of
  /// the source. A valid crossing with itself that comes first is left to the loop cutting.
  Outcome trim_end(SideTable& raw, End end) const;

  /// Whether each end is too close to the source's element at the other end, and only to that one.
  bool ends_overrun_each_other(SideView raw) const;
  /// Coming in `from` one end, the first valid point on the circle of the offset distance about an end of the source.
  std::optional<ElementCut> cut_on_circle(SideView raw, End from, End of_source) const;
  /// Coming in `from` one end, the first valid point at which the raw offset crosses itself.
  std::optional<ElementCut> cut_on_crossing(SideView raw, End from) const;
  /// Coming in `from` one end, the first point beyond which the raw offset is valid. Never the far end of the raw
  /// offset, which lies on the circle about the far end of the source whether it is valid or not.
  std::optional<ElementCut> cut_on_outline(SideView raw, End from) const;

 private:
  double least_distance() const { return clearance_.distance() - slack_; }
  bool is_valid(Point p) const { return !clearance_.is_within(p, least_distance()); }

  const SourceClearance& clearance_;
  double slack_;
  double face_;
};

}  // namespace qor::offsets_booleans
