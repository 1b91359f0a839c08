/*
 * Exported entries for the first fitting pass, which turns a string of points into straight runs,
 * chords and fitted elements. nrtepa marks the runs, nrteps and nrtepi join or extend them, and
 * nrtdpe fits the marked string into a side table. The marks travel between these calls in the
 * caller's columns, which with_columns ties to a PointString each time. The remaining entries are
 * single checks and measurements on points, spans and lines, or add elements to a side.
 */
#include "contour_table/fitting/chords.hpp"
#include "contour_table/fitting/first_pass.hpp"
#include "contour_table/fitting/straight_runs.hpp"
#include "exports/contour_table/fitting_door.hpp"
#include "kernel/elements/projection.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

/// Which ends of a span are counted.
enum Ends : int32_t { neither = 0, first_only = 1, last_only = 2, both = 3 };

}  // namespace

// Counts the points of a span by which ends are included. For the span 3 to 7 the mode neither
// gives 3 points (4, 5, 6), first_only and last_only both give the 4 steps, and both gives 5.
void nrtkp2(const int32_t* mode, const int32_t* m, const int32_t* first, const int32_t* last, int32_t* count,
            int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRTKP2  "};
    const Cycle points{*m};
    const Span span{*first, *last};
    // The mode is tested before the span, so a call with both wrong reports the mode. The test
    // relies on the values of Ends being consecutive from neither to both.
    if (*mode < neither || *mode > both) fail(fit_error::bad_mode);
    if (!points.has(span)) fail(bad_span);
    *count = *mode == neither ? points.count_inside(span) : points.steps(span) + (*mode == both ? 1 : 0);
  });
}

// Works without a point string or a report wrapper and sets ier to 0 itself.
void nrtdis(const double* p, const double* ends, double* squared_distance, double* foot, uint8_t* inside,
            int32_t* ier) {
  const Foot nearest = nearest_point(point(p), segment(ends));
  *squared_distance = squared(nearest.distance);
  // The foot goes out whether or not it lies inside the segment, so the caller has to look at the
  // `inside` byte too.
  store(nearest.point, foot);
  *inside = logical_byte(nearest.inside);
  *ier = 0;
}

void nrtapk(const int32_t* span, const double* p, const int32_t* m, const double* xy, const double* deviation,
            const double* tolerances, int32_t* step, int32_t* ier) {
  report(ier, [&] { store(step_under(point(p), span_of(span), fit_target(m, xy, deviation, tolerances)), step); });
}

void nrtepa(const void* /*unused1*/, const int32_t* m, const double* xy, const double* deviation,
            const int32_t* point_types, int32_t* tangent_codes, float* angles, int32_t* kinds_before,
            int32_t* kinds_after, const void* /*unused2*/, const void* /*unused3*/, int32_t* ier) {
  report(ier, [&] {
    // Needs just the deviation and no full fit target. The marks left in the four writable columns
    // are what nrteps, nrtepi and nrtdpe take up.
    const auto work = [&](PointString& string) { mark_straight_runs(string, *deviation); };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types),
                        column(&PointMarks::code, tangent_codes), column(&PointMarks::angles, angles),
                        column(&PointMarks::before, kinds_before), column(&PointMarks::after, kinds_after));
  });
}

void nrtepv(const int32_t* mode, const int32_t* m, const double* xy, const double* deviation, const double* margin,
            const int32_t* first, const int32_t* last, int32_t* end, int32_t* whole, double* statistics, int32_t* ier) {
  // Cleared ahead of the work, so that a bad mode or span leaves zeros and no stale figures.
  store(DeviationStatistics{}, statistics);
  report(ier, [&] {
    // Checked before the search, so an unknown mode is refused before any output other than the
    // cleared statistics is touched.
    const Statistics wanted = statistics_mode(mode, "NRTEPV  ");
    const PointCycle points{*m, xy};
    *end = farthest_chord_end(points, {*first, *last}, *deviation, *margin);
    *whole = *end == *last ? 1 : 0;
    // Measured over the part that was accepted, not the span asked for. If first is 3, last is 9
    // and the chord holds up to point 7, then end is 7, whole is 0 and the figures describe 3 to
    // 7. This line must therefore follow the search.
    store(deviations_from_chord(points, {*first, *end}).statistics(wanted), statistics);
  });
}

// Joins runs across the whole string. The tangent codes and angles get no column here, so only the
// kinds before and after each point can change in the caller's arrays.
void nrteps(const int32_t* m, const double* xy, const double* deviation, const double* tolerances,
            const int32_t* point_types, int32_t* kinds_before, int32_t* kinds_after, int32_t* ier) {
  report(ier, [&] {
    const auto work = [&](PointString& string) {
      join_straight_runs(string, fit_target(m, xy, deviation, tolerances));
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types),
                        column(&PointMarks::before, kinds_before), column(&PointMarks::after, kinds_after));
  });
}

void nrtepi(const int32_t* mode, const int32_t* run, const int32_t* m, const double* xy, const double* deviation,
            const double* tolerances, const int32_t* point_types, int32_t* kinds_before, int32_t* kinds_after,
            int32_t* new_run, int32_t* changed, int32_t* ier) {
  *changed = 0;
  report(ier, [&] {
    const auto work = [&](PointString& string) {
      // The run may grow as the mode allows. A change is detected by comparing spans, so 4 to 7
      // becoming 3 to 7 sets changed to 1.
      const Span extended =
          extend_run(string, span_of(run), Extension{*mode}, fit_target(m, xy, deviation, tolerances));
      *changed = extended != span_of(run) ? 1 : 0;
      // Stored in either case: when nothing was extended, new_run is a copy of run and can be used
      // without looking at `changed`.
      store(extended, new_run);
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types),
                        column(&PointMarks::before, kinds_before), column(&PointMarks::after, kinds_after));
  });
}

