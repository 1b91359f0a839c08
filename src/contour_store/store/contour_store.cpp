/*
 * Keeps contours in flat arrays: the elements end to end, a running element count by position, and
 * a record by number that gives the position. Reading goes from number to record to position to
 * bounds. Appending plans the room first and then fills the three arrays in step, while erasing
 * closes the gap in each. Callers share the one instance from stored_contours().
 */
#include "contour_store/store/contour_store.hpp"

#include "platform/error_trail.hpp"

namespace qor::contour_store {

void ContourStore::open(const Plane& plane) {
  constexpr double store_tolerance = 0.025;
  const std::optional<Plane> working_plane = normalised(plane);
  if (!working_plane) fail(store_error::bad_plane);
  // The plane has to pass before this, as closing drops every contour and restarts the numbering
  // at 1.
  close();
  plane_ = *working_plane;
  tolerance_ = store_tolerance;
  is_open_ = true;
}

void ContourStore::close() noexcept {
  bounds_.release();
  elements_.release();
  records_.release();
  bounds_capacity_ = record_capacity_ = 0;
  last_number_ = count_ = 0;
  is_open_ = false;
}

void ContourStore::require_open() const {
  if (!is_open_) fail(store_error::not_open);
}

FlaggedContour ContourStore::operator[](ContourNumber number) const {
  if (!has_issued(number)) fail(read_error::unknown_number);
  if (!holds(number)) fail(read_error::deleted);
  return {contours()[record(number).position], record(number).closure};
}

FlaggedContour ContourStore::read(ContourNumber number) const {
  const TrailEntry trail{"NOCINF  "};
  return (*this)[number];
}

void ContourStore::make_room(std::span<const FlaggedContour> contours, const Growth& growth) {
  int64_t elements = elements_.capacity();
  int64_t total = elements_.size();
  const auto make_room_for = [&](int64_t added) {
    // With 100 spare elements, 4 added at capacity 0 and total 0 raise the capacity to 104; 4 more
    // then fit, as 104 exceeds 4 + 4.
    elements = GrowthRule{added, added + growth.spare_elements}.applied_to(elements, total);
    total += added;
  };
  if (growth.by_each_contour) {
    for (const SideView contour : contours) make_room_for(contour.size());
  } else {
    int64_t added = 0;
    for (const SideView contour : contours) added += contour.size();
    make_room_for(added);
  }
  const int64_t bounds = growth.bounds.applied_to(bounds_capacity_, count_);
  const int64_t records = growth.records.applied_to(record_capacity_, last_number_);
  bounds_.reserve(bounds);
  records_.reserve(records);
  elements_.grow_to(elements);
  bounds_capacity_ = bounds;
  record_capacity_ = records;
}

ContourNumbers ContourStore::append(std::span<const FlaggedContour> contours, const Growth& growth) {
  if (contours.empty()) return {};
  if (std::ssize(contours) > numbers_left()) fail(Error::work_memory);
  ContourNumbers numbers;
  numbers.reserve(contours.size());
  make_room(contours, growth);

  for (const FlaggedContour& contour : contours) {
    elements_.append(contour);
    // Entry k is the number of elements up to the end of position k, so contours of 4, 3 and 5
    // elements give 4, 7 and 12.
    bounds_.data()[++count_] = elements_.size();
    numbers.push_back(++last_number_);
    // Both casts fit: numbers stop at 32767, and a position cannot exceed the last number issued.
    records_.data()[last_number_ - 1] = {static_cast<int16_t>(last_number_), contour.closure, 0,
                                         static_cast<int16_t>(count_)};
  }
  return numbers;
}

ContourNumber ContourStore::add(SideView contour, Closure closure) {
  const TrailEntry trail{"NOCSTO;"};
  constexpr Growth growth{
      .bounds = {.reach = 2, .step = 10}, .records = {.reach = 1, .step = 10}, .spare_elements = 100};
  const FlaggedContour only{contour, closure};
  return append({&only, 1}, growth).front();
}

void ContourStore::erase(ContourNumber number) {
  require_open();
  if (!has_issued(number)) fail(store_error::bad_argument);
  if (!holds(number)) fail(store_error::bad_operand);

  const int position = std::exchange(records_.data()[number - 1].position, 0);
  int32_t* bounds = bounds_.data();
  // With bounds 0, 4, 7, 12, erasing position 2 gives size 3, removes elements 5 to 7 and leaves
  // bounds 0, 4, 9.
  const int size = bounds[position] - bounds[position - 1];
  elements_.erase(bounds[position - 1] + 1, bounds[position]);
  for (int k = position; k < count_; ++k) bounds[k] = bounds[k + 1] - size;
  --count_;
  // Positions follow the order of the numbers, so only later records move down. last_number_ stays
  // as it is, which keeps the erased number from being issued again.
  for (TzRecord& later : std::span{records_.data() + number, records_.data() + last_number_}) {
    if (later.position != 0) --later.position;
  }
}

ContourStore& stored_contours() {
  static ContourStore instance;
  return instance;
}

ContourNumbers store_regions(ContourSetView regions, const Growth& growth) {
  std::vector<FlaggedContour> contours;
  for (const SideView region : regions.contours()) contours.push_back({region, Closure::closed});
  const int64_t n = regions.size();
  Growth for_these = growth;
  // Two results under boolean_growth give the bounds a reach of 2 and a step of 32, and the
  // records a reach of 6 and a step of 102.
  for_these.bounds = {growth.bounds.reach + n, growth.bounds.step + n};
  for_these.records = {growth.records.reach + 3 * n, growth.records.step + n};
  return stored_contours().append(contours, for_these);
}

}  // namespace qor::contour_store
