// The work array in which a caller receives the numbers of new contours.
#pragma once

#include <span>

#include "exports/door.hpp"

namespace qor::door {

struct NumberList {
  static constexpr int spare_entries = 10;

  int32_t* count;
  int32_t* origin;
  int64_t* index;
  int32_t* handle;
  int32_t* capacity;

  void receive(std::span<const int32_t> numbers) const {
    receive(numbers, static_cast<int32_t>(numbers.size()) + spare_entries);
  }

  /// A block that is too small grows to `room` entries.
  void receive(std::span<const int32_t> numbers, int32_t room) const {
    const auto size = static_cast<int32_t>(numbers.size());
    WorkArray<int32_t> block = WorkArray<int32_t>::borrow(origin, index, handle);
    grow(block, size, room);
    std::ranges::copy(numbers, block.data());
    *count = size;
  }

  /// Makes room for `size` numbers before they are known, as `receive` would.
  void make_room(int32_t size) const { make_room(size, size + spare_entries); }
  void make_room(int32_t size, int32_t room) const {
    WorkArray<int32_t> block = WorkArray<int32_t>::borrow(origin, index, handle);
    grow(block, size, room);
  }

 private:
  void grow(WorkArray<int32_t>& block, int32_t size, int32_t room) const {
    if (*capacity < size) {
      block.reserve(room);
      *capacity = room;
    }
  }
};

}  // namespace qor::door
