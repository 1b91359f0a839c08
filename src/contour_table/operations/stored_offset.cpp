/*
 * Offsets a stored contour, or thickens picked elements of it, and stores the outcome as new rows.
 * The contour is copied with source marks, a filter becomes flags, and the number of picked
 * elements decides between a plain offset and the band method. `store_results` then lets the rows
 * inherit by those marks, and holes may be reversed afterwards. A separate query builds a zone
 * from stored loops and asks whether an inward offset leaves anything, without storing rows.
 */
#include "contour_table/operations/stored_offset.hpp"

#include <algorithm>

#include "contour_table/operations/flagged_runs.hpp"
#include "contour_table/operations/operation_errors.hpp"
#include "contour_table/operations/result_rows.hpp"
#include "contour_table/operations/runs.hpp"
#include "contour_table/operations/thickening.hpp"
#include "contour_table/table/contour_table.hpp"
#include "kernel/loop_bridge.hpp"
#include "offsets_booleans/offset/gap_filling.hpp"
#include "platform/error_trail.hpp"
#include "platform/loops/zone.hpp"

namespace qor::contour_table {
namespace {

using namespace offsets_booleans;

constexpr int32_t domain_plane = 1111;

/// Without a filter every element is picked.
std::vector<int32_t> picked_elements(ContourKey contour, const std::optional<ThickeningFilter>& filter) {
  if (!filter) return std::vector<int32_t>(stored(contour).size(), FLAG_ON);
  std::vector<int32_t> flags;
  for (const int32_t value : element_attributes(contour, filter->code)) {
    // Comparing the two truth values covers both directions of the filter. With value 7 and
    // `picks_equal` false, an attribute of 7 gives true == false and is not picked, while 5 gives
    // false == false and is.
    flags.push_back((value == filter->value) == filter->picks_equal ? FLAG_ON : FLAG_UNSET);
  }
  return flags;
}

// Closedness is judged with the table's tolerance, but the offset itself works with the smaller of
// that and TOL_POINT. Pieces are closed only if the source was, so an open contour keeps its ends.
GrowableContourSet offset_whole(SideView contour, double distance, OuterCorners corners, double tolerance) {
  const OffsetRule rule{distance, static_cast<CornerFlag>(corners), std::min(tolerance, tol(TOL_POINT)),
                        is_closed(contour, tolerance)};
  GrowableContourSet pieces = offset_pieces(contour, rule);
  if (rule.closed && !pieces.empty()) close_pieces(pieces, {tol(TOL_POINT_SQ), squared(tol(TOL_INFINITE))});
  return pieces;
}

GrowableContourSet offset_with_marks(ContourKey key, double distance, const StoredOffsetOptions& options) {
  const Contour contour = marked_with_numbers(stored(key));
  const std::vector<int32_t> flags = picked_elements(key, options.filter);
  const double tolerance = table().table_tolerance();
  if (contour.empty()) return {};

  const auto picked = std::ranges::count(flags, FLAG_ON);
  // Nothing to thicken still goes through the offset, with distance 0, so the caller gets the
  // contour's pieces and not an empty result.
  if (options.filter && (picked == 0 || distance < tol(TOL_POINT))) {
    return offset_whole(contour, 0, options.corners, tolerance);
  }
  // When all elements are picked the plain offset has to take over: `begun_outside_runs` needs an
  // unflagged element to start from and would fail.
  if (picked == contour.size()) return offset_whole(contour, distance, options.corners, tolerance);
  GrowableContourSet result;
  thicken_flagged_runs(contour, flags, distance, tolerance, result);
  return result;
}

// An empty contour is refused here, before it can become a boundary or an island without elements.
Loop stored_loop(int32_t number) {
  const SideView contour = stored({domain_plane, number});
  if (contour.empty()) fail(Error::service_failed);
  return loop_of(contour);
}

}  // namespace

std::vector<int32_t> offset_stored(ContourKey contour, double distance, const StoredOffsetOptions& options,
                                   const RoomForNumbers& make_room) {
  const TrailEntry trail{"NRTKBO  "};
  // The options are checked before anything is computed or stored, so a bad one leaves no rows
  // behind.
  if (options.holes != Holes::as_offset && options.holes != Holes::reversed) fail(operation_error::bad_offset_mode);
  if (options.corners != OuterCorners::round && options.corners != OuterCorners::chords) {
    fail(operation_error::bad_corner_style);
  }
  const LinkType type = options.corners == OuterCorners::round ? LinkType::round_offset : LinkType::chord_offset;
  // An offset has a single source, hence number 0 for B; the marks are all positive or 0 to match.
  const ResultRows rows = store_results({.type = type, .a = contour, .b = {contour.plane, 0}, .value = distance},
                                        offset_with_marks(contour, distance, options), make_room);
  std::vector<int32_t> numbers = rows.outer_first();
  // `outer_first` has put the outer contour at the front, so the rest are the holes: numbers 12,
  // 13, 14 with `outer` 2 become 13, 12, 14, and 12 and 14 are reversed. If no result was found to
  // hold another, nothing is reversed. The rows are already stored, so a failure here leaves them
  // in place.
  if (options.holes == Holes::reversed && rows.outer != 0) {
    for (const int32_t hole : std::span{numbers}.subspan(1)) reverse_stored({contour.plane, hole});
  }
  return numbers;
}

bool ComputeOffset(NumberStack domain, double distance) {
  const TrailEntry trail{"ComputeOffset()"};
  if (domain.empty()) return false;
  // The first entry of the stack is the boundary and the others are islands; the order is not
  // checked.
  Zone zone{stored_loop(domain[1])};
  for (int k = 2; k <= domain.size(); ++k) zone.islands.push_back(stored_loop(domain[k]));
  // The answer is negated: true means that the domain vanishes.
  return !survives_inward_offset(zone, distance);
}

}  // namespace qor::contour_table
