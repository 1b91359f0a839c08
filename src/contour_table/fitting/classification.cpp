/*
 * Decides on both sides of a point whether the string is straight or curved, and with what
 * curvature. `classify_points` walks the closed string, gathers each point with its neighbours,
 * lets `classify_point` fill two flanks and writes them back to the marks. Known tangents yield a
 * circle per side; without them one circle through three points serves both. `estimated_tangent`
 * uses the same three-point circle to derive a direction.
 */
#include "contour_table/fitting/classification.hpp"

#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A point and its two neighbours.
constexpr int fewest_points = 3;

// The incoming kind selects the outcome: `in_run` becomes plain, `straight` becomes marked. A kind
// that is already curved or marked is refused, so a flank cannot be taken down again and again
// without a reset.
Error take_down(const Bend& bend, Flank& flank) {
  // Filled in although the error is still returned, so that a caller who tolerates it finds a
  // usable flank. Other errors leave the flank untouched.
  if (bend.error == fit_error::turns_back) flank = {PointKind::curved, bend.curvature};
  if (bend.error != Error::none) return bend.error;

  flank.curvature = bend.curvature;
  flank.centre = bend.centre;
  switch (flank.kind) {
    case PointKind::in_run: flank.kind = bend.curved ? PointKind::curved : PointKind::straight; break;
    case PointKind::straight: flank.kind = bend.curved ? PointKind::marked_curved : PointKind::marked_straight; break;
    default: return fit_error::bad_kind;
  }
  return Error::none;
}

// Both angles are unpacked for any code but `none`; `classify_point` reads just the sides that the
// code covers.
Neighbourhood neighbourhood_of(const PointString& string, int number) {
  const PointCycle points = string.points();
  const PointMarks& marks = string[number];
  Neighbourhood around{points[points.previous(number)], points[number], points[points.next(number)], marks.code};
  if (marks.code != TangentCode::none) {
    around.tangent_before = direction_at(marks.angles[0]);
    around.tangent_after = direction_at(marks.angles[1]);
  }
  return around;
}

}  // namespace

Error note_bend(const Bend& bend, Flank& flank) {
  const Error error = take_down(bend, flank);
  // Recorded and not thrown, which lets `classify_point` overlook points that turn back.
  error_trail().record(error, "NRTKCS  ");
  return error;
}

void note_bend_along(const Heading& heading, Point q, double curvature_limit, Flank& flank) {
  const TrailEntry trail{"NRTKCT  "};
  pass_on(note_bend(bend_along(heading.point, heading.tangent, q, curvature_limit), flank));
}

void classify_point(const Neighbourhood& around, double curvature_limit, TurnBack turn_back, Flank& before,
                    Flank& after) {
  const TrailEntry trail{"NRTKCU  "};
  if (around.code == TangentCode::before || around.code == TangentCode::both) {
    note_bend_along({around.point, around.tangent_before}, around.previous, curvature_limit, before);
    before.curvature = -before.curvature;  // It was measured against the direction of travel.
  }
  if (around.code == TangentCode::after || around.code == TangentCode::both) {
    note_bend_along({around.point, around.tangent_after}, around.next, curvature_limit, after);
  }
  if (around.code == TangentCode::none) {
    const Error error = note_bend(bend_through(around.previous, around.point, around.next, curvature_limit), before);
    if (error != fit_error::turns_back || turn_back == TurnBack::refused) pass_on(error);
    // Copies the kind as well, so whatever `after` came in with is lost.
    after = before;
  }
}

void classify_points(PointString& string, double curvature_limit) {
  const TrailEntry trail{"NRTKCI  "};
  if (string.size() < fewest_points) fail(fit_error::too_few_points);
  for (int number = 1; number <= string.size(); ++number) {
    PointMarks& marks = string[number];
    // Only the kind is carried in. A side without a tangent, where the other has one, therefore
    // keeps its kind but is stored with curvature 0.
    Flank before{marks.before};
    Flank after{marks.after};
    // A failure here is thrown at once, and the points before this one keep their new marks.
    classify_point(neighbourhood_of(string, number), curvature_limit, TurnBack::tolerated, before, after);
    marks.before = before.kind;
    marks.after = after.kind;
    marks.curvature_before = before.curvature;
    marks.curvature_after = after.curvature;
  }
}

Vec2 estimated_tangent(PointCycle points, int number, int reach) {
  const TrailEntry trail{"NRTKTI  "};
  if (reach == 0) fail(fit_error::no_reach);
  if (!points.has(number)) fail(bad_span);
  // The numbers wrap round: in a string of 8, point 1 with a reach of 2 uses points 7 and 3.
  const Segment chord = points.chord({points.advance(number, -int64_t{reach}), points.advance(number, reach)});
  Flank flank;
  pass_on(note_bend(bend_through(chord.start, points[number], chord.end, tol(TOL_ANGLE)), flank));
  if (flank.kind == PointKind::straight) return chord.direction();
  // The tangent is square to the radius, on the side given by the turning sense: with the centre
  // at (0, 0), point (1, 0) and positive curvature it is (0, 1).
  const Vec2 outwards = unit(points[number] - flank.centre);
  return flank.curvature > 0 ? left_normal(outwards) : right_normal(outwards);
}

}  // namespace qor::contour_table
