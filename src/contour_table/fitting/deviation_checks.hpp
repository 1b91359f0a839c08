// Whether an element follows a span of points. All fail with `bad_span`.
#pragma once

#include "contour_table/fitting/point_cycle.hpp"
#include "kernel/elements/element.hpp"

namespace qor::contour_table {

enum class ChordPosition : int32_t { off = 0, on = 1, at_the_limit = 2 };

/// Where `p` lies against the chord between the ends of the span.
ChordPosition position_against_chord(Point p, Span span, const FitTarget& target);

/// The quick test of an element in normal form, against the middle point of the span alone.
bool follows_middle_point(const Element& element, Span span, const FitTarget& target);

struct DeviationStatistics {
  double mean = 0;
  double spread = 0;
};

enum class Statistics : int32_t { gathered = 1, skipped = 2 };

/// The verdicts without a name are fits that hold only up to some point.
enum class SpanVerdict : int32_t { rejected = 0, follows = 3 };

struct SpanCheck {
  SpanVerdict verdict = SpanVerdict::rejected;
  DeviationStatistics statistics;
};

/// An element as constructed, with a signed radius, that runs from `start` to `end`, against every point of the span.
SpanCheck check_over_span(const Element& constructed, Point start, Point end, Span span, Statistics statistics,
                          const FitTarget& target);

}  // namespace qor::contour_table
