// Runs that cannot go well must still end, and leave nothing behind.
#include <limits>

#include "machining.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

TEST(Hardship, WantOfMemoryGivesAnErrorWordOrASoundPath) {
  const Pocket pocket{rectangle(60, 30), {circle(4, {20, 15})}};
  for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
    bool reached_the_end = false;
    for (int allocation = 1; !reached_the_end; allocation += 13) {
      const PocketRun run;
      Strategy{INWARD, SIDE_FINISH, method}.write();
      give_pocket(pocket.boundary, pocket.islands);
      fail_allocation(allocation);
      const int32_t ier = compute_path();
      reached_the_end = allocation_failure_pending();
      fail_allocation(0);
      if (ier == 0) {
        EXPECT_THAT(pocket_result(), Clears(pocket)) << "allocation " << allocation << ", method " << method;
      }
    }
  }
}

TEST(Hardship, SenselessLengthsAndAnglesEndTheRunOrStayInThePocket) {
  const Pocket pocket{rectangle(60, 30), {circle(4, {20, 15})}};
  const double values[] = {0, -1, 1e9, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (const int32_t option : {2, 3, 25, 26, 27, 37, 39, 40, 44, 49, 50, 51, 76}) {
    for (const double value : values) {
      if (option == 27 && value == -1) continue;  // asks for a pass beyond the wall
      for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
        const PocketRun run;
        Strategy{INWARD, SIDE_FINISH, method}.write();
        set_real(option, value);
        give_pocket(pocket.boundary, pocket.islands);
        if (compute_path() != 0) continue;
        EXPECT_TRUE(judge_path(pocket, pocket_result()).is_safe()) << "real option " << option << " = " << value;
      }
    }
  }
}

}  // namespace
}  // namespace qor::test
