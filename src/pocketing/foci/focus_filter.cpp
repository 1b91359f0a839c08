/*
 * Tests each focus against the groups that do not end at it and drops the foci that such a group
 * runs through. Marking and removal are separate passes joined by the kind stored on the contour,
 * so a focus at depth 0 can be marked discarded and still stay on the stack.
 */
#include "pocketing/foci/focus_filter.hpp"

#include <algorithm>

#include "contour_table/operations/comparisons.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// Two contours that meet are taken for copies when their lengths differ by no more than this share.
constexpr double copy_length_share = 0.01;

// Terminal contours and foci that touch one are not marked by the filter, whichever groups they
// meet.
bool is_exempt(Trajectory focus) { return focus.touches_terminal() || focus.kind() == HsmKind::terminal; }

}  // namespace

void filter_foci(GroupStack groups, FocusStack foci) {
  const TrailEntry trail{"NRHSMFY;"};
  require_records(foci, wide_record);
  if (foci.empty()) fail(Error::bad_argument);
  std::vector<FocusRecord> records = foci.items();
  for (const FocusRecord& record : records) {
    if (meets_other_group(record.focus, groups) && !is_exempt(record.focus)) record.focus.set_kind(HsmKind::discarded);
  }
  // This goes by the kind and not by the result of the loop above, so foci that were already
  // discarded on entry are removed as well.
  std::erase_if(records, [](const FocusRecord& record) {
    return std::abs(record.depth) > tol(TOL_POINT) && record.focus.kind() == HsmKind::discarded;
  });
  refill(foci, records);
}

bool meets_other_group(Trajectory focus, GroupStack groups) {
  const TrailEntry trail{"NRHSAFY;"};
  require_records(groups, wide_record);
  return std::ranges::any_of(groups.items(), [&](const EmbeddingGroupRecord& group) {
    // A group that ends at the focus is skipped whole, so its contours cannot count against their
    // own focus.
    return !group_ends_at(group.members, focus) && meets_group(group.members, focus);
  });
}

bool overlaps_group(TrajectoryStack members, Trajectory contour) {
  const TrailEntry trail{"NRHSAEC;"};
  require_records(members, narrow_record);
  if (members.empty()) return false;
  const Trajectory outermost = members[1];
  return outermost == contour || overlap_between(outermost, contour).share_area;
}

bool meets_group(TrajectoryStack members, Trajectory contour) {
  const TrailEntry trail{"NRHSAEC;"};
  require_records(members, narrow_record);
  return std::ranges::any_of(members.items(), [&](Trajectory member) {
    if (member == contour) return false;
    const contour_table::Overlap overlap = overlap_between(member, contour);
    // A length ratio of 1.005 passes for a copy and is ignored, while 0.97 counts as a real
    // meeting.
    return overlap.meet && std::abs(overlap.length_ratio - 1) > copy_length_share;
  });
}

}  // namespace qor::pocketing
