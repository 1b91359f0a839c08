// The index that serves every scan over pairs of elements.
#pragma once

#include <algorithm>
#include <bit>
#include <limits>
#include <type_traits>
#include <vector>

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

/// An upright rectangle; the default one is empty.
struct Box {
  static constexpr double far = std::numeric_limits<double>::infinity();

  Point low{far, far};
  Point high{-far, -far};

  static Box around(Point p) { return {p, p}; }
  void add(const Box& other) {
    low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
    high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
  }
  Box widened(double margin) const { return {low - Vec2{margin, margin}, high + Vec2{margin, margin}}; }
  bool meets(const Box& other) const {
    return !(low.x > other.high.x || other.low.x > high.x || low.y > other.high.y || other.low.y > high.y);
  }
  /// 0 when the boxes meet.
  double squared_gap(const Box& other) const {
    return squared(std::max({low.x - other.high.x, other.low.x - high.x, 0.0})) +
           squared(std::max({low.y - other.high.y, other.low.y - high.y, 0.0}));
  }
};

/// A box that holds the element and all that the kernel's tolerances count as on it: two elements that intersect have
/// padded boxes that meet, and no foot on an element lies outside its padded box.
Box padded_box(const Element& element);

/// A tree of padded boxes over runs of consecutive elements. Neighbours in a contour are neighbours in the plane, so it
/// needs no sorting, and it yields candidates in increasing element number: the order of a plain loop.
class BoxIndex {
 public:
  BoxIndex() = default;
  explicit BoxIndex(SideView side);

  int size() const { return size_; }
  const Box& box(int i) const { return boxes_[leaves_ + i - 1]; }
  /// The box of the whole side.
  Box bounds() const { return size_ == 0 ? Box{} : boxes_[1]; }
  /// Follows a change of element `i`.
  void update(int i, const Element& element);

  /// The first element from `first` to `last` for which `accept(i)` holds, or 0. It asks only about those whose box,
  /// and every box above it, passes `worth_a_look(box)`; that test may grow stricter as the search goes on.
  template <class BoxTest, class Accept>
  int find_where(int first, int last, BoxTest&& worth_a_look, Accept&& accept) const {
    last = std::min(last, size_);
    int i = std::max(first, 1);
    while (i <= last) {
      // Climb to the longest run that starts at element i, then descend for as long as the boxes pass.
      const int leaf = leaves_ + i - 1;
      const int levels = std::countr_zero(static_cast<unsigned>(leaf));
      int node = leaf >> levels;
      int run = 1 << levels;
      while (worth_a_look(boxes_[node])) {
        if (run == 1) {
          if (accept(i)) return i;
          break;
        }
        node *= 2;
        run /= 2;
      }
      i += run;
    }
    return 0;
  }

  /// The first element from `first` to `last` whose box meets `probe` and for which `accept(i)` holds, or 0.
  template <class Accept>
  int find(const Box& probe, int first, int last, Accept&& accept) const {
    return find_where(
        first, last, [&](const Box& box) { return box.meets(probe); }, accept);
  }

  /// Calls `visit(i)` for every element whose box meets `probe`.
  template <class Visit>
  void for_each(const Box& probe, Visit&& visit) const {
    find(probe, 1, size_, [&](int i) {
      visit(i);
      return false;
    });
  }

  /// Fills `numbers` with the elements from `first` to `last` whose box meets `probe`, for a scan in another order.
  void collect(const Box& probe, int first, int last, std::vector<int>& numbers) const;

 private:
  void refresh(int node);

  int size_ = 0;
  int leaves_ = 1;          // a power of two
  std::vector<Box> boxes_;  // node k holds nodes 2k and 2k + 1; the elements start at node `leaves_`
};

}  // namespace qor::inline kernel
