// Results stay exact only while the estimates keep within the error that they claim.
#include "kernel/elements/estimates.hpp"

#include <gmock/gmock.h>

namespace qor::inline kernel {
namespace {

TEST(Estimates, KeepWithinTheirErrorAtEveryAngle) {
  constexpr int steps_per_turn = 8000;
  for (int step = -steps_per_turn; step <= 3 * steps_per_turn; ++step) {
    const double angle = two_pi * step / steps_per_turn;
    ASSERT_LT(distance(estimated_direction_at(angle), direction_at(angle)), estimate_error) << angle;
  }
}

}  // namespace
}  // namespace qor::inline kernel
