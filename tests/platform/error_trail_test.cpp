/*
 * Checks how error words and routine names reach the trail and the caller. bftier records a word
 * directly, while a TrailEntry records the failure that unwinds through its scope, so records run
 * from the inside outwards. attempt stops a failure, and door::report turns it into the caller's
 * error word.
 */
#include "platform/error_trail.hpp"

#include "exports/door.hpp"
#include "platform/scope_exit.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(ErrorTrail, RecordsWordsUnderTheirBareNames) {
  // A name ends at a blank, at a semicolon, at the given length or after nine characters, and a
  // word of 0 leaves no record.
  bftier(in(36), "NCSALC  ", 8);
  bftier(in(0), "SILENT  ", 8);
  bftier(in(31), "CNPCONI;tail", 12);
  bftier(in(-4), "NINECHARSANDMORE", 16);
  bftier(in(1), "ABCDEFGH", 3);
  EXPECT_THAT(trail_records(), ElementsAre("NCSALC 36", "CNPCONI 31", "NINECHARS -4", "ABC 1"));

  char name[QOR_TRAIL_NAME_SIZE] = "stale";
  // There are only four records, so this index misses; the stale name must be emptied.
  EXPECT_EQ(qor_trail_record(5, name), 0);
  EXPECT_STREQ(name, "");
  qor_trail_clear();
  EXPECT_EQ(qor_trail_size(), 0);
}

TEST(ErrorTrail, KeepsTheNewestRecordsOnly) {
  for (int32_t ier = 1; ier <= 1000; ++ier) bftier(&ier, "LOOP;", 5);
  const std::vector<std::string> records = trail_records();
  // Of 1000 records the last 256 stay, so the oldest is 1000 - 256 + 1 = 745.
  ASSERT_EQ(records.size(), 256u);
  EXPECT_EQ(records.front(), "LOOP 745");
  EXPECT_EQ(records.back(), "LOOP 1000");
}

TEST(ErrorTrail, AFailureLeavesTheNameOfEveryScopeThatItCrosses) {
  const auto inner = [] {
    const TrailEntry trail{"INNER;"};
    fail(Error::no_solution);
  };
  int32_t ier = 0;
  const auto outer = [&] {
    const TrailEntry trail{"OUTER;"};
    {
      const TrailEntry recovered{"RECOVERED"};
      // The failure is caught inside the scope, so RECOVERED is left normally and records nothing.
      attempt(inner);
    }
    failing_as(Error::undecidable, inner);
  };
  EXPECT_EQ(door::report(&ier, outer), 1);
  EXPECT_EQ(ier, 31);
  EXPECT_THAT(trail_records(), ElementsAre("INNER 23", "INNER 23", "OUTER 31"));
}

TEST(ErrorTrail, EachScopeRecordsTheFailureThatLeavesIt) {
  int32_t ier = 0;
  // A clean-up that fails in turn, and drops it, while a failure unwinds.
  door::report(&ier, [] {
    const TrailEntry trail{"OUTER;"};
    // Declared after the trail entry, this runs before it on unwinding, so CLEANUP precedes OUTER.
    const ScopeExit clean_up{[] {
      const TrailEntry inner{"CLEANUP;"};
      fail(Error::bad_value);
    }};
    fail(Error::no_solution);
  });
  EXPECT_EQ(ier, 23);
  // A handler that fails with another word, then want of memory once both have gone.
  door::report(&ier, [] {
    const TrailEntry trail{"AFTER;"};
    attempt([] {
      const TrailEntry inner{"HANDLER;"};
      try {
        fail(Error::no_solution);
      } catch (const Failure&) {
        fail(Error::undecidable);
      }
    });
    throw std::bad_alloc{};
  });
  EXPECT_EQ(ier, 36);
  EXPECT_THAT(trail_records(), ElementsAre("CLEANUP 228", "OUTER 23", "HANDLER 31", "AFTER 36"));
}

TEST(ErrorTrail, NoExceptionLeavesAnExport) {
  int32_t ier = 0;
  door::report(&ier, [] {
    const TrailEntry trail{"HUNGRY;"};
    throw std::bad_alloc{};
  });
  EXPECT_EQ(ier, 36);
  EXPECT_THAT(trail_records(), ElementsAre("HUNGRY 36"));
  // Exceptions other than Failure and bad_alloc become 199.
  door::report(&ier, [] { throw std::out_of_range{"anything else"}; });
  EXPECT_EQ(ier, 199);
}

}  // namespace
}  // namespace qor::test
