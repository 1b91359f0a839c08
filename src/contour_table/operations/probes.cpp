/*
 * Answers questions about points near stored contours: the nearest foot, a point or tangent at a
 * parameter w, inside or outside, the nearest of several contours, and the nearest element's
 * attribute. The public calls fetch the contour with `stored`, let the kernel project or locate,
 * and turn the kernel's answer into the contour's own terms. Elements are numbered from 1, and a
 * place on a contour is given as one value w. The last function goes the other way and stores a
 * contour that is built around a point.
 */
#include "contour_table/operations/probes.hpp"

#include <array>

#include "contour_table/fitting/side_tangents.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/sides/growable_side_table.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr const char* point_query = "NRTPRPT;";

// An end of an open contour has one usable tangent, so there the choice is ignored. The bisector
// is given where the kind is `inside`; at the remaining kinds a request for it falls through to
// the tangent before.
Vec2 chosen_tangent(const SideTangents& tangents, AtCorner choice) {
  if (tangents.kind == PlaceKind::open_end) return tangents.before;
  if (tangents.kind == PlaceKind::open_start || choice == AtCorner::after) return tangents.after;
  return tangents.kind == PlaceKind::inside && choice == AtCorner::bisector ? tangents.bisector : tangents.before;
}

// The left of a counter-clockwise contour is its inside. A point on its right is therefore
// outside, and so is a point on the left of a clockwise one, which one comparison covers. A
// failure in the projection or in the hand is swallowed, leaves `undecided` and ends as
// `on_contour`.
PointPosition position_by_hand(Point p, SideView contour) {
  const bool counter_clockwise = orientation(contour, tol(TOL_POINT)).code == OrientationCode::counter_clockwise;
  Hand hand = Hand::undecided;
  attempt([&] { hand = hand_of(p, project_on_side(p, contour)); });
  if (hand == Hand::undecided) return PointPosition::on_contour;
  return (hand == Hand::right) == counter_clockwise ? PointPosition::outside : PointPosition::inside;
}

ContourFoot foot_of(SideView side, const SideProjection& foot) {
  const Element element = side[foot.element];
  const Arc arc = element.arc();
  const auto [low, high] = std::minmax(arc.start_angle, arc.end_angle);
  const double value = element.is_segment() ? std::clamp(foot.value, 0.0, 1.0) : std::clamp(foot.value, low, high);
  return {foot.point, w_of(side, foot.element, value), foot.distance};
}

}  // namespace

ContourFoot foot_on(SideView side, Point p, Ties ties) { return foot_of(side, project_on_side(p, side, ties)); }

ContourFoot project_on(ContourKey contour, Point p) {
  const TrailEntry trail{point_query};
  return foot_on(stored(contour), p, Ties::last);
}

// The index is built at the first call and reused afterwards, which pays when many points are
// projected on one contour. Use one `index` per contour: nothing here notices an index that
// belongs to another.
ContourFoot project_on(ContourKey contour, Point p, std::optional<BoxIndex>& index) {
  const TrailEntry trail{point_query};
  const SideView side = stored(contour);
  if (!index) index.emplace(side);
  return foot_of(side, project_on_side(p, side, *index, Ties::last));
}

Point point_on(ContourKey contour, double w) {
  const TrailEntry trail{point_query};
  return point_at(stored(contour), w);
}

ContourTangent tangent_on(ContourKey contour, double w, AtCorner choice) {
  const TrailEntry trail{point_query};
  const SideTangents tangents = tangents_at(stored(contour), w);
  return {chosen_tangent(tangents, choice), tangents.corner};
}

// The exact location comes first; the side of the nearest element decides when that gives no
// answer.
PointPosition position_against(ContourKey contour, Point p) {
  const TrailEntry trail{point_query};
  const SideView side = stored(contour);
  const auto position = try_locate(p, side);
  return position ? *position : position_by_hand(p, side);
}

int32_t nearest_contour(int32_t plane, std::span<const int32_t> numbers, Point p) {
  const TrailEntry trail{"NRTKBFO  "};
  if (numbers.empty()) fail(Error::bad_argument);
  int32_t nearest = numbers.front();
  if (numbers.size() == 1) return nearest;
  double least = HUGE_VAL;
  for (const int32_t number : numbers) {
    const double distance = project_on({plane, number}, p).distance;
    // With `<=` a later contour replaces an equal one: distances 3, 2, 2 give the third number.
    if (distance <= least) {
      least = distance;
      nearest = number;
    }
  }
  return nearest;
}

NearestAttribute attribute_near(ContourKey contour, Point p) {
  const SideProjection foot = project_on_side(p, stored(contour), Ties::last);
  return {foot.distance, element_attributes(contour)[foot.element - 1]};
}

int32_t store_probe(int32_t plane, Point p, Vec2 direction) {
  const TrailEntry trail{"NRTKDPL;"};
  // `isnormal` rejects NaN, infinite and subnormal lengths along with zero, so the division in
  // `unit` stays meaningful.
  if (!std::isnormal(norm(direction))) fail(Error::bad_argument);
  const Vec2 along = tol(TOL_INFINITE) * unit(direction);
  const Vec2 across = left_normal(along);
  // With `p` at the origin, direction (1, 0) and T for TOL_INFINITE, the corners are (0,0), (T,0),
  // (T,T), (0,T), (-T,T), (-T,0). That is counter-clockwise, and `p` is itself a corner, so the
  // rectangle has six segments.
  const std::array corners{p, p + along, p + along + across, p + across, p - along + across, p - along};
  Contour probe;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    probe.push_back(Segment{corners[i], corners[(i + 1) % corners.size()]});
  }
  return store({plane, automatic_number}, probe, true);
}

}  // namespace qor::contour_table
