/*
 * Checks the trace that announces routine entries and exits: its level, its lines, its execution
 * times and its limits. The fixture's helpers set the level, make an entry or an exit and hand
 * back the lines printed. The names of the running routines and the stack of timed entries are
 * kept apart, and some tests drive them out of step by changing the level between an entry and its
 * exit.
 */
#include "kernel/diagnostics/trace.hpp"
#include <cstring>

#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Tracing : public testing::Test {
 protected:
  // The trace outlives a test, so a level or an unfinished entry left here would leak into the
  // next one.
  void TearDown() override { trace() = {}; }

  static void set_level(int32_t level) {
    int32_t ier = 0;
    ngzmod1(&level, &ier);
  }
  static int32_t level() {
    int32_t level = -1;
    ngzchkm(&level);
    return level;
  }
  static std::vector<std::string> entry_lines(const char* name) {
    return lines_printed_by([&] { ngzent1(name, static_cast<int32_t>(std::strlen(name))); });
  }
  static std::vector<std::string> exit_lines(int32_t ier = 0) {
    return lines_printed_by([&] { ngzexit(&ier); });
  }
  static auto IsTimeOf(const std::string& name) {
    // The time fills 16 columns and ends in a digit, so CANNOT BE CALCULATED does not match.
    return MatchesRegex(" " + name + ": EXECUTION TIME    [ 0-9]{15}[0-9]");
  }
};

TEST_F(Tracing, TheLevelIsZeroToFour) {
  int32_t ier = 7;
  EXPECT_EQ(ngzmod(in(4), &ier), 1) << "an error that stood is kept";
  EXPECT_EQ(ier, 7);
  EXPECT_EQ(level(), 4);
  // ier still holds 7, yet ngzmod1 returns 0 where ngzmod returned 1. The 2 set here must survive
  // the refused 5 and -1, which ngzidbg shows below.
  EXPECT_EQ(ngzmod1(in(2), &ier), 0);
  for (const int32_t bad : {5, -1}) {
    ier = 0;
    EXPECT_EQ(ngzmod(&bad, &ier), 1);
    EXPECT_EQ(ier, 90008);
  }
  int32_t routines_level = 0;
  ngzidbg("ANY     ", &routines_level, 8);
  EXPECT_EQ(routines_level, 2);

  set_level(0);
  EXPECT_THAT(entry_lines("SILENT  "), IsEmpty());
  EXPECT_THAT(exit_lines(31), IsEmpty());
}

TEST_F(Tracing, AnnouncesEntriesAndExitsWithTheirCallers) {
  set_level(1);
  EXPECT_THAT(lines_printed_by(ngzent), ElementsAre("******** INCONNUE ENTERED - CALLED FROM INCONNUE"));
  entry_lines("OUTER   ");
  EXPECT_THAT(entry_lines("INNERMOST"), ElementsAre("******** INNERMOS ENTERED - CALLED FROM OUTER   "));
  EXPECT_STREQ(getcal(), "INNERMOS");
  EXPECT_STREQ(getccl(), "OUTER   ");
  EXPECT_THAT(exit_lines(31),
              ElementsAre(IsTimeOf("INNERMOS"), " !!!!!!!! INNERMOS EXITED  - IER =    31.   RETURNING TO OUTER   "));
  EXPECT_THAT(exit_lines(),
              ElementsAre(IsTimeOf("OUTER   "), " $$$$$$$$ OUTER    EXITED  - IER =     0.   RETURNING TO INCONNUE"));
}

TEST_F(Tracing, ARoutineThatFailsAnnouncesItsWord) {
  set_level(1);
  const auto failing = [] {
    const TracedRoutine routine{"FAILING"};
    fail(Error::no_solution);
  };
  // The body does not call ngzexit itself, yet leaving by failure still prints an exit line with
  // 23, the word of no_solution.
  EXPECT_THAT(lines_printed_by([&] { attempt(failing); }),
              Contains(" !!!!!!!! FAILING  EXITED  - IER =    23.   RETURNING TO INCONNUE"));
}

