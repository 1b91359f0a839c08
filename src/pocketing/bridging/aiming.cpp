/*
 * Picks the element middle from which a zone lies nearest to the next level, and measures along a
 * ray where a tool reaches the zone or where a contour is met. The ray questions share one helper
 * that sorts the hits along the ray, so the first and last hit can be read off its ends.
 */
#include "pocketing/bridging/aiming.hpp"

#include <vector>

#include "kernel/sides/side_intersection.hpp"
#include "platform/error_trail.hpp"

namespace qor::pocketing {
namespace {

std::vector<IntersectionRecord> hits_along(const Element& ray, SideView side) {
  std::vector<IntersectionRecord> hits = intersect_sides(ray, side).records;
  // The callers read front() and back() as the first and last hit along the ray, which holds only
  // in this order.
  sort_records(hits, {SortKey::w1_increasing});
  return hits;
}

/// Of feet that are equally near, one inside its element is better than one at a vertex.
bool is_better(const SideProjection& foot, const SideProjection& best) {
  return foot.distance < best.distance + (foot.inside ? tol(TOL_POINT) : -tol(TOL_POINT));
}

}  // namespace

ZoneApproach approach_of_zone(SideView zone, SideView next_level, double tool_radius) {
  const TrailEntry trail{"NRKBCRO;"};
  // One arc of the tool's radius is enough to rule out the segments; arcs of other radii still
  // compete.
  const bool arcs_only = std::any_of(zone.begin(), zone.end(), [&](const Element& e) {
    return !e.is_segment() && std::abs(e.arc().radius - tool_radius) < tol(TOL_POINT);
  });

  std::optional<ZoneApproach> best;
  for (const Element& element : zone) {
    if (arcs_only && element.is_segment()) continue;
    const Point middle = point_at(element, 0.5);
    const SideProjection foot = project_on_side(middle, next_level);
    if (!best || is_better(foot, best->foot)) best = {middle, foot};
  }
  return best.value_or(ZoneApproach{});
}

std::optional<ToolReach> reach_along(const Element& ray, SideView zone, double tool_radius) {
  const TrailEntry trail{"NRKBCRL;"};
  std::optional<IntersectionRecord> latest_entry;
  std::optional<IntersectionRecord> earliest_exit;
  for (const Element& element : zone) {
    const std::vector<IntersectionRecord> hits = hits_along(ray, full_circle(start_point(element), tool_radius));
    if (hits.empty()) continue;
    // The tool covers a vertex between the two hits on its circle. With vertices covered from 2 to
    // 8 and from 5 to 11, all are reached at 5 and the first is left at 8.
    if (!latest_entry || hits.front().w1 > latest_entry->w1) latest_entry = hits.front();
    if (!earliest_exit || hits.back().w1 < earliest_exit->w1) earliest_exit = hits.back();
  }
  if (!latest_entry || !earliest_exit) return std::nullopt;
  return ToolReach{latest_entry->point, earliest_exit->point};
}

std::optional<Point> first_hit(const Element& ray, SideView contour) {
  const std::vector<IntersectionRecord> hits = hits_along(ray, contour);
  if (hits.empty()) return std::nullopt;
  return hits.front().point;
}

Point farthest_vertex(SideView contour, Point p) {
  Point farthest;
  double greatest = 0;
  for (const Element& element : contour) {
    const Point vertex = start_point(element);
    // The strict comparison keeps the earlier of two equally far vertices.
    if (squared_distance(vertex, p) > greatest) {
      greatest = squared_distance(vertex, p);
      farthest = vertex;
    }
  }
  return farthest;
}

}  // namespace qor::pocketing
