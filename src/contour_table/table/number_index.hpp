#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qor::contour_table {

/// Finds a row by its contour number. The entries lie in one array, so that a lookup touches a single cache line
/// however many there are.
class NumberIndex {
 public:
  struct Entry {
    int32_t number = 0;
    int row = 0;  ///< 0 in a vacant entry
    int place = 0;
  };

  /// The entry of `number`, or else the vacant one that it would take. Only the newest entry may be vacated again.
  Entry& operator[](int32_t number) {
    const std::size_t mask = entries_.size() - 1;
    std::size_t slot = (static_cast<uint32_t>(number) * golden_ratio) >> shift_;
    while (entries_[slot].row != 0 && entries_[slot].number != number) slot = (slot + 1) & mask;
    return entries_[slot];
  }

  /// Keeps at least half of the entries vacant. Want of memory leaves the index as it was.
  void reserve(std::size_t numbers) {
    while (entries_.size() < 2 * numbers) {
      const std::vector<Entry> former = std::exchange(entries_, std::vector<Entry>(2 * entries_.size()));
      --shift_;
      for (const Entry& entry : former) {
        if (entry.row != 0) (*this)[entry.number] = entry;
      }
    }
  }

 private:
  /// Its fraction, in 64 bits: multiples of it spread consecutive numbers evenly.
  static constexpr uint64_t golden_ratio = 0x9E3779B97F4A7C15;
  static constexpr int initial_bits = 3;

  std::vector<Entry> entries_ = std::vector<Entry>(1 << initial_bits);
  int shift_ = 64 - initial_bits;
};

}  // namespace qor::contour_table
