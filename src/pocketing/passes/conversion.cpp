/*
 * Turns the marked passes of a table into results, going round it once from the start pass. Up to
 * three entry steps may first push a ramp or an approach and move the start on. After that a
 * machined pass goes to the results by itself, while a run of skipped trajectory passes is
 * gathered into one polyline and pushed as a single link. Each step returns the last pass it dealt
 * with, so the loop can jump over a whole run. The marks must be written beforehand, because
 * reading an unwritten one fails.
 */
#include "pocketing/passes/conversion.hpp"

#include "kernel/sides/side_editing.hpp"
#include "pocketing/links/approaches.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/links/verification.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/passes/entries.hpp"
#include "pocketing/passes/marking.hpp"
#include "pocketing/trajectories/results.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

// Keeps the last corner as a whole record, not just its point, so that a link can be given the W
// of its end along with its segments.
class Polyline {
 public:
  explicit Polyline(Point start) : end_{start} {}

  void extend_to(const PointRecord& corner) {
    append_elements(segments_, Contour{Segment{end_.point, corner.point}});
    end_ = corner;
  }

  const Contour& segments() const { return segments_; }
  double end_w() const { return end_.w; }

 private:
  Contour segments_;
  PointRecord end_;
};

/// Only a pass round a contour and a transition can be left out.
Following skippable_following(const Pass& pass) {
  if (pass.following() != Following::embedding && pass.following() != Following::transition) fail(Error::bad_argument);
  return pass.following();
}

/// Leads `way` over the passes from `first` on that are not machined. Cuts and transitions alternate there, and one
/// corner for each contour is enough.
Converted trace_skipped(PassTable& table, int first, Polyline& way) {
  const Following leading = skippable_following(table[first]);
  // Corners are set at the ends of passes unlike the first. For a skipped cut, transition, cut
  // before a machined pass, the way gets the end of the transition, then the end of the second
  // cut.
  for (int last = first;;) {
    const int number = table.after(last);
    if (number == table.start() || number == first) return {number, true};
    const Pass& pass = table[number];
    if (pass.is_machined()) {
      // A last pass of the other kind has already added its end when it was reached; one of the
      // leading kind has not.
      if (table[last].following() == leading) way.extend_to(table[last].end);
      return {last};
    }
    if (!pass.is_trajectory()) {
      way.extend_to(pass.end);
      // The point pass is not counted as dealt with, so the caller's next step converts it.
      return {last};
    }
    if (skippable_following(pass) != leading) way.extend_to(pass.end);
    last = number;
  }
}

bool side_finish_follows_inward() {
  return options().side_finish() == Answer::yes && options().progression() == Progression::inward;
}

}  // namespace

void convert_passes(PassTable& table, ResultStack results) {
  const TrailEntry trail{"NRHSPKT;"};
  int start = choose_start_pass(table, StartFallback::first_cut);
  // The order matters: a ramp pushed here fills the results, which keeps the next step from adding
  // a second one. Both steps that return a number may move the start on.
  start = enter_by_zero_depth_ramp(table, start, results);
  enter_along_contour(table, start, results);
  start = enter_from_start_point(table, start, results);

  const int count = table.size();
  for (int number = start, left = count; left > 0;) {
    const Converted converted = convert_pass(table, number, results);
    if (converted.back_at_start) break;
    // Counts the passes used up, also across the end of the table: with 10 passes, from 9 to 2
    // gives (2 - 9 + 10) % 10 + 1 = 4.
    left -= (converted.last - number + count) % count + 1;
    number = table.after(converted.last);
  }
  if (!results.empty() && results.back().trajectory.entry_link().handle() == verified_mark) results.pop();
}

Converted convert_pass(PassTable& table, int number, ResultStack results) {
  const TrailEntry trail{"NRHSPKU;"};
  const Pass& pass = table[number];
  if (!pass.is_machined()) return pass.is_trajectory() ? link_over_skipped(table, number, results) : Converted{number};
  if (pass.is_trajectory()) {
    push_machined_pass(pass, results);
  } else {
    push_point_pass(pass, results);
  }
  return {number};
}

void push_machined_pass(const Pass& pass, ResultStack results) {
  const TrailEntry trail{"NRHSPK1;"};
  const Trajectory trajectory = pass.trajectory;
  // Must be read before the ramp is pushed, since that changes the results.
  const bool is_first = results.empty();
  if (is_first) push_ramp(pass.start_contour, pass.start.w, results);
  // A mirror shares its source's trajectory, so this turns the elements of both. Marking picks one
  // of the two, so the other does not need them.
  if (checked(pass.direction()) == PassDirection::reversed && trajectory.size() > 0) trajectory.reverse();
  if (is_first) trajectory.set_flags(FLAG_MARKED);

  if (pass.following() == Following::transition) {
    verify_link(TrajectoryKind::link, {pass.start_contour, pass.end_contour, pass.start.w, pass.end.w, trajectory},
                results);
  } else {
    push_move(trajectory, cut_kind(trajectory), results, cut_flag(pass.start_contour));
  }
}

void push_point_pass(const Pass& pass, ResultStack results) {
  const TrailEntry trail{"NRHSPK2;"};
  if (checked(pass.direction()) == PassDirection::as_built) return;
  if (pass.constraint() < StartConstraint::imposed) return;
  if (pass.constraint() != StartConstraint::imposed) fail(Error::bad_argument);
  if (options().start_constraint() == StartConstraint::zero_depth) {
    push_move(pass.trajectory.group()[1], TrajectoryKind::approach, results);
  }
  push_approach_cut(pass.trajectory, results);
}

Converted link_over_skipped(PassTable& table, int first, ResultStack results) {
  const TrailEntry trail{"NRHSPK3;"};
  const Pass& pass = table[first];
  // The table is a ring, so the way from pass 1 begins where the last pass ends.
  const PointRecord start = first == 1 ? table[table.size()].end : pass.start;
  Polyline way{start.point};
  const Converted converted = trace_skipped(table, first, way);
  if (way.segments().empty() || (converted.back_at_start && !side_finish_follows_inward())) return converted;

  // Outward, the link runs through stock that has not been cleared yet.
  const bool cuts = checked(options().progression()) == Progression::outward;
  const Link link{pass.start_contour, pass.end_contour, start.w, way.end_w(), store_trajectory(way.segments())};
  verify_link(cuts ? TrajectoryKind::cut : TrajectoryKind::return_move, link, results);
  return converted;
}

}  // namespace qor::pocketing
