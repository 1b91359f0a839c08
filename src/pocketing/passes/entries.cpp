/*
 * Brings the tool onto the first cut, by a ramp, an imposed approach or both, depending on the
 * start constraint, the progression and the kind of the start pass. The functions are tried one
 * after the other on the same results, and one whose conditions are not met pushes nothing. Two of
 * them return the pass at which conversion goes on, which may lie after the one given.
 */
#include "pocketing/passes/entries.hpp"

#include "pocketing/links/approaches.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/links/link_request.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

/// The one that stage 1 chose, or else the outermost contour.
Trajectory ramp_contour() {
  if (options().is_set(IntOption::ramp_contour)) return Trajectory{options()[IntOption::ramp_contour]};
  return trajectory_at(TrajectoryStack{key_at(options().stack<GroupStack>(IntOption::groups), 1)}, 1);
}

/// The sense for a way that is laid from the contour, so that it joins the cut smoothly once it is reversed.
Rotation approach_sense() {
  return options().progression() == Progression::outward ? machining_sense() : opposite(machining_sense());
}

// With the start point inside, a transition right after the start is stepped over: from start 4
// with a transition at 5 the result is 6. Without a transition it is 4 itself, and with the point
// not inside it is 5.
int first_inward_pass(PassTable& table, int start) {
  const int following = table.after(start);
  if (options().start_point_inside() != Answer::yes) return following;
  return table[following].is_transition() ? table.after(following) : start;
}

}  // namespace

int enter_by_zero_depth_ramp(PassTable& table, int start, ResultStack results) {
  const TrailEntry trail{"NRHSPKN;"};
  const bool starts_cutting = table[start].is_trajectory();
  if (!starts_cutting && table[start].kind() != PassKind::next_pass_point) return start;
  if (options().start_constraint() != StartConstraint::zero_depth) return start;
  checked(options().progression());
  if (checked(options().pass_choice()) == PassChoice::first_met) return start;

  // A point pass is left out here, because the ramp and the approach below take its place.
  const int first = starts_cutting ? start : table.after(start);
  const Pass& pass = table[first];
  const Trajectory contour = ramp_contour();
  const PointRecord bottom = link_point_of(contour);
  push_ramp(contour, bottom.w, results);
  // When the ramp already ends within the point tolerance of the first pass, no way between them
  // is needed.
  if (distance(bottom.point, pass.start.point) > tol(TOL_POINT)) {
    const ImposedApproach approach =
        imposed_approach(ApproachOrigin::given_point, pass.start_contour, approach_sense(), bottom.point, pass.start);
    if (approach) push_approach_cut(approach.trajectory, results);
  }
  return first;
}

void enter_along_contour(PassTable& table, int start, ResultStack results) {
  const TrailEntry trail{"NRHSPDR;"};
  require_records(results, wide_record);
  // Results that exist already mean that the tool is in the material.
  if (!results.empty()) return;
  const Pass& pass = table[start];
  if (pass.is_point()) return;
  if (!pass.is_trajectory()) fail(Error::bad_argument);
  push_ramp(pass.start_contour, pass.start.w, results);
}

int enter_from_start_point(PassTable& table, int start, ResultStack results) {
  const TrailEntry trail{"NRHSPKI;"};
  if (!table[start].is_point() || options().progression() != Progression::inward) return start;
  const int first = first_inward_pass(table, start);
  const Pass& pass = table[first];
  push_imposed_entry(pass.end_contour, approach_sense(), pass.start, results);
  return first;
}

}  // namespace qor::pocketing
