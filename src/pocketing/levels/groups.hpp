// The tree of embedding groups: a group runs inwards for as long as each offset is one contour, and each piece of an
// offset that splits starts a group under it.
#pragma once

#include "pocketing/options/option_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// A contour that waits to be offset, and the position of the group that it came from; 0 for the boundary.
struct PendingContour {
  Trajectory contour;
  int32_t enclosing_position = 0;
};

using PendingStack = RecordStack<PendingContour>;

// Each of these appends to `groups` a record with a new stack of members.

/// A chain of stage 1, under the group at a position of `groups`, or under none for 0. Marks every member.
void add_chain_group(TrajectoryStack members, int enclosing_position, GroupStack groups);
/// A group of stage 2. Only the member at which machining starts stays marked, if any.
void add_ordered_group(TrajectoryStack members, TrajectoryStack enclosing, GroupStack groups);
/// A group of one contour, whose mark is left as it is.
void add_single_group(Trajectory member, int enclosing_position, GroupStack groups);
void add_single_group(Trajectory member, TrajectoryStack enclosing, GroupStack groups);

/// Takes the contours that are grouped already out of `pending`, and makes a group of each.
void settle_grouped_contours(PendingStack pending, GroupStack groups);

/// Puts `contour` at the head of the last group whose first member lies inside it, or else makes it a group under the
/// last one. Fails with 256 when it holds two groups that have the same enclosing group.
void insert_into_groups(Trajectory contour, GroupStack groups);

/// Whether `focus` hangs under the last member.
bool group_ends_at(TrajectoryStack members, Trajectory focus);

/// Makes `only` the one trajectory that hangs under `contour`, in a new stack of the run if that has none.
void hang_only(Trajectory only, Trajectory contour);

/// Takes the sub-trajectories from under each contour, and gives the longest of each; the others are discarded. The
/// handle is 0 when there are none.
Owned<TrajectoryStack> detach_longest_subtrajectories(TrajectoryStack contours);

/// Puts one group for each side finish contour at the head of `ordered`, and reverses the others for `inward`.
void put_finish_groups_first(Progression order, GroupStack groups, GroupStack ordered);

}  // namespace qor::pocketing