TEST_F(Tracing, EntriesBeyondAHundredAreCountedButNotTimed) {
  set_level(1);
  for (int depth = 1; depth <= 100; ++depth) ASSERT_EQ(entry_lines("NESTED  ").size(), 1u);
  EXPECT_THAT(entry_lines("SURPLUS "),
              ElementsAre("******** SURPLUS  ENTERED - CALLED FROM NESTED  ",
                          "&&&&&&&&         RTNSTK IS FULL (EXCEED 100)", "&&&&&&&&         COUNTER :   101"));
  // The 101st entry is counted without a place on the stack, so its exit must take none away;
  // otherwise one of the hundred timed exits below would fail.
  EXPECT_THAT(exit_lines(), ElementsAre("!!!!!!!!      RTNSTK IS FULL.                 ",
                                        " SURPLUS : EXECUTION TIME    CANNOT BE CALCULATED"));
  for (int depth = 100; depth >= 1; --depth) ASSERT_THAT(exit_lines(), Contains(IsTimeOf("NESTED  ")));
}

TEST_F(Tracing, EveryEntryAfterAStrayExitIsStillPopped) {
  // At level 0 the entry records the name but no time, so the exit at level 1 finds the timing
  // stack empty and can still name EARLY.
  entry_lines("EARLY   ");
  set_level(1);
  EXPECT_THAT(exit_lines(), ElementsAre("!!!!!!!!      RTNSTK IS EMPTY.                ",
                                        " EARLY   : EXECUTION TIME    CANNOT BE CALCULATED"));
  // 300 rounds are more than the hundred places, so a place lost on each round would show as a
  // full stack.
  for (int call = 0; call < 300; ++call) {
    ASSERT_EQ(entry_lines("LATER   ").size(), 1u);
    ASSERT_THAT(exit_lines(), Contains(IsTimeOf("LATER   ")));
  }
  exit_lines();
  EXPECT_THAT(entry_lines("LATER   "), Contains("&&&&&&&&          RTNSTK IS EMPTY           "));
}

TEST_F(Tracing, AnExitThatMeetsAnotherRoutinesEntrySaysSo) {
  set_level(1);
  entry_lines("SEEN    ");
  set_level(0);
  entry_lines("UNSEEN  ");
  set_level(1);
  EXPECT_THAT(exit_lines(), ElementsAre(" UNSEEN  : EXPECTED ENTRY NAME: SEEN    ",
                                        " UNSEEN  : EXECUTION TIME    CANNOT BE CALCULATED",
                                        " $$$$$$$$ UNSEEN   EXITED  - IER =     0.   RETURNING TO SEEN    "));
}

TEST_F(Tracing, AChangedSavedLevelEndsTheAnnouncementsButNotThePrints) {
  set_level(3);
  entry_lines("FIRST   ");
  ngzcdbg(in(1));
  EXPECT_THAT(exit_lines(), IsEmpty());
  EXPECT_THAT(entry_lines("SECOND  "), IsEmpty());
  EXPECT_EQ(printed_by([] { ngzmsg("STILL", 5); }), "SECOND  : STILL\n");

  int32_t print_flag = -1, level_before = -1;
  ngzddbg(&print_flag, &level_before);
  EXPECT_THAT((std::array{print_flag, level_before, level()}), ElementsAre(3, 3, 3));
  ngzcdbg(in(1));
  // The answer depends on the calls before it: after the first ngzddbg, another ngzcdbg makes this
  // one report a flag of 0 and leave level 0, while the earlier level still reads 3.
  ngzddbg(&print_flag, &level_before);
  EXPECT_THAT((std::array{print_flag, level_before, level()}), ElementsAre(0, 3, 0));
}

}  // namespace
}  // namespace qor::test
