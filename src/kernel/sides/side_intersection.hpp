// Where two sides meet.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

struct IntersectionRecord {
  Point point;
  double w1 = 0;     ///< on the first side
  double w2 = 0;     ///< on the second
  int32_t flag = 0;  ///< 0 for a point; +k and -k on the first and second end of the k-th overlap
};

struct SideIntersections {
  std::vector<IntersectionRecord> records;
  int points = 0;  ///< a point on a vertex counts once for each pair of elements that meet there
  int overlaps = 0;
};

enum class Filtering {
  on,   ///< hits just outside an element and repeated hits are left out
  off,  ///< every hit of every pair of elements is kept
};

class BoxIndex;

/// Appends to `found`, in the order of the first side's elements and then of the second's.
void add_intersections(SideView first, SideView second, SideIntersections& found, Filtering filtering = Filtering::on);
SideIntersections intersect_sides(SideView first, SideView second, Filtering filtering = Filtering::on);
/// The same records, with the index of the second side made beforehand, for many sides against one. Along a segment
/// of the first side it also skips the pairs whose boxes lie clear of the segment's line.
void add_intersections(SideView first, SideView second, const BoxIndex& index_of_second, SideIntersections& found,
                       Filtering filtering = Filtering::on);
SideIntersections intersect_sides(SideView first, SideView second, const BoxIndex& index_of_second,
                                  Filtering filtering = Filtering::on);

/// The W recorded for a hit on a tangent extension.
inline constexpr double w_before_start = -1;
inline constexpr double w_beyond_end = -2;

struct ExtendedPortion {
  const double* tmat;  ///< of a side that is known to reach as far as `to`
  const int32_t* icer;
  double from;
  double to;
  bool extend_start;
  bool extend_end;
};

/// The intersections of two portions and of the tangent extensions asked for. A W below 1 gives none.
SideIntersections intersect_portions(const ExtendedPortion& first, const ExtendedPortion& second);

enum class SortKey : int32_t {
  distance = 0,  ///< from the reference point
  w1_increasing = 1,
  w1_decreasing = -1,
  w2_increasing = 2,
  w2_decreasing = -2,
};

struct RecordOrder {
  SortKey key;
  Point reference{};
  int limit = std::numeric_limits<int>::max();  ///< how many records to keep at most
  /// Drops a plain record that coincides with one which would come before it or next after it. Overlap ends stay.
  bool merge = true;
};

/// Stable. Nothing happens for a limit below 1.
void sort_records(std::vector<IntersectionRecord>& records, const RecordOrder& order);

enum class Meeting { apart, crossing, contact };

struct MeetingAt {
  Meeting kind;
  int records;  ///< how many records this meeting takes: more than one for an overlap
};

/// Whether the second side crosses the first at the meeting that begins with `records[0]`, or only touches it. The
/// sides are `apart` when they do not coincide at both its ends, or an overlap is not closed within `records`.
MeetingAt classify_meeting(SideView first, SideView second, std::span<const IntersectionRecord> records);

}  // namespace qor::inline kernel
