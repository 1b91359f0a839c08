/*
 * Divides a string of points into runs that one chord can stand for, and records them only in the
 * kinds before and after each point. mark_straight_runs walks once round from a point that bends,
 * marks each stretch of straight points and cuts it at corners. join_straight_runs finds runs by
 * those marks and lets extend_run grow them over their neighbours, so it changes nothing in a
 * string without marked runs.
 */
#include "contour_table/fitting/straight_runs.hpp"

#include "contour_table/fitting/chords.hpp"
#include "contour_table/fitting/fit_errors.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

bool bends(const PointMarks& marks) {
  return marks.after == PointKind::curved || marks.after == PointKind::marked_curved ||
         (marks.code == TangentCode::both && marks.angles_differ());
}

// The outer sides of the two ends keep their kinds, so whatever adjoins the run is not disturbed.
// Ends of shorter runs inside it are overwritten. If both ends are the same point, the loop marks
// all the others.
void mark_run(PointString& string, Span run) {
  for (int number = string.next(run.first); number != run.last; number = string.next(number)) {
    string[number].before = string[number].after = PointKind::in_run;
  }
  string[run.first].after = string[run.last].before = PointKind::run_end;
}

/// The run from `first` stays within the record of that point.
int end_of_straight_points(const PointString& string, int first) {
  return string.find_after(first, first, [&](int number) {
    const PointMarks& marks = string[number];
    return marks.before != PointKind::straight || (marks.code != TangentCode::none && marks.angles_differ()) ||
           string[string.next(number)].type != string[first].type;
  });
}

void split_at_corners(PointString& string, Span run, double deviation) {
  const PointCycle points = string.points();
  while (true) {
    // Each round moves the start of the run to the corner just found and tests the rest from
    // there. Getting the run's own end back means that nothing is left to split.
    run.first = farthest_chord_end(points, run, deviation, tol(TOL_POINT));
    if (run.first == run.last) return;
    PointMarks& corner = string[run.first];
    corner.before = corner.after = PointKind::run_end;
    corner.set_tangents(TangentCode::corner, points.angle_of_step(run.first),
                        points.angle_of_step(points.previous(run.first)));
  }
}

/// A run right round the string has no chord. Tangents at its one end make the first pass treat it as curved.
void mark_only_bend(PointString& string, int number) {
  PointMarks& marks = string[number];
  if (marks.code == TangentCode::after) {
    marks.set_tangents(TangentCode::both, marks.angles[1], marks.angles[1]);
  } else if (marks.code != TangentCode::both) {
    const double arriving = string.points().angle_of_step(string.previous(number));
    marks.set_tangents(TangentCode::corner, arriving, arriving);
  }
}

/// Moves one end of the run outwards. False when it came right round to the other end.
bool extend_end(const PointString& string, Span& run, Sense sense, const FitTarget& target) {
  const bool forwards = sense == Sense::forwards;
  const RecordType type = string[run.first].type;
  for (int number = string.next(forwards ? run.last : run.first, sense); number != run.first && number != run.last;
       number = string.next(number, sense)) {
    const PointKind kind = forwards ? string[number].before : string[number].after;
    // This relies on the order of PointKind: points whose kind lies from run_end to curved may be
    // passed over, and a kind outside that range stops the growth.
    if (string[number].type != type || kind < PointKind::run_end || kind > PointKind::curved) return true;
    if (kind != PointKind::run_end) continue;
    const Span longer = forwards ? Span{run.first, number} : Span{number, run.last};
    // The chord is checked forwards whichever end moves, as the span still goes from first to
    // last. The run changes only after a check succeeds, so points passed on the way to an end
    // that fails stay outside it.
    const LineCheck check = check_line(target.points.chord(longer), longer, Sense::forwards, target);
    if (check.verdict != LineVerdict::follows) return true;
    run = longer;
  }
  return false;
}

}  // namespace

void mark_straight_runs(PointString& string, double deviation) {
  const TrailEntry trail{"NRTEPA  "};
  // A walk that began inside a straight stretch would cut it there, so it begins at a point that
  // bends.
  int first = string.find_first([&](int number) { return bends(string[number]); });
  if (first == 0) fail(fit_error::nothing_bends);

  for (int examined = 0; examined < string.size();) {
    Span passed{first, string.next(first)};
    if (string[passed.last].before == PointKind::straight && string[passed.last].type == string[first].type) {
      passed.last = end_of_straight_points(string, first);
      mark_run(string, passed);
      if (passed.last == first) return mark_only_bend(string, first);
      split_at_corners(string, passed, deviation);
    }
    examined += string.steps_round(passed);
    first = passed.last;
  }
}

Span extend_run(PointString& string, Span run, Extension extension, const FitTarget& target) {
  const TrailEntry trail{"NRTEPI  "};
  if (extension != Extension::forwards && extension != Extension::both_ways) fail(fit_error::bad_number);
  if (!string.has(run) || !(string[run.first].starts_run() || string[run.last].ends_run())) fail(bad_span);
  Span extended = run;
  // When growth backwards has come right round, nothing is left to grow into and the forward pass
  // is skipped.
  if (extension == Extension::forwards || extend_end(string, extended, Sense::backwards, target)) {
    extend_end(string, extended, Sense::forwards, target);
  }
  if (extended != run) mark_run(string, extended);
  return extended;
}

void join_straight_runs(PointString& string, const FitTarget& target) {
  const TrailEntry trail{"NRTEPS  "};
  const auto starts_run = [&](int number) { return string[number].starts_run(); };
  const auto ends_run = [&](int number) { return string[number].ends_run(); };
  const int first = string.find_first(starts_run);
  if (first == 0) return;

  // Where the first run follows on another at once, it begins as that one point and grows both ways from there.
  Span run{first, ends_run(first) ? first : string.find_after(first, first, ends_run)};
  // Only this run grows backwards too, because the walk starts at it; those found later grow
  // forwards.
  run = extend_run(string, run, Extension::both_ways, target);
  int covered = string.steps(run);
  int at = run.last;
  while (covered < string.size()) {
    int steps = 1;
    if (starts_run(at)) {
      const Span found{at, string.find_after(at, at, ends_run)};
      run = extend_run(string, found, Extension::forwards, target);
      steps = string.steps_round(run);
      if (steps == 1 && run == found) ++steps;
    }
    covered += steps;
    at = string.advance(at, steps);
  }
}

}  // namespace qor::contour_table
