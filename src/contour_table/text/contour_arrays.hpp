// The four work blocks in which a caller receives the contours of a text, end to end.
#pragma once

#include <cstdint>
#include <utility>

#include "contour_table/text/contour_block.hpp"
#include "platform/work_array.hpp"

namespace qor::contour_table {

/// A caller's block with the two numbers that the caller keeps beside it, both 0 at first.
template <class T>
class CountedBlock {
 public:
  CountedBlock(WorkArray<T> block, int64_t& capacity, int64_t& used)
      : block_{std::move(block)}, capacity_{capacity}, used_{used} {}

  int64_t capacity() const { return capacity_; }
  int64_t used() const { return used_; }

  void grow_to(int64_t capacity) {
    block_.reserve(capacity);
    capacity_ = capacity;
  }
  /// Leaves `spare` more places when `needed` of them would fill the block.
  void make_room(int64_t needed, int64_t spare) {
    if (needed >= capacity_) grow_to(needed + spare);
  }
  /// Into room that has been made.
  void push_back(T value) { block_.data()[used_++] = value; }

  void release() noexcept {
    block_.release();
    capacity_ = used_ = 0;
  }

 private:
  WorkArray<T> block_;
  int64_t& capacity_;
  int64_t& used_;
};

struct ContourArrays {
  int32_t& announced_count;
  CountedBlock<int32_t> element_counts;
  CountedBlock<double> tmat;
  CountedBlock<int32_t> icer;
  CountedBlock<int32_t> ipar;  ///< taken with the first contour that has attributes, and then as long as `icer`

  void release() noexcept;
};

/// Reads a contour count and that many blocks. A failure leaves the caller no block.
void read_contours(LineReader& lines, ContourArrays& contours);

}  // namespace qor::contour_table
