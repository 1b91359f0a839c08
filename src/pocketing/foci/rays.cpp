/*
 * Each pair of boundary and focus ends up with one ray, and all rays live in one stack that later
 * steps extend, replace and retype. The ray of a constrained start point goes in first, while the
 * stack is still empty; then the points that may have a ray are offered one by one, and a lesser
 * rival of the same pair gives way. Foci known only by a centre point are served next. The typing
 * comes last, because it compares the rays with each other and so needs the full set.
 */
#include "pocketing/foci/rays.hpp"

#include <algorithm>

#include "platform/error_trail.hpp"
#include "pocketing/foci/characteristic_points.hpp"
#include "pocketing/foci/ray_adjustment.hpp"
#include "pocketing/foci/ray_types.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/nearest.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

// Type, priority, span and distance stay at the defaults of the record; the callers fill them in.
RayRecord ray_of(const CharacteristicPointRecord& point) {
  return {
      .boundary = point.boundary, .focus = point.focus, .on_boundary = point.on_boundary, .on_focus = point.on_focus};
}

// The side is checked before the type is looked at, so ignored points go through the check too.
bool can_have_ray(const CharacteristicPointRecord& point) {
  point.check_side();
  return point.type != PointType::ignored;
}

Point end_of(const RayRecord& ray, RayType type) {
  return type == RayType::border ? ray.on_boundary.point : ray.on_focus.point;
}

/// The ray whose end of that type is nearest to `p`; the later of two that are equally near.
RayRecord nearest_ray(CharacteristicPointStack points, RayType type, Point p, bool prefer_open_edges) {
  std::vector<CharacteristicPointRecord> candidates = points.items();
  std::erase_if(candidates, [](const CharacteristicPointRecord& point) { return !can_have_ray(point); });
  if (candidates.empty()) fail(Error::bad_value);
  if (prefer_open_edges) keep_open_edges(candidates);
  Nearest<RayRecord> nearest;
  for (const CharacteristicPointRecord& point : candidates) {
    const RayRecord ray = ray_of(point);
    nearest.offer(ray, squared_distance(p, end_of(ray, type)));
  }
  return nearest.required();
}

/// Without a start point to rank them, the longer run wins, then the highest point of the boundary, then the leftmost.
bool is_better(const RayRecord& ray, const RayRecord& rival) {
  // Priority comes first, and only rays without any go on to span and position. With a tolerance
  // of 0.01, a shift of (-0.5, 0.004) counts as level in y, so x decides and the ray wins because
  // it lies further left.
  if (ray.priority != rival.priority) return ray.priority > rival.priority;
  // The comparison is strict, so at equal distances the rival keeps its place.
  if (ray.priority != RayPriority::none) return ray.distance < rival.distance;
  if (rival.spare != 0) fail(Error::bad_argument);
  if (ray.span != rival.span) return ray.span > rival.span;
  const double tolerance = working_tolerance();
  const Vec2 shift = ray.on_boundary.point - rival.on_boundary.point;
  return std::abs(shift.y) > tolerance ? shift.y > 0 : shift.x < -tolerance;
}

// A single point may be an ignored one, because add_rays_of_points falls back on point 1 when all
// points are ignored.
bool starts_run(PointType type, bool single_point) {
  if (!single_point) return type == PointType::run_start;
  return type == PointType::sampled || type == PointType::ignored || type == PointType::closest_pair;
}

/// From the point of the boundary that is nearest to the centre. A start point ranks it, but does not move or type it.
RayRecord ray_from_centre(const CentrePointRecord& centre, Trajectory boundary) {
  // The foot on the boundary is projected back on the focus, so the two ends are found one after
  // the other. The gap between them is the distance unless an adjustment gives another.
  RayRecord ray{.boundary = boundary, .focus = centre.focus, .on_boundary = foot_on(boundary, centre.point)};
  const auto foot = project_on(centre.focus.key(), ray.on_boundary.point);
  ray.on_focus = position_of(foot);
  ray.distance = foot.distance;

  std::optional<RayRecord> adjusted = adjust_ray(RayType::border, ray, ray);
  if (!adjusted) adjusted = adjust_ray(RayType::inner, ray, ray);
  if (adjusted) {
    ray.priority = adjusted->priority;
    ray.distance = adjusted->distance;
  }
  return ray;
}

void add_rays_of_points(CharacteristicPointStack points, RayStack rays) {
  // nearest_ray fails with bad_value when all points are ignored. That is tolerated here, since
  // the fallback below still makes a ray; other failures go on to the caller.
  const Error without_start_ray = attempt([&] { add_start_ray(points, rays); });
  if (without_start_ray != Error::bad_value) pass_on(without_start_ray);

  if (points.empty()) characteristic_point(points, 1);  // refuses the missing point as every read of one does
  for (int i = 1; i <= points.size(); ++i) {
    if (can_have_ray(points[i])) offer_ray(points, i, i, rays);
  }
  if (rays.empty()) offer_ray(points, 1, 1, rays);
}

}  // namespace

