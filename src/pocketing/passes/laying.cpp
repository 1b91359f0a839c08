/*
 * Appends the passes of the walk to the table, each beginning from the state in which the current
 * pass ends: its contour, group, index and end point. The fields `next_step` and `branch` carry
 * what may follow, and a transition reads the branch to find its target group. Reversible passes
 * are noted as pending when they are laid, so that their mirrors can be laid later. Rows are
 * numbered from 1, and a field left unwritten fails when it is read.
 */
#include "pocketing/passes/laying.hpp"

#include "pocketing/links/approaches.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/ordering/attachments.hpp"
#include "pocketing/passes/marking.hpp"
#include "pocketing/passes/pass_trajectories.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

/// Appends an inward pass that stays on the contour where `previous` ends, and starts at that end.
Pass& continue_from(PassTable& table, const Pass& previous, Following following, Answer reversible) {
  // The callers hand in a copy of the current pass, so `previous` does not depend on where the
  // rows lie after this append. The caller still has to write the end and the next step.
  Pass& pass = table.append();
  pass.kind = PassKind::trajectory;
  pass.following = following;
  pass.trajectory = {};
  pass.direction = PassDirection::as_built;
  pass.reversible = reversible;
  pass.orientation = Progression::inward;
  pass.sense = machining_sense();
  pass.role = PassRole::source;
  pass.source = 0;
  pass.start_group = pass.end_group = previous.end_group();
  pass.start_index = pass.end_index = previous.end_index();
  pass.start_contour = pass.end_contour = previous.end_contour;
  pass.start = previous.end;
  // The number is that of the row just appended. Mirrors are reversible too, but they are not laid
  // through here and so do not become pending.
  if (reversible == Answer::yes) table.pending().push(table.size());
  return pass;
}

bool may_lay_next_pass_point(PassTable& table) {
  if (table.size() == 0) return false;
  int start = 1;
  // A failure is dropped and leaves `start` at 1. Any other number means that the table already
  // holds the point pass at which machining should begin, so none is added.
  attempt([&] { start = choose_start_pass(table, StartFallback::first_pass); });
  const Pass& last = table[table.size()];
  if (start != 1 || !last.is_trajectory() || last.following() == Following::transition) return false;
  checked(last.following());
  return true;
}

}  // namespace

int current_pass(PassTable& table) {
  const TrailEntry trail{"NRHSPJI;"};
  const int last = table.size();
  if (!table[last].is_point()) return last;
  // A point pass does not move the walk on, so the pass before it still tells where the walk
  // stands. A lone border point or inner point counts as current itself.
  if (last > 1) return last - 1;
  if (table[last].kind() == PassKind::next_pass_point) fail(Error::bad_argument);
  return last;
}

void lay_border_point(PassTable& table, TrajectoryStack group) {
  const TrailEntry trail{"NRHSPPA;"};
  const Trajectory first = trajectory_at(group, 1);
  const PointRecord departure = first.link_point()[1];
  Pass& pass = table.append();
  pass.kind = PassKind::border_point;
  pass.role = PassRole::source;
  // The tool comes from outside, so there is no start group or contour. The direction stays
  // unwritten, which is why reverse_each_pass has to leave border points alone.
  pass.start_group = TrajectoryStack{};
  pass.end_group = pass.branch = group;
  pass.start_index = 0;
  pass.end_index = 1;
  pass.start_contour = {};
  pass.end_contour = first;
  pass.next_step = Following::embedding;
  pass.constraint = StartConstraint::none;
  pass.end = departure;
  pass.reference = departure.point;
}

bool lay_attachment_pass(PassTable& table, int entry) {
  const TrailEntry trail{"NRHSPSA;"};
  const Pass current = table[current_pass(table)];
  const AttachmentStack attachments = AttachmentStack::of(current.end_contour);
  if (!attachments) fail(Error::bad_argument);
  const AttachmentEntry target = attachments[entry];
  // An irreversible pass that runs inward is machined in both progressions, because orient_passes
  // turns its orientation along with the table. It is never part of a skipped run, where this kind
  // would fail.
  Pass& pass = continue_from(table, current, Following::attachments, Answer::no);
  pass.next_step = target.branch ? Following::transition : Following::embedding;
  pass.branch = target.branch;
  pass.end = target.at;
  const auto [followed, total] = attachments.counts();
  // The entry must have been counted as followed before this call, or the last one would not be
  // recognised.
  return target.branch || followed != total;
}

void lay_embedding_pass(PassTable& table) {
  const TrailEntry trail{"NRHSPTE;"};
  const int current_number = current_pass(table);
  const Pass current = table[current_number];
  const Trajectory contour = current.end_contour;
  const bool is_innermost = current.end_index() == current.end_group().record_count();
  Pass& pass = continue_from(table, current, Following::embedding, Answer::yes);
  if (direction_of(contour).rotation == Rotation::clockwise) pass.sense = other(pass.sense());
  pass.next_step = is_innermost ? Following::embedding : Following::transition;
  pass.branch = current.end_group();

  const PointRecord departure = link_point_of(contour);
  // Has to come before the end is set: on the innermost contour the end is copied from this start,
  // which closes the round.
  if (current_number == 1) pass.start = departure;
  pass.end = is_innermost ? pass.start : departure;
}

