// Points as they are handed to the fitting: records in a buffer of 8-byte words, each a real or a pair of integers.
//
//   point set: (set number, length) (record count, 0) (1, 1), then its records
//   record:    (record number, type) (point count, length), then its points; the last is where the next record starts
//   point:     (tangent code, has attributes) x y, then an attribute pair and an angle pair, for a point that has them
#pragma once

#include "contour_table/fitting/point_string.hpp"
#include "platform/work_array.hpp"

namespace qor::contour_table {

struct PointSetBuffer {
  WorkArray<double> words;
  int64_t capacity = 0;
  int64_t used = 0;
};

/// A buffer with room for the header of one set.
PointSetBuffer start_point_set();
/// Fails with 256 for a bad type, record number or count, and with 36.
void append_record(PointSetBuffer& buffer, RecordType type, int32_t record_number, PointCycle points);
void finish_point_set(PointSetBuffer& buffer, int32_t record_count);

struct PointSetHeader {
  int32_t set_number;
  int32_t length;  ///< in words, the header included
  int32_t record_count;
  int32_t reserved;
  std::array<int32_t, 2> tags;  ///< of the caller's choosing

  /// The most points that so many words can hold.
  int32_t point_capacity() const;
};

PointSetHeader header_of(const double* set);

/// The string of a set, without repeated points and stair steps, and classified. Fails with 202, 203, 206, 207, 235 and
/// 237.
PointString read_point_set(const double* set, double curvature_limit, double stair_distance);

}  // namespace qor::contour_table
