#include "pocketing/links/tangent_link.hpp"

#include "contour_table/operations/probes.hpp"
#include "kernel/elements/projection.hpp"
#include "kernel/numeric.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/centre_contours.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/positions.hpp"

namespace qor::pocketing {
namespace {

constexpr double widest_step = 5 * degree;

/// The directions in which the vertices of a contour are seen.
struct Bearings {
  double least = pi;
  double greatest = -pi;
};

Bearings bearings_of(Trajectory contour, Point viewpoint) {
  Bearings bearings;
  for (const Element& element : contour.elements()) {
    const double angle = angle_of(start_point(element) - viewpoint);
    bearings = {std::min(bearings.least, angle), std::max(bearings.greatest, angle)};
  }
  return bearings;
}

/// The lines that touch the circle on which the link leaves its first contour, by their angle from the normal there.
struct Fan {
  Point centre;
  Vec2 normal;
  Turn turn;
  double shift = 0;  ///< of each line, to the left of the centre
  double first_angle = 0;
  double first_step = 0;

  Segment line_at(double angle) const {
    const Vec2 reach = tol(TOL_INFINITE) * rotated(normal, -sign_of(turn) * angle);
    return shifted_left({centre - reach, centre + reach}, shift);
  }
};

Fan fan_for(const LinkRequest& request, double radius) {
  const Point start = request.start.point;
  const Bearings bearings = bearings_of(request.to, start);
  const auto centres = nearest_offset(request.from, radius, start);
  const bool has_arc = centres && radius > tol(TOL_POINT);
  const Vec2 tangent = tangent_on(request.from.key(), request.start.w).direction;

  Fan fan{project_on(centres.value_or(request.from).key(), start).point, left_normal(tangent),
          request.runs_forwards() ? Turn::left : Turn::right};
  fan.first_angle = has_arc ? 89 * degree : 90 * degree;
  fan.first_step = -std::min((bearings.greatest - bearings.least) / 2, widest_step);
  if (centres) fan.shift = -sign_of(fan.turn) * radius;

  // A second contour that is more than half a turn away is reached by the lines on the other side of the circle.
  const double heading = angle_of(tangent);
  const double turn_needed =
      request.runs_forwards() ? bearings.least + two_pi - heading : 3 * pi - bearings.greatest + heading;
  if (has_arc && remainder_of(turn_needed, two_pi) > pi) fan.shift = -fan.shift;
  return fan;
}

/// The line from where it meets the first contour nearest to the start.
Segment beyond_first_contour(const Segment& line, const LinkRequest& request, IndexedTrajectory& first_contour) {
  const Crossings crossings = crossings_with(Element{line}, first_contour);
  if (crossings.empty()) fail(Error::bad_value);
  const auto remoteness = [&](const IntersectionRecord& c) { return squared_distance(c.point, request.start.point); };
  return {std::ranges::min(crossings, {}, remoteness).point, line.end};
}

struct Touch {
  Point leaves_circle;
  PointRecord end;
};

/// Bisects between the lines that cut the second contour and those that miss it.
Touch find_touch(const LinkRequest& request, const Fan& fan) {
  std::optional<PointRecord> end;
  Point leaves_circle;
  double angle = fan.first_angle;
  double step = fan.first_step;
  bool seeks_miss = false;
  // Every line of the search is crossed with the same two contours.
  IndexedTrajectory first_contour{request.from}, second_contour{request.to};

  for (bool first = true;; first = false) {
    const Segment line = beyond_first_contour(fan.line_at(angle), request, first_contour);
    leaves_circle = project(fan.centre, line).point;
    const Crossings hits = crossings_with(Element{line}, second_contour);
    if (!hits.empty()) end = position_of(in_order(hits).front());
    if (hits.size() == 1) break;

    if (hits.empty() == seeks_miss) {
      seeks_miss = !seeks_miss;
      step = first ? -step : -step / 2;
    }
    if (!(std::abs(step) > tol(TOL_ANGLE))) break;
    angle += step;
    if (std::abs(angle) > pi) {
      end = foot_on(request.to, leaves_circle);
      break;
    }
  }
  if (!end) fail(Error::bad_value);
  return {leaves_circle, *end};
}

/// Whether the segment would lead back against the arc. Without an arc or a segment nothing does.
bool doubles_back(const Fan& fan, const Touch& touch) {
  const Vec2 spoke = touch.leaves_circle - fan.centre;
  const Vec2 straight = touch.end.point - touch.leaves_circle;
  if (squared_norm(spoke) <= tol(TOL_POINT_SQ) || squared_norm(straight) <= tol(TOL_POINT_SQ)) return false;
  return sign_of(fan.turn) * cross(spoke, straight) / (squared_norm(straight) * squared_norm(spoke)) < -tol(TOL_POINT);
}

LinkDraft straight_to(const LinkRequest& request, const PointRecord& end) {
  return draft_link(request, Element{Segment{request.start.point, end.point}}, end.w);
}

LinkDraft draft_tangent_link(const LinkRequest& request, double radius) {
  const double tolerance = options()[RealOption::tolerance];
  request.check();
  if (radius < -tol(TOL_POINT)) fail(Error::bad_argument);
  const auto foot = project_on(request.to.key(), request.start.point);
  if (foot.distance <= tolerance) return straight_to(request, position_of(foot));

  const Fan fan = fan_for(request, radius);
  const Touch touch = find_touch(request, fan);
  const bool too_far = radius > tol(TOL_POINT) && distance(touch.end.point, foot.point) > 2 * (radius + tool_radius());
  if (too_far || doubles_back(fan, touch)) fail(Error::bad_value);

  const Bend bend{request.start.point, fan.centre, touch.leaves_circle};
  if (!bend.is_circular()) return straight_to(request, link_point_of(request.to));
  return draft_link(request, arc_then_segment(fan.turn, bend, touch.end.point), touch.end.w);
}

}  // namespace

Link tangent_link(const LinkRequest& request, double radius) {
  const TrailEntry trail{"NRHUGTG;"};
  return store_link(request, draft_tangent_link(request, radius));
}

}  // namespace qor::pocketing
