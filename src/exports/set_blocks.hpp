// Contour sets that come to the door in work blocks without capacities, or leave it in new ones.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "exports/door.hpp"
#include "platform/scope_exit.hpp"

namespace qor::door {

/// A caller's variables for a set in three new blocks: bounds, TMAT, ICER. They start out as an empty set without any.
class SetResult {
 public:
  SetResult(int32_t* count, int32_t* bounds, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles)
      : count_{count} {
    *count = 0;
    std::fill_n(idx, block_count, 1);
    std::fill_n(handles, block_count, 0);
    bounds_ = borrow(bounds, &idx[0], &handles[0]);
    tmat_ = borrow(tmat, &idx[1], &handles[1]);
    icer_ = borrow(icer, &idx[2], &handles[2]);
  }

  /// An empty set takes no blocks, and a failure (36) leaves none.
  void hand_over(ContourSetView contours) {
    if (contours.empty()) return;
    ScopeExit undo{[&] {
      bounds_.release();
      tmat_.release();
    }};
    bounds_.reserve(contours.size() + 1);
    tmat_.reserve(int64_t{Element::row_size} * contours.element_count());
    icer_.reserve(contours.element_count());
    undo.dismiss();
    ContourSet{0, bounds_.data(), tmat_.data(), icer_.data()}.overwrite(contours);
    *count_ = contours.size();
  }

 private:
  static constexpr int block_count = 3;

  int32_t* count_;
  WorkArray<int32_t> bounds_;
  WorkArray<double> tmat_;
  WorkArray<int32_t> icer_;
};

/// Runs `edit` on a caller's set (bounds, ITYP, TMAT, ICER) whose blocks are known only to hold what is in them. The
/// set is checked first, as `callers_set` checks it.
template <class Edit>
decltype(auto) edit_full_set(int32_t* count, int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx,
                             int32_t* handles, Edit&& edit, SetRules rules = {}) {
  int32_t capacities[2]{};
  if (*count > 0) {
    const int32_t* callers_bounds = borrow(bounds, &idx[0], &handles[0]).data();
    callers_set(*count, callers_bounds, borrow(tmat, &idx[2], &handles[2]).data(),
                borrow(icer, &idx[3], &handles[3]).data(), nullptr, rules);
    capacities[0] = *count + 1;
    capacities[1] = callers_bounds[*count];
  }
  GrowableContourSet contours = borrow_set(count, bounds, ityp, tmat, icer, idx, handles, capacities);
  return edit(contours);
}

/// A negative count counts as 0.
template <class T>
std::span<T> items(T* first, int32_t count) {
  return {first, static_cast<std::size_t>(std::max(count, 0))};
}

}  // namespace qor::door
