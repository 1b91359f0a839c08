#include <iostream>
#include <map>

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

struct Family {
  const char* name;
  Pocket (*make_pocket)(Random&);
  bool random_tool;

  friend std::ostream& operator<<(std::ostream& out, const Family& family) { return out << family.name; }
};

class Sweep : public testing::TestWithParam<Family> {};

// Each pocket is machined by both methods, and the other choices go round with the seed.
TEST_P(Sweep, NearlyAllRunsSucceedAndEachThatDoesClearsItsPocketSafely) {
  constexpr int pockets = 64;
  const std::vector<Strategy> strategies = every_strategy();
  int runs = 0, cleared = 0, wrong = 0;
  std::map<int32_t, std::vector<int>> refusals;
  for (int seed = 1; seed <= pockets; ++seed) {
    for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
      Strategy strategy = strategies[seed % strategies.size()];
      strategy.method = method;
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << strategy);
      Random random(seed);
      const Pocket pocket = GetParam().make_pocket(random);
      const PocketRun run;
      const double tool_radius = GetParam().random_tool ? write_random_tool(random) : 5;
      strategy.write();
      give_pocket(pocket.boundary, pocket.islands);
      ++runs;
      if (const int32_t ier = compute_path(); ier != 0) {
        refusals[ier].push_back(seed);
        continue;
      }

      const PathVerdict verdict = judge_path(pocket, pocket_result(), tool_radius);
      const bool right = verdict.is_safe() && verdict.is_complete();
      EXPECT_TRUE(right) << verdict;
      ++(right ? cleared : wrong);
    }
  }
  std::cout << GetParam() << ": " << runs << " runs, " << cleared << " right, " << wrong << " wrong, refused:";
  for (const auto& [ier, seeds] : refusals) {
    std::cout << ' ' << seeds.size() << " with " << ier << " (seeds";
    for (const int seed : seeds) std::cout << ' ' << seed;
    std::cout << ')';
  }
  std::cout << '\n';
  EXPECT_GE(cleared, 0.95 * runs);
}

INSTANTIATE_TEST_SUITE_P(Pocketing, Sweep,
                         testing::Values(Family{"FreeForm", random_pocket, false},
                                         Family{"FreeFormWithAnyTool", random_pocket, true},
                                         Family{"OnAGrid", random_grid_pocket, false},
                                         Family{"OnAGridWithAnyTool", random_grid_pocket, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qor::test
