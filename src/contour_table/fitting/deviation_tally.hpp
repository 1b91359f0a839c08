/*
 * Keeps only a count, a sum and a sum of squares, so the deviations need not be stored and two
 * tallies merge by plain addition.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/vec2.hpp"

namespace qor::contour_table {

struct DeviationStatistics {
  double mean = 0;
  double spread = 0;  ///< the standard deviation
};

enum class Statistics : int32_t { gathered = 1, skipped = 2 };

class DeviationTally {
 public:
  void add(double deviation) {
    ++count_;
    sum_ += deviation;
    sum_of_squares_ += squared(deviation);
  }
  void add(const DeviationTally& other) {
    count_ += other.count_;
    sum_ += other.sum_;
    sum_of_squares_ += other.sum_of_squares_;
  }

  /// Zeros when they are skipped or nothing was added.
  DeviationStatistics statistics(Statistics wanted) const {
    if (wanted == Statistics::skipped || count_ == 0) return {};
    const double mean = sum_ / count_;
    // Deviations 1 and 3 give 10 / 2 - 4 = 1. When all are equal, rounding can leave the
    // difference just below zero, and without `abs` the root would be NaN.
    return {mean, std::sqrt(std::abs(sum_of_squares_ / count_ - squared(mean)))};
  }

 private:
  int count_ = 0;
  double sum_ = 0;
  double sum_of_squares_ = 0;
};

}  // namespace qor::contour_table
