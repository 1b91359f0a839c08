/*
 * Finds circles through points and uses them to reshape or join arcs. Merging takes three points
 * from two touching arcs, finds the circle through them and turns it into an arc. Moving an end
 * derives its circle directly from the new chord instead. Both rely on the same step to order the
 * angles, since that order alone encodes the sense of turning.
 */
#include "kernel/elements/circles.hpp"

#include <algorithm>

namespace qor::inline kernel {
namespace {

/// The circle on which two chords lie, and which passes through their common point.
Circle circle_of_chords(const Segment& first, const Segment& second, Point common) {
  const Vec2 u = first.direction();
  const Vec2 v = second.direction();
  const double along_u = dot(midpoint(first.start, first.end) - common, u);
  const double along_v = dot(midpoint(second.start, second.end) - common, v);
  // The centre projects onto each chord at its midpoint, which gives two linear equations, solved
  // here by Cramer's rule. Chords from (0,0) to (2,0) and to (0,2) give both projections 1 and the
  // centre (1,1). Parallel chords make the divisor zero, so callers must rule them out.
  const Vec2 to_centre = (along_u * right_normal(v) - along_v * right_normal(u)) / cross(u, v);
  return {common + to_centre, norm(to_centre)};
}

Arc arc_between(const Circle& circle, Point start, Point end, bool counter_clockwise) {
  Arc arc{circle.centre, circle.radius, positive_angle_of(start - circle.centre),
          positive_angle_of(end - circle.centre)};
  // Going counter-clockwise from 3pi/2 to pi/2 raises the end to 5pi/2, a sweep of pi.
  if (arc.is_counter_clockwise() != counter_clockwise) (counter_clockwise ? arc.end_angle : arc.start_angle) += two_pi;
  return arc;
}

}  // namespace

std::optional<Circle> circle_through(Point a, Point b, Point c, double least_sine, double least_distance) {
  const Segment ab{a, b};
  const Segment ac{a, c};
  const Segment bc{b, c};
  if (std::min({ab.length(), ac.length(), bc.length()}) <= least_distance) return std::nullopt;

  // The corner with the largest sine gives the best-conditioned centre.
  const double at_a = std::abs(cross(ab.direction(), ac.direction()));
  const double at_b = std::abs(cross(ab.direction(), bc.direction()));
  const double at_c = std::abs(cross(ac.direction(), bc.direction()));
  const double largest = std::max({at_a, at_b, at_c});
  // The test against 0 protects the division by the cross product when `least_sine` is 0.
  if (!(largest >= least_sine && largest > 0)) return std::nullopt;
  if (at_c == largest) return circle_of_chords(ac, bc, c);
  return at_b == largest ? circle_of_chords(ab, bc, b) : circle_of_chords(ab, ac, a);
}

Arc with_end_moved(const Arc& arc, End end, Point p, double least_size) {
  const Point kept = end == End::start ? arc.end() : arc.start();
  const Segment chord{kept, p};
  if (least_size > arc.radius || chord.length() < least_size) return arc;

  const Point middle = midpoint(kept, p);
  const Vec2 across = right_normal(chord.direction());
  // Signed distance of the old centre from the new chord. It is kept while the centre slides onto
  // the new bisector: a chord of 6 at height 4 gives radius 5.
  const double height = dot(arc.centre - middle, across);
  const Circle circle{middle + height * across, std::sqrt(0.25 * squared(chord.length()) + squared(height))};
  return end == End::start ? arc_between(circle, p, kept, arc.is_counter_clockwise())
                           : arc_between(circle, kept, p, arc.is_counter_clockwise());
}

bool merge_arcs(const Arc& first, const Arc& second, Arc& merged) {
  const Point start = first.start();
  const Point end = second.end();
  if (squared_distance(first.end(), second.start()) >= squared(tol(TOL_POINT))) return false;
  const std::optional<Circle> circle = circle_through(start, first.end(), end, tol(TOL_ANGLE), tol(TOL_POINT));
  if (!circle) return false;

  // The caller's angles stay in place when the radius turns out too small to define any.
  Arc arc{circle->centre, circle->radius, merged.start_angle, merged.end_angle};
  const bool has_radius = circle->radius >= tol(TOL_POINT);
  const bool turn_alike = first.is_counter_clockwise() == second.is_counter_clockwise();
  if (has_radius && turn_alike) {
    // A centre outside both circles lies on their convex side, where the new arc bends the other way.
    const auto is_outside = [&](const Arc& old) {
      return squared_distance(circle->centre, old.centre) >= squared(old.radius);
    };
    const bool flips = circle->radius <= tol(TOL_INFINITE) && is_outside(first) && is_outside(second);
    arc = arc_between(*circle, start, end, first.is_counter_clockwise() != flips);
  } else if (has_radius) {
    // Opposite turns still hand back the circle, but these angles are not adjusted to a sense of
    // turning.
    arc.start_angle = angle_of(start - circle->centre);
    arc.end_angle = angle_of(end - circle->centre);
  }
  merged = arc;
  return has_radius && turn_alike;
}

}  // namespace qor::inline kernel
