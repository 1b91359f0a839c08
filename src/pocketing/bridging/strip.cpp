#include "pocketing/bridging/strip.hpp"

#include <vector>

#include "contour_table/operations/thickening.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/contours/simplification.hpp"
#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/side_intersection.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/aiming.hpp"
#include "pocketing/bridging/residual_zones.hpp"

namespace qor::pocketing {
namespace {

constexpr int most_steps = 200;

// As multiples of the tool radius:
constexpr double step_length = 1.5;
constexpr double wall_clearance = 0.5;

/// The two cuts of a circle that are nearest to a target, among those offered.
class NearestPair {
 public:
  NearestPair(Point target, Point first, Point second) : target_{target}, nearer_{first}, farther_{second} {
    if (way_from(farther_) < way_from(nearer_)) std::swap(nearer_, farther_);
  }

  /// In a straight channel the two cuts ahead are equally near, and both must be kept.
  void offer(Point cut) {
    if (distance(cut, nearer_) < tol(TOL_POINT)) return;
    if (way_from(cut) < way_from(nearer_)) {
      farther_ = std::exchange(nearer_, cut);
    } else if (way_from(cut) <= way_from(farther_) && distance(cut, farther_) >= tol(TOL_POINT)) {
      farther_ = cut;
    }
  }

  Point middle() const { return midpoint(nearer_, farther_); }

 private:
  double way_from(Point p) const { return distance(p, target_); }

  Point target_;
  Point nearer_;
  Point farther_;
};

void add_leg(GrowableSideTable& path, Point from, Point to) { append_elements(path, Element{Segment{from, to}}); }

/// Gives the point from which the rest of the way is straight.
Point follow_channel(const StripWalk& walk, GrowableSideTable& path) {
  const Point target = walk.route.end;
  Point here = walk.route.start;
  for (int number = 1;; ++number) {
    const std::optional<Point> next = step_along_channel(number, here, walk.step, target, walk.walls);
    if (number > most_steps) fail(Error::bad_argument);
    if (!next && number == 1) fail(walk.channel == Channel::zone ? Error::no_solution : Error::bad_argument);
    if (!next) return here;
    add_leg(path, here, *next);
    here = *next;
    if (distance(here, target) <= walk.step) return here;
  }
}

/// On a straight stretch of the next level the step comes back to the target, and the step fails: that is no error of
/// the walk. The round end of the band is then what reaches into the level.
void enter_next_level(const StripWalk& walk, GrowableSideTable& path) {
  const Point target = walk.route.end;
  std::optional<Point> beyond;
  const Error error = attempt([&] { beyond = step_along_channel(1, target, walk.step, target, walk.next_level); });
  if (error != Error::bad_argument) pass_on(error);
  if (beyond) add_leg(path, target, *beyond);
}

/// The first element middle within a step of the target that has the zone between itself and the target, or else the
/// start of the route.
Point start_of_walk(const Segment& route, SideView zone, double step, double tolerance) {
  const double nudge = tolerance / route.length();
  locate(route.point_at(nudge), zone);  // fails for a zone too tangled to walk in

  for (const Element& element : zone) {
    const Segment way{point_at(element, 0.5), route.end};
    if (way.length() > step) continue;
    auto position = PointPosition::outside;
    attempt([&] { position = locate(way.point_at(nudge), zone); });
    if (position == PointPosition::inside) return way.start;
  }
  return route.start;
}

GrowableContourSet free_area(const LevelContours& level, double clearance, double tolerance) {
  ResidualZones area = find_residual_zones({.domain_offset = clearance,
                                            .tool_radius = clearance,
                                            .offset_mode = static_cast<int32_t>(offsets_booleans::CornerFlag::arcs),
                                            .tolerance = tolerance,
                                            .level = {level.domain, level.domain_and_islands, {}},
                                            .obstacles = islands_from(1, level)});
  if (area.outcome != nothing_to_bridge_to) pass_on(area.outcome);
  return std::move(area.contours);
}

}  // namespace

std::optional<Point> step_along_channel(int number, Point here, double step, Point target, SideView walls) {
  const TrailEntry trail{"NRKBCSI;"};
  if (!(step > tol(TOL_POINT)) || number < 1) fail(Error::bad_argument);
  const bool is_first = number == 1;
  if (!is_first && distance(here, target) <= 2 * step) return std::nullopt;

  const std::vector<IntersectionRecord> cuts = intersect_sides(full_circle(here, step), walls).records;
  if (is_first && cuts.empty()) return std::nullopt;
  for (const IntersectionRecord& cut : cuts) {
    if (distance(cut.point, here) <= tol(TOL_POINT)) fail(Error::bad_argument);
    if (!is_first && distance(cut.point, target) <= step) return std::nullopt;
  }
  if (cuts.size() < 2) fail(Error::bad_argument);

  NearestPair pair{target, cuts[0].point, cuts[1].point};
  for (std::size_t i = 2; i < cuts.size(); ++i) pair.offer(cuts[i].point);
  if (distance(pair.middle(), here) <= tol(TOL_POINT)) fail(Error::bad_argument);
  return pair.middle();
}

void widen_into_band(GrowableSideTable& path, StripWidth width) {
  const TrailEntry trail{"NRKBCSR;"};
  if (path.empty() || !simplify(path, width.tolerance)) fail(Error::bad_value);

  const double half_width = width.corner_radius > tol(TOL_POINT) ? width.corner_radius : tol(TOL_COARSE);
  GrowableContourSet band;
  if (!contour_table::add_band(path, half_width, tol(TOL_POINT), band)) fail(Error::bad_argument);
  path.clear();
  if (band.size() != 1) fail(Error::bad_argument);
  append_elements(path, band[1].without_attributes());
}

void walk_strip(const StripWalk& walk, StripWidth width, GrowableSideTable& strip) {
  const TrailEntry trail{"NRKBCSB;"};
  strip.clear();
  if (!(walk.step > tol(TOL_POINT))) fail(Error::bad_argument);
  checked(walk.channel);

  const Point last = follow_channel(walk, strip);
  add_leg(strip, last, walk.route.end);
  enter_next_level(walk, strip);
  widen_into_band(strip, width);
}

void lay_strip(const Segment& route, SideView zone, const LevelContours& level, double tool_radius, StripWidth width,
               GrowableSideTable& strip) {
  const TrailEntry trail{"NRKBCST;"};
  if (!(tool_radius > tol(TOL_POINT)) || level.domain.size() != 1) fail(Error::bad_argument);
  if (!(route.length() > tol(TOL_POINT))) fail(Error::bad_value);

  const double step = step_length * tool_radius;
  const Segment way{start_of_walk(route, zone, step, width.tolerance), route.end};
  const auto walk_between = [&](Channel channel, SideView walls) {
    walk_strip({channel, walls, way, step, level.next_level.elements()}, width, strip);
  };

  const Error error = attempt([&] { walk_between(Channel::zone, zone); });
  if (error != Error::no_solution) return pass_on(error);
  const GrowableContourSet area = free_area(level, wall_clearance * tool_radius, width.tolerance);
  walk_between(Channel::free_area, area.elements());
}

}  // namespace qor::pocketing
