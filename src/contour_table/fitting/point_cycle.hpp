// The points that a fit must follow, in closed numbering: from 1, and the first follows the last.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contour_table/fitting/fit_tolerances.hpp"
#include "platform/error.hpp"
#include "platform/vec2.hpp"

namespace qor::contour_table {

/// The points from `first` forwards to `last`.
struct Span {
  int32_t first = 0;
  int32_t last = 0;
};

/// A point number outside the string, or a span whose ends are the same.
inline constexpr Error bad_span{233};

/// Reads an array of x, y pairs; pass it by value.
class PointCycle {
 public:
  PointCycle(int size, const double* xy) : size_{size}, xy_{xy} {}

  int size() const { return size_; }
  bool has(int number) const { return number >= 1 && number <= size_; }
  Point operator[](int number) const {
    const double* const pair = xy_ + std::ptrdiff_t{2} * (number - 1);
    return {pair[0], pair[1]};
  }
  int next(int number) const { return number == size_ ? 1 : number + 1; }
  int previous(int number) const { return number == 1 ? size_ : number - 1; }

 private:
  int size_;
  const double* xy_;
};

/// The points, and how closely they are to be followed.
struct FitTarget {
  PointCycle points;
  double deviation = 0;  ///< the caller's tolerance
  FitToleranceBlock tolerances;
};

/// The two consecutive points, within the span, between which `p` lies. Fails with `bad_span`.
Span step_under(Point p, Span within, const FitTarget& target);

}  // namespace qor::contour_table
