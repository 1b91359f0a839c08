/*
 * Measures how well one chord replaces the part of an arc between two angles. `check_chord` takes
 * the deviation at both ends and at the arc's summit, then ranks the failures: start first, then
 * end, then summit. Only for a summit too far out does it also work out where the arc passes the
 * permitted distance. Angles are compared through `turn_along`, which follows the arc's own sense.
 */
#include "contour_table/fitting/chord_against_arc.hpp"

#include "contour_table/fitting/fit_errors.hpp"
#include "contour_table/fitting/normal_form.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// How far one end of the chord is off the arc; where the chord overhangs the arc, how far the arc's end is off the
/// chord.
double end_deviation(End end, const Segment& chord, const Arc& arc, const FitToleranceBlock& tolerances) {
  // `ahead` is how far the chord's end lies past the arc's end in the arc's sense. The chord
  // overhangs when it begins before the arc or ends after it; otherwise the radial distance
  // counts, so an end 10.2 from the centre of a radius of 10 is 0.2 off.
  const Vec2 outwards = (end == End::start ? chord.start : chord.end) - arc.centre;
  const double arc_angle = end == End::start ? arc.start_angle : arc.end_angle;
  const double ahead = turn_along(arc, arc_angle, angle_of(outwards), tolerances);
  const bool overhangs = (end == End::start ? -ahead : ahead) > tolerances.angle;
  if (!overhangs) return std::abs(norm(outwards) - std::abs(arc.radius));
  return nearest_point(arc.centre + std::abs(arc.radius) * direction_at(arc_angle), chord).distance;
}

std::array<double, 2> crossing_angles(const Segment& chord, Vec2 shift, const Arc& arc,
                                      const FitToleranceBlock& tolerances) {
  // The constructed arc may have a negative radius, so it is normalised before it is intersected.
  const ElementIntersection crossings =
      intersect(normal_form(arc, tolerances.length, tolerances.angle), Segment{chord.start + shift, chord.end + shift});
  if (crossings.kind != IntersectionKind::two_points) fail(fit_error::no_two_crossings);
  return {positive_angle_of(crossings.points[0].point - arc.centre),
          positive_angle_of(crossings.points[1].point - arc.centre)};
}

}  // namespace

double turn_along(const Arc& constructed, double from, double to, const FitToleranceBlock& tolerances) {
  // The remainder removes whole turns: counter-clockwise from 350 to 10 degrees gives +20,
  // clockwise -20. More than half a turn comes out with the wrong sign, hence the limit on the
  // arcs given to `check_chord`.
  return std::remainder(constructed.radius > tolerances.length ? to - from : from - to, two_pi);
}

ChordCheck check_chord(const Segment& chord, const Arc& constructed, double deviation,
                       const FitToleranceBlock& tolerances) {
  const TrailEntry trail{"NRTECV  "};
  const Point centre = constructed.centre;
  if (deviation < tolerances.length) fail(fit_error::tolerance_too_small);
  if (std::min({distance(chord.start, centre), distance(chord.end, centre), chord.length()}) <= tolerances.length) {
    fail(fit_error::degenerate_chord);
  }
  const double turn = turn_along(constructed, constructed.start_angle, constructed.end_angle, tolerances);
  const double centre_to_the_left = cross(chord.vector(), centre - chord.start);
  // An arc that runs backwards by more than the tolerance leaves as `rejected`, with no deviation
  // measured.
  if (!(turn > -tolerances.angle)) return {};

  const double at_start = end_deviation(End::start, chord, constructed, tolerances);
  const double at_end = end_deviation(End::end, chord, constructed, tolerances);
  // The end's deviation is reported only when it is clearly the larger, so near ties go to the
  // start.
  ChordCheck check{.deviation = squared(at_end) > squared(at_start) + squared(tolerances.length) ? at_end : at_start};
  if (!(std::abs(centre_to_the_left) > tolerances.angle)) return check;

  // Square to the chord, away from the centre. For a chord from (-3, 0) to (3, 0), centre (0, -4)
  // and radius 5 this is (0, 1), and the summit (0, 1) lies 1 above the chord.
  const Vec2 outwards = centre_to_the_left > 0 ? right_normal(chord.direction()) : left_normal(chord.direction());
  const Foot summit = nearest_point(centre + std::abs(constructed.radius) * outwards, chord);
  if (summit.inside) {
    check.deviation = std::max(check.deviation, summit.distance);
    check.summit_angle = positive_angle_of(outwards);
  }

  const double limit = deviation - tolerances.length;
  if (!(at_start <= limit)) {
    check.verdict = ChordVerdict::rejected;
  } else if (!(at_end <= limit)) {
    check.verdict = ChordVerdict::end_too_far;
  } else if (!summit.inside) {
    check.verdict = ChordVerdict::close;
  } else if (summit.distance < limit) {
    check.verdict = ChordVerdict::close_under_summit;
  } else {
    check.verdict = ChordVerdict::summit_too_far;
    // Moves the chord out by the full deviation and cuts the arc with it. In the example above a
    // deviation of 0.5 gives crossings at x = -2.18 and 2.18.
    check.crossing_angles = crossing_angles(chord, deviation * outwards, constructed, tolerances);
  }
  return check;
}

}  // namespace qor::contour_table
