/*
 * Tests how well arcs, segments and circles follow a string of points within a permitted
 * deviation, and brings single elements to normal form. The span routines join points, deviation
 * and tolerances into a FitTarget, and nrteca and nrtect pass their SpanCheck through store_check.
 * Results get starting values before report, so they are defined after a failure, but only ier
 * tells a failure from a genuine answer.
 */
#include "contour_table/fitting/deviation_checks.hpp"
#include "contour_table/fitting/normal_form.hpp"
#include "exports/contour_table/fitting_door.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

/// The five reals come without a code. A segment shows itself by being just its two ends.
Element constructed_element(const double* row, const Segment& ends) {
  // The ends may match in either order, since the element can run against the chord. Matching ends
  // are not enough: with a last real of 0.5 instead of 0 the row is taken as an arc.
  const Segment s = segment(row);
  const bool same_ends = (s.start == ends.start && s.end == ends.end) || (s.start == ends.end && s.end == ends.start);
  return {row, same_ends && row[Element::row_size - 1] == 0 ? ICER_SEGMENT : ICER_ARC};
}

void store_check(const SpanCheck& check, Statistics wanted, int32_t* indexes, int32_t* result, double* angles,
                 double* statistics) {
  // Entries 0, 1 and 2 of both arrays are start, summit and reached. The pointers are local
  // copies, so moving them does not affect the caller.
  for (const Station& station : {check.start, check.summit, check.reached}) {
    *indexes++ = station.number;
    *angles++ = station.angle;
  }
  *result = static_cast<int32_t>(check.verdict);
  store(check.deviations.statistics(wanted), statistics);
}

}  // namespace

void nrttft(const int32_t* code, const double* row, const double* tolerances, int32_t* new_code, double* new_row,
            int32_t* ier) {
  // There is no report here, so ier is set by hand at the end. Only two tolerances are read, not
  // the three of a tolerance block.
  const Element normal = normal_form(element(row, code), tolerances[0], tolerances[1]);
  store(normal, new_row);
  *new_code = normal.code;
  *ier = 0;
}

void nrtvpk(const double* p, const int32_t* m, const double* xy, const double* deviation, const double* tolerances,
            const int32_t* span, int32_t* result, int32_t* ier) {
  *result = 0;
  report(ier, [&] {
    // The target is built inside report, and result keeps its 0 unless the comparison finishes.
    const FitTarget target = fit_target(m, xy, deviation, tolerances);
    *result = static_cast<int32_t>(position_against_chord(point(p), span_of(span), target));
  });
}

void nrtec2(const int32_t* span, const double* row, const int32_t* code, const int32_t* m, const double* xy,
            const double* deviation, const double* tolerances, int32_t* ok, int32_t* ier) {
  *ok = 1;
  // A failure leaves ok at 1, so the caller has to look at ier before trusting it.
  report(ier, [&] {
    *ok = follows_middle_point(element(row, code), span_of(span), fit_target(m, xy, deviation, tolerances)) ? 1 : 0;
  });
}

void nrtecv(const int32_t* mode, const double* constructed_arc, const double* deviation, const double* p,
            const double* q, const double* tolerances, int32_t* result, double* angles, double* largest_deviation,
            int32_t* ier) {
  *result = 0;
  *largest_deviation = 0;
  report(ier, [&] {
    const FitToleranceBlock block = tolerance_block(tolerances);
    // A deviation equal to the length tolerance is still accepted. This test comes before the
    // mode, so it decides the error when both are wrong.
    if (*deviation < block.length) fail(fit_error::tolerance_too_small, "NRTECV  ");
    const Statistics wanted = statistics_mode(mode, "NRTECV  ");
    const ChordCheck check = check_chord({point(p), point(q)}, arc(constructed_arc), *deviation, block);
    *result = static_cast<int32_t>(check.verdict);
    // The summit angle takes entry 0 and the crossing angles follow from entry 1. On failure this
    // array is not written, unlike result and largest_deviation.
    angles[0] = check.summit_angle;
    std::ranges::copy(check.crossing_angles, angles + 1);
    // When statistics are skipped, the 0 set at the start remains, which does not mean that the
    // deviation was zero.
    if (wanted == Statistics::gathered) *largest_deviation = check.deviation;
  });
}

void nrteca(const int32_t* mode, const int32_t* step, const int32_t* span, const int32_t* m, const double* xy,
            const double* deviation, const double* tolerances, const double* signed_radius, const double* centre,
            int32_t* indexes, int32_t* result, double* angles, double* statistics, int32_t* ier) {
  // Storing an empty check gives each output its starting value, so a bad mode or step does not
  // leave old results behind.
  store_check({}, Statistics::skipped, indexes, result, angles, statistics);
  report(ier, [&] {
    // Mode is tested before step, and both before the points are used, so a call with both wrong
    // fails for its mode.
    const Statistics wanted = statistics_mode(mode, "NRTECA  ");
    const Sense walk = step_sense(step, "NRTECA  ");
    const FitTarget target = fit_target(m, xy, deviation, tolerances);
    store_check(check_circle_over_span(point(centre), *signed_radius, span_of(span), walk, target), wanted, indexes,
                result, angles, statistics);
  });
}

void nrtect(const int32_t* mode, const int32_t* step, const int32_t* span, const double* ends, const double* row,
            const int32_t* m, const double* xy, const double* deviation, const double* tolerances, int32_t* indexes,
            int32_t* result, double* angles, double* statistics, int32_t* ier) {
  // Uses the same empty check as nrteca, so both routines leave equal outputs after an early
  // failure.
  store_check({}, Statistics::skipped, indexes, result, angles, statistics);
  report(ier, [&] {
    const Statistics wanted = statistics_mode(mode, "NRTECT  ");
    const Sense walk = step_sense(step, "NRTECT  ");
    const FitTarget target = fit_target(m, xy, deviation, tolerances);
    // The ends serve twice: here they settle whether the row is a segment or an arc, and below
    // they are the chord that the span is checked against.
    const Element constructed = constructed_element(row, segment(ends));
    store_check(check_over_span(constructed, segment(ends), span_of(span), walk, target), wanted, indexes, result,
                angles, statistics);
  });
}
