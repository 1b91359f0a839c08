// Whole runs under the four choices that shape a path.
#pragma once

#include <ostream>
#include <vector>

#include "support/support.hpp"
#include "support/toolpath.hpp"

namespace qor::test {

// The values of these four enums go into the options as they are, and every_strategy counts on
// each of them being 1 or 2.
enum : int32_t { OUTWARD = 1, INWARD = 2 };
enum : int32_t { SIDE_FINISH = 1, NO_FINISH = 2 };
enum : int32_t { PASSES = 1, ORDERED_CONTOURS = 2 };
enum : int32_t { FIRST_MET = 1, BY_PROGRESSION = 2 };

struct Strategy {
  int32_t progression = INWARD;
  int32_t finish = NO_FINISH;
  int32_t method = ORDERED_CONTOURS;
  int32_t pass_choice = FIRST_MET;

  void write() const {
    set_integer(8, progression);
    set_integer(19, finish);
    set_integer(38, method);
    set_integer(39, pass_choice);
  }

  friend std::ostream& operator<<(std::ostream& out, const Strategy& s) {
    return out << (s.progression == INWARD ? "inward" : "outward")
               << (s.method == PASSES ? " by passes" : " by ordered contours")
               << (s.pass_choice == FIRST_MET ? "" : " chosen by progression")
               << (s.finish == SIDE_FINISH ? " with a side finish" : "");
  }
};

inline std::vector<Strategy> every_strategy() {
  std::vector<Strategy> all;
  // Bit 3 is the progression, bit 2 the finish, bit 1 the method and bit 0 the pass choice. For
  // example 13, or 1101, gives INWARD, NO_FINISH, PASSES, BY_PROGRESSION.
  for (int bits = 0; bits < 16; ++bits)
    all.push_back({1 + (bits >> 3 & 1), 1 + (bits >> 2 & 1), 1 + (bits >> 1 & 1), 1 + (bits & 1)});
  return all;
}

/// Machines a pocket in the run that is open; no moves when that fails.
inline std::vector<Move> machine(const Pocket& pocket, const Strategy& strategy) {
  strategy.write();
  give_pocket(pocket.boundary, pocket.islands);
  const int32_t ier = compute_path();
  // A function that returns a value cannot use ASSERT_EQ, so the failure is recorded here and the
  // caller goes on with no moves.
  EXPECT_EQ(ier, 0) << testing::PrintToString(trail_records());
  return ier == 0 ? pocket_result() : std::vector<Move>{};
}

// Judges by the default tool radius; a run with another tool has to call judge_path itself.
MATCHER_P(Clears, pocket, "stays in the pocket, clears it and does not jump") {
  const PathVerdict verdict = judge_path(pocket, arg);
  *result_listener << verdict;
  return verdict.is_safe() && verdict.is_complete() && verdict.is_unbroken();
}

}  // namespace qor::test
