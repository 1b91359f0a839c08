// The first contour, all of segments: one for each straight run, and a chain of chords for each span between.
#pragma once

#include "contour_table/fitting/point_string.hpp"

namespace qor::contour_table {

/// The segment of a straight run. Notes the tangents at the run's ends in the string. Fails with 202 and `bad_span`.
Element segment_of_run(PointString& string, Span run, double angle_tolerance);

/// Refills `chords` with the chain over the span, each chord as long as the tolerance and the records allow.
void chords_of_span(const PointString& string, Span span, const FitTarget& target, FittedSideTable& chords);

/// Refills `side` with the segments of a string whose runs are marked, and links them if there are chords among them.
/// Fails with 202, 203, 228, 238 and the words of the linking.
void fit_marked_string(PointString& string, const FitTarget& target, FittedSideTable& side);

}  // namespace qor::contour_table
