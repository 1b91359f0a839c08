/*
 * Joins the contours of a group by links and then adds an approach and a retract at its two ends.
 * A link is made from the outer contour to the next inner one, turned round if machining runs
 * outwards, and hung on both contours. The ends come after that, because they take their W values
 * from the links between the members. The transition angle and length are read from the run
 * options, which are changed for a while when a group has to be linked again.
 */
#include "pocketing/ordering/group_links.hpp"

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"
#include "pocketing/foci/point_lookup.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/links/loop_attempt.hpp"
#include "pocketing/links/loop_link.hpp"
#include "pocketing/links/turning_link.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

/// A link is sharp when it leans by no more than this share of the transition angle.
constexpr double sharp_share = 0.1F;

/// Makes the link the exit of the contour that it leaves and the entry of the one that it reaches.
void hang(const Link& link) {
  // Both contours get the same stack, so the exit of one and the entry of the other are one link.
  // An approach has no `from` and a retract no `to`; that side is left out.
  const auto stack = new_run_stack<LinkStack>();
  stack.push(link);
  if (link.from) link.from.set_exit_link(stack);
  if (link.to) link.to.set_entry_link(stack);
}

void hang_retract(Trajectory contour, double w) { hang({contour, {}, w, 0, retract_arc(contour, w)}); }

void hang_approach(Trajectory contour, double w, Trajectory ramp) { hang({{}, contour, 0, w, ramp}); }

/// A turn round the contour that is hung under `contour`, from beside `w`.
Trajectory ramp_on_marked_contour(Trajectory contour, double w) {
  const Trajectory marked = marked_contour_of(contour);
  return restart_at(marked, foot_on(marked, point_on(contour.key(), w)).w);
}

// The piece is reversed, and the contours and W values change places with it, so that `from_w`
// still belongs to `from`.
Link turned_round(const Link& link) {
  link.piece.reverse();
  return {link.to, link.from, link.to_w, link.from_w, link.piece};
}

/// Links contour after contour. When `give_up_if_sharp`, a sharp link after the first ends that, with false.
bool link_members(TrajectoryStack group, bool give_up_if_sharp) {
  // The loop ends because `link_to_next` reports the last contour at k == size. A sharp first link
  // is accepted. Links hung before a false return stay until the group is linked again.
  for (int k = 1;; ++k) {
    const LinkOutcome outcome = link_to_next(group, k);
    if (outcome == LinkOutcome::last_contour) return true;
    if (outcome == LinkOutcome::sharp && k > 1 && give_up_if_sharp) return false;
  }
}

/// Links all members again, each by the direct way, so that the links of the group are alike.
void link_members_directly(TrajectoryStack group) {
  // The values are captured here, before the two options are set to zero, and are put back on
  // leaving, also when a link fails.
  const ScopeExit restore{[asked = transition_of_run()] {
    options().set(RealOption::transition_angle, asked.angle);
    options().set(RealOption::transition_length, asked.least_length);
  }};
  options().set(RealOption::transition_angle, 0);
  options().set(RealOption::transition_length, 0);
  // With a transition angle of zero the limit for sharp links is zero too. The result does not
  // matter here, since sharp links do not end this pass.
  link_members(group, false);
}

/// The ramp runs on the marked contour, so the contour is entered and left where the two coincide.
void link_lone_contour(Trajectory contour) {
  if (contour.group().handle() == group_mark) hang_under_itself(contour);
  double w = link_point_of(contour).w;
  if (!is_on_marked_contour(contour, point_on(contour.key(), w), tol(TOL_POINT))) {
    const CharacteristicPointRecord shared = characteristic_point_on(PointEnd::focus, marked_contour_of(contour));
    const PointRecord foot = foot_on(contour, shared.on_focus.point);
    // The new place is also stored as the link point, so that it agrees with the W used for the
    // approach and the retract.
    refill(contour.link_point(), {foot});
    w = foot.w;
  }
  // Approach and retract share one W, so the contour is left where it was entered.
  hang_approach(contour, w, ramp_on_marked_contour(contour, w));
  hang_retract(contour, w);
}

}  // namespace

Link required_link(LinkStack stack) {
  if (!stack) fail(Error::bad_argument);
  return read_link(stack);
}

