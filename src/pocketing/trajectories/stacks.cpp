/*
 * Reads, searches and joins stacks of trajectories and groups through their handles. Most
 * functions check the record size before they view a stack as a typed one, because a handle does
 * not tell what its records are. Searches compare the first integer of each record, its key: a
 * trajectory number, or in a stack of groups the handle of the members. Positions count from 1.
 */
#include "pocketing/trajectories/stacks.hpp"

#include <algorithm>

#include "platform/error_trail.hpp"

namespace qor::pocketing {
namespace {

void require_position(RawStack stack, int record_bytes, int i) {
  require_records(stack, record_bytes);
  // Only the upper end is tested here; a position below 1 is left to the stack's own access.
  if (i > stack.record_count()) fail(Error::bad_argument);
}

/// The position that is the `i`th from the end. Below 1, `i` leads beyond the stack, which refuses it.
int from_end(RawStack stack, int i) { return stack.record_count() - std::max(i, 0) + 1; }

// Any wide stack can be read as a tagged one for this, as the key is the first integer of its
// record.
int32_t wide_key(RawStack stack, int i) { return TaggedStack{stack.handle()}[i].trajectory.number(); }

/// Records that are neither narrow nor wide have the key 0.
std::vector<Trajectory> keys_of(RawStack stack) {
  const int bytes = stack.record_bytes();
  if (bytes == narrow_record || bytes == wide_record) return trajectories_of(stack);
  // One zero for each record keeps the length right. Two such stacks that are not empty therefore
  // count as sharing a key.
  return std::vector<Trajectory>(stack.record_count());
}

bool holds(const std::vector<Trajectory>& list, Trajectory wanted) {
  return std::ranges::find(list, wanted) != list.end();
}

}  // namespace

void require_records(RawStack stack, int record_bytes, Error otherwise) {
  if (stack.record_bytes() != record_bytes) fail(otherwise);
}

std::vector<Trajectory> trajectories_of(RawStack stack) {
  if (stack.record_bytes() == narrow_record) return TrajectoryStack{stack.handle()}.items();
  require_records(stack, wide_record);
  std::vector<Trajectory> trajectories;
  for (const TaggedTrajectory record : TaggedStack{stack.handle()}.items()) trajectories.push_back(record.trajectory);
  return trajectories;
}

Owned<TrajectoryStack> stack_of(const std::vector<Trajectory>& trajectories) {
  // The caller owns the result and has to release it if the stack is to outlive that owner.
  Owned<TrajectoryStack> stack;
  stack.push_all(trajectories);
  return stack;
}

Trajectory trajectory_at(TrajectoryStack stack, int i) {
  const TrailEntry trail{"NRHSRIC;"};
  require_position(stack, narrow_record, i);
  return stack[i];
}

Trajectory in_machining_order(TrajectoryStack stack, int i) {
  const TrailEntry trail{"NRHSROC;"};
  require_position(stack, narrow_record, i);
  // Outward in a stack of five, 1 reads record 5 and 5 reads record 1. A position of 0 becomes 6,
  // which the stack refuses.
  return stack[checked(options().progression()) == Progression::outward ? from_end(stack, i) : i];
}

int32_t key_at(RawStack stack, int i) {
  const TrailEntry trail{"NRHSRIE;"};
  require_position(stack, wide_record, i);
  return wide_key(stack, i);
}

int32_t key_from_end(RawStack stack, int i) {
  const TrailEntry trail{"NRHSROE;"};
  require_position(stack, wide_record, i);
  return wide_key(stack, from_end(stack, i));
}

TrajectoryStack finish_contours() {
  const TrailEntry trail{"NRHSANF;"};
  const auto contours = options().stack<TrajectoryStack>(IntOption::finish_contours);
  require_records(contours, narrow_record);
  return contours;
}

TrajectoryStack enclosing_group(GroupStack groups, TrajectoryStack members) {
  const TrailEntry trail{"NRHSAPE;"};
  require_records(groups, wide_record);
  require_records(members, narrow_record);
  // Comes before the search, so an empty group need not be listed.
  if (members.empty()) return {};
  for (const EmbeddingGroupRecord& group : groups.items()) {
    // Groups are matched by handle: another stack with the same members is not found.
    if (group.members.handle() == members.handle()) return group.enclosing;
  }
  fail(Error::bad_argument);
}

bool holds_first_of(RawStack stack, RawStack probe) {
  const TrailEntry trail{"NRHSECE;"};
  // Without this, front() would be called on an empty vector.
  if (probe.record_count() == 0) fail(Error::bad_argument);
  return holds(keys_of(stack), keys_of(probe).front());
}

bool any_group_holds_first_of(GroupStack groups, RawStack probe) {
  const TrailEntry trail{"NRHSECM;"};
  // Tested here as well, since with no groups holds_first_of is never called and an empty probe
  // would pass unnoticed.
  if (probe.record_count() == 0) fail(Error::bad_argument);
  require_records(groups, wide_record);
  return std::ranges::any_of(groups.items(),
                             [&](const EmbeddingGroupRecord& group) { return holds_first_of(group.members, probe); });
}

void prepend(TrajectoryStack front, TrajectoryStack stack) {
  const TrailEntry trail{"NRHSEFU;"};
  require_records(front, narrow_record);
  require_records(stack, narrow_record);
  // Copied before the clearing, which would lose them. Putting 7, 8 before 1, 2 gives 7, 8, 1, 2,
  // and a stack put before itself stays as it was.
  const std::vector<Trajectory> former = stack.items();
  stack.clear();
  stack.push_all(front.items());
  stack.push_all(former);
}

int position_of_group_with(GroupStack groups, Trajectory member) {
  const TrailEntry trail{"NRHSRCE;"};
  require_records(groups, wide_record);
  // 0 is no position, so callers must test for it before they index the groups.
  if (groups.empty()) return 0;
  for (int position = 1; position <= groups.size(); ++position) {
    if (holds(trajectories_of(groups[position].members), member)) return position;
  }
  fail(Error::bad_argument);
}

}  // namespace qor::pocketing
