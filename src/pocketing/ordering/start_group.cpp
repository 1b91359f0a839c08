/*
 * Marks and finds the group whose innermost contour holds the start point. `offer_start_point`
 * sets the mark while the foci are walked, `holds_start_point` reads it, and
 * `put_start_group_last` uses it once the order is complete.
 */
#include "pocketing/ordering/start_group.hpp"

#include "platform/error_trail.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

bool holds_start_point(TrajectoryStack members) {
  const TrailEntry trail{"NRHSOTI;"};
  if (options().start_constraint() == StartConstraint::none || members.empty()) return false;
  require_records(members, narrow_record);
  switch (members.back().imposed_start()) {
    // Both values count as a start within the group; a border start does not.
    case StartPoint::inner:
    case StartPoint::zero_depth: return true;
    case StartPoint::none:
    case StartPoint::border: return false;
  }
  fail(Error::bad_argument);
}

void put_start_group_last(GroupStack ordered) {
  const TrailEntry trail{"NRHSPOF;"};
  if (options().start_constraint() == StartConstraint::none || options().method() != Method::ordered_contours) return;
  require_records(ordered, wide_record);
  for (int position = 1; position <= ordered.size(); ++position) {
    const EmbeddingGroupRecord group = ordered[position];
    if (!holds_start_point(group.members)) continue;
    // The record was copied out before it is erased. The return after the push matters, as
    // otherwise the loop would meet the moved group again at the end.
    ordered.erase(position);
    ordered.push(group);
    return;
  }
}

void offer_start_point(TrajectoryStack members, Trajectory focus) {
  const TrailEntry trail{"NRHSAPU;"};
  // All four options are checked before the first return, so a bad value fails even where it would
  // not decide anything.
  const bool outward = checked(options().progression()) == Progression::outward;
  const bool by_passes = checked(options().method()) == Method::passes;
  const bool by_progression = checked(options().pass_choice()) == PassChoice::by_progression;
  const bool from_outside = checked(options().start_point_inside()) == Answer::no;
  // With a start point inside, outward machining goes on only for passes chosen by progression.
  // With one outside, the method makes no difference.
  if (!outward || !(from_outside || (by_passes && by_progression))) return;
  if (focus.number() != options()[IntOption::border_focus] || members.empty()) return;
  require_records(members, narrow_record);
  members.back().set_imposed_start(StartPoint::zero_depth);
}

}  // namespace qor::pocketing
