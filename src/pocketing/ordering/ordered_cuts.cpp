/*
 * Turns linked groups into the moves of the result. Groups are taken from the end of the stack and
 * their contours in machining order: an approach for the first contour, then for each one its cut
 * followed by its exit link. The links must be hung on the contours beforehand, since the ends of
 * a cut are read from them. The exit link of a group's last contour is its retract, so that needs
 * no step of its own.
 */
#include "pocketing/ordering/ordered_cuts.hpp"

#include "platform/error_trail.hpp"
#include "pocketing/links/approaches.hpp"
#include "pocketing/links/verification.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/ordering/group_links.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/results.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

Link exit_of(Trajectory contour) {
  const Link exit = required_link(contour.exit_link());
  // A link is shared by two contours, so this makes sure that it really leaves the one asked
  // about.
  if (exit.from != contour) fail(Error::bad_argument);
  return exit;
}

/// The contour from its entry round to its exit, then the way on from there.
void push_cut(TrajectoryKind kind, Trajectory contour, ResultStack results) {
  const Link entry = required_link(contour.entry_link());
  if (entry.to != contour) fail(Error::bad_argument);
  // Both links are checked before anything is pushed, so a contour with a wrong link adds no move.
  const Link exit = exit_of(contour);
  if (kind == TrajectoryKind::cut) {
    options().require(RealOption::tolerance, RealOption::corner_radius, RealOption::corner_limit_angle);
  } else {
    options().require(RealOption::tolerance, RealOption::last_corner_radius, RealOption::side_corner_limit_angle);
  }

  // A contour that runs clockwise is copied backwards when the rotation asked for is
  // counter-clockwise.
  const Sense travel = direction_of(contour).rotation == options().rotation() ? Sense::forwards : Sense::backwards;
  const Trajectory cut = copy_portion(contour, entry.to_w, exit.from_w, travel);
  // A cut takes over the group of its contour before it is pushed; a finish does not.
  if (kind == TrajectoryKind::cut) cut.set_group(contour.group());
  push_move(cut, kind, results, cut_flag(cut));
  verify_link(TrajectoryKind::link, exit, results);
}

}  // namespace

void cut_groups(GroupStack groups, ResultStack results) {
  const TrailEntry trail{"NRHSKOT;"};
  require_records(groups, wide_record);
  for (int i = 1; i <= groups.size(); ++i) {
    // For i = 1 this is the last group, the one to which `put_start_group_last` moves the start
    // point.
    const TrajectoryStack group{key_from_end(groups, i)};
    for (int k = 1; k <= group.size(); ++k) {
      const Trajectory contour = in_machining_order(group, k);
      // The border approach is tried only for the first contour of the run. If it is pushed, it
      // replaces the hung approach; if not, that one is used as for other groups.
      const bool entered_from_border = i == 1 && k == 1 && push_border_approach(contour, results);
      if (k == 1 && !entered_from_border) push_piece(TrajectoryKind::approach, contour, results);
      push_piece(cut_kind(contour), contour, results);
    }
  }
}

bool push_border_approach(Trajectory contour, ResultStack results) {
  const TrailEntry trail{"NRHSKTP;"};
  options().require(IntOption::progression);
  const Rotation away = opposite(options().rotation());
  // The way in meets the contour where its exit link starts, so that link has to be hung already.
  return push_imposed_entry(contour, away, position_on(contour, exit_of(contour).from_w), results);
}

void push_piece(TrajectoryKind kind, Trajectory contour, ResultStack results) {
  const TrailEntry trail{"NRHSKTR;"};
  checked(options().rotation());
  options().require(IntOption::method);
  switch (kind) {
    case TrajectoryKind::approach: return push_move(required_link(contour.entry_link()).piece, kind, results);
    case TrajectoryKind::cut:
    case TrajectoryKind::finish: return push_cut(kind, contour, results);
    // Links are pushed together with the cut before them, so pushing one here would double it.
    case TrajectoryKind::link: return;
    case TrajectoryKind::return_move:
    case TrajectoryKind::retract: break;
  }
  fail(Error::bad_argument);
}

}  // namespace qor::pocketing
