// GNCONT, the store of numbered contours. Numbers are issued from 1 and never reused; the contours that are left lie
// end to end in the order of their numbers, and a contour's place in that row is its position.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "contour_store/store/errors.hpp"
#include "kernel/sides/contour_set.hpp"
#include "platform/plane.hpp"

namespace qor::contour_store {

using ContourNumber = int32_t;
using ContourNumbers = std::vector<ContourNumber>;

/// IFER. A caller's value is kept as given, so a contour can be neither.
enum class Closure : int16_t { open = 0, closed = 1 };

/// The elements of a contour and its flag. One that was read from the store is stale once the store has changed.
struct FlaggedContour : SideView {
  Closure closure = Closure::open;

  bool is_open() const { return closure == Closure::open; }
  bool is_closed() const { return closure == Closure::closed; }
};

/// What the store keeps of every number it has issued.
struct TzRecord {
  int16_t number;
  Closure closure;
  int16_t spare;
  int16_t position;  ///< 0 once the contour is deleted
};

/// A capacity is raised by `step` unless it exceeds what is in use by more than `reach`.
struct GrowthRule {
  int64_t reach;
  int64_t step;

  int64_t applied_to(int64_t capacity, int64_t used) const {
    return capacity <= used + reach ? capacity + step : capacity;
  }
};

/// How a writer makes room for the contours that it appends.
struct Growth {
  GrowthRule bounds;
  GrowthRule records;
  int spare_elements;            ///< beyond those appended
  bool by_each_contour = false;  ///< whether the elements' room is judged for one contour at a time
};

class ContourStore {
 public:
  static constexpr ContourNumber highest_number = std::numeric_limits<int16_t>::max();

  /// Drops whatever the store held. Fails with 8451, and then changes nothing.
  void open(const Plane& plane);
  void close() noexcept;
  bool is_open() const { return is_open_; }
  /// Fails with 8450.
  void require_open() const;

  const Plane& plane() const { return plane_; }
  /// TOLD, the tolerance of the operations on stored contours.
  double tolerance() const { return tolerance_; }
  /// IDRAW, which is only ever reported.
  static constexpr int32_t draw_mode = 0;

  ContourNumber last_number() const { return last_number_; }
  int numbers_left() const { return highest_number - last_number_; }
  bool has_issued(ContourNumber number) const { return number >= 1 && number <= last_number_; }
  bool holds(ContourNumber number) const { return has_issued(number) && record(number).position != 0; }

  /// Fails with a `read_error`.
  FlaggedContour operator[](ContourNumber number) const;
  /// The same, with a failure recorded on the trail.
  FlaggedContour read(ContourNumber number) const;

  /// Stores the contours, which must not lie in the store, under the next numbers. Fails with 36 for want of memory or
  /// of numbers, and then changes nothing.
  ContourNumbers append(std::span<const FlaggedContour> contours, const Growth& growth);
  ContourNumber add(SideView contour, Closure closure);
  /// Fails with 8450, 8120 for a number never issued, and 8103 for one that is deleted already.
  void erase(ContourNumber number);

  /// The contours that are left, by position.
  ContourSetView contours() const {
    return {count_, bounds_.data(), elements_.tmat(), elements_.icer(), elements_.ityp()};
  }
  const TzRecord& record(ContourNumber number) const { return records_.data()[number - 1]; }
  /// The records of every number issued, from number 1.
  std::span<const TzRecord> records() const { return {records_.data(), static_cast<std::size_t>(last_number_)}; }
  int64_t record_capacity() const { return record_capacity_; }

 private:
  void make_room(std::span<const FlaggedContour> contours, const Growth& growth);

  Plane plane_{{}, {}, {}};
  double tolerance_ = 0;
  bool is_open_ = false;
  ContourNumber last_number_ = 0;
  int count_ = 0;
  WorkArray<int32_t> bounds_;
  int64_t bounds_capacity_ = 0;
  Contour elements_;
  WorkArray<TzRecord> records_;
  int64_t record_capacity_ = 0;
};

ContourStore& stored_contours();

/// The growth steps of the boolean and of the split, which judges the elements' room piece by piece.
inline constexpr Growth boolean_growth{
    .bounds = {.reach = 0, .step = 30}, .records = {.reach = 0, .step = 100}, .spare_elements = 150};
inline constexpr Growth split_growth{.bounds = {.reach = 0, .step = 30},
                                     .records = {.reach = 0, .step = 100},
                                     .spare_elements = 150,
                                     .by_each_contour = true};

/// Stores the results of a boolean or a split, as closed contours. The reach of the rules of `growth` is raised by the
/// number of results, three times for the records, and so are their steps.
ContourNumbers store_regions(ContourSetView regions, const Growth& growth);

}  // namespace qor::contour_store