void lay_transition(PassTable& table) {
  const TrailEntry trail{"NRHSPTR;"};
  const int current_number = current_pass(table);
  const Pass current = table[current_number];
  const TrajectoryStack group = current.branch();
  // After a round of contour 2 the target is contour 3 of the branch; after an attachment pass or
  // a border point it is contour 1.
  const bool stays_in_group = current.is_trajectory() && current.following() == Following::embedding;
  const int index = stays_in_group ? current.end_index() + 1 : 1;
  const Trajectory target = trajectory_at(group, index);

  Pass& pass = continue_from(table, current, Following::transition, Answer::yes);
  pass.end_group = pass.branch = group;
  pass.end_index = index;
  pass.end_contour = target;
  pass.next_step = Following::embedding;

  const MadeLink made = transition_link(current.end_contour, current.end, target);
  pass.trajectory = made.link.piece;
  pass.end = position_on(target, made.link.to_w);
  // The row in the table has to be changed, since `current` is a copy.
  if (made.start_moved) table[current_number].end = made.start;
}

void lay_mirror(PassTable& table, int source_number) {
  const TrailEntry trail{"NRHSPAM;"};
  const Pass source = table[source_number];
  if (source.reversible() != Answer::yes) fail(Error::bad_argument);
  Pass& pass = table.append();
  pass.kind = source.kind();
  pass.following = source.following();
  pass.trajectory = source.trajectory;
  pass.direction = PassDirection::reversed;
  pass.reversible = Answer::yes;
  pass.orientation = other(source.orientation());
  pass.sense = other(source.sense());
  pass.role = PassRole::mirror;
  pass.source = source_number;
  // Everything that belongs to the start of the source goes to the end of the mirror, and the
  // other way about.
  pass.start_group = source.end_group();
  pass.end_group = source.start_group();
  pass.start_index = source.end_index();
  pass.end_index = source.start_index();
  pass.start_contour = source.end_contour;
  pass.end_contour = source.start_contour;
  pass.next_step = Following::embedding;
  pass.branch = TrajectoryStack{};
  pass.start = source.end;
  pass.end = source.start;
  // Marking and the exchange of roles find the partner through this number.
  table[source_number].mirror = table.size();
}

void lay_junction(PassTable& table) {
  const TrailEntry trail{"NRHSPJC;"};
  const Pass current = table[current_pass(table)];
  // The current pass has to be a mirror, whose source starts where the mirror ends. In a pass laid
  // by continue_from the source number is 0, which names no row.
  const PointRecord from = table[current.source()].start;
  require_records(table.pending(), narrow_record);
  if (table.pending().empty()) return;
  // The mirror of the last pending pass would start at this end.
  const PointRecord to = table[table.pending().back()].end;

  const double lean = std::cos(options()[RealOption::transition_angle]);
  // Compares lean * distance with the tool diameter, squared to save a root. With radius 5 and
  // distance 12, an angle of 0 gives 144 > 100, which is far; 60 degrees gives 0.25 * 144 = 36,
  // which is not.
  const bool is_far = squared(lean) * squared_distance(from.point, to.point) > squared(2 * tool_radius());
  Pass& pass = continue_from(table, current, is_far ? Following::attachments : Following::embedding, Answer::no);
  if (!is_far) {
    // Irreversible and against the walk, this pass does not match the progression inward, nor
    // outward once it has been turned, so it is skipped. Its following is embedding because a
    // skipped run accepts that.
    pass.orientation = Progression::outward;
    pass.sense = other(pass.sense());
  }
  pass.next_step = Following::transition;
  pass.branch = current.end_group();
  pass.start = from;
  pass.end = to;
}

void lay_next_pass_point(PassTable& table) {
  const TrailEntry trail{"NRHSCPT;"};
  if (!may_lay_next_pass_point(table)) return;
  const Pass last = table[table.size()];
  const Trajectory contour = last.end_contour;
  const Rotation sense = machining_sense();
  const ImposedApproach approach =
      imposed_approach(ApproachOrigin::held_by_contour, contour, sense, last.start.point, last.end);
  if (!approach) return;

  const auto groups = options().stack<GroupStack>(IntOption::groups);
  const TrajectoryStack group{key_at(groups, position_of_group_with(groups, contour))};
  Pass& pass = table.append();
  if (contour.imposed_start() != StartPoint::zero_depth) fail(Error::bad_argument);
  require_records(group, narrow_record);
  pass.kind = PassKind::next_pass_point;
  // Without an imposed approach the trajectory stays unwritten. Such a point pass is not marked
  // for machining, so it is not asked for one.
  if (approach.constraint == StartConstraint::imposed) pass.trajectory = approach.trajectory;
  pass.direction = PassDirection::as_built;
  pass.reversible = Answer::no;
  pass.sense = sense;
  pass.role = PassRole::source;
  pass.start_group = pass.end_group = group;
  pass.start_index = pass.end_index = group.size();
  pass.end_contour = contour;
  pass.next_step = Following::embedding;
  pass.constraint = approach.constraint;
  // Start and end are the same, so turning the pass round has no need to swap them.
  pass.start = pass.end = last.end;
  pass.reference = approach.start;
}

}  // namespace qor::pocketing
