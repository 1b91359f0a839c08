// Points on the contours of a set, in a list that the caller keeps.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/contours/proximity.hpp"
#include "kernel/sides/contour_set.hpp"

namespace qor::offsets_booleans {

struct ContourPointRecord {
  static constexpr int reals = 3;
  static constexpr int16_t projected_kind = 2;

  int16_t contour;
  int16_t kind;
  int16_t side;
  int16_t tag;
  Point point;
};

static_assert(sizeof(ContourPointRecord) == ContourPointRecord::reals * sizeof(double));

/// Records are numbered from 1.
ContourPointRecord read_point_record(const double* block, int number);
void write_point_record(double* block, int number, const ContourPointRecord& record);

/// Grows the block by 30 zeroed records when it is full; `capacity` counts reals. A failure (36) releases the block.
void append_point_record(WorkArray<double>& block, int32_t& count, int32_t& capacity, const ContourPointRecord& record);

struct ContourPoint {
  Point point;
  int element;  ///< its number in the whole set
  bool moved;   ///< off a spike that the contour runs out along and back
};

/// The foot of `p` on contour `k`. Fails with 228 when there is no such contour, or it is empty.
ContourPoint project_on_contour(Point p, ContourSetView contours, int k);

/// Works backwards from the fourth record from the end: each point becomes the foot, on its own contour, of the point
/// after it. Stops at a record without a contour. `contour(k)` gives contour k.
template <class Contours>
void chain_backwards(double* block, int count, Contours contour) {
  constexpr int fixed_records = 3;
  for (int number = std::max(count, 0) - fixed_records; number >= 1; --number) {
    ContourPointRecord record = read_point_record(block, number);
    if (record.contour < 1) return;
    const NearestElement nearest = nearest_element(read_point_record(block, number + 1).point, contour(record.contour));
    if (nearest.element != 0) record.point = nearest.foot.point;
    write_point_record(block, number, record);
  }
}

}  // namespace qor::offsets_booleans
