// An arc against an arc or a segment.
#include "kernel/elements/intersection.hpp"
#include "kernel/elements/projection.hpp"

namespace qor::inline kernel {
namespace {

// Gives the angle as it falls within the arc's own range, or nothing when the arc does not reach
// it.
std::optional<double> angle_on(const Arc& arc, double angle) {
  return angle_on_arc(angle, arc, angular_tolerance(arc.radius));
}

/// Tries `candidate` at each side of a chord of half-length `half_chord`, or once when that is 0.
template <class Candidate>
ElementIntersection at_chord_ends(double half_chord, Candidate candidate) {
  ElementIntersection found;
  for (const double offset : {half_chord, -half_chord}) {
    if (const std::optional<IntersectionPoint> hit = candidate(offset)) {
      // The point is stored before the kind changes, since `found` still tells whether this is the
      // first hit or the second.
      found.points[found ? 1 : 0] = *hit;
      found.kind = found ? IntersectionKind::two_points : IntersectionKind::one_point;
    }
    // Both offsets are the same here, and a second try would report one touch as two points.
    if (half_chord == 0) break;
  }
  // Reached only when the underlying curves come within tolerance of each other, so no hit means
  // that they meet outside the elements.
  found.near_miss = !found;
  return found;
}

// Needs a gap above 0, because it divides by it.
ElementIntersection intersect_distinct_circles(const Arc& first, const Arc& second, double gap) {
  const double tolerance = tol(TOL_POINT);
  if (gap > first.radius + second.radius + tolerance || gap < std::abs(first.radius - second.radius) - tolerance)
    return {};

  const Vec2 between = second.centre - first.centre;
  const Vec2 axis = between / gap;
  // How far from the first centre, towards the second, the common chord crosses the axis. Radii 3
  // and 4 with a gap of 5 give 18 / 10 = 1.8, and a half chord of sqrt(9 - 3.24) = 2.4.
  const double along = (squared(first.radius) - squared(second.radius) + squared(gap)) / (2 * gap);
  const bool tangent = std::abs(along) >= first.radius;
  double half_chord = tangent ? 0 : std::sqrt(std::abs(squared(first.radius) - squared(along)));
  // Circles that almost touch would give two points closer together than the tolerance can tell
  // apart, so they are taken as one.
  if (std::abs(along) > first.radius - tolerance && half_chord < tolerance) half_chord = 0;

  // On an arc no larger than the tolerance a direction means little, so its start angle stands for
  // the whole of it.
  const auto angle_towards = [&](const Arc& arc, Vec2 direction) {
    return arc.radius > tolerance ? angle_on(arc, angle_of(direction)) : arc.start_angle;
  };
  return at_chord_ends(half_chord, [&](double across) -> std::optional<IntersectionPoint> {
    const Vec2 from_first = along * axis + across * right_normal(axis);
    const auto angle1 = angle_towards(first, from_first);
    if (!angle1) return std::nullopt;
    const Vec2 from_second = from_first - between;
    // A vector this short has no dependable direction, so the line of centres replaces it.
    const auto angle2 = angle_towards(second, squared_norm(from_second) < tol(TOL_POINT_SQ) ? between : from_second);
    if (!angle2) return std::nullopt;
    // Touching circles may miss each other by a little within the tolerance; the midpoint shares
    // that gap between them.
    const Point point =
        tangent ? midpoint(first.point_at_angle(*angle1), second.point_at_angle(*angle2)) : first.centre + from_first;
    return IntersectionPoint{point, *angle1, *angle2};
  });
}

/// `match_angle` only raises angles, so one of the second turn gets another try a turn lower.
std::optional<double> angle_in_either_turn(const Arc& arc, double angle) {
  // On an arc from 0 to 1, the angle 2 pi + 0.2 fails at first and is then found as 0.2.
  if (const auto matched = angle_on(arc, angle)) return matched;
  return angle >= two_pi - angular_tolerance(arc.radius) ? angle_on(arc, angle - two_pi) : std::nullopt;
}

/// One end of what two arcs of one circle share, given the end angle of each on that side.
std::optional<IntersectionPoint> common_end(const Arc& first, double angle1, const Arc& second, double angle2) {
  // The end of the second arc is tried first, then that of the first. The point is always computed
  // on the first arc, while each angle stays in its own arc's range.
  if (const auto on_first = angle_in_either_turn(first, angle2))
    return IntersectionPoint{first.point_at_angle(*on_first), *on_first, angle2};
  if (const auto on_second = angle_in_either_turn(second, angle1))
    return IntersectionPoint{first.point_at_angle(angle1), angle1, *on_second};
  return std::nullopt;
}

bool lie_on_one_circle(const Arc& first, const Arc& second) {
  const double gap = distance(first.centre, second.centre);
  // The test for 0 keeps concentric circles here even with a tolerance of 0, matching the choice
  // made in `intersect_arcs`.
  return (gap < tol(TOL_POINT) || gap == 0) && std::abs(first.radius - second.radius) <= tol(TOL_POINT);
}

/// Whether `p` is the start of one arc and the end of the other.
bool join_end_to_start(const Arc& first, const Arc& second, Point p) {
  const EndsNear of_first = ends_near(first, p, tol(TOL_POINT));
  const EndsNear of_second = ends_near(second, p, tol(TOL_POINT));
  return of_first.any() && of_second.any() && of_first != of_second;
}

// Compared as a length, so the angle that may be missing shrinks as the radius grows.
bool is_full_circle(const Arc& arc) { return arc.length() >= two_pi * arc.radius - tol(TOL_POINT); }

/// Of two separate meetings, the one that begins at `from` and reaches the end of `first` is given whole when it is an
/// overlap. What lies between `to` and `from` is just what the arcs do not share.
ElementIntersection two_meetings(const Arc& first, const Arc& second, const IntersectionPoint& from,
                                 const IntersectionPoint& to) {
  const auto on_second = angle_in_either_turn(second, first.end_angle);
  // Halves from 0 to pi and from pi to 2 pi meet only at their ends: `from` is already the end of
  // the first, so both points are given.
  if (!on_second || ends_near(first, from.point, tol(TOL_POINT)).end) return {IntersectionKind::two_points, {from, to}};
  return {IntersectionKind::overlap, {from, {first.end(), first.end_angle, *on_second}}};
}

// Pairs the ends that lie on the same side, which for arcs of opposite turn means a start with an
// end. Arcs from 0 to 2 and from 1 to 3 share the stretch from 1 to 2. If either end is missing,
// they share nothing.
ElementIntersection intersect_on_one_circle(const Arc& first, const Arc& second) {
  const bool turn_alike = first.is_counter_clockwise() == second.is_counter_clockwise();
  const auto from = common_end(first, first.start_angle, second, turn_alike ? second.start_angle : second.end_angle);
  const auto to = common_end(first, first.end_angle, second, turn_alike ? second.end_angle : second.start_angle);
  if (!from || !to) return {};
  // Must come before the plain overlap, which would otherwise run across the part that the arcs do
  // not share.
  if (parting_between_meetings(first, second)) return two_meetings(first, second, *from, *to);

  ElementIntersection found{IntersectionKind::overlap, {*from, *to}};
  if (turn_alike && join_end_to_start(first, second, from->point)) found.kind = IntersectionKind::two_points;
  // Arcs from 0 to 1 and from 1 to 2 have both common ends at 1, hence one point. A full circle is
  // exempt, because its ends coincide although a whole stretch may be shared. This overrides the
  // kind set just above.
  if (squared_distance(from->point, to->point) < tol(TOL_POINT_SQ) && !is_full_circle(first) && !is_full_circle(second))
    found.kind = IntersectionKind::one_point;
  return found;
}

}  // namespace

ElementIntersection intersect_arcs(const Arc& first, const Arc& second) {
  const double gap = distance(first.centre, second.centre);
  if (gap >= tol(TOL_POINT) && gap > 0) return intersect_distinct_circles(first, second, gap);
  return lie_on_one_circle(first, second) ? intersect_on_one_circle(first, second) : ElementIntersection{};
}

// Finds where to cut the first arc so that each piece holds one meeting. For arcs from 0 to 4 and
// from 3 to 7, the second's middle is 5 and the opposite angle about 1.86, which only the first
// covers; the result is about 0.46 of its sweep.
std::optional<double> parting_between_meetings(const Arc& first, const Arc& second) {
  if (!lie_on_one_circle(first, second) || is_full_circle(first)) return std::nullopt;
  if (!angle_in_either_turn(second, first.start_angle) || !angle_in_either_turn(second, first.end_angle))
    return std::nullopt;
  const double furthest_from_second = angle_of(-direction_at(second.angle_at(0.5)));
  const std::optional<double> parting = angle_on(first, furthest_from_second);
  if (!parting || angle_on(second, furthest_from_second)) return std::nullopt;
  const double t = (*parting - first.start_angle) / first.sweep();
  return t > 0 && t < 1 ? std::optional{t} : std::nullopt;
}

// A circle whose start lies inside the arc has the shared stretch split over its two ends. Cutting
// it opposite the arc's middle keeps that stretch in one piece.
std::optional<double> parting_of_circle(const Arc& circle, const Arc& arc) {
  const bool one_circle =
      distance(circle.centre, arc.centre) < tol(TOL_POINT) && std::abs(circle.radius - arc.radius) <= tol(TOL_POINT);
  if (!one_circle || !is_full_circle(circle) || is_full_circle(arc)) return std::nullopt;
  const Point start = circle.start();
  // A start at either end of the arc splits nothing. Those cases are settled here with the point
  // tolerance, so the angle test needs none.
  if (squared_distance(start, arc.start()) <= tol(TOL_POINT_SQ) ||
      squared_distance(start, arc.end()) <= tol(TOL_POINT_SQ) || !angle_on_arc(angle_of(start - arc.centre), arc, 0)) {
    return std::nullopt;
  }
  const double turns = (arc.angle_at(0.5) + pi - circle.start_angle) / circle.sweep();
  // Brings the fraction into one turn, whichever way the circle runs: -0.5 becomes 0.5.
  return turns - std::floor(turns);
}

std::optional<ArcParting> parting_of_shared_stretches(const Arc& first, const Arc& second) {
  // Each parting asks for one circle, and most pairs are plainly on two: apart by twice the tolerance or more.
  const double tolerance = tol(TOL_POINT);
  if (std::abs(first.radius - second.radius) > tolerance ||
      squared_distance(first.centre, second.centre) > 4 * squared(tolerance) || !lie_on_one_circle(first, second))
    return std::nullopt;
  // The flag is true when the fraction belongs to the first arc and false when it belongs to the
  // second.
  if (const auto t = parting_between_meetings(first, second)) return ArcParting{true, *t};
  if (const auto t = parting_of_circle(first, second)) return ArcParting{true, *t};
  if (const auto t = parting_of_circle(second, first)) return ArcParting{false, *t};
  return std::nullopt;
}

ElementIntersection intersect_arc_with_segment(const Arc& arc, const Segment& segment) {
  const double tolerance = tol(TOL_POINT);
  const double length = segment.length();
  // Written as a negation so that a length that is not a number is refused too.
  if (!(length >= negligible_length)) return {};

  // Positions along the segment's line count from the foot of the centre.
  const Vec2 direction = segment.vector() / length;
  // The line's signed distance from the centre. With radius 5 and a segment from (-10, 3) to (10,
  // 3) its size is 3 and the half chord is 4, so the hits lie at 0.3 and 0.7 of the segment.
  const double across = dot(right_normal(direction), segment.start - arc.centre);
  const double from = dot(direction, segment.start - arc.centre);
  const double to = dot(direction, segment.end - arc.centre);
  if (std::abs(across) - tolerance - arc.radius > tol(TOL_POINT_SQ)) return {};
  // The line may cross the circle while the segment stops short of it or begins beyond it.
  if (to < -(arc.radius + tolerance) || from > arc.radius + tolerance) return {};

  const double half_chord =
      std::abs(across) > arc.radius ? 0 : std::sqrt(std::abs(squared(arc.radius) - squared(across)));
  return at_chord_ends(half_chord < tolerance ? 0 : half_chord, [&](double s) -> std::optional<IntersectionPoint> {
    if (!(from - tolerance <= s && s <= to + tolerance)) return std::nullopt;
    const Vec2 from_centre = across * right_normal(direction) + s * direction;
    const auto angle = arc.radius < tolerance ? arc.start_angle : angle_on(arc, angle_of(from_centre));
    if (!angle) return std::nullopt;
    // The point lies on the segment's line even when the line only just misses the circle. The
    // fraction is not clamped, so a hit within tolerance of an end can fall slightly outside 0 to
    // 1.
    return IntersectionPoint{arc.centre + from_centre, *angle, (s - from) / (to - from)};
  });
}

}  // namespace qor::inline kernel
