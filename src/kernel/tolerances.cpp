/*
 * Fills the tolerance table from one scale: lengths grow with it, angles and parameters stay
 * fixed.
 */
#include "kernel/tolerances.hpp"

namespace qor::inline kernel {
namespace {

constexpr double usual_scale = 10000;

// Entries that only callers read.
enum SpareEntry { medium_length = 8, coarse_length = 9, coarse_angle = 11, callers_own = 14 };

}  // namespace

void ToleranceTable::set_scale(double scale, double spare) {
  const double unit = scale / usual_scale;
  // Clears what an earlier scale left, so entries not set below read 0.
  entries_ = {};
  entries_[TOL_COARSE] = 0.1 * unit;
  entries_[TOL_POINT] = 0.001 * unit;
  entries_[TOL_INFINITE] = 100000 * unit;
  // Must follow TOL_POINT: a scale of 20000 makes that 0.002 and this 0.000004.
  entries_[TOL_POINT_SQ] = entries_[TOL_POINT] * entries_[TOL_POINT];
  entries_[TOL_ANGLE] = 1e-6;
  entries_[TOL_TANGENT_BREAK] = 0.004;
  entries_[TOL_PARAM] = 1e-12;
  entries_[medium_length] = 0.01 * unit;
  entries_[coarse_length] = 0.1 * unit;
  entries_[coarse_angle] = 0.001;
  entries_[callers_own] = spare;
}

}  // namespace qor::inline kernel
