/*
 * Answers geometric questions about stored contours, which callers name by number: extreme lines
 * and points, the nearest contour, relations, crossings and closest approach. Each routine runs
 * one query inside report and then unpacks its result. Points go out as two consecutive reals.
 */
#include "contour_store/store/queries.hpp"

#include "contour_store/parallel_pass/extremities.hpp"
#include "exports/door.hpp"
#include "qor/contour_store.h"

using namespace qor;
using namespace qor::door;
using namespace qor::contour_store;

// The two untyped arguments are ignored. Both line numbers keep their old values on failure.
void nog001(const void*, const int32_t* closed, const void*, int32_t* top_line, int32_t* bottom_line, int32_t* ier) {
  report(ier, [&] {
    const Band lines = store_extreme_lines(*closed);
    *top_line = lines.top;
    *bottom_line = lines.bottom;
  });
}

void nog005(const int32_t* stack, const double* xy, int32_t* number, int32_t* whereabouts, double* distance,
            int32_t* ier) {
  // Lives outside the reported work and is filled in place, so whatever it holds is stored below
  // even after a failure.
  NearestContour nearest;
  report(ier, [&] { find_nearest_contour(NumberStack{*stack}, point(xy), nearest); });
  // 0 means that no contour was found; the caller's number is then left alone, while the other two
  // outputs are still written.
  if (nearest.number != 0) *number = nearest.number;
  *whereabouts = static_cast<int32_t>(nearest.whereabouts);
  *distance = nearest.distance;
}

void nog006(const int32_t* closed, const int32_t* other, int32_t* relation, int32_t* ier) {
  *relation = 0;
  report(ier, [&] { *relation = static_cast<int32_t>(relation_between(*closed, *other)); });
}

void nog006b(const int32_t* closed, const int32_t* other, int32_t* relation, int32_t* ier) {
  *relation = 0;
  // Differs from nog006 only in this last argument, which settles how contours that merely touch
  // are classed.
  report(ier, [&] { *relation = static_cast<int32_t>(relation_between(*closed, *other, Touching::does_not_meet)); });
}

void nog007(const int32_t* closed, int32_t* lowest_count, int32_t* highest_count, double* points, int32_t* ier) {
  *lowest_count = *highest_count = 0;
  report(ier, [&] {
    const Extremes extremes = extremities_of(*closed);
    *lowest_count = extremes.lowest.count;
    *highest_count = extremes.highest.count;
    // Writes at the current position and then moves on by two reals: three points fill points[0]
    // to points[5]. The caller must leave room for all the points of both extremes.
    for (const Point p : points_of(extremes)) store(p, std::exchange(points, points + 2));
  });
}

void nog010(const int32_t* line, const int32_t* contour, int32_t* count, double* nearest, double* farthest,
            int32_t* ier) {
  *count = 0;
  // Both points get a default value, so they are defined even when the query fails; check `count`
  // before using them.
  store(Point{}, nearest);
  store(Point{}, farthest);
  report(ier, [&] {
    const Crossings crossings = crossings_of(*line, *contour);
    *count = crossings.count;
    store(crossings.nearest, nearest);
    store(crossings.farthest, farthest);
  });
}

void nog404(const int32_t* contour, const int32_t* open, double* distance, double* on_contour, double* on_open,
            int32_t* ier) {
  *distance = 0;
  report(ier, [&] {
    // The order of the arguments matters: the first is the contour and the second the open one,
    // and on_first and on_second follow it.
    const Approach approach = approach_of(*contour, *open);
    *distance = approach.distance;
    store(approach.on_first, on_contour);
    store(approach.on_second, on_open);
  });
}
