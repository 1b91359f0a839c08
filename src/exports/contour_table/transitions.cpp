/*
 * Gives tangents along a contour and builds the pieces that join two places. nrttdt reports the
 * tangents at one place, and nrttxt and nrtttp join two headings by a biarc. nrttt32 and nrtl4m
 * work against a set of points with deviations and tolerances: the first tries one candidate
 * between given ends, the second looks for the best one between two places of a contour. For these
 * two, finding nothing is no error: count and ok stay 0 and so does the error word.
 */
#include "contour_table/fitting/side_tangents.hpp"
#include "contour_table/fitting/transition.hpp"
#include "exports/contour_table/fitting_door.hpp"
#include "platform/error_trail.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

/// What callers say of the two ends of a transition.
enum EndKind : int32_t { side_end = 1, side_start = 2, inside = 3, forbidden = 5, free_tangent = 6 };

Heading heading(const double* xy, const double* tangent) { return {point(xy), point(tangent)}; }

// Elements and error are passed on independently, so a biarc can be stored while its error still
// reaches the caller through `report`.
Error store_biarc(const Biarc& found, int32_t* count, double* tmat, int32_t* icer) {
  *count = 0;
  if (found) store_elements(found.elements, count, tmat, icer);
  return found.error;
}

/// Whether a transition can be built between ends of these kinds.
bool check_candidate(Statistics statistics, Span span, const int32_t* kinds, PointCycle points) {
  const TrailEntry trail{"NRTTT32  "};
  // The checks run in a fixed order, so with several bad arguments the end kinds decide the error
  // word, then the span, then the mode.
  if ((kinds[0] != side_end && kinds[0] != inside) || kinds[1] == forbidden) fail(transition_error::bad_end_kinds);
  if (!points.has(span)) fail(bad_span);
  // The mode was turned into the enum without a test, so values that it does not name get this
  // far.
  if (statistics != Statistics::gathered && statistics != Statistics::skipped) fail(transition_error::bad_mode);
  // False is an answer, not a failure. Kinds 1 and 2 give true; kinds 3 and 1 pass the checks but
  // give false; kinds 2 and 3 have already failed above.
  return kinds[1] == side_start || kinds[1] == inside || kinds[1] == free_tangent;
}

}  // namespace

void nrttdt(const double* w, const int32_t* n, const double* tmat, const int32_t* icer, double* before, double* after,
            double* bisector, int32_t* corner, int32_t* kind, int32_t* ier) {
  report(ier, [&] {
    const SideTangents tangents = tangents_at({*n, tmat, icer}, *w);
    // An open start has nothing before it and an open end nothing after it. The array concerned is
    // then left untouched, so callers have to look at `kind` before they use it.
    if (tangents.kind != PlaceKind::open_start) store(tangents.before, before);
    if (tangents.kind != PlaceKind::open_end) store(tangents.after, after);
    // Relies on the order of `PlaceKind`: a kind placed before `inside` gets no bisector.
    if (tangents.kind >= PlaceKind::inside) store(tangents.bisector, bisector);
    *corner = tangents.corner ? 1 : 0;
    *kind = static_cast<int32_t>(tangents.kind);
  });
}

void nrttxt(const int32_t* mode, const double* a, const double* tangent_a, const double* b, const double* tangent_b,
            const double* guide, const double* tolerances, int32_t* count, double* tmat, int32_t* icer, int32_t* ier) {
  report(ier, [&] {
    return store_biarc(biarc_with_centres_through(point(guide), heading(a, tangent_a), heading(b, tangent_b),
                                                  Winding{*mode}, tolerance_block(tolerances)),
                       count, tmat, icer);
  });
}

void nrtttp(const double* a, const double* tangent_a, const double* b, const double* tangent_b, const double* guide,
            const double* tolerances, int32_t* count, double* tmat, int32_t* icer, int32_t* ier) {
  // Takes no winding, unlike nrttxt, where the mode supplies it.
  report(ier, [&] {
    return store_biarc(biarc(heading(a, tangent_a), heading(b, tangent_b), point(guide), tolerance_block(tolerances)),
                       count, tmat, icer);
  });
}

void nrttt32(const int32_t* mode, const int32_t* span, const double* ends, const int32_t* kinds, const double* tangents,
             const double* guide, const int32_t* m, const double* xy, const double* deviation, const double* tolerances,
             int32_t* count, double* tmat, int32_t* icer, int32_t* point_numbers, int32_t* ok, double* statistics,
             int32_t* ier) {
  *count = *ok = 0;
  statistics[0] = statistics[1] = 0;
  report(ier, [&] {
    // Built first because the span is checked against its points; a failure here therefore comes
    // before one over the end kinds.
    const FitTarget target = fit_target(m, xy, deviation, tolerances);
    // `ends` and `tangents` hold two pairs each. With `ends` as 0, 0, 10, 5 the transition runs
    // from (0, 0) to (10, 5).
    const TransitionRequest request{heading(ends, tangents), heading(ends + 2, tangents + 2), {span[0], span[1]}};
    // Leaves with the zeros set at the top and an error word of 0.
    if (!check_candidate(Statistics{*mode}, request.span, kinds, target.points)) return;
    if (const auto found = candidate_transition(request, point(guide), Statistics{*mode}, target)) {
      store_transition(*found, count, tmat, icer, point_numbers, ok);
      statistics[0] = found->statistics.mean;
      statistics[1] = found->statistics.spread;
    }
  });
}

void nrtl4m(const double* w, const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* start_points,
            const int32_t* m, const double* xy, const double* deviation, const double* tolerances, int32_t* count,
            double* result_tmat, int32_t* result_icer, int32_t* point_numbers, int32_t* ok, int32_t* ier) {
  *count = *ok = 0;
  report(ier, [&] {
    const FitTarget target = fit_target(m, xy, deviation, tolerances);
    // `w` holds the two places on the contour. The result goes to arrays of its own, so the
    // contour passed in is not changed.
    if (const auto found = best_transition({*n, tmat, icer, nullptr, start_points}, w[0], w[1], target)) {
      store_transition(*found, count, result_tmat, result_icer, point_numbers, ok);
    }
  });
}
