/*
 * Intersects rays with contours and picks the crossing that counts. A ray is lengthened at both
 * ends before it is intersected, while one without length is replaced by the projection of its
 * boundary point. The search goes round the ray stack and stops at the first ray that crosses. On
 * top of that, `nearest_crossing` gathers at most one crossing from a group and keeps the one
 * nearest to a target contour.
 */
#include "pocketing/ordering/ray_crossings.hpp"

#include <algorithm>

#include "contour_table/operations/measures.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/trajectories/nearest.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// The crossing nearest to the boundary end, if it is no further from it than the focus end is; else the last one.
std::optional<PointRecord> crossing_of(const RayRecord& ray, double overshoot, Trajectory contour) {
  const std::vector<IntersectionRecord> crossings =
      intersect_with_stored(Element{pushed_out(ray, overshoot)}, contour.key()).records;
  if (crossings.empty()) return std::nullopt;
  PointRecord chosen = position_of(crossings.back());
  // For a ray of length 5 the limit is 25. A crossing 5.5 from the boundary end, squared 30.25,
  // can lie on the lengthened part and is passed over, unless it is the last and none is nearer.
  double least = squared_norm(ray.segment().vector());
  for (const IntersectionRecord& crossing : crossings) {
    const double gap = squared_distance(crossing.point, ray.on_boundary.point);
    if (gap > least) continue;
    chosen = position_of(crossing);
    least = gap;
  }
  return chosen;
}

/// At a vertex, takes the W that a projection gives, as the later stages will find it.
PointRecord settled_at_vertex(const PointRecord& crossing, const RayRecord& ray, Trajectory contour) {
  // Vertices have whole W values, so only a crossing with W within the tolerance of a whole number
  // goes further.
  if (std::abs(crossing.w - std::round(crossing.w)) > tol(TOL_POINT)) return crossing;
  for (const Point end : {ray.on_boundary.point, ray.on_focus.point}) {
    // The same vertex can be reached with different W values, for instance at the seam. The foot
    // replaces the crossing only when the place is the same and W is not.
    const PointRecord foot = foot_on(contour, end);
    // Squared gap against the plain tolerance: departure points depend on this comparison.
    if (squared_distance(foot.point, crossing.point) < tol(TOL_POINT) && foot.w != crossing.w) return foot;
  }
  return crossing;
}

/// In the order in which they are tried.
std::vector<Trajectory> contours_to_try(TrajectoryStack members, GroupSearch search, GroupEnd end) {
  if (members.empty()) return {};
  // Groups list their members from the outermost to the innermost, so `back()` is the inner end.
  if (search == GroupSearch::one_end) return {end == GroupEnd::innermost ? members.back() : members[1]};
  std::vector<Trajectory> all = members.items();
  std::ranges::reverse(all);
  return all;
}

}  // namespace

double ray_overshoot() { return std::max(options()[RealOption::tolerance], options()[RealOption::corner_radius]); }

Segment pushed_out(const RayRecord& ray, double overshoot) {
  const Segment segment = ray.segment();
  const Vec2 push = overshoot * segment.direction();
  // With an overshoot of 2, a ray of length 10 becomes one of 14. The ray needs a length, as
  // otherwise it has no direction.
  return {segment.start - push, segment.end + push};
}

RayCrossing cross_with_rays(Trajectory contour, RayStack rays, int first_ray) {
  if (first_ray < 0) fail(Error::bad_argument);
  require_records(rays, wide_record);
  const int count = rays.size();
  double reach = options()[RealOption::tolerance];  // of a ray without length; it grows once a longer one is tried
  RayCrossing missed;
  // With four rays and a first ray of 3 the order is 3, 4, 1, 2. Counting the tries ends the loop
  // after one round; without rays it does not run at all.
  for (int tried = 0, k = std::max(first_ray, 1); tried < count; ++tried, k = k % count + 1) {
    const RayRecord ray = rays[k];
    if (ray.is_null()) {
      const auto foot = project_on(contour.key(), ray.on_boundary.point);
      if (foot.distance <= reach) return {k, settled_at_vertex(position_of(foot), ray, contour)};
      // The foot is kept for the caller, but the ray number stays 0, so the result still counts as
      // a miss.
      missed.at = position_of(foot);
    } else {
      // From here on rays without length are also measured with this larger reach, so the order of
      // the rays has an influence on the result.
      reach = ray_overshoot();
      if (const auto crossing = crossing_of(ray, reach, contour))
        return {k, settled_at_vertex(*crossing, ray, contour)};
    }
  }
  return missed;
}

RayRecord first_crossing_ray(Trajectory contour, RayStack rays) {
  const TrailEntry trail{"NRHSFBY;"};
  const RayCrossing crossing = cross_with_rays(contour, rays);
  if (!crossing) fail(no_hit);
  return rays[crossing.ray];
}

std::optional<NearestCrossing> nearest_crossing(GroupSearch search, GroupEnd end, Trajectory target, RayStack rays,
                                                GroupStack groups) {
  const TrailEntry trail{"NRHSRFP;"};
  checked(end);
  require_records(groups, wide_record);
  std::vector<EmbeddingGroupRecord> records = groups.items();
  if (records.empty()) fail(Error::bad_argument);
  // Only the local copy is reversed; the stack of the caller keeps its order.
  if (checked(search) == GroupSearch::all_members) std::ranges::reverse(records);

  Nearest<NearestCrossing> nearest;
  for (const EmbeddingGroupRecord& group : records) {
    for (const Trajectory contour : contours_to_try(group.members, search, end)) {
      const RayCrossing crossing = cross_with_rays(contour, rays);
      if (!crossing) continue;
      const auto foot = project_on(target.key(), crossing.at.point);
      nearest.offer({contour, position_of(foot)}, foot.distance);
      // One crossed contour settles the group. Contours further along the list are not compared,
      // even if they are crossed nearer to the target.
      break;
    }
  }
  return nearest.best();
}

}  // namespace qor::pocketing
