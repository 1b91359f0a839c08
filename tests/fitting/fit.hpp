// A caller's way of fitting a polyline, and the judge of the result.
#pragma once

#include <cmath>
#include <string>

#include "qor/contour_table.h"
#include "support/caller.hpp"
#include "support/measures.hpp"
#include "support/shapes.hpp"

namespace qor::test {

enum Closure : int32_t { open_polyline = 0, closed_polyline = 1 };

struct Fit {
  int32_t ier = -1;
  Shape shape;
};

inline Fit fit(const std::vector<Point>& points, int32_t closure, double deviation, double stair_distance = 0) {
  const double tolerances[] = {deviation, stair_distance};
  CallerSide side;
  Fit result;
  nrtlis2(in(static_cast<int32_t>(points.size())), points.empty() ? nullptr : points[0].data(), tolerances, &closure,
          &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &result.ier);
  result.shape = side.shape();
  return result;
}

/// Points at most `step` apart from the start of a shape to its end, each vertex once.
inline std::vector<Point> points_along(const Shape& shape, double step) {
  std::vector<Point> points;
  for (const Curve& curve : shape.elements()) {
    const int count = static_cast<int>(std::ceil(length(curve) / step));
    for (int k = 0; k < count; ++k) points.push_back(point_on(curve, static_cast<double>(k) / count));
  }
  points.push_back(end_of(shape));
  return points;
}

/// What is wrong with a fit that reports success; empty when nothing is.
inline std::string fault_of(const Shape& shape, const std::vector<Point>& points, int32_t closure, double deviation) {
  constexpr double coincidence = 0.001;
  if (shape.n < 1 || shape.n >= std::ssize(points)) return std::to_string(shape.n) + " elements";
  if ((closure == closed_polyline ? largest_gap(shape) : largest_inner_gap(shape)) > coincidence) return "a gap";
  if (closure == open_polyline && (distance(start_of(shape), points.front()) > coincidence ||
                                   distance(end_of(shape), points.back()) > coincidence)) {
    return "wrong ends";
  }
  for (const Point p : points) {
    if (!(distance(p, shape) <= deviation)) return "a point is " + std::to_string(distance(p, shape)) + " away";
  }
  return {};
}

}  // namespace qor::test
