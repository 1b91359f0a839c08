/*
 * A contour is offset step by step, each wide result being the start of the next step, until a
 * result is narrow or nothing is left. The search then goes back to the last wide contour and
 * tries ever smaller steps from there, until the step is down to the resolution. A split or a
 * merge with an island ends it at once. The state lasts for one search, and the answer is written
 * straight into the caller's DepthFound.
 */
#include "pocketing/levels/depth_search.hpp"

#include <algorithm>
#include <cmath>

#include "platform/error_trail.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/level_islands.hpp"

namespace qor::pocketing {
namespace {

class DepthSearch {
 public:
  DepthSearch(Trajectory start, TrajectoryStack islands, TrajectoryStack work, DepthFound& found)
      : islands_{islands}, work_{work}, found_{found}, starts_narrow_{is_narrow(start)}, current_{start} {}

  void run() {
    take_step_of(current_);
    while (try_step()) {
    }
    // A narrow start overrides the status that the steps have set, even that of a split.
    if (starts_narrow_) found_.status = SearchStatus::narrow_start;
  }

 private:
  /// False when the search is over.
  bool try_step() {
    const bool merged = offset_current();
    if (merged || work_.size() > 1) {
      found_.status = SearchStatus::split_or_merged;
      found_.depth = depth_after_step();
      return false;
    }
    if (work_.empty()) return after_nothing();
    // Popping the single result leaves the work stack empty for the next step.
    const Trajectory result = work_.pop();
    return is_narrow(result) ? after_narrow(result) : after_wide(result);
  }

  /// Tells whether an island was merged.
  bool offset_current() {
    offset_cleaned(current_, step_, work_);
    // Only the copy of the boundary has to leave something. After other steps an empty stack is a
    // normal answer, handled by after_nothing.
    if (next_kind_ == HsmKind::boundary_copy && work_.empty()) fail(Error::nothing_left);
    IslandOutcome merge{.last = found_.reached};
    merge_level_islands(current_, islands_, work_, Owned<TrajectoryStack>{}, merge);
    found_.reached = merge.last;
    for (const Trajectory result : work_.items()) result.set_kind(next_kind_);
    return merge.merged;
  }

  bool after_wide(Trajectory result) {
    current_depth_ = depth_after_step();
    current_ = result;
    // Once refining, the small step is kept. From a wide contour at depth 10 a step of 4 may give
    // a narrow one at 14; steps of 1 then pass 11 and 12, and if 13 is narrow, steps of 0.25 go on
    // from 12.
    if (!refining_) take_step_of(result);
    return true;
  }

  bool after_narrow(Trajectory result) {
    found_.reached = result;
    found_.depth = depth_after_step();
    return refine_step_by(4);
  }

  bool after_nothing() {
    if (starts_narrow_) {
      found_.depth = 0;
      return false;
    }
    // When the current contour is also the last one reached, the depth at which nothing was left
    // is the answer so far. Otherwise the depth found earlier stands.
    if (current_ == found_.reached) found_.depth = current_depth_ + step_.net();
    return refine_step_by(2);
  }

  /// False when the step was fine enough already. The rounding of the corners stays.
  bool refine_step_by(double divisor) {
    const double former = step_.net();
    // Only the first distance changes. With distances 5 and -1 the net step is 4; divided by 4 it
    // is 1, so the first becomes 1 + 1 = 2.
    step_.first = former / divisor - step_.second;
    refining_ = true;
    return former > resolution_;
  }

  void take_step_of(Trajectory contour) {
    const OffsetRule rule = search_step(contour);
    // The copy of a native contour and the side distance are taken once only, so they may be nothing.
    const bool repeats = rule.next_kind != HsmKind::boundary_copy && rule.next_kind != HsmKind::after_side_distance;
    // A repeated step that does not advance would keep the loop in run going for ever.
    if (!std::isfinite(rule.offset.net()) || (repeats && rule.offset.net() <= tol(TOL_POINT)))
      fail(Error::bad_argument);
    step_ = rule.offset;
    next_kind_ = rule.next_kind;
  }

  double depth_after_step() const { return current_depth_ + step_.first + step_.second; }

  TrajectoryStack islands_;
  TrajectoryStack work_;
  DepthFound& found_;
  double resolution_ = std::max(tol(TOL_POINT), working_tolerance());
  bool starts_narrow_;
  Trajectory current_;  // the last wide contour, or else the start
  double current_depth_ = 0;
  DoubleOffset step_;
  HsmKind next_kind_ = HsmKind::none;
  bool refining_ = false;
};

}  // namespace

double recovery_radius() { return tool_radius() * centre_pass_coefficient(); }

bool is_narrow(Trajectory contour) {
  const TrailEntry trail{"NRHSARV;"};
  return offset_cleaned(contour, {recovery_radius(), 0}, Owned<TrajectoryStack>{}) == 0;
}

OffsetRule search_step(Trajectory contour) {
  const TrailEntry trail{"NRHSMAO;"};
  return offset_rule(contour);
}

void search_depth(Trajectory start, TrajectoryStack islands, TrajectoryStack work, DepthFound& found) {
  const TrailEntry trail{"NRHSMAI;"};
  found = {.reached = start};
  // Before the scale is given nothing could end the refinement.
  if (start.kind() == HsmKind::terminal || !(tol(TOL_POINT) > 0)) fail(Error::bad_argument);
  DepthSearch{start, islands, work, found}.run();
}

void find_narrow_depth(Trajectory start, TrajectoryStack islands, DepthFound& found) {
  const TrailEntry trail{"NRHSKFR;"};
  const Owned<TrajectoryStack> work;
  search_depth(start, islands, work, found);
  // A merge with an island may still leave one contour, and that is accepted.
  if (found.status == SearchStatus::narrow_start || (found.status == SearchStatus::split_or_merged && work.size() != 1))
    fail(Error::no_solution);
}

}  // namespace qor::pocketing
