/*
 * Merges a region into the first list entry that it meets, rounds the inner corners of the union
 * and writes the list back. The work is done on a copy of the entries, so the list stays as it was
 * when nothing meets the region or a step before the refill fails.
 */
#include "pocketing/links/merge.hpp"

#include "contour_table/operations/stored_boolean.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

using contour_table::BooleanOperation;
using contour_table::Placement;

/// The region of both, which the list keeps in place of the one it had; nothing when the two regions do not meet.
std::optional<Trajectory> united(Trajectory a, Trajectory b) {
  constexpr OrientationCode sense = OrientationCode::counter_clockwise;
  const auto [parts, relations] =
      contour_table::combine_stored({a.key(), sense}, BooleanOperation::unite, {b.key(), sense});
  if (relations.a_against_b == Placement::outside && relations.b_against_a == Placement::outside) return std::nullopt;
  // Regions that meet must unite into a single contour; a union that encloses a hole, for example,
  // fails here.
  if (parts.size() != 1) fail(Error::bad_argument);
  return Trajectory{parts.front()};
}

Trajectory with_inner_corners_rounded(Trajectory contour) {
  const double radius = options()[RealOption::corner_radius];
  if (radius <= tol(TOL_POINT)) return contour;
  const Owned<TrajectoryStack> offsets;
  offset_cleaned(contour, {-radius, radius}, offsets);
  // If the offsets there and back leave no contour or several, the unrounded one is kept.
  return offsets.size() == 1 ? offsets[1] : contour;
}

}  // namespace

bool merge_into(FocusStack list, Trajectory added, double depth) {
  const TrailEntry trail{"NRHSFU1;"};
  std::vector<FocusRecord> entries = list.items();
  if (entries.empty()) fail(stack_error::no_such_record);
  // Keeps `added` from being united with itself; its own entry leaves the list only with the
  // refill after a merge.
  std::erase_if(entries, [added](const FocusRecord& entry) { return entry.focus == added; });

  for (FocusRecord& entry : entries) {
    const auto merged = united(entry.focus, added);
    if (!merged) continue;
    entry = {.focus = with_inner_corners_rounded(*merged), .depth = std::min(depth, entry.depth)};
    refill(list, entries);
    return true;
  }
  return false;
}

}  // namespace qor::pocketing
