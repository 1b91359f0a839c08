#include "pocketing/links/transitions.hpp"

#include "contour_table/operations/probes.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/sides/portions.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/centre_contours.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

/// Where the path reaches the target: on the ray, or level with it when it misses, or on the arc before the ray.
struct Arrival {
  Point point;
  double w = 0;
  bool on_arc = false;
};

Arrival arrival_of(SideView path, Trajectory target) {
  const Crossings crossings = in_order(crossings_with(path, target));
  if (crossings.empty()) {
    return {project_on_side(project_on(target.key(), start_point(path)).point, path, Ties::last).point};
  }
  const IntersectionRecord& first = crossings.front();
  return {first.point, first.w1, first.w1 < path.size()};
}

/// A path may touch the contour on which it starts, and come back to it once. Away from it, the path may touch a
/// contour, as it does where it stops on a wall along which its target runs, but not pass beyond it by more than the
/// tolerance: a stretch between two meetings, or between a meeting and an end, must stay on the side of the start.
/// The last stretch is judged at the end of the path as well, which lies deepest when the path runs on past a wall.
bool crosses(SideView path, Trajectory contour, double tolerance) {
  const Crossings crossings = in_order(crossings_with(path, contour));
  if (crossings.size() > 2) return true;
  const bool all_at_start = std::ranges::all_of(crossings, [&](const IntersectionRecord& crossing) {
    return ends_near(path.front(), crossing.point, 2 * tol(TOL_POINT)).start;
  });
  const Point start = start_point(path);
  if (all_at_start || project_on(contour.key(), start).distance <= tolerance) return false;

  const PointPosition home = position_against(contour.key(), start);
  std::vector<double> meetings{1};
  for (const IntersectionRecord& crossing : crossings) meetings.push_back(crossing.w1);
  meetings.push_back(static_cast<double>(path.size() + 1));
  const auto beyond = [&](Point p) {
    const PointPosition side = position_against(contour.key(), p);
    return side != home && side != PointPosition::on_contour && project_on(contour.key(), p).distance > tolerance;
  };
  for (std::size_t k = 1; k < meetings.size(); ++k) {
    if (beyond(point_at(path, (meetings[k - 1] + meetings[k]) / 2))) return true;
  }
  return beyond(end_point(path));
}

}  // namespace

Contour arc_and_ray(Trajectory contour, const PointRecord& start, double radius, double angle, Rotation sense) {
  const TrailEntry trail{"NRHUUTG;"};
  const Turn turn = opposite(turn_of(checked(sense)));
  const double cos_angle = std::cos(angle);
  if (!(radius >= 0 && cos_angle > 0)) fail(Error::bad_argument);

  const Trajectory centres = nearest_offset(contour, radius, start.point).value_or(contour);
  const Point centre = project_on(centres.key(), start.point).point;
  const Vec2 normal = left_normal(tangent_on(contour.key(), start.w).direction);
  const Segment ray = ray_off_circle(centre, radius, turn, rotated(normal, -sign_of(turn) * angle), cos_angle);

  Contour path = as_table_rows(arc_then_segment(turn, {start.point, centre, project(centre, ray).point}, ray.end));
  if (radius <= tol(TOL_POINT) && path.size() == 2) path.erase(1);
  return path;
}

void cut_ray(GrowableSideTable& path, RayCut mode, Trajectory target, double extension, double least_length) {
  const TrailEntry trail{"NRHUUTR;"};
  const bool extended = checked(mode, Error::bad_value) == RayCut::extended_and_checked;
  if (path.size() != 1 && path.size() != 2) fail(Error::bad_value);
  require_records(native_contours(), narrow_record, Error::bad_value);
  const double tolerance = options()[RealOption::tolerance];

  const Arrival arrival = arrival_of(path, target);
  if (arrival.on_arc && !(extended && std::abs(extension) > tol(TOL_POINT))) {
    path.erase(path.size());
    // Checked, the arc stops where it reaches the target rather than run on towards a wall.
    if (extended && arrival.w > 1 + w_epsilon) keep_portion(path, 1, arrival.w);
  } else {
    const Segment ray = path.back().segment();
    if (ray.length() <= 2 * tol(TOL_POINT)) fail(Error::bad_value);
    Point end = arrival.on_arc ? ray.start : arrival.point;
    if (extended) end = end + extension * ray.direction();
    if (distance(ray.start, end) <= least_length) end = ray.start + least_length * ray.direction();
    const Point middle = midpoint(ray.start, end);
    path.push_back(Segment{middle, end});
    path.set_row(path.size() - 1, Segment{ray.start, middle});
  }

  if (!extended) return;
  for (const Trajectory contour : native_contours().items()) {
    if (crosses(path, contour, tolerance)) fail(Error::bad_argument);
  }
}

}  // namespace qor::pocketing