void cast_rays(RayStack rays) {
  const TrailEntry trail{"NRHSRAY;"};
  add_rays_of_points(options().stack<CharacteristicPointStack>(IntOption::characteristic_points), rays);

  const FocusStack foci = foci_of_run();
  // With more foci than rays, say 3 and 2, at least one focus has no ray yet. The foci served here
  // go to the front of their stack, those of the typed rays to the back.
  if (foci.size() > rays.size()) {
    const auto centres = options().stack<CentrePointStack>(IntOption::centre_points);
    move_foci(StackEnd::front, foci, add_missing_rays(centres, rays));
  }

  // The order counts: keep_best_typed_rays strips the types of the losers, so only after it can
  // ensure_typed_ray tell whether a type is left, and the publishing reads the final types.
  ensure_inner_ray(rays);
  keep_best_typed_rays(rays);
  ensure_typed_ray(rays);
  move_foci(StackEnd::back, foci, publish_typed_foci(rays));
}

void add_start_ray(CharacteristicPointStack points, RayStack rays) {
  const TrailEntry trail{"NRHSRAI;"};
  // A constraint on the border ray goes before one on the inner ray, which is looked at only when
  // the first has no priority.
  const RayType type = start_priority(RayType::border) != RayPriority::none ? RayType::border : RayType::inner;
  const RayPriority priority = start_priority(type);
  if (priority == RayPriority::none) return;

  const Point p = start_point_of(type);
  const bool comes_from_outside = priority == RayPriority::imposed && options().start_point_inside() == Answer::no;
  RayRecord ray = nearest_ray(points, type, p, comes_from_outside);
  ray.type = type;
  ray.priority = priority;
  // On a boundary that is its own focus the ray may shrink to almost nothing. Both ends then move
  // to the foot of the start point, and the distance keeps its default.
  if (ray.boundary == ray.focus && ray.segment().length() < options()[RealOption::tolerance]) {
    ray.on_boundary = ray.on_focus = foot_on(ray.boundary, p);
  } else {
    ray.distance = distance(p, end_of(ray, type));
  }
  rays.push(ray);
  // The stack must now hold the records of exactly one ray, which fails if it was not empty before
  // the push.
  if (rays.record_count() != sizeof ray / wide_record) fail(Error::bad_argument);
}

RayRecord ray_of_run(CharacteristicPointStack points, int first, int last) {
  const TrailEntry trail{"NRHSRAR;"};
  const CharacteristicPointRecord start = characteristic_point(points, first);
  const CharacteristicPointRecord end = characteristic_point(points, last);
  if (!starts_run(start.type, first == last)) fail(Error::bad_value);

  std::optional<RayRecord> adjusted = adjust_ray(RayType::inner, ray_of(start), ray_of(end));
  if (!adjusted) adjusted = adjust_ray(RayType::border, ray_of(start), ray_of(end));
  // An imposed ray keeps the ends that the adjustment gave it. Otherwise only type, priority and
  // distance are taken over, and the ends come from the middle of the run.
  if (adjusted && adjusted->priority == RayPriority::imposed) return *adjusted;

  const int count = points.size();
  // Positions start at 1 and wrap round. With 10 points, first 9 and last 2, the span is (2 - 9 +
  // 10) % 10 = 3 and the middle is (8 + 1) % 10 + 1 = 10.
  const int span = (last - first + count) % count;
  RayRecord ray = ray_of(characteristic_point(points, (first - 1 + span / 2) % count + 1));
  ray.span = span;
  if (adjusted) {
    ray.type = adjusted->type;
    ray.priority = adjusted->priority;
    ray.distance = adjusted->distance;
  }
  return ray;
}

void offer_ray(CharacteristicPointStack points, int first, int last, RayStack rays) {
  const TrailEntry trail{"NRHSRA1;"};
  require_records(rays, wide_record, Error::bad_value);
  const RayRecord ray = ray_of_run(points, first, last);
  for (int k = 1; k <= rays.size(); ++k) {
    const RayRecord rival = rays[k];
    if (rival.boundary != ray.boundary || rival.focus != ray.focus) continue;
    if (is_better(ray, rival)) rays.replace(k, ray);
    // There is at most one ray for a pair, so the search ends at the first match, whether it was
    // replaced or not.
    return;
  }
  rays.push(ray);
}

Owned<TrajectoryStack> add_missing_rays(CentrePointStack centres, RayStack rays) {
  const TrailEntry trail{"NRHSRAE;"};
  const TrajectoryStack native = native_contours();
  std::vector<Trajectory> served;
  if (centres.size() != rays.size()) {
    for (const CentrePointRecord& centre : centres.items()) {
      if (centre.spare != 0) fail(Error::bad_argument);
      // The stack is read afresh for each centre, so a second centre of the same focus finds the
      // ray just pushed and is skipped.
      if (std::ranges::count(rays.items(), centre.focus, &RayRecord::focus) != 0) continue;
      rays.push(ray_from_centre(centre, native[1]));
      served.push_back(centre.focus);
    }
  }
  return served.empty() ? Owned{TrajectoryStack{}} : stack_of(served);
}

}  // namespace qor::pocketing
