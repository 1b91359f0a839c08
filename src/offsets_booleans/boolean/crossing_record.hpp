// A point where the operands meet. Once the rules have been applied it is a signpost for the assembly: arrive along one
// contour, depart along the other.
#pragma once

#include <cstdint>
#include <utility>

#include "kernel/elements/element.hpp"

namespace qor::offsets_booleans {

/// Local parameters stay this far from 0 and 1, so that the whole part of a W always names its element.
inline double parameter_margin() { return 0.001 * tol(TOL_POINT); }

/// Whether the point is an end of its element.
enum class AtVertex : int32_t { no = 0, start = 1, end = 2 };

/// Where the point lies on one of the two contours.
struct Place {
  double w = 0;
  double angle = 0;  ///< on an arc; 0 on a segment
  AtVertex vertex = AtVertex::no;

  int element() const { return static_cast<int>(w); }

  /// The ends of `element`, whose number is `number`.
  static Place start_of(int number, const Element& element) {
    return {number + parameter_margin(), element.is_segment() ? 0 : element.arc().start_angle, AtVertex::start};
  }
  static Place end_of(int number, const Element& element) {
    return {number + (1 - parameter_margin()), element.is_segment() ? 0 : element.arc().end_angle, AtVertex::end};
  }
};

enum class RecordState {
  open,
  dropped,  ///< or used by a chain
  merged,   ///< the joint of two overlaps that have become one
  paired,
};

struct CrossingRecord {
  Place arrival;    ///< on A at first
  Place departure;  ///< on B at first
  Point point{};
  /// 0 for a crossing. The k-th overlap runs along A from 2k - 1 to 2k, both negative when B runs the other way.
  int overlap = 0;
  /// On the last record of a contour of A, the number of its first; else 0.
  int link = 0;
  RecordState state = RecordState::open;

  bool is_open() const { return state == RecordState::open; }
  bool is_live() const { return state == RecordState::open || state == RecordState::paired; }
  bool is_at_vertex() const { return arrival.vertex != AtVertex::no || departure.vertex != AtVertex::no; }
  bool bounds_overlap() const { return overlap != 0; }
  bool opens_overlap() const { return overlap % 2 != 0; }
  bool runs_opposite() const { return overlap < 0; }

  void drop() { state = RecordState::dropped; }
  void swap_contours() { std::swap(arrival, departure); }
  void stay_on_arrival() { departure = arrival; }
  void stay_on_departure() { arrival = departure; }
};

}  // namespace qor::offsets_booleans
