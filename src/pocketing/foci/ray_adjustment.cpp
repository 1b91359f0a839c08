/*
 * Decides whether a constrained start point can pull a ray to itself and builds that ray.
 * adjust_ray first compares priorities, then tests whether the point is in reach, and only then
 * has ray_through project the point on the focus and follow the normal to the boundary. A point
 * that cannot win gives an empty result.
 */
#include "pocketing/foci/ray_adjustment.hpp"

#include "contour_table/operations/measures.hpp"
#include "kernel/contours/proximity.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/options/option_table.hpp"
#include "pocketing/options/start_points.hpp"
#include "pocketing/trajectories/positions.hpp"

namespace qor::pocketing {

namespace {

Segment endless(const Segment& segment) { return tangent_extension(segment, 0, Sense::forwards); }

/// Out of the pocket for a contour that runs counter-clockwise.
Vec2 outward_normal(Trajectory contour, double w) { return right_normal(tangent_on(contour.key(), w).direction); }

/// The foot of the start point on the line from the focus out to the boundary. A border point may lie beyond that.
SideProjection foot_on_ray(Point p, RayType type, const RayRecord& ray) {
  Segment line{ray.on_focus.point, ray.on_boundary.point};
  if (squared_norm(line.vector()) < tol(TOL_POINT_SQ)) {
    // A ray whose two ends coincide has no direction, so the outward normal at its boundary end
    // supplies one for the projection.
    line.end = line.end + outward_normal(ray.boundary, ray.on_boundary.w);
  }
  return project_on_side(p, Element{type == RayType::border ? endless(line) : line});
}

bool is_in_reach(Point p, RayType type, const RayRecord& first, const RayRecord& last) {
  const SideProjection on_first = foot_on_ray(p, type, first);
  const SideProjection on_last = foot_on_ray(p, type, last);
  if (type == RayType::border && !(on_first.inside && on_last.inside)) return false;
  const bool on_a_ray = std::min(on_first.distance, on_last.distance) <= options()[RealOption::tolerance];
  // The vectors from p to its two feet point in opposite directions when p lies between the rays:
  // feet at (-1, 0) and (2, 0) about the origin give -2. When both rays are the same the product
  // is a square, so this test cannot hold and the other two decide.
  const bool between_them = dot(on_first.point - p, on_last.point - p) < 0;
  return on_a_ray || between_them || (type == RayType::inner && lies_between(p, first.focus, {}));
}

}  // namespace

RayPriority start_priority(RayType type) {
  // Any type but inner reads the border option, here and in start_point_of, so the type has to be
  // checked beforehand, as adjust_ray does.
  const auto option = type == RayType::inner ? IntOption::inner_point_constraint : IntOption::border_point_constraint;
  switch (options().code<StartConstraint>(option)) {
    case StartConstraint::free:
    case StartConstraint::zero_depth: return RayPriority::free;
    case StartConstraint::imposed: return RayPriority::imposed;
    default: return RayPriority::none;
  }
}

Point start_point_of(RayType type) {
  return options().point(type == RayType::inner ? RealOption::inner_point : RealOption::border_point);
}

std::optional<RayRecord> adjust_ray(RayType type, const RayRecord& first, const RayRecord& last, RayRank rival) {
  const TrailEntry trail{"NRHSRAP;"};
  const RayPriority priority = start_priority(checked(type, Error::bad_value));
  if (priority == RayPriority::none || priority < rival.priority) return std::nullopt;
  const Point p = start_point_of(type);
  if (!is_in_reach(p, type, first, last)) return std::nullopt;

  // Only the contours of the first ray enter the result; the last one serves the reach test alone.
  RayRecord ray = ray_through(type, first.boundary, first.focus, p);
  // Distance counts only between equal priorities, and a tie goes to the new ray. A free ray at 3
  // loses to a free one at 2, but an imposed ray at 3 beats it. The default rival has priority
  // none, so its distance of 0 blocks nothing.
  if (priority == rival.priority && ray.distance > rival.distance) return std::nullopt;
  ray.priority = priority;
  return ray;
}

RayRecord ray_through(RayType type, Trajectory boundary, Trajectory focus, Point p) {
  const TrailEntry trail{"NRHSRAF;"};
  const auto foot = project_on(focus.key(), p);
  RayRecord ray{.boundary = boundary, .focus = focus, .on_focus = position_of(foot), .type = type, .span = 0};
  // When the normal finds no crossing with the boundary, the error is caught and the foot of p on
  // the boundary becomes the end. The ray then need not follow the normal of the focus.
  if (attempt([&] { ray.on_boundary = normal_crossing(focus, ray.on_focus, boundary); }) != Error::none) {
    ray.on_boundary = foot_on(boundary, p);
  }
  ray.distance = type == RayType::inner ? foot.distance : distance(p, ray.on_boundary.point);
  return ray;
}

PointRecord normal_crossing(Trajectory contour, const PointRecord& position, Trajectory target) {
  const TrailEntry trail{"NRHSNOR;"};
  const Element normal = endless({position.point, position.point + outward_normal(contour, position.w)});
  std::vector<IntersectionRecord> crossings = intersect_with_stored(normal, target.key()).records;
  if (crossings.empty()) fail(Error::bad_argument);
  // Sorting by the parameter along the normal puts the crossing that is met first at the front,
  // whatever the order in which the intersection returned them.
  sort_records(crossings, {SortKey::w1_increasing});
  return position_of(crossings.front());
}

}  // namespace qor::pocketing
