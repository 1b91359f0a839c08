#include <iostream>

#include "machining.hpp"

namespace qor::test {
namespace {

TEST(PathJudge, SeesAGougeAMissingCutAndAJump) {
  const Pocket pocket{square(20), {square(4, {8, 8})}};
  const Move wall{0, MOVE_CUT, pocket.boundary}, approach{0, MOVE_APPROACH, pocket.islands[0]},
      island{0, MOVE_FINISH, pocket.islands[0]}, through{0, MOVE_RETURN, polyline({{8, 8}, {12, 12}})};
  EXPECT_THAT((std::vector{wall, approach, island}), Clears(pocket));
  EXPECT_NEAR(judge_path(pocket, {wall, approach, island, through}).trespass, 2, 0.1);
  EXPECT_NEAR(judge_path(pocket, {wall, approach}).uncleared, 100 / (800 + 25 * pi), 0.02);
  EXPECT_NEAR(judge_path(pocket, {wall, island}).jump, 8 * std::sqrt(2), 1e-9);
}

}  // namespace
}  // namespace qor::test
