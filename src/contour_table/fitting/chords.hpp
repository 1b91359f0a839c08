// Whether one straight line can stand for a span of points.
#pragma once

#include "contour_table/fitting/deviation_tally.hpp"
#include "contour_table/fitting/point_cycle.hpp"

namespace qor::contour_table {

/// The last point of the span whose chord from the first keeps every point between within `deviation` - `margin`. From
/// a point to itself the span is a full turn. Fails with 228 unless the margin is positive, and with `bad_span`.
int farthest_chord_end(PointCycle points, Span span, double deviation, double margin);

/// Of the points after the first of the span, from its chord.
DeviationTally deviations_from_chord(PointCycle points, Span span);

enum class LineVerdict : int32_t {
  rejected = 0,
  partly = 1,           ///< holds only up to some point
  partly_parallel = 2,  ///< and some step up to there runs parallel to the line
  follows = 3,
};

struct NumberedPoint {
  int32_t number = 0;
  Point point;
};

struct LineCheck {
  LineVerdict verdict = LineVerdict::rejected;
  NumberedPoint start;
  NumberedPoint parallel;  ///< the end of the last step that runs parallel
  NumberedPoint reached;   ///< the last that passed
  DeviationTally deviations;
};

/// A segment against the points of a span, which it rejects unless at least two lie inside. Fails with 203 and
/// `bad_span`.
LineCheck check_line(const Segment& line, Span span, Sense sense, const FitTarget& target);

}  // namespace qor::contour_table
