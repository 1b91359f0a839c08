/*
 * Stores contours back to back, with contour k in elements bound(k - 1) + 1 to bound(k).
 * ContourSet edits within the room it has and checks no capacity; GrowableContourSet makes room
 * first and then calls on those edits. Its raw pointers mirror the blocks, so follow_blocks must
 * run after any change that may move them.
 */
#include "kernel/sides/contour_set.hpp"

#include <limits>

#include "platform/error.hpp"
#include "platform/scope_exit.hpp"

namespace qor::inline kernel {
namespace {

constexpr int spare_bounds = 11;
constexpr int spare_elements = 100;
constexpr int largest_capacity = std::numeric_limits<int>::max() / Element::row_size;

}  // namespace

std::vector<SideView> ContourSetView::contours() const {
  std::vector<SideView> all;
  all.reserve(count_);
  for (int k = 1; k <= count_; ++k) all.push_back((*this)[k]);
  return all;
}

void ContourSet::replace(int k, SideView contour) {
  SideTable all = elements();
  const int first = first_element(k);
  const int shift = contour.size() - (bound(k) - bound(k - 1));
  const SideView later = all.window(bound(k) + 1, all.size());
  // A longer contour would run over the later ones, so they move up first; a shorter one is
  // written before they close up. With bounds 0, 3, 5, putting 5 elements in contour 1 moves
  // elements 4 and 5 to 6 and 7 and gives bounds 0, 5, 7.
  if (shift > 0) all.overwrite(first + contour.size(), later);
  all.overwrite(first, contour);
  if (shift < 0) all.overwrite(first + contour.size(), later);
  for (int j = k; j <= count_ && shift != 0; ++j) bounds_[j] += shift;
}

void ContourSet::erase(int k) {
  replace(k, SideView{});
  // Drops the bound that emptying the contour has doubled: erasing 2 from 0, 3, 5, 9 gives 0, 3,
  // 3, 7 and then 0, 3, 7.
  std::copy(bounds_ + k + 1, bounds_ + count_ + 1, bounds_ + k);
  --count_;
}

void ContourSet::overwrite(ContourSetView source) {
  elements().overwrite(1, source.elements());
  for (int k = 0; k <= source.size() && bounds_; ++k) bounds_[k] = source.bound(k);
  count_ = source.size();
}

GrowableContourSet::GrowableContourSet(Blocks blocks, int32_t* count, int32_t* bounds_capacity,
                                       int32_t* element_capacity)
    : blocks_{std::move(blocks)},
      bounds_capacity_{std::max(*bounds_capacity, 0)},
      element_capacity_{std::max(*element_capacity, 0)},
      callers_count_{count},
      callers_bounds_capacity_{bounds_capacity},
      callers_element_capacity_{element_capacity} {
  // Set before follow_blocks(), which reads it. The three pointers must outlive this object, as
  // the destructor writes through them.
  count_ = std::max(*count, 0);
  follow_blocks();
}

GrowableContourSet& GrowableContourSet::operator=(const GrowableContourSet& other) {
  if (this != &other) assign(other);
  return *this;
}

GrowableContourSet& GrowableContourSet::operator=(GrowableContourSet&& other) {  // NOLINT(performance-noexcept-move-*)
  // Borrowed memory has to receive the contents itself, so they are copied; other is an lvalue
  // here, which selects the copy assignment.
  if (is_borrowed() || other.is_borrowed()) return *this = other;
  swap(other);
  return *this;
}

GrowableContourSet::~GrowableContourSet() {
  if (!callers_count_) return;
  *callers_count_ = count_;
  *callers_bounds_capacity_ = bounds_capacity_;
  *callers_element_capacity_ = element_capacity_;
}

void GrowableContourSet::grow_bounds_to(int64_t capacity) {
  if (capacity <= bounds_capacity_) return;
  if (capacity > largest_capacity) fail(Error::work_memory);
  blocks_.bounds.reserve(capacity);
  bounds_capacity_ = static_cast<int>(capacity);
  follow_blocks();
}

void GrowableContourSet::grow_elements_to(int64_t capacity) {
  if (capacity <= element_capacity_) return;
  if (capacity > largest_capacity) fail(Error::work_memory);
  // Runs even when a later reserve fails after an earlier one has moved its block. The capacity is
  // raised only once all have succeeded.
  const ScopeExit follow{[&] { follow_blocks(); }};
  if (blocks_.ityp.is_borrowed() || !is_borrowed()) blocks_.ityp.reserve(capacity);
  blocks_.tmat.reserve(Element::row_size * capacity);
  blocks_.icer.reserve(capacity);
  element_capacity_ = static_cast<int>(capacity);
}

void GrowableContourSet::release() noexcept {
  blocks_.bounds.release();
  blocks_.ityp.release();
  blocks_.tmat.release();
  blocks_.icer.release();
  count_ = bounds_capacity_ = element_capacity_ = 0;
  follow_blocks();
}

void GrowableContourSet::insert(int k, SideView contour) {
  // Making room or shifting elements would spoil a view into this set, so such a contour is copied
  // first.
  if (contour.lies_in(tmat_, element_capacity_)) return insert(k, Contour{contour});
  // One more contour needs count_ + 2 bounds: with 3 contours and capacity 4, the bounds grow to 4
  // + 3 + 11 = 18.
  if (count_ + 1 >= bounds_capacity_) grow_bounds_to(int64_t{bounds_capacity_} + count_ + spare_bounds);
  make_room_for(contour.size());
  if (count_ == 0) bounds_[0] = 0;
  // Doubles bound k - 1 to open an empty contour k, which replace then fills: inserting at 2 turns
  // 0, 3, 5 into 0, 3, 3, 5. It copies backwards because the ranges overlap.
  std::copy_backward(bounds_ + k - 1, bounds_ + count_ + 1, bounds_ + count_ + 2);
  ++count_;
  ContourSet::replace(k, contour);
}

void GrowableContourSet::replace(int k, SideView contour) {
  if (contour.lies_in(tmat_, element_capacity_)) return replace(k, Contour{contour});
  const int added = contour.size() - (bound(k) - bound(k - 1));
  if (added > 0) make_room_for(added);
  ContourSet::replace(k, contour);
}

void GrowableContourSet::assign(ContourSetView contours) {
  if (contours.empty()) return clear();
  // A part of this very set never needs more room, so its view stays good.
  if (!contours.elements().lies_in(tmat_, element_capacity_)) {
    grow_bounds_to(int64_t{contours.size()} + 1);
    grow_elements_to(int64_t{contours.element_count()} + 1);
  }
  overwrite(contours);
}

void GrowableContourSet::make_room_for(int added_elements) {
  // Reaching the capacity exactly also grows it: 90 elements plus 10 with room for 100 leads to
  // 100 + 10 + 100 = 210.
  if (int64_t{element_count()} + added_elements >= element_capacity_)
    grow_elements_to(int64_t{std::max(element_capacity_, element_count())} + added_elements + spare_elements);
}

void GrowableContourSet::follow_blocks() noexcept {
  bounds_ = bounds_capacity_ > 0 || count_ > 0 ? blocks_.bounds.data() : nullptr;
  ityp_ = blocks_.ityp.data();
  tmat_ = blocks_.tmat.data();
  icer_ = blocks_.icer.data();
}

void GrowableContourSet::swap(GrowableContourSet& other) noexcept {
  // The base part holds the count and raw pointers, which must travel with their blocks.
  std::swap<ContourSet>(*this, other);
  std::swap(blocks_, other.blocks_);
  std::swap(bounds_capacity_, other.bounds_capacity_);
  std::swap(element_capacity_, other.element_capacity_);
  std::swap(callers_count_, other.callers_count_);
  std::swap(callers_bounds_capacity_, other.callers_bounds_capacity_);
  std::swap(callers_element_capacity_, other.callers_element_capacity_);
}

}  // namespace qor::inline kernel
