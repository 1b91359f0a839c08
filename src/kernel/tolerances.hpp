#pragma once

#include <array>

namespace qor::inline kernel {

/// The entries of the tolerance table that the library reads. The lengths given are those of the usual scale, 10000.
enum Tolerance {
  TOL_COARSE = 1,          ///< 0.1: vertex and merge tests
  TOL_POINT = 2,           ///< 0.001: two points coincide, a length is nothing
  TOL_INFINITE = 3,        ///< 100000: the length that stands for an unbounded extension
  TOL_POINT_SQ = 4,        ///< TOL_POINT squared
  TOL_ANGLE = 5,           ///< 1e-6 at any scale: angles and relative values
  TOL_TANGENT_BREAK = 10,  ///< 0.004 at any scale: the least turn that makes a corner
  TOL_PARAM = 12,          ///< 1e-12 at any scale: local parameters snap to 0 and 1
};

/// All zero until a caller gives the scale.
class ToleranceTable {
 public:
  static constexpr int size = 20;

  /// `spare` is kept in entry 14 for the caller; the library never reads it.
  void set_scale(double scale, double spare = 0);

  /// Entries are numbered from 1; any other number reads 0.
  double operator[](int number) const { return number >= 1 && number <= size ? entries_[number] : 0; }

 private:
  std::array<double, size + 1> entries_{};
};

inline ToleranceTable& tolerances() {
  static constinit ToleranceTable table;
  return table;
}

inline double tol(Tolerance entry) { return tolerances()[entry]; }

}  // namespace qor::inline kernel
