/*
 * Keeps a side table in work blocks that can grow. The inherited column pointers only repeat where
 * the blocks lie, so `follow_blocks` must run once a block may have moved. Additions go through
 * `reserve`, which rounds the size up for `grow_to`, and `splice` opens a gap before filling it. A
 * caller's size and capacity are written back only by the destructor.
 */
#include "kernel/sides/growable_side_table.hpp"

#include <limits>
#include <vector>

#include "platform/error.hpp"
#include "platform/scope_exit.hpp"

namespace qor::inline kernel {
namespace {

constexpr int growth_step = 20;

}  // namespace

GrowableSideTable::GrowableSideTable(std::initializer_list<Element> elements) {
  for (const Element& element : elements) push_back(element);
}

GrowableSideTable GrowableSideTable::with_fourth_column() {
  GrowableSideTable table;
  // One entry makes `fourth_` non-null, which is how `grow_to` knows that this column must grow
  // too; the capacity stays 0.
  table.blocks_.fourth.reserve(1);
  table.follow_blocks();
  return table;
}

GrowableSideTable::GrowableSideTable(Blocks blocks, int32_t* size, int32_t* capacity)
    : blocks_{std::move(blocks)}, capacity_{std::max(*capacity, 0)}, callers_size_{size}, callers_capacity_{capacity} {
  size_ = std::max(*size, 0);
  follow_blocks();
}

GrowableSideTable& GrowableSideTable::operator=(const GrowableSideTable& other) {
  if (this != &other) assign(other);
  return *this;
}

GrowableSideTable& GrowableSideTable::operator=(GrowableSideTable&& other) {  // NOLINT(performance-noexcept-move-*)
  // A swap would hand the caller's blocks and write-back pointers to the other object, so the
  // elements are copied instead.
  if (is_borrowed() || other.is_borrowed()) return *this = other;
  swap(other);
  return *this;
}

GrowableSideTable::~GrowableSideTable() {
  if (callers_size_) *callers_size_ = size_;
  if (callers_capacity_) *callers_capacity_ = capacity_;
}

void GrowableSideTable::reserve(int64_t size) {
  // With capacity 20 and size 45, 25 places are lacking; they round up to 40 and the capacity
  // becomes 60.
  if (size > capacity_) grow_to(capacity_ + (size - capacity_ + growth_step - 1) / growth_step * growth_step);
}

void GrowableSideTable::grow_to(int64_t capacity) {
  if (capacity <= capacity_) return;
  if (capacity > std::numeric_limits<int>::max() / Element::row_size) fail(Error::work_memory);
  // Some blocks may have moved before a later one fails, so the pointers are refreshed on failure
  // too; `capacity_` rises only once all have grown.
  const ScopeExit follow{[&] { follow_blocks(); }};
  blocks_.tmat.reserve(Element::row_size * capacity);
  blocks_.icer.reserve(capacity);
  if (blocks_.ityp.is_borrowed() || !is_borrowed()) blocks_.ityp.reserve(capacity);
  if (blocks_.fourth.is_borrowed() || fourth_) blocks_.fourth.reserve(capacity);
  capacity_ = static_cast<int>(capacity);
}

void GrowableSideTable::resize(int size) {
  reserve(size);
  size_ = std::max(size, 0);
}

void GrowableSideTable::release() noexcept {
  blocks_.tmat.release();
  blocks_.icer.release();
  blocks_.ityp.release();
  blocks_.fourth.release();
  size_ = capacity_ = 0;
  follow_blocks();
}

void GrowableSideTable::push_back(const Element& element) {
  reserve(int64_t{size_} + 1);
  set(++size_, element);
}

void GrowableSideTable::splice(int first, int last, SideView elements) {
  // Growth can move the blocks and the shifted tail can overwrite the source, so elements of this
  // table are copied out first.
  if (elements.lies_in(tmat_, capacity_)) {
    const std::vector<Element> copies(elements.begin(), elements.end());
    open_gap(first, last, elements.size());
    for (const Element& copy : copies) set(first++, copy);
  } else {
    open_gap(first, last, elements.size());
    overwrite(first, elements);
  }
}

/// Turns elements `first` to `last` into `count` places to be filled.
void GrowableSideTable::open_gap(int first, int last, int count) {
  if (first < 1 || last < first - 1 || last > size_) fail(Error::bad_argument);
  const int kept = size_ - (last - first + 1);
  reserve(int64_t{kept} + count);
  // Replacing elements 3 to 4 of 10 by 5 others moves 5 to 10 to places 8 to 13. The window needs
  // the old size, so `size_` changes last.
  overwrite(first + count, window(last + 1, size_));
  size_ = kept + count;
}

void GrowableSideTable::follow_blocks() noexcept {
  tmat_ = blocks_.tmat.data();
  icer_ = blocks_.icer.data();
  ityp_ = blocks_.ityp.data();
  fourth_ = blocks_.fourth.data();
}

void GrowableSideTable::swap(GrowableSideTable& other) noexcept {
  std::swap<SideTable>(*this, other);
  std::swap(blocks_, other.blocks_);
  std::swap(capacity_, other.capacity_);
  std::swap(callers_size_, other.callers_size_);
  std::swap(callers_capacity_, other.callers_capacity_);
}

}  // namespace qor::inline kernel
