// A walk along a side that drops stretches of it as it goes, without moving the rest each time.
#pragma once

#include "kernel/sides/box_index.hpp"

namespace qor::offsets_booleans {

/// The elements walked so far stand at the front of the table, the last of them being the current one. Those ahead,
/// from `next()` to `last()`, keep their first numbers, so one box index serves the whole walk:
///
///     1 ... current | dropped | next ... last | out of reach ... size
class SplicingWalk {
 public:
  /// Stands before the first element.
  explicit SplicingWalk(SideTable& side) : side_{side}, index_{side}, last_{side.size()} {}

  /// How many elements have been walked and kept, the current one included.
  int walked() const { return walked_; }
  Element current() const { return side_[walked_]; }
  void set_current(const Element& element) { side_.set(walked_, element); }

  int next() const { return next_; }
  int last() const { return last_; }
  bool has_next() const { return next_ <= last_; }
  Element ahead(int j) const { return side_[j]; }
  SideView ahead(int first, int last) const { return SideView{side_}.window(first, last); }
  void set_ahead(int j, const Element& element) {
    side_.set(j, element);
    if (j != next_) index_.update(j, element);  // the next element is never looked up by its box
  }

  void advance() {
    reach_ = index_.box(next_);
    side_.set(++walked_, side_[next_++]);
  }
  /// The element before it becomes the current one again.
  void drop_current() {
    if (--walked_ > 0) reach_ = padded_box(current());
  }
  /// Drops the elements ahead that come before `j`.
  void skip_to(int j) { next_ = j; }
  /// Puts the elements after `j` out of reach.
  void end_at(int j) { last_ = j; }

  /// The first element from `first` to `last()` that may meet the current one and for which `accept(j)` holds, or 0.
  template <class Accept>
  int find(int first, Accept&& accept) const {
    if (first == next_ && has_next() && accept(first++)) return next_;
    const auto in_reach_and_accepted = [&](int j) { return j <= last_ && accept(j); };
    return index_.find(reach_, first, last_, in_reach_and_accepted);
  }

  /// Everything that was neither walked nor dropped.
  SideView remainder() const { return ahead(next_, side_.size()); }
  /// Ends the walk: the side is what was walked.
  void keep_walked() { side_.truncate(walked_); }

 private:
  SideTable& side_;
  BoxIndex index_;
  Box reach_;  // holds the current element, which cuts only make shorter
  int walked_ = 0;
  int next_ = 1;
  int last_;
};

}  // namespace qor::offsets_booleans
