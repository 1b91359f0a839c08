#include "booleans/driving.hpp"

namespace qor::test {
namespace {

void expect_all_right(const std::vector<ShapePair>& pairs) {
  const SweepOutcome outcome = sweep(combine_by_zone, pairs);
  EXPECT_EQ(outcome.wrong, 0) << "of " << outcome.pairs << '\n' << outcome.examples;
}

TEST(BooleanSweep, CrossingRandomContours) {
  Random random{1};
  expect_all_right(random_pairs(random, 300));
}

TEST(BooleanSweep, SharpRectanglesOnAGrid) {
  Random random{2};
  expect_all_right(sharp_grid_pairs(random));
}

TEST(BooleanSweep, RoundedRectanglesOnAGrid) {
  Random random{3};
  expect_all_right(rounded_grid_pairs(random, 600));
}

TEST(BooleanSweep, CoincidenceUpToRounding) {
  Random random{4};
  expect_all_right(set_askew(sharp_grid_pairs(random), random));
  expect_all_right(set_askew(rounded_grid_pairs(random, 400), random));
}

}  // namespace
}  // namespace qor::test
