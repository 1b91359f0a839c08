/*
 * Walks round the closed string of points, leg by leg, and appends segments to the side.
 * `fit_marked_string` checks its input and hands over to `walk_round`, where a leg is either a
 * marked run, which gives one segment, or a span, which gives a chain of chords. Each leg starts
 * at the point where the one before it ended, until the walk is back at its origin. Tangents found
 * on the way are written into the string, so it changes too.
 */
#include "contour_table/fitting/first_pass.hpp"

#include "contour_table/fitting/chords.hpp"
#include "contour_table/fitting/classification.hpp"
#include "contour_table/fitting/linking.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr int fewest_points = 4;
constexpr int widest_tangent_reach = 4;

/// The direction of the string just outside a run: the run's own when it continues the curve there smoothly.
double direction_outside(double of_run, double near_step, double far_step, double tolerance) {
  // Directions about pi apart count as nearly parallel: a difference of pi + 0.01 becomes 0.01.
  const auto apart = [&](double a, double b) {
    const double angle = std::abs(a - b);
    return angle > pi - tolerance ? angle - pi : angle;
  };
  // With a tolerance of 0.01 and a run at 0, a near step at 0.3 and a far one at 0.5 compare 0.5
  // with 0.21, so the near step's 0.3 is taken. With the far step at 0.1 it is 0.1 against 0.21,
  // and the run's own direction stays.
  return apart(of_run, far_step) <= apart(far_step, near_step) + tolerance ? of_run : near_step;
}

void give_tangent(PointString& string, int number) {
  Error error = Error::none;
  // The smallest reach that yields a tangent wins. A failure only leads on to the next reach, and
  // the error of the widest one is reported if none succeeds.
  for (int reach = 1; reach <= widest_tangent_reach; ++reach) {
    error = attempt([&] {
      const double angle = angle_of(estimated_tangent(string.points(), number, reach));
      string[number].set_tangents(TangentCode::both, angle, angle);
    });
    if (error == Error::none) return;
  }
  fail(error);
}

/// A place on the walk round the string, and what comes next there.
struct Leg {
  int start;
  bool is_run;
};

Leg first_leg(PointString& string) {
  // The walk also ends at the point chosen here, so it should be a break between legs: the start
  // of a run if there is one, else a point that has a tangent to leave by.
  const int run =
      string.find_first([&](int i) { return string[i].starts_run() && string[i].code != TangentCode::corner; });
  if (run != 0) return {run, true};
  const int tangent = string.find_first(
      [&](int i) { return string[i].code == TangentCode::after || string[i].code == TangentCode::both; });
  if (tangent != 0) return {tangent, false};

  // A string that bends everywhere is cut into two halves.
  give_tangent(string, 1);
  // Of 10 points, 1 and 6 get tangents. The one at 6 ends the first span, because `leg_after_span`
  // stops at an arrival tangent.
  give_tangent(string, string.size() / 2 + 1);
  return {1, false};
}

bool has_arrival_tangent(const PointMarks& marks) {
  return marks.code == TangentCode::before || marks.code == TangentCode::both || marks.code == TangentCode::corner;
}

Leg leg_after_run(const PointString& string, int from, int origin) {
  const int end = string.find_after(from, origin, [&](int i) {
    return string[i].before != PointKind::in_run || string[i].after != PointKind::in_run;
  });
  return {end, string[end].starts_run()};
}

Leg leg_after_span(const PointString& string, int from, int origin) {
  const int end = string.find_after(from, origin, [&](int i) {
    return has_arrival_tangent(string[i]) || string[i].starts_run() || string[i].after >= PointKind::marked_straight;
  });
  const PointMarks& marks = string[end];
  return {end, marks.starts_run() && !has_arrival_tangent(marks) && marks.code != TangentCode::given_corner};
}

