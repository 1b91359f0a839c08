// Fits a polyline with segments and arcs.
//
// The stages only know closed strings, so an open polyline is closed by a straight run of points, and its own part is
// cut out of the fitted contour afterwards.
#pragma once

#include "contour_table/fitting/point_string.hpp"

namespace qor::contour_table {

struct FitSettings {
  double deviation;       ///< how far the contour may lie from a point
  double stair_distance;  ///< stair steps up to twice as high are merged
};

/// Refills `side` with the closed contour of a string that has been read and classified.
void fit_string(PointString& string, double deviation, FittedSideTable& side);

enum class Closure : int32_t { open = 0, closed = 1 };

/// The attribute of each element is the number of the point at which it starts.
Contour fit_polyline(PointCycle polyline, Closure closure, const FitSettings& settings);

}  // namespace qor::contour_table