// Tests the line through a and b against the points of a span, walking in the sense that `step`
// gives. It delivers a verdict, the statistics and three noted points.
void nrtepe(const int32_t* mode, const int32_t* step, const int32_t* span, const int32_t* m, const double* xy,
            const double* deviation, const double* tolerances, const double* a, const double* b, int32_t* indexes,
            int32_t* result, double* statistics, double* points, int32_t* ier) {
  *result = 0;
  store(DeviationStatistics{}, statistics);
  report(ier, [&] {
    // Mode and step are both validated before the check starts, so a bad argument leaves the
    // result at 0.
    const Statistics wanted = statistics_mode(mode, "NRTEPE  ");
    const Sense walk = step_sense(step, "NRTEPE  ");
    const LineCheck check =
        check_line({point(a), point(b)}, span_of(span), walk, fit_target(m, xy, deviation, tolerances));
    *result = static_cast<int32_t>(check.verdict);
    store(check.deviations.statistics(wanted), statistics);
    // The order of this list is the layout of the output: start, parallel, reached. The caller
    // needs room for 3 numbers and 6 reals.
    for (const NumberedPoint& noted : {check.start, check.parallel, check.reached}) {
      *indexes++ = noted.number;
      // std::exchange hands the old pointer to store and moves `points` on by two, so the pairs
      // land at offsets 0, 2 and 4.
      store(noted.point, std::exchange(points, points + 2));
    }
  });
}

// Adds finished elements through append_fitted. nrtdin has the same arguments but goes through
// continue_fitted, so the two are easily confused at a call.
void nrtdii(const int32_t* count, const double* new_tmat, const int32_t* new_icer, const int32_t* new_types,
            const int32_t* new_numbers, int32_t* n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers,
            int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  FittedSideTable side = borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] { append_fitted(side, {*count, new_tmat, new_icer, new_types, new_numbers}); });
}

void nrtdin(const int32_t* count, const double* new_tmat, const int32_t* new_icer, const int32_t* new_types,
            const int32_t* new_numbers, int32_t* n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers,
            int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  FittedSideTable side = borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] { continue_fitted(side, {*count, new_tmat, new_icer, new_types, new_numbers}); });
}

void nrtdpe(const void* /*unused1*/, const int32_t* m, const double* xy, const double* deviation,
            const double* tolerances, const int32_t* point_types, int32_t* tangent_codes, float* angles,
            const int32_t* kinds_before, const int32_t* kinds_after, const void* /*unused2*/, const void* /*unused3*/,
            int32_t* n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles,
            int32_t* capacity, int32_t* ier) {
  // Starts a new table instead of borrowing a filled one, so the caller's handles are outputs
  // here. This helper takes types and numbers before idx, unlike borrow_side.
  FittedSideTable side = new_fitted_side(n, tmat, icer, types, numbers, idx, handles, capacity);
  report(ier, [&] {
    // The kinds are const in this entry: the fit follows the runs marked earlier and cannot change
    // them. Tangent codes and angles stay writable.
    const auto work = [&](PointString& string) {
      fit_marked_string(string, fit_target(m, xy, deviation, tolerances), side);
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types),
                        column(&PointMarks::code, tangent_codes), column(&PointMarks::angles, angles),
                        column(&PointMarks::before, kinds_before), column(&PointMarks::after, kinds_after));
  });
}

// Covers one span of the string with chords and puts them into the borrowed table. Only the point
// types are needed as marks.
void nrtbtr(const void* /*unused*/, const int32_t* span, const int32_t* m, const double* xy, const double* deviation,
            const double* tolerances, const int32_t* point_types, int32_t* n, double* tmat, int32_t* icer,
            int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  FittedSideTable chords = borrow_side(n, tmat, icer, types, idx, handles, capacity, numbers);
  report(ier, [&] {
    const auto work = [&](PointString& string) {
      chords_of_span(string, span_of(span), fit_target(m, xy, deviation, tolerances), chords);
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types));
  });
}

void nrtdps(const int32_t* run, const int32_t* m, const double* xy, const void* /*unused*/, const double* tolerances,
            const int32_t* point_types, int32_t* tangent_codes, float* angles, int32_t* count, double* tmat,
            int32_t* icer, int32_t* type, int32_t* number, int32_t* ier) {
  *count = 0;
  report(ier, [&] {
    const auto work = [&](PointString& string) {
      // Of the tolerances just the angle is needed, so no fit target is built and no deviation is
      // used.
      const Element made = segment_of_run(string, span_of(run), tolerance_block(tolerances).angle);
      // A table of one row laid over the caller's arrays, so setting row 1 writes straight into
      // tmat, icer, type and number. The count becomes 1 only after that, and a failure leaves it
      // at 0.
      SideTable{1, tmat, icer, type, number}.set(1, made);
      *count = 1;
    };
    return with_columns(point_string(m, xy), work, column(&PointMarks::type, point_types),
                        column(&PointMarks::code, tangent_codes), column(&PointMarks::angles, angles));
  });
}
