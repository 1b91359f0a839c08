/*
 * Carries an imposed start point from the caller's options to the contour that can take it.
 * `set_up_start_point` must run first: it picks the point by the progression and stores the
 * constraint, the point and the inside test as options. `claim_start_point` then reads these for
 * one contour after another until one has the point between itself and its inner contours. That
 * contour is passed on to `choose_ramp_contour`, which acts only when passes are chosen by the
 * progression.
 */
#include "pocketing/options/start_points.hpp"

#include <vector>

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

bool is_known(StartConstraint constraint) {
  return constraint >= StartConstraint::none && constraint <= StartConstraint::zero_depth;
}

/// Whether stage 2 builds passes and chooses them by the progression. Then the tool ramps down on a contour.
bool ramps_on_contour() {
  const Method method = options().method();
  const PassChoice choice = options().pass_choice();
  return method == Method::passes && choice == PassChoice::by_progression;
}

PointPosition position_of(Point p, Trajectory contour) { return contour_table::position_against(contour.key(), p); }

bool lies_inside_boundary(Point p) {
  const TrajectoryStack native = native_contours();
  // A dead, wrongly sized or empty stack must fail here, because the next line reads record 1, the
  // boundary.
  if (!native.is_alive() || native.record_bytes() != narrow_record || native.empty()) fail(Error::bad_value);
  return position_of(p, native[1]) == PointPosition::inside;
}

/// The contours of a stack that may be absent.
std::vector<Trajectory> listed(TrajectoryStack stack, Error wrong_records) {
  if (!stack) return {};
  require_records(stack, narrow_record, wrong_records);
  return stack.items();
}

}  // namespace

void set_up_start_point() {
  const TrailEntry trail{"NRHSINP;"};
  const Progression progression = options().progression();
  checked(options().method());
  checked(options().pass_choice());
  // Cleared for the new run; while `start_point_reached` says yes, `claim_start_point` turns down
  // every contour.
  options().set(IntOption::border_point_reached, Answer::no);
  options().set(IntOption::inner_point_reached, Answer::no);
  options().set(IntOption::start_point_reached, Answer::no);

  const bool outward = checked(progression) == Progression::outward;
  const auto constraint =
      options().code<StartConstraint>(outward ? IntOption::inner_point_constraint : IntOption::border_point_constraint);
  if (!is_known(constraint)) fail(Error::bad_argument);
  const bool given = constraint != StartConstraint::none;
  // The point is read only when a constraint asks for it, since a read of an unset option would
  // fail.
  const Point point = given ? options().point(outward ? RealOption::inner_point : RealOption::border_point) : Point{};
  options().set(IntOption::start_constraint, constraint);
  if (given) {
    options().set(RealOption::zero_depth_point, point);
    options().set(RealOption::corrected_zero_depth_point, point);
  }

  // With ramping only `zero_depth` calls for the test; otherwise any constraint but `none` does.
  // When it is not called for, the answer is no and the native contours are not looked at.
  const bool tested = ramps_on_contour() ? constraint == StartConstraint::zero_depth : given;
  options().set(IntOption::start_point_inside, answer(tested && lies_inside_boundary(point)));
}

bool lies_between(Point p, Trajectory contour, TrajectoryStack inner) {
  const TrailEntry trail{"NRHSTCS;"};
  const bool within = position_of(p, contour) != PointPosition::outside;
  const std::vector<Trajectory> holes = listed(inner, Error::bad_value);

  // A point on an inner contour counts only when it lies outside another.
  bool outside_a_hole = holes.empty();
  // For a point on the edge of hole A, the result hangs on the others: outside B it counts, with A
  // alone or on the edge of B too it does not. Being inside any hole ends the search, even after
  // an earlier hole set the flag.
  for (const Trajectory hole : holes) {
    const PointPosition position = position_of(p, hole);
    if (position == PointPosition::inside) return false;
    if (position == PointPosition::outside) outside_a_hole = true;
  }
  return within && outside_a_hole;
}

bool claim_start_point(Trajectory contour, TrajectoryStack inner) {
  const TrailEntry trail{"NRHSTCP;"};
  const Answer inside_boundary = options().start_point_inside();
  options().require(IntOption::progression);
  const bool ramps = ramps_on_contour();

  const StartConstraint constraint = options().start_constraint();
  if (constraint == StartConstraint::none) return false;
  if (!is_known(constraint)) fail(Error::bad_value);
  const Point point = options().point(RealOption::zero_depth_point);
  // The first contour to claim the point keeps it, so later calls stop here.
  if (checked(options().code<Answer>(IntOption::start_point_reached), Error::bad_value) == Answer::yes) return false;
  if (checked(inside_boundary) == Answer::no || !lies_between(point, contour, inner)) return false;

  if (!ramps) contour.set_imposed_start(StartPoint::zero_depth);
  options().set(IntOption::start_point_reached, Answer::yes);
  choose_ramp_contour(contour, inner, point);
  // Ramping implies the method of passes, so a contour that only gets a ramp does not end the
  // chain of levels.
  return options().method() != Method::passes;
}

void choose_ramp_contour(Trajectory contour, TrajectoryStack inner, Point p) {
  const TrailEntry trail{"NRHSKR0;"};
  const Progression progression = options().progression();
  if (!ramps_on_contour()) return;

  std::vector<int32_t> candidates;
  // Inward, the ramp goes to the inner contour nearest to `p`. Outward, or with no inner contours,
  // the list stays empty and `contour` itself is published.
  if (checked(progression) == Progression::inward) {
    for (const Trajectory candidate : listed(inner, Error::bad_argument)) candidates.push_back(candidate.number());
  }
  options().set(IntOption::ramp_contour, candidates.empty()
                                             ? contour.number()
                                             : contour_table::nearest_contour(trajectory_plane, candidates, p));
}

}  // namespace qor::pocketing
