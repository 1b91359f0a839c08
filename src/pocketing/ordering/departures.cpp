/*
 * Gives each contour of the ordered groups a link point where a ray crosses it, and hooks each
 * group onto its enclosing one under the method of passes. `place_departures` picks a starting ray
 * per group and hands it from contour to contour, innermost first. `place_departure` stores the
 * crossing, and at the outermost contour it calls `attach_group`. That must happen before the
 * host's attachments are ordered, since a later push would land behind the trailer.
 */
#include "pocketing/ordering/departures.hpp"

#include "contour_table/operations/measures.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/ordering/attachments.hpp"
#include "pocketing/ordering/ray_crossings.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

namespace {

/// The first ray that starts outside the group, from the first on that ends inside it; 0 when there is none.
int ray_of_group(TrajectoryStack members, RayStack rays) {
  // Stays true once set: if ray 2 ends inside but also starts inside, and ray 3 starts outside,
  // the result is 3 wherever ray 3 ends.
  bool reaches_inside = false;
  for (int k = 1; k <= rays.size(); ++k) {
    const RayRecord ray = rays[k];
    if (ray.is_null()) continue;
    const Segment pushed = pushed_out(ray, ray_overshoot());
    reaches_inside = reaches_inside || position_against(members.back().key(), pushed.end) == PointPosition::inside;
    if (reaches_inside && position_against(members[1].key(), pushed.start) == PointPosition::outside) return k;
  }
  return 0;
}

/// A lone outermost contour needs no ray: it can be entered anywhere.
RayCrossing departure_of(Trajectory contour, const EmbeddingGroupRecord& group, RayStack rays, int ray) {
  RayCrossing crossing = cross_with_rays(contour, rays, ray);
  if (crossing) return crossing;
  if (group.enclosing || group.members.size() != 1) fail(no_hit);
  // A w of 0 means that no position was found, so the contour's first point is taken, with w = 1.
  if (crossing.at.w == 0) crossing.at = {point_on(contour.key(), 1), 1};
  return crossing;
}

PointRecord attachment_point(Trajectory host, const RayRecord& ray, Point departure) {
  if (!ray.is_null()) {
    const SideIntersections crossings = intersect_with_stored(Element{ray.segment()}, host.key());
    if (!crossings.records.empty()) return position_of(crossings.records.back());
  }
  // Without a ray, or when it misses the host, the point of the host at the foot of the departure
  // is used.
  return foot_on(host, departure);
}

}  // namespace

void place_departures(GroupStack ordered, RayStack rays) {
  const TrailEntry trail{"NRHSREF;"};
  require_records(ordered, wide_record);
  require_records(rays, wide_record);
  // The groups of the side finish lead the stack, one per finish contour: with two of them the
  // loop starts at 3.
  for (int position = finish_contours().size() + 1; position <= ordered.size(); ++position) {
    const EmbeddingGroupRecord group = ordered[position];
    require_records(group.members, narrow_record);
    int ray = ray_of_group(group.members, rays);
    for (int i = 1; i <= group.members.size(); ++i) ray = place_departure(group, i, rays, ray);
  }
}

int place_departure(const EmbeddingGroupRecord& group, int i, RayStack rays, int ray) {
  const TrailEntry trail{"NRHSDEP;"};
  require_records(group.members, narrow_record);
  const int count = group.members.size();
  if (i < 1 || i > count || ray < 0) fail(Error::bad_argument);
  const Method method = options().method();

  // Members run from the outermost to the innermost, so in a group of 3, `i` = 1 takes member 3
  // and `i` = 3 takes member 1.
  const Trajectory contour = group.members[count - i + 1];
  const RayCrossing departure = departure_of(contour, group, rays, ray);
  // The first contour may settle on a later ray than the one proposed; the others must keep to it,
  // so that one ray links the whole group.
  if (i > 1 && departure.ray != ray) fail(Error::bad_argument);
  if (method == Method::passes && i == count) attach_group(group, rays, departure.ray, departure.at.point);

  const auto link_point = new_run_stack<PointStack>();
  link_point.push(departure.at);
  contour.set_link_point(link_point);
  return departure.ray;
}

void attach_group(const EmbeddingGroupRecord& group, RayStack rays, int ray, Point departure) {
  const TrailEntry trail{"NRHSMAT;"};
  require_records(group.members, narrow_record);
  if (ray < 0 || group.members.empty()) fail(Error::bad_argument);
  // A group that nothing encloses has no host to branch from, so there is nothing to attach.
  if (group.enclosing.handle() <= 0 || group.enclosing.empty()) return;
  require_records(group.enclosing, narrow_record);

  const Trajectory host = group.enclosing.back();
  const RayRecord record = rays[ray];
  const AttachmentEntry entry{group.members, record.priority, attachment_point(host, record, departure)};
  AttachmentStack::ensure_on(host).push(entry);
}

}  // namespace qor::pocketing
