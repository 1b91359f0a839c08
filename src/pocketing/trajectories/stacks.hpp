// Small operations on stacks of trajectories and of groups. All fail with 256 for records of the wrong size.
#pragma once

#include <vector>

#include "pocketing/options/option_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Fails with `otherwise` unless the stack's records are `narrow_record` or `wide_record` bytes long, as asked.
void require_records(RawStack stack, int record_bytes, Error otherwise = Error::bad_argument);

/// The first integer of every record of a narrow or a wide stack.
std::vector<Trajectory> trajectories_of(RawStack stack);

/// Replaces the contents of a stack. The records that it holds are written over first, so that a failure to grow it
/// loses none of them: a stack of stacks must not forget one that it owns.
template <class Item, int RecordBytes>
void refill(RecordStack<Item, RecordBytes> stack, const std::vector<Item>& items) {
  const int count = static_cast<int>(items.size());
  while (stack.size() > count) stack.erase(stack.size());
  const int kept = stack.size();
  for (int number = 1; number <= kept; ++number) stack.replace(number, items[number - 1]);
  if (count > kept) stack.push_all(std::vector<Item>(items.begin() + kept, items.end()));
}

/// A new stack of these trajectories: `stack_of({contour})`.
Owned<TrajectoryStack> stack_of(const std::vector<Trajectory>& trajectories);

// Reads by position, from 1. They fail with 256 beyond the last record.
Trajectory trajectory_at(TrajectoryStack stack, int i);
/// From the last record backwards when machining outward.
Trajectory in_machining_order(TrajectoryStack stack, int i);
/// The first integer of a wide record, which in a stack of groups is the handle of the members.
int32_t key_at(RawStack stack, int i);
int32_t key_from_end(RawStack stack, int i);

/// The side finish contours of the run.
TrajectoryStack finish_contours();
/// The boundary, then the islands.
inline TrajectoryStack native_contours() { return options().stack<TrajectoryStack>(IntOption::native_contours); }
inline Trajectory pocket_boundary() { return native_contours()[1]; }

/// The group that encloses `members`; none for an empty group. Fails with 256 when `groups` does not list it.
TrajectoryStack enclosing_group(GroupStack groups, TrajectoryStack members);

/// Whether the first key of `probe`, which must have one, is a key of `stack`.
bool holds_first_of(RawStack stack, RawStack probe);
/// Whether it is a member of one of the groups.
bool any_group_holds_first_of(GroupStack groups, RawStack probe);

/// Puts the records of `front` before those of `stack`.
void prepend(TrajectoryStack front, TrajectoryStack stack);

/// The position of the first group that holds `member`; 0 when there are no groups. Fails with 256 when none does.
int position_of_group_with(GroupStack groups, Trajectory member);

}  // namespace qor::pocketing
