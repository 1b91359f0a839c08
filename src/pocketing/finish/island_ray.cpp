/*
 * Finds the ray along which an island's finish contour is reached. Rays from the nearest centre
 * points are preferred; when the first of them is obstructed, one ray from the embedding groups
 * replaces them all. Native contours serve as the obstacles throughout.
 */
#include "pocketing/finish/island_ray.hpp"

#include <algorithm>

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/measures.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/foci/focus_filter.hpp"
#include "pocketing/trajectories/nearest.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// From the nearest centre point, and from those that are as near within TOL_POINT.
std::vector<RayRecord> rays_from_centres(Trajectory finish, CentrePointStack centres) {
  // With a TOL_POINT of 0.01, distances of 8, 5, 5.005 and 6 leave two rays: 5 clears the first,
  // 5.005 is kept beside it, and 6 is passed over.
  std::vector<RayRecord> rays;
  double least = 0;
  for (const CentrePointRecord& centre : centres.items()) {
    if (centre.spare != 0) fail(Error::bad_argument);
    if (centre.focus.kind() == HsmKind::discarded) continue;
    const auto foot = project_on(finish.key(), centre.point);
    // A centre point on the contour itself would give a ray without length.
    if (foot.distance <= tol(TOL_POINT)) continue;
    if (foot.distance <= least - tol(TOL_POINT)) rays.clear();
    if (!rays.empty() && foot.distance > least + tol(TOL_POINT)) continue;
    rays.push_back({centre.focus, finish, {centre.point}, position_of(foot)});
    least = foot.distance;
  }
  return rays;
}

RayRecord shortest_ray(Trajectory from, Trajectory finish) {
  const contour_table::ClosestPair pair = closest_pair(from.key(), finish.key());
  return {from, finish, {pair.on_a}, {pair.on_b}};
}

/// From the innermost contour of the group, or from one of the groups just within it: a clear ray, then a short one.
RayRecord ray_from_group(TrajectoryStack members, Trajectory finish, GroupStack groups, TrajectoryStack native) {
  RayRecord best = shortest_ray(members.back(), finish);
  bool best_is_clear = is_clear(best.segment(), native);
  for (const EmbeddingGroupRecord& group : groups.items()) {
    if (group.enclosing.handle() != members.handle() || group.members.empty()) continue;
    const RayRecord ray = shortest_ray(group.members[1], finish);
    const bool clear = is_clear(ray.segment(), native);
    // Between two clear or two obstructed rays the shorter wins, otherwise the clear one. An
    // obstructed ray of 3 gives way to a clear one of 9, which an obstructed one of 1 cannot
    // displace. The result is obstructed only if every candidate is.
    if (clear == best_is_clear ? ray.segment().length() < best.segment().length() : clear) {
      best = ray;
      best_is_clear = clear;
    }
  }
  return best;
}

RayRecord ray_from_groups(Trajectory finish, GroupStack groups, TrajectoryStack native) {
  // Runs from the last group to the first, so the later one is used where several overlap the
  // contour.
  for (int position = groups.size(); position >= 1; --position) {
    const TrajectoryStack members = groups[position].members;
    if (overlaps_group(members, finish)) return ray_from_group(members, finish, groups, native);
  }
  return shortest_ray(fallback_group(finish, groups)[1], finish);
}

}  // namespace

void cast_island_ray(Trajectory finish, CentrePointStack centres, RayStack rays) {
  const TrailEntry trail{"NRHSFCM;"};
  require_records(centres, wide_record);
  require_records(rays, wide_record);
  if (centres.empty() || rays.record_count() != 0) fail(Error::bad_argument);
  const auto groups = options().stack<GroupStack>(IntOption::groups);
  require_records(groups, wide_record);
  const TrajectoryStack native = native_contours();
  require_records(native, narrow_record);

  const std::vector<RayRecord> candidates = rays_from_centres(finish, centres);
  // Only the first candidate is probed, and it decides for all of them.
  if (!candidates.empty() && is_clear(candidates.front().segment(), native)) {
    rays.push_all(candidates);
  } else {
    rays.push(ray_from_groups(finish, groups, native));
  }
}

TrajectoryStack fallback_group(Trajectory contour, GroupStack groups) {
  const TrailEntry trail{"NRHSFCX;"};
  require_records(groups, wide_record);
  TrajectoryStack outermost;
  Nearest<TrajectoryStack> nearest;
  for (const auto& [members, enclosing] : groups.items()) {
    if (!enclosing) {
      outermost = members;
    } else if (enclosing.handle() != outermost.handle()) {
      // Only groups directly within the outermost one are compared, and that one must come before
      // them in the stack.
      continue;
    }
    require_records(members, narrow_record);
    if (members.empty()) continue;
    // An outermost group that has members is taken at once, whatever its distance. If it is empty,
    // and the groups within it lie at 4 and 2.5, the second is given.
    if (!enclosing) return members;
    nearest.offer(members, closest_pair(members[1].key(), contour.key()).distance);
  }
  // Fails if no group has offered a member.
  return nearest.required();
}

bool is_clear(const Segment& segment, TrajectoryStack contours) {
  const TrailEntry trail{"NRHSVRC;"};
  require_records(contours, narrow_record);
  return std::ranges::none_of(contours.items(), [&](Trajectory contour) {
    std::vector<IntersectionRecord> crossings = intersect_with_stored(Element{segment}, contour.key()).records;
    sort_records(crossings, {SortKey::w1_increasing});  // merges the two records of a vertex
    // One crossing per contour is allowed, so a ray may end on a contour or cross it once. Passing
    // through a vertex counts as one only because the records were merged first.
    return crossings.size() > 1;
  });
}

}  // namespace qor::pocketing