/// Whether any span was made into chords.
bool walk_round(PointString& string, const FitTarget& target, FittedSideTable& side) {
  FittedSideTable chords = FittedSideTable::with_fourth_column();
  bool has_chords = false;
  Leg leg = first_leg(string);
  const int origin = leg.start;
  // The test stands at the bottom because the walk begins on its origin. A single leg may also
  // lead all the way round to it.
  do {
    const Leg next = (leg.is_run ? leg_after_run : leg_after_span)(string, leg.start, origin);
    if (leg.is_run) {
      continue_fitted(side, segment_of_run(string, {leg.start, next.start}, target.tolerances.angle));
    } else {
      chords_of_span(string, {leg.start, next.start}, target, chords);
      continue_fitted(side, chords);
      has_chords = true;
    }
    leg = next;
  } while (leg.start != origin);
  return has_chords;
}

}  // namespace

Element segment_of_run(PointString& string, Span run, double angle_tolerance) {
  const TrailEntry trail{"NRTDPS  "};
  if (string.size() < fewest_points) fail(fit_error::too_few_points);
  if (!string.has(run)) fail(bad_span);
  const PointCycle points = string.points();
  const auto step_at = [&](int number, int offset) { return points.angle_of_step(points.advance(number, offset)); };
  const double own = angle_of(points.chord(run).vector());
  // The steps are counted outwards from the run. For a run from 5 to 8, the near and far steps are
  // those from points 4 and 3 before it, and from 8 and 9 after it.
  const double arriving = direction_outside(own, step_at(run.first, -1), step_at(run.first, -2), angle_tolerance);
  const double leaving = direction_outside(own, step_at(run.last, 0), step_at(run.last, 1), angle_tolerance);
  // The departing direction comes first and the arriving one second, so the run's own direction is
  // the departure at its first point and the arrival at its last.
  string[run.first].set_tangents(TangentCode::both, own, arriving);
  string[run.last].set_tangents(TangentCode::both, leaving, own);
  return starting_at(points.chord(run), run.first, string[run.first].type);
}

void chords_of_span(const PointString& string, Span span, const FitTarget& target, FittedSideTable& chords) {
  const TrailEntry trail{"NRTBTR  "};
  const auto farthest_within = [&](Span within) {
    return farthest_chord_end(target.points, within, target.deviation, target.tolerances.length);
  };
  chords.clear();
  // A span round the whole string has the same first and last point, so one chord must be made
  // before the ends are compared.
  do {
    Span chord{span.first, farthest_within(span)};
    const RecordType type = string[chord.first].type;
    // The ends of an open polyline must become vertices, so no chord passes from one record into the next.
    const int other_record = string.find_after(chord.first, chord.last, [&](int i) { return string[i].type != type; });
    // A chord is not simply cut at the change of record, but searched for again up to it. If a
    // chord from 4 to 9 meets another record at 7, the new one ends at 7 or earlier.
    if (other_record != chord.last) chord.last = farthest_within({chord.first, other_record});
    continue_fitted(chords, starting_at(target.points.chord(chord), chord.first, type));
    span.first = chord.last;
  } while (span.first != span.last);
}

void fit_marked_string(PointString& string, const FitTarget& target, FittedSideTable& side) {
  const TrailEntry trail{"NRTDPE  "};
  // Emptied before the checks, so that a string they refuse leaves no old contour behind.
  side.clear();
  const FitToleranceBlock& tolerances = target.tolerances;
  // Written as a negation so that a NaN tolerance fails too.
  if (!(tolerances.length > 0 && tolerances.angle > 0 && tolerances.curvature > 0)) fail(Error::bad_value);
  if (string.size() < fewest_points) fail(fit_error::too_few_points);
  const Vec2 closing_step = target.points.step_from(string.size()).vector();
  if (std::abs(closing_step.x) + std::abs(closing_step.y) <= tolerances.length) fail(fit_error::coincident_points);

  if (walk_round(string, target, side)) link_elements(side, target);
}

}  // namespace qor::contour_table
