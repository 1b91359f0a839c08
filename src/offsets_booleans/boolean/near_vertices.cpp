#include "offsets_booleans/boolean/near_vertices.hpp"

#include <algorithm>
#include <optional>

#include "kernel/elements/projection.hpp"
#include "offsets_booleans/boolean/junction.hpp"

namespace qor::offsets_booleans {
namespace {

/// Parallel segments are seen to overlap only across a tenth of the tolerance. A wider graze is therefore no contact
/// for the elements next to it, and must stay a crossing.
double widest_graze() { return tol(TOL_POINT) / 10; }

/// `hit` moved to the nearer end of `first`, when that end lies on `second` and the element runs from there straight
/// to the crossing. One that turns away before it crosses has truly met `second` twice.
std::optional<IntersectionPoint> moved_to_end(const IntersectionPoint& hit, const Element& first, const Element& second,
                                              const ElementIntersection& all_hits) {
  const End nearer = hit.t1 < 0.5 ? End::start : End::end;
  const double t = nearer == End::start ? 0 : 1;
  if (!(std::abs(hit.t1 - t) * length(first) < tol(TOL_COARSE))) return std::nullopt;
  const Point end = point_at(first, nearer);
  const auto is_at_end = [&](const auto& other) { return squared_distance(other.point, end) < tol(TOL_POINT_SQ); };
  if (std::ranges::any_of(all_hits, is_at_end)) return std::nullopt;
  const Projection foot = project(end, second);
  if (!foot.inside || foot.distance > tol(TOL_POINT)) return std::nullopt;

  const double slant_at_end = cross(foot.tangent, tangent_at(first, t));
  const double slant_at_hit = cross(tangent_at(second, hit.t2), tangent_at(first, hit.t1));
  if (slant_at_end * slant_at_hit < 0 && std::abs(slant_at_end) >= tangency_tolerance()) return std::nullopt;
  const bool grazes = std::abs(slant_at_end) < std::abs(slant_at_hit) / 2;
  if (grazes && foot.distance > widest_graze()) return std::nullopt;

  const double foot_t = second.is_arc() ? (foot.value - second.arc().start_angle) / second.arc().sweep() : foot.value;
  return IntersectionPoint{end, value_at(first, nearer), foot.value, t, foot_t};
}

}  // namespace

ElementIntersection intersect_with_snapped_crossings(const Element& a, const Element& b) {
  ElementIntersection meeting = intersect(a, b, SegmentEnds::snapped);
  if (meeting.is_overlap()) return meeting;
  for (IntersectionPoint& hit : std::span{meeting.points}.first(meeting.count())) {
    if (const auto on_a = moved_to_end(hit, a, b, meeting)) {
      hit = *on_a;
    } else if (const auto on_b = moved_to_end(swapped(hit), b, a, meeting)) {
      hit = swapped(*on_b);
    }
  }
  return meeting;
}

}  // namespace qor::offsets_booleans
