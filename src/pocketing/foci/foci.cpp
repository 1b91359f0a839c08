/*
 * Records each focus both for the run and for its level, and links the foci of a level into its
 * contours, each hung under itself. It also reorders a stack of foci so that chosen ones come to
 * one end.
 */
#include "pocketing/foci/foci.hpp"

#include <algorithm>

#include "platform/error_trail.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

void record_focus(Trajectory focus, double depth, FocusStack level_foci) {
  const TrailEntry trail{"NRHSFKA;"};
  const FocusRecord record{.focus = focus, .depth = depth};
  foci_of_run().push(record);
  level_foci.push(record);
  static_cast<void>(focus.kind());  // refuses a number that is not in the table
}

void adopt_foci(TrajectoryStack level_contours, FocusStack level_foci) {
  const TrailEntry trail{"NRHSFKS;"};
  require_records(level_contours, narrow_record);
  require_records(level_foci, wide_record);
  for (const FocusRecord& record : level_foci.items()) {
    level_contours.push(record.focus);
    hang_only(record.focus, record.focus);
  }
}

void hang_under_itself(Trajectory contour) {
  const TrailEntry trail{"NRHSFRC;"};
  if (!contour.is_grouped()) return;
  if (contour.has_group_stack()) {
    require_records(contour.group(), narrow_record);
    // Several hung contours are refused before hang_only would leave just one.
    if (contour.group().size() > 1) fail(Error::bad_argument);
  }
  hang_only(contour, contour);
}

void move_foci(StackEnd end, FocusStack foci, TrajectoryStack keys) {
  const TrailEntry trail{"NRHSFTR;"};
  checked(end, Error::bad_value);
  if (!keys) return;
  require_records(keys, narrow_record);
  require_records(foci, wide_record);
  const std::vector<Trajectory> listed = keys.items();
  std::vector<FocusRecord> records = foci.items();
  // Records for which the predicate holds come first: the listed ones for front, the unlisted ones
  // for back. With foci 1 2 3 4 and keys 4 2, front gives 2 4 1 3 and back gives 1 3 2 4, so the
  // order within keys has no effect.
  std::stable_partition(records.begin(), records.end(), [&](const FocusRecord& record) {
    const bool is_listed = std::ranges::find(listed, record.focus) != listed.end();
    return is_listed == (end == StackEnd::front);
  });
  refill(foci, records);
}

}  // namespace qor::pocketing
