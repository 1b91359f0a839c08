/*
 * Builds and reorders the records that tie a stack of contours to the members of the group around
 * it. Each new record goes through one helper, which copies the members into a stack of their own
 * and hands that stack to the record, while the enclosing stack is shared by handle. Whether a
 * contour is marked as grouped travels with the contour and not with the record, so the callers
 * here set, clear or keep that mark before or beside appending.
 */
#include "pocketing/levels/groups.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/error_trail.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

// Positions count from 1, so 0 is free to mean no enclosing group and gives a null handle.
TrajectoryStack members_at(GroupStack groups, int position) {
  return position == 0 ? TrajectoryStack{} : groups[position].members;
}

void append_group(const std::vector<Trajectory>& members, TrajectoryStack enclosing, GroupStack groups) {
  Owned<TrajectoryStack> own_members = stack_of(members);
  groups.push({own_members, enclosing});
  // The record now holds the handle, so the local owner must let go of it, or the stack would end
  // with this scope. Releasing only after the push leaves the owner in charge if the push fails.
  static_cast<void>(own_members.release());
}

/// A contour that has a stack of its own keeps it.
void mark(Trajectory member) {
  if (!member.is_grouped()) member.mark_as_grouped();
}

}  // namespace

void add_chain_group(TrajectoryStack members, int enclosing_position, GroupStack groups) {
  const TrailEntry trail{"NRHSENS;"};
  std::ranges::for_each(members.items(), mark);
  append_group(members.items(), members_at(groups, enclosing_position), groups);
}

void add_ordered_group(TrajectoryStack members, TrajectoryStack enclosing, GroupStack groups) {
  const TrailEntry trail{"NRHSENS;"};
  const Progression progression = checked(options().progression());
  const Method method = checked(options().method());
  // Inward, three members without an enclosing group leave the first marked and the other two
  // cleared. Under an enclosing group with the passes method none stays marked. Outward, only the
  // third is marked.
  const bool entered_from_outside = progression == Progression::inward && (!enclosing || method != Method::passes);
  const bool entered_from_within = progression == Progression::outward;
  for (int k = 1; k <= members.size(); ++k) {
    if ((k == 1 && entered_from_outside) || (k == members.size() && entered_from_within)) {
      mark(members[k]);
    } else {
      members[k].clear_group();
    }
  }
  append_group(members.items(), enclosing, groups);
}

void add_single_group(Trajectory member, int enclosing_position, GroupStack groups) {
  const TrailEntry trail{"NRHSENS;"};
  append_group({member}, members_at(groups, enclosing_position), groups);
}

void add_single_group(Trajectory member, TrajectoryStack enclosing, GroupStack groups) {
  const TrailEntry trail{"NRHSENS;"};
  append_group({member}, enclosing, groups);
}

void settle_grouped_contours(PendingStack pending, GroupStack groups) {
  const TrailEntry trail{"NRHSENI;"};
  require_records(pending, wide_record);
  std::vector<PendingContour> still_pending;
  for (const PendingContour& entry : pending.items()) {
    if (entry.contour.is_grouped()) {
      // New groups go at the end, so the enclosing positions of the entries still waiting stay
      // valid.
      add_single_group(entry.contour, entry.enclosing_position, groups);
    } else {
      still_pending.push_back(entry);
    }
  }
  refill(pending, still_pending);
}

void insert_into_groups(Trajectory contour, GroupStack groups) {
  const TrailEntry trail{"NRHSOII;"};
  require_records(groups, wide_record);
  std::optional<EmbeddingGroupRecord> host;
  // The walk runs from the back, so the first match is the last such group. It goes on after that,
  // because an earlier match with the same enclosing handle is an error.
  for (int position = groups.size(); position >= 1; --position) {
    const EmbeddingGroupRecord group = groups[position];
    require_records(group.members, narrow_record);
    if (group.members.empty() || !lies_within(group.members[1], contour)) continue;
    if (!host) {
      host = group;
    } else if (host->enclosing.handle() == group.enclosing.handle()) {
      fail(Error::bad_argument);
    }
  }

  // As the new first member, the contour is what later calls test this group by.
  if (host) return prepend(stack_of({contour}), host->members);
  contour.clear_group();
  hang_only(contour, contour);
  add_single_group(contour, groups.size(), groups);
}

bool group_ends_at(TrajectoryStack members, Trajectory focus) {
  const TrailEntry trail{"NRHSERP;"};
  require_records(members, narrow_record);
  if (members.empty() || !members.back().has_group_stack()) return false;
  const TrajectoryStack hung = members.back().group();
  require_records(hung, narrow_record);
  return std::ranges::count(hung.items(), focus) > 0;
}

void hang_only(Trajectory only, Trajectory contour) {
  if (!contour.has_group_stack()) contour.set_group(new_run_stack<TrajectoryStack>());
  refill(contour.group(), {only});
}

// Contours that are not marked are passed over, and a marked one with nothing under it is an
// error. Of equally long trajectories the first is kept.
Owned<TrajectoryStack> detach_longest_subtrajectories(TrajectoryStack contours) {
  const TrailEntry trail{"NRHSRRP;"};
  Owned<TrajectoryStack> kept;
  for (const Trajectory contour : contours.items()) {
    if (!contour.is_grouped()) continue;
    require_records(contour.group(), narrow_record, Error::bad_value);
    const std::vector<Trajectory> hung = contour.group().items();
    if (hung.empty()) fail(Error::bad_argument);
    const Trajectory longest = hung.size() == 1 ? hung.front() : *std::ranges::max_element(hung, {}, perimeter);
    for (const Trajectory other : hung) {
      if (other != longest) other.set_kind(HsmKind::discarded);
    }
    kept.push(longest);
    contour.clear_group();
  }
  if (kept.empty()) kept.destroy();
  return kept;
}

void put_finish_groups_first(Progression order, GroupStack groups, GroupStack ordered) {
  const TrailEntry trail{"NRHSAFP;"};
  checked(order);
  require_records(groups, wide_record, Error::bad_value);
  if (groups.empty()) fail(Error::bad_argument);

  const int others = ordered.size();
  const TrajectoryStack enclosing = groups.back().members;
  for (const Trajectory contour : finish_contours().items()) add_single_group(contour, enclosing, ordered);

  std::vector<EmbeddingGroupRecord> records = ordered.items();
  // With A B C in the stack and finish contours F and G appended, inward first gives C B A F G,
  // and the rotation then F G C B A. For another order the result is F G A B C.
  const auto first_finish = records.begin() + others;
  if (order == Progression::inward) std::reverse(records.begin(), first_finish);
  std::rotate(records.begin(), first_finish, records.end());
  refill(ordered, records);
}

}  // namespace qor::pocketing
