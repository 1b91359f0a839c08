// Intersection records as callers hold them: four reals each, and a flag in an array beside them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "exports/door.hpp"
#include "kernel/sides/side_intersection.hpp"

namespace qor::door {

inline constexpr int record_size = 4;

// Record k takes its reals from reals[4k] to reals[4k + 3] and its flag from flags[k]. A count of
// zero or less gives an empty list and reads nothing.
inline std::vector<IntersectionRecord> read_records(int count, const double* reals, const int32_t* flags) {
  std::vector<IntersectionRecord> records;
  for (int k = 0; k < count; ++k, reals += record_size) records.push_back({point(reals), reals[2], reals[3], flags[k]});
  return records;
}

// Does no capacity check: the caller must already have room for four reals and one flag per
// record.
inline void write_records(std::span<const IntersectionRecord> records, double* reals, int32_t* flags) {
  for (const IntersectionRecord& record : records) {
    reals = std::ranges::copy(std::array{record.point.x, record.point.y, record.w1, record.w2}, reals).out;
    *flags++ = record.flag;
  }
}

/// A caller's list of intersections: its three counts, and the indexes, handles and capacities of its two blocks.
class CallersList {
 public:
  // The two capacities are bound by reference to blocks[4] and blocks[5], so growth in write()
  // shows in the caller's own array.
  CallersList(int32_t* counts, double* reals, int32_t* flags, int64_t* blocks)
      : counts_{counts},
        reals_{borrow(reals, &blocks[0], &blocks[2])},
        flags_{borrow(flags, &blocks[1], &blocks[3])},
        real_capacity_{blocks[4]},
        record_capacity_{blocks[5]} {}

  SideIntersections read() const {
    return {read_records(counts_[0], reals_.data(), flags_.data()), counts_[1], counts_[2]};
  }

  // Replaces the whole list, growing both blocks first when the records outnumber the capacity.
  void write(const SideIntersections& found) {
    constexpr int64_t step = 10;
    if (const int64_t missing = std::ssize(found.records) - record_capacity_; missing > 0) {
      // Growth is rounded up to whole steps of ten records. With a capacity of 20 and 23 records,
      // missing is 3 and added is 12 / 10 * 10 = 10, so there is room for 30 records and 40 more
      // reals.
      const int64_t added = (missing + step - 1) / step * step;
      reals_.reserve(real_capacity_ + record_size * added);
      flags_.reserve(record_capacity_ + added);
      // The capacities change only after both reserves have returned, so an exception from either
      // leaves them as they were.
      real_capacity_ += record_size * added;
      record_capacity_ += added;
    }
    write_records(found.records, reals_.data(), flags_.data());
    std::ranges::copy(std::array{static_cast<int>(found.records.size()), found.points, found.overlaps}, counts_);
  }

  // The records already in the list go into add_intersections with the new ones, so the caller's
  // counts must be valid on entry.
  void add(SideView first, SideView second, Filtering filtering) {
    SideIntersections found = read();
    add_intersections(first, second, found, filtering);
    write(found);
  }

 private:
  int32_t* counts_;
  WorkArray<double> reals_;
  WorkArray<int32_t> flags_;
  int64_t& real_capacity_;
  int64_t& record_capacity_;
};

}  // namespace qor::door
