/*
 * Turns points, radii and directions into the arcs and segments of a link. The builders that take
 * bends check the turn and the radii first, fail on bad input and leave out arcs too small to
 * keep. The tangent and ray helpers check nothing and rely on the caller for unit directions and
 * for targets outside the circle.
 */
#include "pocketing/links/constructions.hpp"

#include "contour_table/fitting/biarc.hpp"
#include "contour_table/fitting/normal_form.hpp"
#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"

namespace qor::pocketing {
namespace {

double squared_radius(const Bend& bend) { return squared_distance(bend.centre, bend.start); }

/// What TOL_POINT on the radius comes to on its square.
double slack_of(const Bend& bend) { return std::max(2 * distance(bend.centre, bend.end), 1.0) * tol(TOL_POINT); }

// Squares are compared, not lengths. Radius 10 with a tolerance t allows 20t, since the square of
// 10 + t is about 100 + 20t.
bool has_radius_of(const Bend& bend, Point centre, Point p) {
  return std::abs(squared_radius(bend) - squared_distance(centre, p)) <= slack_of(bend);
}

// The enum can hold other numbers by a cast, and `sign_of` would then scale the radius instead of
// only giving it a sign.
void check_turn(Turn turn) {
  if (turn != Turn::left && turn != Turn::right) fail(Error::bad_argument);
}

Contour in_two_halves(Point start, Point end) {
  const Point middle = midpoint(start, end);
  return {Segment{start, middle}, Segment{middle, end}};
}

}  // namespace

bool Bend::is_circular() const { return has_radius_of(*this, centre, end); }

// Up to a radius of 0.5 the slack is the bare tolerance, here held against a squared length: with
// a tolerance of 0.0001, bends up to a radius of 0.01 are sharp.
bool Bend::is_sharp() const { return squared_radius(*this) <= slack_of(*this); }

Element constructed_arc(const Bend& bend, double radius, Turn turn) {
  return Arc{bend.centre, sign_of(turn) * radius, angle_of(bend.start - bend.centre), angle_of(bend.end - bend.centre)};
}

Contour as_table_rows(SideView constructed) {
  Contour rows;
  for (const Element& element : constructed) {
    rows.push_back(contour_table::normal_form(element, tol(TOL_POINT), tol(TOL_ANGLE)).with_attribute(FLAG_UNSET));
  }
  return rows;
}

Contour arc_then_segment(Turn turn, const Bend& bend, Point end) {
  const TrailEntry trail{"NRHUGPT;"};
  check_turn(turn);
  if (!bend.is_circular()) fail(Error::bad_argument);
  const Element straight = Segment{bend.end, end};
  if (bend.is_sharp()) return {straight};
  return {constructed_arc(bend, distance(bend.centre, bend.start), turn), straight};
}

bool is_s_shape(const Bend& first, const Bend& second) {
  // All distances are held against the start radius of the first bend, so the second needs no
  // circularity test of its own.
  return first.is_circular() && has_radius_of(first, second.centre, second.start) &&
         has_radius_of(first, second.centre, second.end);
}

std::optional<Contour> s_shape(Turn first_turn, const Bend& first, const Bend& second, double least_length) {
  const TrailEntry trail{"NRHUG6P;"};
  check_turn(first_turn);
  if (!is_s_shape(first, second)) fail(Error::bad_argument);
  // Comes before the length test, so sharp bends give their straight part however short it is.
  if (first.is_sharp()) return in_two_halves(first.start, second.end);
  if (squared(least_length) >= squared_distance(first.end, second.start)) return std::nullopt;

  const double radius = distance(first.centre, first.start);
  Contour shape{constructed_arc(first, radius, first_turn)};
  shape.append(in_two_halves(first.end, second.start));
  shape.push_back(constructed_arc(second, radius, opposite(first_turn)));
  return shape;
}

Contour biarc_between(Trajectory from, const PointRecord& start, Trajectory to, const PointRecord& end, Sense sense) {
  const TrailEntry trail{"NRHUG3P;"};
  const auto heading = [sense](Trajectory contour, const PointRecord& position) {
    const Vec2 tangent = tangent_on(contour.key(), position.w).direction;
    return contour_table::Heading{position.point, sense == Sense::forwards ? tangent : -tangent};
  };
  const auto arcs = biarc(heading(from, start), heading(to, end), midpoint(start.point, end.point),
                          {tol(TOL_POINT), tol(TOL_ANGLE), tol(TOL_POINT)});
  pass_on(arcs.error);
  return {arcs.elements[0], arcs.elements[1]};
}

Point tangent_point_towards(Point target, Point centre, double radius, Turn turn) {
  const Vec2 to_target = target - centre;
  // Centre, tangent point and target form a right triangle. With radius 5 about the origin and the
  // target at (10, 0) the angle is 60 degrees, and a left turn leaves the circle at (2.5, -4.33).
  return centre + radius * rotated(unit(to_target), -sign_of(turn) * clamped_acos(radius / norm(to_target)));
}

Segment ray_from(Point start, Vec2 direction) { return {start, start + tol(TOL_INFINITE) * direction}; }

Segment shifted_left(const Segment& segment, double distance) {
  const Vec2 shift = distance * left_normal(segment.direction());
  return {segment.start + shift, segment.end + shift};
}

Segment ray_off_circle(Point centre, double radius, Turn turn, Vec2 direction, double cos_angle) {
  // With radius 5 about the origin, direction (1, 0), cosine 0.5 and a left turn, the ray starts
  // at (-10, 0) and is shifted right to (-10, -5), to touch the circle at (0, -5). The cosine must
  // not be zero.
  return shifted_left(ray_from(centre - (radius / cos_angle) * direction, direction), -sign_of(turn) * radius);
}

}  // namespace qor::pocketing
