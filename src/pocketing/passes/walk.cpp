/*
 * Lays the passes of a group depth first. Each round of the loop asks next_step what the current
 * pass calls for and has take_step lay it, which makes the table longer and so changes the next
 * answer. Branches end in come_back, which lays the mirror of the latest pending pass; the walk
 * can end there, when none is pending. Trajectories are built only once all passes are laid.
 */
#include "pocketing/passes/walk.hpp"

#include "pocketing/passes/attachment_visits.hpp"
#include "pocketing/passes/laying.hpp"
#include "pocketing/passes/pass_trajectories.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

bool ends_on_innermost_contour(const Pass& pass) {
  const TrajectoryStack group = pass.end_group();
  require_records(group, narrow_record);
  return pass.end_contour == group.back();
}

WalkStep step_on_innermost_contour(const Pass& current, WalkStep asked) {
  // With 2 of 3 attachments followed the walk goes on to the third. With 3 of 3 on a mirror it
  // asks for a transition back, the step that join_if_needed looks for.
  const auto [followed, total] = attachment_counts(current.end_contour);
  if (followed > total) fail(Error::bad_argument);
  if (followed < total) return {Following::attachments, Heading::onward};
  if (total > 0 && current.is_mirror()) return {Following::transition, Heading::back};
  const bool went_round = current.is_trajectory() && current.following() == Following::embedding;
  return went_round ? WalkStep{asked.following, Heading::back} : asked;
}

bool come_back(PassTable& table) {
  if (table.pending().empty()) return false;
  // With passes 2, 5 and 7 pending, the mirrors are laid for 7, then 5, then 2.
  lay_mirror(table, table.pending().pop());
  lay_next_pass_point(table);
  return true;
}

}  // namespace

void lay_passes(PassTable& table, int group_position) {
  const TrailEntry trail{"NRHSPAD;"};
  begin_walk(table, group_position);
  WalkStep step = next_step(table);
  // The next step is also worked out after the last one was taken, so next_step must succeed there
  // although its result goes unused.
  for (bool goes_on = true; goes_on; step = next_step(table)) goes_on = take_step(table, step);
  build_cut_trajectories(table);
}

void begin_walk(PassTable& table, int group_position) {
  const TrailEntry trail{"NRHSPBO;"};
  lay_border_point(table, TrajectoryStack{key_at(options().stack<GroupStack>(IntOption::groups), group_position)});
}

WalkStep next_step(PassTable& table) {
  const TrailEntry trail{"NRHSPQN;"};
  const Pass& current = table[current_pass(table)];
  // A mirror is on its way back: the two codes agree.
  WalkStep step{current.next_step(), Heading{static_cast<int32_t>(current.role())}};
  if (step.following == Following::embedding && ends_on_innermost_contour(current)) {
    step = step_on_innermost_contour(current, step);
  }
  // Checked after the innermost contour had its say, so that a step from either source is covered.
  if (step.following < Following::attachments || step.following > Following::transition) fail(Error::bad_argument);
  checked(step.heading);
  return step;
}

bool take_step(PassTable& table, WalkStep step) {
  const TrailEntry trail{"NRHSPAP;"};
  // Has to come first: it judges the current pass, and the calls below lay further ones.
  join_if_needed(table, step);
  AttachmentVisit visit;
  if (step.following == Following::attachments) {
    visit = visit_next_attachment(table);
    // No new attachment is left here, so the branch ends whatever the heading says.
    if (!visit.is_new) return come_back(table);
  }
  if (checked(step.heading) == Heading::back) return come_back(table);

  bool goes_on = true;
  switch (step.following) {
    case Following::attachments: goes_on = lay_attachment_pass(table, visit.entry); break;
    case Following::embedding: lay_embedding_pass(table); break;
    case Following::transition: lay_transition(table); break;
  }
  lay_next_pass_point(table);
  return goes_on;
}

void join_if_needed(PassTable& table, WalkStep step) {
  const TrailEntry trail{"NRHSPJO;"};
  if (step.following != Following::transition || step.heading != Heading::back) return;
  const Pass& current = table[current_pass(table)];
  if (current.is_mirror() && current.following() == Following::transition) lay_junction(table);
}

}  // namespace qor::pocketing
