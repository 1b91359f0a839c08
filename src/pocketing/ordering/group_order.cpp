/*
 * Walks the tree of groups from a focus outwards and writes the groups it meets to the ordered
 * stack. Ordered contours are collected into joined groups on the way; for other methods each
 * group met is added by itself. Outward walks halt below a fork until its other branches are done,
 * so the choice of the next focus and the walk depend on each other through the ordered stack. The
 * reversal of an outward order, the move of the start group and the placing of the finish groups
 * follow in that order.
 */
#include "pocketing/ordering/group_order.hpp"

#include <algorithm>

#include "platform/error_trail.hpp"
#include "pocketing/foci/focus_filter.hpp"
#include "pocketing/foci/ray.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/ordering/focus_order.hpp"
#include "pocketing/ordering/start_group.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// For ordered contours, gathers the groups from a focus outwards into one.
class JoinedBranch {
 public:
  // The predecessor is the group that was last when the branch began. Groups flushed during the
  // walk do not replace it.
  explicit JoinedBranch(GroupStack ordered)
      : ordered_{ordered}, predecessor_{ordered.empty() ? TrajectoryStack{} : ordered.back().members} {}

  void add(TrajectoryStack members) {
    // The tool ramps down on the contour that holds the start point, so that has to be the innermost of its group.
    if (holds_start_point(members) && (predecessor_ || !contours_.empty())) {
      members.back().clear_group();
      hang_only(members.back(), members.back());
      flush(members);
    }
    prepend(members, contours_);
  }
  void finish() { flush(predecessor_); }

 private:
  void flush(TrajectoryStack enclosing) {
    // Nothing gathered means no group, so neither `finish` nor a start point in the first group
    // adds an empty one.
    if (contours_.empty()) return;
    add_ordered_group(contours_, enclosing, ordered_);
    contours_.clear();
  }

  GroupStack ordered_;
  TrajectoryStack predecessor_;
  Owned<TrajectoryStack> contours_;
};

enum class AtFork { go_on, wait_for_siblings };

/// Whether the filter has dropped every focus within the group, so that no walk will come through it.
bool is_abandoned(int position, GroupStack groups) {
  const TrajectoryStack members = groups[position].members;
  bool forks = false;
  // Only later positions are searched, so the groups within a group have to stand after it. As the
  // position grows with each call, the recursion ends.
  for (int later = position + 1; later <= groups.size(); ++later) {
    if (groups[later].enclosing.handle() != members.handle()) continue;
    if (!is_abandoned(later, groups)) return false;
    forks = true;
  }
  // A group with others within it gets here only if all of those are abandoned. One without is
  // judged by its innermost contour.
  return forks || members.empty() || members.back().kind() == HsmKind::discarded;
}

bool has_waiting_sibling(const EmbeddingGroupRecord& group, GroupStack groups, GroupStack ordered) {
  for (int position = 1; position <= groups.size(); ++position) {
    const auto [members, enclosing] = groups[position];
    // Handles are compared, so two groups are siblings when they share the same enclosing stack.
    // The group itself is passed over.
    if (enclosing.handle() != group.enclosing.handle() || members.handle() == group.members.handle()) continue;
    if (!members.empty() && !any_group_holds_first_of(ordered, members) && !is_abandoned(position, groups)) return true;
  }
  return false;
}

