// What a linking pass intends for each element. The contour itself stays as it is until the pass ends.
#pragma once

#include <array>
#include <vector>

#include "contour_table/fitting/fitted_side.hpp"

namespace qor::contour_table {

namespace link_error {
inline constexpr Error no_elements{1};
inline constexpr Error end_already_cut{1};
inline constexpr Error cuts_overlap{2};
inline constexpr Error no_long_element{3};
inline constexpr Error already_touched{4};
}  // namespace link_error

enum class LinkFlag : int32_t { pending = 0, settled = 1, skipped = 2 };

enum class CutState : int32_t { untouched = 0, end_replaced = 1, start_replaced = 2, both_replaced = 3, replaced = 4 };

/// From one W parameter, or local parameter, to another.
struct Range {
  double from = 0;
  double to = 1;
};

struct ElementPlan {
  double length = 0;
  LinkFlag flag = LinkFlag::pending;
  int32_t piece_count = 0;
  int32_t piece_start = 0;  ///< in the piece table, of the transition that starts in this element; 0 for none
  Range kept;
  CutState cut = CutState::untouched;

  bool has_its_start() const { return cut == CutState::untouched || cut == CutState::end_replaced; }
  bool has_its_end() const { return cut == CutState::untouched || cut == CutState::start_replaced; }
};

class LinkPlan : public Cycle {
 public:
  explicit LinkPlan(int size) : Cycle{std::max(size, 0)}, elements_(size_) {}
  /// Nothing planned yet, and the lengths filled in.
  explicit LinkPlan(SideView side);

  ElementPlan& operator[](int number) { return elements_[number - 1]; }
  const ElementPlan& operator[](int number) const { return elements_[number - 1]; }

  /// Plans `transition` in the place of the range, and appends it to the piece table. Fails with a `link_error` or a
  /// `w_error`.
  void replace(Range range, SideView transition, FittedSideTable& pieces);

  /// Rebuilds the side in element order. True when that left elements `unnumbered`.
  bool carry_out(SideView pieces, FittedSideTable& side) const;

 private:
  std::vector<ElementPlan> elements_;
};

}  // namespace qor::contour_table
