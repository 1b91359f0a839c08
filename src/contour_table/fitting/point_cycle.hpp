// The points that a fit must follow.
#pragma once

#include <cstddef>

#include "contour_table/fitting/cycle.hpp"
#include "contour_table/fitting/fit_tolerances.hpp"

namespace qor::contour_table {

/// Reads an array of x, y pairs; pass it by value.
class PointCycle : public Cycle {
 public:
  PointCycle(int size, const double* xy) : Cycle{size}, xy_{xy} {}

  Point operator[](int number) const {
    const double* const pair = xy_ + std::ptrdiff_t{2} * (number - 1);
    return {pair[0], pair[1]};
  }
  Segment chord(Span span) const { return {(*this)[span.first], (*this)[span.last]}; }
  /// The chord from a point to its neighbour.
  Segment step_from(int number, Sense sense = Sense::forwards) const { return chord({number, next(number, sense)}); }
  double angle_of_step(int number) const { return angle_of(step_from(number).vector()); }

 private:
  const double* xy_;
};

/// The points, and how closely they are to be followed.
struct FitTarget {
  PointCycle points;
  double deviation = 0;  ///< the caller's tolerance
  FitToleranceBlock tolerances;

  /// What the stages test against: the tolerance, less room for rounding.
  double limit() const { return deviation - tolerances.length; }
  bool exceeds_limit(double distance) const { return !(squared(distance) <= squared(limit())); }
};

/// The two consecutive points, within the span, between which `p` lies. Fails with `bad_span`.
Span step_under(Point p, Span within, const FitTarget& target);

}  // namespace qor::contour_table
