// The runs of points that will each become one segment. They are marked in the kinds of the points.
#pragma once

#include "contour_table/fitting/point_string.hpp"

namespace qor::contour_table {

/// Makes a run of every stretch of straight points, with a corner wherever its chord would stray. Fails with 210 when
/// no point bends.
void mark_straight_runs(PointString& string, double deviation);

enum class Extension : int32_t { forwards = 1, both_ways = 2 };

/// Lets a run swallow the runs next to it, and what lies between, for as long as one chord fits. Gives the new run.
/// Fails with 203 and `bad_span`.
Span extend_run(PointString& string, Span run, Extension extension, const FitTarget& target);

/// Extends every run, once round the string.
void join_straight_runs(PointString& string, const FitTarget& target);

}  // namespace qor::contour_table
