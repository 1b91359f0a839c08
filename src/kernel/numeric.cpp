#include "kernel/numeric.hpp"

#include <cmath>
#include <limits>

namespace qor::inline kernel {

double remainder_of(double value, double period) {
  constexpr float least_period = 1e-7F;
  if (period < least_period) return value;
  const double quotient = std::trunc(value / period);
  if (!(std::abs(quotient) <= std::numeric_limits<int>::max())) return std::fmod(value, period);
  // The quotient is rounded to single precision, which shows beyond 2^24 periods.
  return value - static_cast<float>(quotient) * period;
}

}  // namespace qor::inline kernel