void walk_outwards(TrajectoryStack members, Trajectory focus, GroupStack groups, GroupStack ordered, AtFork at_fork) {
  offer_start_point(members, focus);
  const bool joined = options().method() == Method::ordered_contours;
  JoinedBranch branch{ordered};
  // A walk can take no more steps than there are groups, so running out of them proves a cycle.
  for (int steps_left = groups.size(); members; --steps_left) {
    if (steps_left == 0) fail(Error::bad_argument);  // the groups enclose each other
    const EmbeddingGroupRecord group{members, enclosing_group(groups, members)};
    // A group that does not overlap the focus is left out, but the walk goes on to the one that
    // encloses it.
    if (overlaps_group(members, focus)) {
      // What encloses an ordered group was dealt with by the walk that ordered it, or is left to a
      // later one.
      if (any_group_holds_first_of(ordered, members)) break;
      if (joined) {
        branch.add(members);
      } else {
        add_ordered_group(members, group.enclosing, ordered);
      }
    }
    // With groups 2 and 3 inside 1, the walk from 2 adds 2 and stops, because 3 is waiting. The
    // walk from 3 then adds 3 and goes on to 1.
    if (at_fork == AtFork::wait_for_siblings && group.enclosing && has_waiting_sibling(group, groups, ordered)) break;
    members = group.enclosing;
  }
  // This is reached after a break too, so what was gathered up to there is kept. For other methods
  // nothing was gathered.
  branch.finish();
}

bool has_branch(Trajectory focus, GroupStack groups, GroupStack ordered) {
  require_records(groups, wide_record);
  require_records(ordered, wide_record);
  // A discarded focus adds nothing and is no error, but the record checks above apply to it as
  // well.
  return focus.kind() != HsmKind::discarded;
}

void order_from_within(GroupStack groups, FocusStack foci, GroupStack ordered, CentrePointStack centres) {
  FocusChoice choice;
  // Without foci the loop still runs once, so that the number check fails instead of leaving an
  // empty order.
  for (int i = 1; i <= std::max(foci.size(), 1); ++i) {
    // The last choice is passed back in, as the next focus is sought from there.
    choice = next_outward_focus(i, foci, choice, groups, ordered, centres);
    order_branch_from(choice.position, choice.focus, groups, ordered, Progression::outward);
  }
  // Ordered contours are cut from the last group to the first.
  std::vector<EmbeddingGroupRecord> records = ordered.items();
  std::ranges::reverse(records);
  refill(ordered, records);
}

}  // namespace

void order_groups(GroupStack groups, GroupStack ordered, CentrePointStack centres) {
  const TrailEntry trail{"NRHSORD;"};
  // Progression counts only for ordered contours; other methods are treated as outward.
  const Progression order =
      options().method() == Method::ordered_contours ? options().progression() : Progression::outward;
  require_records(groups, wide_record, Error::bad_value);
  if (groups.empty()) fail(Error::bad_argument);
  order_by_foci(groups, foci_of_run(), ordered, order, centres);
  put_finish_groups_first(order, groups, ordered);
}

void order_by_foci(GroupStack groups, FocusStack foci, GroupStack ordered, Progression order,
                   CentrePointStack centres) {
  const TrailEntry trail{"NRHSOFY;"};
  const bool joined = options().method() == Method::ordered_contours;
  if (joined && order == Progression::outward) {
    order_from_within(groups, foci, ordered, centres);
  } else {
    for (int i = 1; i <= std::max(foci.size(), 1); ++i) order_branch(focus_from_end(i, foci), groups, ordered);
  }
  // This has to follow the reversal in `order_from_within`, which would otherwise carry the start
  // group to the front.
  if (joined) put_start_group_last(ordered);
}

void order_branch(Trajectory focus, GroupStack groups, GroupStack ordered) {
  const TrailEntry trail{"NRHSOTF;"};
  if (!has_branch(focus, groups, ordered)) return;
  const int position = position_of_group_ending_at(focus, groups);
  if (position == 0) fail(no_hit);
  walk_outwards(groups[position].members, focus, groups, ordered, AtFork::go_on);
}

void order_branch_from(int position, Trajectory focus, GroupStack groups, GroupStack ordered, Progression order) {
  const TrailEntry trail{"NRHSOTF;"};
  if (!has_branch(focus, groups, ordered)) return;
  const TrajectoryStack members = groups[position].members;
  // Unlike in `order_branch`, a focus that does not fit its group is passed over without an error.
  if (!group_ends_at(members, focus)) return;
  const AtFork at_fork = order == Progression::outward ? AtFork::wait_for_siblings : AtFork::go_on;
  walk_outwards(members, focus, groups, ordered, at_fork);
}

}  // namespace qor::pocketing
