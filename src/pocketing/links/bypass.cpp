#include "pocketing/links/bypass.hpp"

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/probes.hpp"
#include "kernel/sides/portions.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/links/centre_contours.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

/// A later bypass may lead back into a contour that an earlier one went round, but not time and again.
constexpr int bypasses_per_contour = 4;

bool is_forbidden(Point p, Trajectory contour, Forbidden side) {
  const PointPosition forbidden = side == Forbidden::outside ? PointPosition::outside : PointPosition::inside;
  return position_against(contour.key(), p) == forbidden;
}

PointRecord start_of(SideView link) { return {start_point(link), 1}; }
PointRecord end_of(SideView link) { return {end_point(link), link.end_w()}; }

/// The offset of the obstacle that a bypass follows.
struct Guide {
  Trajectory contour;
  double clearance;
};

/// Twice the minimum width, but no more than half the way to an end of the link or to another native contour.
double room_beside(Trajectory obstacle, SideView link) {
  const double tolerance = options()[RealOption::tolerance];
  double room = 2 * minimum_width();
  for (const Point tip : {start_point(link), end_point(link)}) {
    const double gap = project_on(obstacle.key(), tip).distance;
    if (gap > 2 * tolerance) room = std::min(room, gap / 2);
  }
  for (const Trajectory other : native_contours().items()) {
    if (other != obstacle) room = std::min(room, closest_pair(obstacle.key(), other.key()).distance / 2);
  }
  return room;
}

/// Draws closer to the obstacle until its offset passes by both ends of the link.
Guide guide_round(Trajectory obstacle, SideView link) {
  const Point first_foot = project_on(obstacle.key(), start_point(link)).point;
  const Point last_foot = project_on(obstacle.key(), end_point(link)).point;
  for (double clearance = std::min(room_beside(obstacle, link), tol(TOL_INFINITE));
       clearance > 0 && clearance >= tol(TOL_POINT); clearance /= 2) {
    const auto offset = nearest_offset(obstacle, clearance, start_point(link));
    const auto passes_by = [&](Point foot) {
      return project_on(offset->key(), foot).distance < clearance + tol(TOL_POINT);
    };
    if (offset && passes_by(first_foot) && passes_by(last_foot)) return {*offset, clearance};
  }
  fail(Error::bad_argument);
}

/// The places at which a bypass may change between the link and its guide: the link's start, its crossings with the
/// guide, its end. For the two ends, the point and `w2` are those of their feet on the guide.
struct Stations {
  Crossings places;
  bool starts_on_guide = false;
  bool ends_on_guide = false;
};

Stations stations_of(Trajectory link, Trajectory obstacle, Trajectory guide, Forbidden side) {
  const Crossings with_obstacle = in_order(crossings_with(link.elements(), obstacle));
  const Crossings with_guide = in_order(crossings_with(link.elements(), guide));
  const auto must_join_guide = [&](End end, const PointRecord& tip) {
    // A link that meets the obstacle but never reaches the guide lies on its wrong side from end to end.
    if (with_guide.empty()) return !with_obstacle.empty() && is_forbidden(tip.point, guide, side);
    return is_end_forbidden(link, end, tip, obstacle, side, with_obstacle) ||
           is_end_forbidden(link, end, tip, guide, side, with_guide);
  };
  const auto station_at = [&](const PointRecord& tip) {
    const auto foot = project_on(guide.key(), tip.point);
    return IntersectionRecord{foot.point, tip.w, foot.w};
  };

  const PointRecord start = start_of(link.elements());
  const PointRecord end = end_of(link.elements());
  Stations stations{with_guide, must_join_guide(End::start, start), must_join_guide(End::end, end)};
  stations.places.insert(stations.places.begin(), station_at(start));
  stations.places.push_back(station_at(end));
  return stations;
}

/// Forwards when both ways are as long; nothing between two places that coincide.
Contour shorter_way(SideView guide, const IntersectionRecord& from, const IntersectionRecord& to) {
  if (distance(from.point, to.point) <= tol(TOL_POINT)) return {};
  const auto way = [&](Sense sense) {
    Contour elements;
    copy_walk(guide, {from.w2, to.w2, sense, tol(TOL_POINT), w_epsilon}, elements);
    return elements;
  };
  Contour forwards = way(Sense::forwards);
  Contour backwards = way(Sense::backwards);
  return length(backwards) < length(forwards) ? backwards : forwards;
}

/// The link, with the guide in place of each leg between two stations that lies on its forbidden side.
Contour splice_in_guide(Trajectory link, Trajectory guide, Forbidden side, const Stations& stations) {
  const Crossings& places = stations.places;
  const std::size_t last_leg = places.size() - 2;
  const auto follows_guide = [&](std::size_t leg) {
    if (leg == 0) return stations.starts_on_guide;
    if (leg == last_leg) return stations.ends_on_guide;
    return is_forbidden(point_on(link.key(), (places[leg].w1 + places[leg + 1].w1) / 2), guide, side);
  };

  const SideView elements = link.elements();
  Contour path;
  if (stations.starts_on_guide) append_elements(path, Element{Segment{start_point(elements), places.front().point}});
  for (std::size_t leg = 0; leg <= last_leg; ++leg) {
    if (follows_guide(leg)) {
      path.append(shorter_way(guide.elements(), places[leg], places[leg + 1]));
      continue;
    }
    const double from = places[leg].w1;
    if (leg + 1 == last_leg && !stations.ends_on_guide) ++leg;  // The link only touches the guide there.
    if (places[leg + 1].w1 > from + w_epsilon) append_portion(elements, from, places[leg + 1].w1, path);
  }
  if (stations.ends_on_guide) append_elements(path, Element{Segment{places.back().point, end_point(elements)}});
  if (path.empty()) fail(Error::bad_argument);
  return path;
}

