// Several contours over one side table: contour k owns elements bound(k - 1) + 1 to bound(k), which may be none.
// As with sides, each type here is the one before with more rights.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/sides/growable_side_table.hpp"

namespace qor::inline kernel {

/// Reads a set; pass it by value.
class ContourSetView {
 public:
  ContourSetView() = default;
  /// `bounds` starts at its entry 0, and is not read for an empty set. A negative count counts as 0.
  ContourSetView(int count, const int32_t* bounds, const double* tmat, const int32_t* icer,
                 const int32_t* ityp = nullptr)
      : count_{std::max(count, 0)},
        bounds_{const_cast<int32_t*>(bounds)},
        tmat_{const_cast<double*>(tmat)},
        icer_{const_cast<int32_t*>(icer)},
        ityp_{const_cast<int32_t*>(ityp)} {}

  /// The number of contours.
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int bound(int k) const { return count_ == 0 ? 0 : bounds_[k]; }
  /// The number, in the whole set, of the first element of contour `k`.
  int first_element(int k) const { return bound(k - 1) + 1; }
  int element_count() const { return bound(count_); }

  /// Contour `k`, from 1, with its own element numbers.
  SideView operator[](int k) const { return elements().window(first_element(k), bound(k)); }
  /// All elements, under their numbers in the set.
  SideView elements() const { return {element_count(), tmat_, icer_, ityp_}; }
  /// Every contour, to loop over.
  std::vector<SideView> contours() const;
  /// The contours from `first` on. Their elements keep their numbers, so the first bound may be above 0.
  ContourSetView contours_from(int first) const {
    return {count_ - first + 1, bounds_ + first - 1, tmat_, icer_, ityp_};
  }
  ContourSetView with_attributes(const int32_t* ityp) const { return {count_, bounds_, tmat_, icer_, ityp}; }

 protected:
  int count_ = 0;
  int32_t* bounds_ = nullptr;
  double* tmat_ = nullptr;
  int32_t* icer_ = nullptr;
  int32_t* ityp_ = nullptr;
};

/// Edits a set in place, and can shrink but not grow. Pass it by reference where its count may change.
class ContourSet : public ContourSetView {
 public:
  ContourSet() = default;
  ContourSet(int count, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp = nullptr)
      : ContourSetView{count, bounds, tmat, icer, ityp} {}

  /// For edits that keep the contour's size; `replace` makes a smaller size known to the set.
  SideTable operator[](int k) { return elements().window(first_element(k), bound(k)); }
  using ContourSetView::operator[];
  SideTable elements() { return {element_count(), tmat_, icer_, ityp_}; }
  using ContourSetView::elements;

  /// Puts `contour` in the place of contour `k` and moves the later ones. The arrays must have room for the result, and
  /// `contour` may lie in them only where contour `k` does.
  void replace(int k, SideView contour);
  /// Deletes contour `k`.
  void erase(int k);
  /// Keeps the first `count` contours.
  void truncate(int count) { count_ = std::clamp(count, 0, count_); }
  void clear() { count_ = 0; }
  /// Makes this a copy of `source`. The arrays must have room for it.
  void overwrite(ContourSetView source);
};

/// A set in four work blocks, its own or a caller's. Views of it are stale once it has grown. Every growth fails with
/// 36 and then leaves the set as it was.
class GrowableContourSet : public ContourSet {
 public:
  /// A caller's blocks; `ityp` may be left out.
  struct Blocks {
    WorkArray<int32_t> bounds;
    WorkArray<int32_t> ityp;
    WorkArray<double> tmat;
    WorkArray<int32_t> icer;
  };

  GrowableContourSet() = default;
  explicit GrowableContourSet(ContourSetView contours) { assign(contours); }
  /// Borrows a caller's set. The count and the two capacities (entries of the bounds, elements) are written back when
  /// this object goes, on failure too.
  GrowableContourSet(Blocks blocks, int32_t* count, int32_t* bounds_capacity, int32_t* element_capacity);

  /// A copy has blocks of its own. Assigning to a borrowed set fills the caller's blocks.
  GrowableContourSet(const GrowableContourSet& other) : GrowableContourSet{ContourSetView{other}} {}
  GrowableContourSet(GrowableContourSet&& other) noexcept { swap(other); }
  GrowableContourSet& operator=(const GrowableContourSet& other);
  GrowableContourSet& operator=(GrowableContourSet&& other);  // NOLINT(performance-noexcept-move-constructor)
  ~GrowableContourSet();

  int bounds_capacity() const { return bounds_capacity_; }
  int element_capacity() const { return element_capacity_; }
  /// Raise a capacity to exactly the one given, for the routines whose callers see other steps than those of `insert`.
  void grow_bounds_to(int64_t capacity);
  void grow_elements_to(int64_t capacity);
  /// Releases the blocks now, a caller's too, and leaves an empty set.
  void release() noexcept;

  /// Makes `contour`, which may come from this very set, contour `k`. One spare bound and one spare element are always
  /// kept: the bounds grow by the old count plus 11, the elements by the new contour's plus 100.
  void insert(int k, SideView contour);
  void push_back(SideView contour) { insert(count_ + 1, contour); }
  /// As `ContourSet::replace`, growing as needed; `contour` may come from anywhere.
  void replace(int k, SideView contour);
  /// Makes this a copy of another set.
  void assign(ContourSetView contours);

 private:
  bool is_borrowed() const { return blocks_.tmat.is_borrowed(); }
  void make_room_for(int added_elements);
  void follow_blocks() noexcept;
  void swap(GrowableContourSet& other) noexcept;

  Blocks blocks_;
  int bounds_capacity_ = 0;
  int element_capacity_ = 0;
  int32_t* callers_count_ = nullptr;
  int32_t* callers_bounds_capacity_ = nullptr;
  int32_t* callers_element_capacity_ = nullptr;
};

}  // namespace qor::inline kernel
