/*
 * Keeps point records packed in a block of doubles, three to a record, and finds the foot of a
 * point on one contour of a set. Reading and writing copy bytes and check no bounds, so a caller
 * must keep the record number between 1 and the count. Appending makes room first and then writes
 * like any other change.
 */
#include "offsets_booleans/contour_sets/point_records.hpp"

#include <cstring>
#include <utility>

#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr int records_per_growth = 30;

/// As a multiple of TOL_POINT: how far apart the two feet of a spike may lie.
constexpr double spike_width = 3;

int64_t reals_in(int64_t records) { return ContourPointRecord::reals * records; }

}  // namespace

ContourPointRecord read_point_record(const double* block, int number) {
  ContourPointRecord record;
  std::memcpy(static_cast<void*>(&record), block + reals_in(number - 1), sizeof record);
  return record;
}

void write_point_record(double* block, int number, const ContourPointRecord& record) {
  std::memcpy(block + reals_in(number - 1), &record, sizeof record);
}

void append_point_record(WorkArray<double>& block, int32_t& count, int32_t& capacity,
                         const ContourPointRecord& record) {
  // Any failure before the dismissal, also one thrown by `reserve`, frees the block on the way
  // out.
  ScopeExit release{[&] { block.release(); }};
  const int64_t grown = reals_in(int64_t{count} + records_per_growth);
  if (count < 0 || !std::in_range<int32_t>(grown)) fail(Error::work_memory);
  // With count 30 and capacity 90, record 31 needs 93 reals, so the block grows to 3 * (30 + 30) =
  // 180.
  if (reals_in(count + 1) > capacity) {
    block.reserve(grown);
    capacity = static_cast<int32_t>(grown);
    std::fill(block.data() + reals_in(count), block.data() + grown, 0.0);
  }
  release.dismiss();
  write_point_record(block.data(), ++count, record);
}

ContourPoint project_on_contour(Point p, ContourSetView contours, int k) {
  if (k < 1 || k > contours.size() || contours[k].empty()) fail(Error::bad_value, "NMK0BCQ;");
  const SideView contour = contours[k];
  const auto [nearest, foot] = nearest_element(p, contour);

  // Squared distance against the plain tolerance: stored records depend on this comparison.
  const bool is_at_end = squared_distance(foot.point, end_point(contour[nearest])) <= tol(TOL_POINT);
  const End end = is_at_end ? End::end : End::start;
  // For a foot at the end of its element, these are the vertices before and after that end: the
  // start of the nearest element and the end of the next.
  const Point behind = point_at(contour[contour.previous(nearest)], end);
  const Point ahead = point_at(contour[contour.next(nearest)], end);
  // With two elements, the previous and the next are the same one and the distance is 0, so
  // without the size test they would count as a spike.
  if (contour.size() >= 3 && distance(behind, ahead) <= spike_width * tol(TOL_POINT)) {
    return {ahead, contours.bound(k - 1) + contour.next(nearest), true};
  }
  return {foot.point, contours.bound(k - 1) + nearest, false};
}

}  // namespace qor::offsets_booleans