/// With the corners of one hand rounded. Nothing when that moves an end, or the offset loses its way on the far side.
std::optional<Trajectory> rounded(Trajectory path, double radius) {
  const double first = options().rotation() == Rotation::counter_clockwise ? radius : -radius;
  const double slack = std::min(options()[RealOption::tolerance], tol(TOL_COARSE));
  const Owned<TrajectoryStack> offsets;
  Trajectory loop;
  const Error failure = attempt([&] {
    loop = close_far_away(path);
    offset_cleaned(loop, {first, -first}, offsets);
  });
  if (failure != Error::none) return std::nullopt;
  if (offsets.size() == 1) loop = offsets[1];

  const auto start = project_on(loop.key(), start_point(path.elements()));
  const auto end = project_on(loop.key(), end_point(path.elements()));
  if (start.distance > slack || end.distance > slack) return std::nullopt;
  Contour stretch;
  copy_walk(loop.elements(), {start.w, end.w, Sense::forwards, tol(TOL_POINT), w_epsilon}, stretch);
  if (stretch.empty() || length(stretch) > length(path.elements()) + radius) return std::nullopt;
  return store_trajectory(stretch);
}

/// The corners of a way from the end of an open path back to its start, which are both among them.
std::vector<Point> far_way_back(SideView path) {
  constexpr double nearly_parallel = 0.9;  // as a cosine
  const Point start = start_point(path);
  const Point end = end_point(path);
  const Vec2 first_tangent = tangent_at(path.front(), 0);
  const bool along_chord = std::abs(dot(unit(end - start), first_tangent)) >= nearly_parallel;
  const Vec2 arrival = tol(TOL_INFINITE) * (along_chord ? right_normal(first_tangent) : first_tangent);
  const Vec2 ahead = tol(TOL_INFINITE) * tangent_at(path.back(), 1);

  if (dot(arrival, ahead) < 0) return {end, end - arrival, start - arrival, start};
  const Point aside = end + left_normal(ahead);
  return {end, end + ahead, aside + ahead, aside, aside - ahead, start - arrival, start};
}

}  // namespace

Trajectory bypass(Trajectory link, Trajectory obstacle) {
  const TrailEntry trail{"NRHSVTB;"};
  require_records(native_contours(), narrow_record);
  if (link.size() == 0) fail(Error::bad_argument);
  const Forbidden side = obstacle == pocket_boundary() ? Forbidden::outside : Forbidden::inside;
  const Guide guide = guide_round(obstacle, link.elements());
  const Stations stations = stations_of(link, obstacle, guide.contour, side);
  const Trajectory angular = store_trajectory(splice_in_guide(link, guide.contour, side, stations));

  const auto is_acceptable = [&](Trajectory path) {
    const bool too_close_to_test = guide.clearance <= options()[RealOption::tolerance];
    return too_close_to_test || !collides(path, obstacle, CollisionRule::whole_contour);
  };
  if (const double radius = options()[RealOption::transition_radius]; radius > tol(TOL_POINT)) {
    if (const auto smooth = rounded(angular, radius); smooth && is_acceptable(*smooth)) return *smooth;
  }
  if (!is_acceptable(angular)) fail(Error::bad_argument);
  return angular;
}

Detour bypass_all(Trajectory link, Trajectory obstacle) {
  for (int left = bypasses_per_contour * native_contours().size(); left > 0; --left) {
    link = bypass(link, obstacle);
    Trajectory next = first_collision(link);
    if (!next || next == obstacle) {
      const Trajectory gouged = first_gouged(link);
      if (!gouged) return {link, !next};
      next = gouged;
    }
    obstacle = next;
  }
  fail(Error::bad_argument);
}

bool is_end_forbidden(Trajectory link, End end, const PointRecord& tip, Trajectory contour, Forbidden side,
                      std::span<const IntersectionRecord> crossings) {
  const TrailEntry trail{"NRHSVTP;"};
  checked(side);
  if (crossings.empty()) return false;

  const bool at_start = checked(end) == End::start;
  const auto from_tip = [&](std::size_t i) { return crossings[at_start ? i : crossings.size() - 1 - i]; };
  const std::size_t nearest = distance(from_tip(0).point, tip.point) <= tol(TOL_POINT) ? 1 : 0;
  if (nearest == crossings.size()) fail(Error::bad_argument);
  return is_forbidden(point_on(link.key(), (tip.w + from_tip(nearest).w1) / 2), contour, side);
}

Trajectory close_far_away(Trajectory open) {
  const TrailEntry trail{"NRHSKFE;"};
  Contour loop{open.elements()};
  if (loop.empty() || squared_distance(start_point(loop), end_point(loop)) <= tol(TOL_POINT_SQ)) {
    fail(Error::bad_argument);
  }

  const std::vector<Point> corners = far_way_back(loop);
  Contour way_back;
  for (std::size_t i = 1; i < corners.size(); ++i) way_back.push_back(Segment{corners[i - 1], corners[i]});

  const double tolerance = options()[RealOption::tolerance];
  const Crossings crossings = in_order(crossings_with(way_back, open));
  for (const IntersectionRecord& crossing : crossings) {
    const Point p = crossing.point;
    if (distance(p, crossings.front().point) > tolerance && distance(p, crossings.back().point) > tolerance) {
      fail(Error::bad_argument);
    }
  }
  append_elements(loop, way_back);
  return store_trajectory(loop);
}

}  // namespace qor::pocketing
