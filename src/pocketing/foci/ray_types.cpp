/*
 * Assigns the inner and border types on a stack of rays, reduces them to the best ray of each
 * type, and reports the foci of the typed rays. A missing inner ray is made by pulling a ray to
 * the inner point or, failing that, by converting a border ray; a stack without typed rays can be
 * given a border ray. Records are replaced in place, except that pruning refills the stack in a
 * new order.
 */
#include "pocketing/foci/ray_types.hpp"

#include <array>

#include "platform/error_trail.hpp"
#include "pocketing/foci/ray_adjustment.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// 0 when there is none.
int last_of_type(RayStack rays, RayType type) {
  // Rays are numbered from 1, so a countdown that reaches 0 has found nothing.
  int k = rays.size();
  while (k > 0 && rays[k].type != type) --k;
  return k;
}

struct NumberedRay {
  int number;
  RayRecord ray;
};

/// Of the rays that the inner point can pull to itself, the one whose focus is nearest to it.
std::optional<NumberedRay> best_inner_adjustment(RayStack rays) {
  std::optional<NumberedRay> best;
  RayRank rank;
  for (int k = 1; k <= rays.size(); ++k) {
    const RayRecord ray = rays[k];
    // Passing the same ray as first and last leaves no space between them, so the inner point has
    // to lie on that ray or in its focus. The rank carried along makes each later ray beat the
    // best so far.
    const std::optional<RayRecord> adjusted = adjust_ray(RayType::inner, ray, ray, rank);
    if (!adjusted) continue;
    best = {k, *adjusted};
    rank = {adjusted->priority, adjusted->distance};
    // No later ray can be noticeably nearer than a distance of practically 0.
    if (rank.distance <= tol(TOL_POINT)) break;
  }
  return best;
}

/// The number of the best ray of a type that ranks at least with `floor`, which is raised to it; 0 when there is none.
int best_of_type(RayStack rays, RayType type, RayRank& floor) {
  int best = 0;
  for (int k = 1; k <= rays.size(); ++k) {
    const RayRecord ray = rays[k];
    if (ray.type != type || ray.priority < floor.priority) continue;
    // Distance is compared only once this type has a candidate, because the floor may still hold
    // the distance of the other type. After a free border ray at distance 1, a free inner ray at 4
    // is still taken.
    if (best != 0 && ray.priority == floor.priority && ray.distance > floor.distance) continue;
    best = k;
    floor = {ray.priority, ray.distance};
  }
  return best;
}

}  // namespace

void ensure_inner_ray(RayStack rays) {
  const TrailEntry trail{"NRHSRAV;"};
  const auto constraint = options().code<StartConstraint>(IntOption::inner_point_constraint);
  // A zero_depth constraint stops here too, although start_priority ranks it as free.
  if (constraint != StartConstraint::free && constraint != StartConstraint::imposed) return;
  require_records(rays, wide_record, Error::bad_value);
  if (last_of_type(rays, RayType::inner) != 0) return;

  if (const std::optional<NumberedRay> best = best_inner_adjustment(rays)) {
    rays.replace(best->number, best->ray);
    return;
  }
  const int border = last_of_type(rays, RayType::border);
  if (border == 0) fail(Error::bad_argument);
  RayRecord ray = rays[border];
  // The converted ray keeps its ends and its priority but no longer counts as a border ray. Its
  // distance of 0 puts it level with or ahead of inner rays of equal priority.
  ray.type = RayType::inner;
  ray.span = ray.spare = 0;
  ray.distance = 0;
  rays.replace(border, ray);
}

void keep_best_typed_rays(RayStack rays) {
  const TrailEntry trail{"NRHSRTC;"};
  require_records(rays, wide_record, Error::bad_value);
  RayRank floor{RayPriority::free};  // shared: an inner ray does not hold against a border ray of higher priority
  const int border = best_of_type(rays, RayType::border, floor);
  // The border search has already raised the floor, so an imposed border ray shuts out a free
  // inner one. An imposed inner ray leaves a free border ray standing.
  const int inner = best_of_type(rays, RayType::inner, floor);
  // Typed rays of priority none rank below the floor, so a stack with no better ones is left
  // untouched, types included.
  if (border == 0 && inner == 0) return;

  // The inner ray goes first, then the border ray, then the rest in their old order. The stack is
  // refilled only at the end because the numbers found above refer to its old order.
  std::vector<RayRecord> sorted;
  if (inner != 0) sorted.push_back(rays[inner]);
  if (border != 0) sorted.push_back(rays[border]);
  for (int k = 1; k <= rays.size(); ++k) {
    if (k == inner || k == border) continue;
    RayRecord& other = sorted.emplace_back(rays[k]);
    other.type = RayType::none;
    other.priority = RayPriority::none;
  }
  refill(rays, sorted);
}

void ensure_typed_ray(RayStack rays) {
  const TrailEntry trail{"NRHSRBI;"};
  if (rays.empty() || last_of_type(rays, RayType::inner) != 0 || last_of_type(rays, RayType::border) != 0) return;
  int chosen = 1;
  for (int k = 1; k <= rays.size(); ++k) {
    if (rays[k].spare != 0) fail(Error::bad_argument);
    // This takes the last ray that spans more than one point, not the widest: spans 1, 3, 2, 1
    // choose ray 3. Without such a ray the first one is used.
    if (rays[k].span > 1) chosen = k;
  }
  RayRecord ray = rays[chosen];
  ray.type = RayType::border;
  ray.priority = RayPriority::none;
  rays.replace(chosen, ray);
}

Owned<TrajectoryStack> publish_typed_foci(RayStack rays) {
  const TrailEntry trail{"NRHSRAB;"};
  Owned<TrajectoryStack> foci;
  // Border foci are listed before inner ones, so the first entry, which is published below as the
  // border focus, comes from an inner ray only when there is no border ray. A focus with rays of
  // both types is listed twice.
  for (const RayType type : {RayType::border, RayType::inner}) {
    for (const RayRecord& ray : rays.items()) {
      if (ray.type == type) foci.push(ray.focus);
    }
  }
  if (foci.empty()) fail(Error::bad_argument);
  options().set(IntOption::border_focus, foci[1].number());
  return foci;
}

}  // namespace qor::pocketing
