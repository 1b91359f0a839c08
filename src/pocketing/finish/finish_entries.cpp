#include "pocketing/finish/finish_entries.hpp"

#include "contour_table/operations/comparisons.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/finish/island_ray.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/links/link_request.hpp"
#include "pocketing/links/transitions.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/ordering/ray_crossings.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {

namespace {

/// The ray along which a finish contour is reached, and the end of the groups at which it is to be tried first.
struct Access {
  RayRecord ray;
  GroupEnd end = GroupEnd::outermost;
};

/// An island that is not simply beside the contour from which its ray starts is reached from the nearest point of that.
Access island_access(Trajectory finish, CentrePointStack centres) {
  const Owned<RayStack> candidates;
  cast_island_ray(finish, centres, candidates);
  const RayRecord ray = candidates[1];
  const Trajectory source = ray.boundary;

  const contour_table::ClosestPair pair = closest_pair(source.key(), finish.key());
  const RayRecord nearest_point{source, finish, {pair.on_a}, {pair.on_a, foot_on(source, pair.on_a).w}};
  if (pair.distance > tol(TOL_POINT)) {
    const auto [island_in_source, source_in_island] = nesting_of(source.key(), finish.key());
    if (source_in_island) return {nearest_point};
    if (!island_in_source) return {ray};
  }
  if (options().side_finish() == Answer::yes) source.set_kind(HsmKind::terminal);
  return {nearest_point, GroupEnd::innermost};
}

Access access_to(Trajectory finish, RayStack rays, CentrePointStack centres) {
  switch (finish.kind()) {
    case HsmKind::island_finish: return island_access(finish, centres);
    case HsmKind::side_finish: return {first_crossing_ray(finish, rays)};
    default: fail(Error::bad_argument);
  }
}

NearestCrossing entry_point(Trajectory finish, const Access& access, GroupStack groups) {
  const Owned<RayStack> only_ray;
  only_ray.push(access.ray);
  for (const GroupSearch search : {GroupSearch::one_end, GroupSearch::all_members}) {
    if (const auto crossing = nearest_crossing(search, access.end, finish, only_ray, groups)) return *crossing;
  }
  fail(no_hit, "NRHSRFP;");
}

/// Whether `work` went through; false when it answers that the shape asked for cannot be made.
template <class Work>
bool fits(Work work) {
  const Error error = attempt(work);
  if (error != Error::bad_argument) pass_on(error);
  return error == Error::none;
}

/// Lays the transitions of one run. A radius or an overlap that had to be given up stays so for the later contours.
class TransitionLayer {
 public:
  /// From the foot on the finish contour to the crossed contour.
  Contour lay(Trajectory finish, const NearestCrossing& entry) {
    Contour path;
    const auto leave = [&](double angle) { path = arc_and_ray(finish, entry.foot, shape_.radius, angle, sense_); };
    const auto arrive = [&] {
      const double extension = entry.crossed.kind() == HsmKind::island_finish ? -overlap_ : overlap_;
      cut_ray(path, RayCut::extended_and_checked, entry.crossed, extension, shape_.least_length);
    };

    double angle = shape_.angle;
    if (!fits([&] { leave(angle); })) {
      shape_.radius = 0;
      leave(angle);
    }
    bool arrived = fits(arrive);
    for (int retries = 1; !arrived; ++retries) {
      overlap_ = 0;
      angle -= angle_step;
      if (angle < least_angle || retries > most_retries) fail(Error::bad_argument);
      arrived = fits([&] { leave(angle); }) && fits(arrive);
    }
    return path;
  }

 private:
  static constexpr double angle_step = 0.2F;  // in single precision: the angles that are tried depend on it
  static constexpr double least_angle = -1.5;
  static constexpr int most_retries = 64;  // two full turns, for an angle so large that the steps do not wear it down

  Transition shape_ = transition_of_run();
  double overlap_ = options()[RealOption::extra_segment_overlap];
  Rotation sense_ = options().rotation();
};

void hang_links(Trajectory finish, double w, Trajectory transition) {
  if (cut_kind(finish) == TrajectoryKind::finish) transition.set_finish_mark(Answer::yes);
  const Trajectory lead_out = retract_arc(finish, w);

  const auto exit = new_run_stack<LinkStack>();
  exit.push({.from = finish, .from_w = w, .piece = lead_out});
  finish.set_exit_link(exit);

  const auto entry = new_run_stack<LinkStack>();
  entry.push({.to = finish, .to_w = w, .piece = transition});
  finish.set_entry_link(entry);
}

}  // namespace

void link_finish_entries(TrajectoryStack finish, RayStack rays, CentrePointStack centres, GroupStack groups) {
  const TrailEntry trail{"NRHSTFP;"};
  require_records(finish, narrow_record);
  require_records(centres, wide_record);
  if (centres.record_count() == 0) fail(Error::bad_argument);

  TransitionLayer transitions;
  for (const Trajectory contour : finish.items()) {
    const NearestCrossing entry = entry_point(contour, access_to(contour, rays, centres), groups);
    const Contour way_in = reversed(transitions.lay(contour, entry));
    hang_links(contour, entry.foot.w, store_trajectory(way_in.without_attributes()));
  }
}

}  // namespace qor::pocketing
