#pragma once

#include "offsets_booleans/boolean/crossing_list.hpp"
#include "offsets_booleans/boolean/uncrossed_contours.hpp"

namespace qor::offsets_booleans {

/// Follows the start point of a zone from one boolean to the next. Where the start is cut away, the next crossing along
/// its contour takes its place. It is on until a front end turns it off.
class StartKeeper {
 public:
  void set_up(bool on, bool zone_is_empty) {
    on_ = on;
    zone_is_empty_ = zone_is_empty;
  }
  void turn_off() { on_ = false; }
  bool is_on() const { return on_; }
  /// The contour of the last result, from 1, that holds the start.
  int contour() const { return contour_; }

  /// Saves the start of `a` when the zone was empty; otherwise notes whether the start's contour is crossed.
  void after_search(SideView a, const HitCounts& hits);
  /// Notes the first crossing after the start; false when there is none.
  bool before_rules(const CrossingList& records, const ElementRangeTable& ranges);
  void after_rules(const CrossingList& records);
  /// Finds the start again, and gives the ranges of the result. Fails as undecided when no element starts there.
  ElementRangeTable after_assembly(ContourSetView result);

 private:
  bool on_ = true;
  bool zone_is_empty_ = true;
  Point start_;
  int element_ = 0;
  int contour_ = 0;
  bool crossed_ = false;
  CrossingRecord next_crossing_;
};

}  // namespace qor::offsets_booleans
