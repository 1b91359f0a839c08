// Whether an element follows a span of points. All fail with `bad_span`.
#pragma once

#include "contour_table/fitting/chord_against_arc.hpp"
#include "contour_table/fitting/deviation_tally.hpp"
#include "contour_table/fitting/point_cycle.hpp"

namespace qor::contour_table {

enum class ChordPosition : int32_t { off = 0, on = 1, at_the_limit = 2 };

/// Where `p` lies against the chord between the ends of the span.
ChordPosition position_against_chord(Point p, Span span, const FitTarget& target);

/// The quick test of an element in normal form, against the middle point of the span alone.
bool follows_middle_point(const Element& element, Span span, const FitTarget& target);

enum class SpanVerdict : int32_t {
  rejected = 0,
  partly = 1,  ///< holds only up to some point
  partly_with_summit = 2,
  follows = 3,
  follows_with_summit = 4,  ///< of a whole circle only; an element then just `follows`
};

/// A point of the string, and its direction from the centre.
struct Station {
  int32_t number = 0;
  double angle = 0;
};

struct SpanCheck {
  SpanVerdict verdict = SpanVerdict::rejected;
  Station start;
  Station summit;   ///< the last summit over a step, with the point at which that step starts
  Station reached;  ///< the last point that passed
  DeviationTally deviations;
};

/// Every step of the span against a circle, whose radius is negative when it is travelled clockwise.
SpanCheck check_circle_over_span(Point centre, double signed_radius, Span span, Sense sense, const FitTarget& target);

/// An element as constructed, with a signed radius, against every point of the span. `ends` are its start and its end
/// as the walk meets them.
SpanCheck check_over_span(const Element& constructed, Segment ends, Span span, Sense sense, const FitTarget& target);

}  // namespace qor::contour_table