void link_groups(GroupStack groups) {
  const TrailEntry trail{"NRHSFLE;"};
  options().require(IntOption::centre_points, RealOption::transition_angle, RealOption::transition_length);
  require_records(groups, wide_record);
  // With two finish contours the loop starts at group 3.
  for (int i = finish_contours().size() + 1; i <= groups.size(); ++i) {
    const TrajectoryStack group = groups[i].members;
    // The order of these steps matters. `link_group_ends` reads the links between the members, and
    // `mark_finish_entry` needs the entry of the last contour, which for a lone contour is hung
    // only by `link_group_ends`.
    if (!link_members(group, true)) link_members_directly(group);
    link_group_ends(group);
    mark_finish_entry(group);
  }
}

LinkOutcome link_to_next(TrajectoryStack group, int k) {
  const TrailEntry trail{"NRHSFLU;"};
  const Trajectory outer = trajectory_at(group, k);
  // This has to come before `group[k + 1]` is read, as the last contour has no successor.
  if (k == group.size()) return LinkOutcome::last_contour;
  const Trajectory inner = group[k + 1];
  const double angle = transition_of_run().angle;
  options().require(IntOption::first_level, IntOption::level);
  hang_under_itself(inner);

  const bool inward = options().progression() == Progression::inward;
  const Rotation outer_rotation = direction_of(outer).rotation;
  const Rotation inner_rotation = direction_of(inner).rotation;
  // The contour that is left first decides: the outer one inwards, the inner one outwards. If it
  // runs clockwise, the link is made with the opposite of the rotation asked for.
  const bool stands_reversed = (inward ? outer_rotation : inner_rotation) == Rotation::clockwise;
  const Rotation sense = stands_reversed ? opposite(options().rotation()) : options().rotation();
  const PointRecord start = link_point_of(outer);

  MadeLink made;
  bool sharp = false;
  // Contours that run the same way round are joined by a loop. Those that run opposite ways are
  // linked to the inner link point, and such a link is not reported as sharp.
  if (outer_rotation == inner_rotation) {
    const LoopLink loop = best_loop_link({outer, start, inner, sense, options().progression()});
    made = loop;
    // For a transition angle of 90, a loop angle of 8 is sharp and one of 10 is not.
    sharp = loop.angle <= sharp_share * angle;
  } else {
    made = link_to_link_point(outer, start, sense, inner, LinkStart::fixed);
    // The link was made from outer to inner, but outward machining leaves the inner contour first.
    if (!inward) made.link = turned_round(made.link);
  }
  // Making the link may have moved its start on the outer contour, so the stored link point has to
  // follow.
  if (made.start_moved) refill(outer.link_point(), {made.start});
  hang(made.link);
  return sharp ? LinkOutcome::sharp : LinkOutcome::linked;
}

void link_group_ends(TrajectoryStack group) {
  const TrailEntry trail{"NRHSFLX;"};
  const bool inward = options().progression() == Progression::inward;
  const Trajectory outermost = trajectory_at(group, 1);
  const Trajectory innermost = group.back();
  // A lone contour has no link to a neighbour, so `required_link` would fail below.
  if (group.size() == 1) return link_lone_contour(outermost);

  const Trajectory first = inward ? outermost : innermost;
  // The approach arrives at the W where the exit link starts, so the first contour is entered and
  // left at the same place.
  const double start_w = required_link(first.exit_link()).from_w;
  hang_approach(first, start_w, inward ? restart_at(first, start_w) : ramp_on_marked_contour(first, start_w));
  const Trajectory last = inward ? innermost : outermost;
  // The retract leaves the last contour at the W where its entry link arrived.
  hang_retract(last, required_link(last.entry_link()).to_w);
}

void mark_finish_entry(TrajectoryStack group) {
  const TrailEntry trail{"NRHSSYO;"};
  if (checked(options().side_finish()) == Answer::no) return;
  const Answer mark = answer(checked(options().level()) == Level::standard);
  const bool inward = options().progression() == Progression::inward;
  const Trajectory last = trajectory_at(group, inward ? group.size() : 1);
  // Only the contour machined last is looked at; if it is of another kind, nothing is marked.
  if (cut_kind(last) != TrajectoryKind::finish) return;

  const Link entry = required_link(last.entry_link());
  if (entry.spare != 0) fail(Error::bad_argument);
  entry.piece.set_finish_mark(mark);
}

}  // namespace qor::pocketing
