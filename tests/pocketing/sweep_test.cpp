/*
 * Machines many random pockets and asks that at least 95 % of the runs give a right path. Each
 * seed fixes a pocket; the loops go through seeds and strategies, count refusals by error word and
 * have judge_path rate each path that comes back. A wrong path is a failure in itself, whereas
 * refusals only lower the share, and the printed totals name the seeds to repeat. The first test
 * checks judge_path on paths whose faults are known, since the sweeps rest on its figures.
 */
#include <algorithm>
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
  // The diagonal from (8, 8) to (12, 12) passes the middle of the island, 2 from its sides.
  EXPECT_NEAR(judge_path(pocket, {wall, approach, island, through}).trespass, 2, 0.1);
  // The wall cut clears a band 5 deep and leaves 10 * 10 = 100 in the middle. The whole to be
  // cleared is the square of 20 grown by 5: 400 + 4 * 20 * 5 + 25 pi.
  EXPECT_NEAR(judge_path(pocket, {wall, approach}).uncleared, 100 / (800 + 25 * pi), 0.02);
  // The wall ends where it began, at (0, 0), and the island starts at (8, 8).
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
      // The seed picks one of 16, and the method in it is overwritten: seed 5 is 0101, OUTWARD,
      // NO_FINISH, BY_PROGRESSION, by either method.
      strategy.method = method;
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << strategy);
      // Seeded anew for each method, so both get the same pocket and the same tool.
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
      // Jumps are not held against a path here, unlike in Clears.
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
  // Of 128 runs 122 have to be right, so up to 6 may be refused.
  EXPECT_GE(cleared, 0.95 * runs);
}

struct Excursions {
  int moves = 0, out = 0;
  double farthest = 0;

  void add(double trespass) {
    ++moves;
    if (trespass > 0.05) ++out;
    farthest = std::max(farthest, trespass);
  }

  friend std::ostream& operator<<(std::ostream& out, const Excursions& e) {
    return out << e.moves << " moves, " << e.out << " leave by more than 0.05, at most by " << e.farthest;
  }
};

// Every cut, link, return and finish stays in the pocket, and so does every way in to a finish contour. The lead arcs
// are not held to it: the figures say how often and how far they leave.
TEST(IslandSweep, NoMoveEntersAnIslandOrLeavesTheBoundary) {
  constexpr int pockets = 48;
  int runs = 0, right = 0;
  std::map<int32_t, std::vector<int>> refusals;
  Excursions entries, arcs, approaches;
  double most_uncleared = 0;
  for (int seed = 1; seed <= pockets; ++seed) {
    for (int choice = 0; choice < 8; ++choice) {
      // Bit 0 is the progression, bit 1 the finish and bit 2 the method: 5, or 101, is OUTWARD,
      // NO_FINISH, ORDERED_CONTOURS.
      const Strategy strategy{choice & 1 ? OUTWARD : INWARD, choice & 2 ? SIDE_FINISH : NO_FINISH,
                              choice & 4 ? ORDERED_CONTOURS : PASSES, FIRST_MET};
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << strategy);
      Random random(seed);
      const Pocket pocket = random_block_pocket(random);
      const PocketRun run;
      set_real(26, random.real(2, 5));
      strategy.write();
      give_pocket(pocket.boundary, pocket.islands);
      ++runs;
      if (const int32_t ier = compute_path(); ier != 0) {
        refusals[ier].push_back(seed);
        continue;
      }

      const std::vector<Move> moves = pocket_result();
      const std::vector<int32_t> ways_in = finish_entries();
      const PathVerdict verdict = judge_path(pocket, moves);
      EXPECT_TRUE(verdict.is_safe() && verdict.is_complete()) << verdict;
      bool entries_clear = true;
      for (const Move& move : moves) {
        // The variable hides the function of the same name even in its own initialiser, hence the
        // full qualification.
        const double trespass = qor::test::trespass(pocket, {move.shape});
        // Asked first, so a way in to a finish contour is counted as such and held to 0.05, even
        // when its kind is MOVE_APPROACH.
        if (std::ranges::find(ways_in, move.trajectory) != ways_in.end()) {
          entries.add(trespass);
          EXPECT_LE(trespass, 0.05) << "way in to a finish contour, " << move;
          entries_clear = entries_clear && trespass <= 0.05;
        } else if (move.kind == MOVE_RETRACT) {
          arcs.add(trespass);
        } else if (move.kind == MOVE_APPROACH) {
          approaches.add(trespass);
        }
      }
      most_uncleared = std::max(most_uncleared, verdict.uncleared);
      if (verdict.is_safe() && verdict.is_complete() && entries_clear) ++right;
    }
  }
  std::cout << "islands: " << runs << " runs, " << right << " right, at most " << 100 * most_uncleared
            << " % left, refused:";
  for (const auto& [ier, seeds] : refusals) {
    std::cout << ' ' << seeds.size() << " with " << ier << " (seeds";
    for (const int seed : seeds) std::cout << ' ' << seed;
    std::cout << ')';
  }
  std::cout << "\n  ways in: " << entries << "\n  lead arcs: " << arcs << "\n  approaches and lead-ins: " << approaches
            << '\n';
  EXPECT_GE(right, 0.95 * runs);
}

INSTANTIATE_TEST_SUITE_P(Pocketing, Sweep,
                         testing::Values(Family{"FreeForm", random_pocket, false},
                                         Family{"FreeFormWithAnyTool", random_pocket, true},
                                         Family{"OnAGrid", random_grid_pocket, false},
                                         Family{"OnAGridWithAnyTool", random_grid_pocket, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qor::test
