/*
 * Exercises the pass table itself: adding, reading and writing passes, its limits, its release and
 * its printed description. Integer fields run from 1 to 20, real fields from 1 to 8 and header
 * words from 1 to 3, where word 1 is the count of passes and word 2 the stack of pending ones.
 * There is one table for the whole program, so each test opens it through Passes and the
 * destructor closes it.
 */
#include "fixture.hpp"
#include "platform/record_stack.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(PassTable, ANewPassIsUnwrittenAndOnlyTrajectoryNumbersMayBeNegative) {
  const Passes table;
  EXPECT_NE(table.header(2), 0);
  table.add({});
  for (int32_t field = 1; field <= 20; ++field) {
    int32_t value = 0;
    // An unwritten field reads as -1. That is an error where a number must be positive, but a
    // trajectory number may be negative, so there -1 counts as a valid value.
    const bool is_trajectory = field == TRAJECTORY || field == START_CONTOUR || field == END_CONTOUR;
    EXPECT_EQ(error_of(nrhspri, in(1), &field, &value), is_trajectory ? 0 : 228) << field;
    EXPECT_EQ(value, -1);
  }
  for (int32_t field = 1; field <= 8; ++field) EXPECT_EQ(table.real(1, field), 0);
}

// Earlier passes must survive each enlargement, so the fields are read back after all 25 passes
// have been added.
TEST(PassTable, KeepsEveryFieldAsItGrows) {
  const Passes table;
  for (int32_t pass = 1; pass <= 25; ++pass) {
    ASSERT_EQ(table.add({}), pass);
    for (int32_t field = 1; field <= 20; ++field) table.set(pass, field, 100 * pass + field);
    // Sixteenths are exact in binary, so the values can be compared for equality. The error word
    // is not looked at, since the reading below would show a failed write.
    for (int32_t field = 1; field <= 8; ++field) error_of(nrhspwr, &pass, &field, in(pass + field / 16.0));
  }
  for (int32_t pass = 1; pass <= 25; ++pass) {
    for (int32_t field = 1; field <= 20; ++field) EXPECT_EQ(table.field(pass, field), 100 * pass + field);
    for (int32_t field = 1; field <= 8; ++field) EXPECT_EQ(table.real(pass, field), pass + field / 16.0);
  }
  int32_t next = 0;
  EXPECT_EQ(error_of(nrhsrpn, in(24), &next), 0);
  EXPECT_EQ(next, 25);
  // The successor of the last pass is the first, which makes the table a ring; a pass beyond the
  // count is an error.
  EXPECT_EQ(error_of(nrhsrpn, in(25), &next), 0);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(error_of(nrhsrpn, in(26), &next), 256);
}

TEST(PassTable, RefusesWhatLiesOutsideIt) {
  const Passes table;
  table.add({});
  int32_t integer = 7;
  double real = 7;
  // With one pass in the table, these calls go just past each limit: pass 0 and 2, field 21, real
  // 9 and 0, header word 0 and 4. Braces evaluate from left to right, which fixes the order of the
  // names in the trail below.
  EXPECT_THAT((std::vector{error_of(nrhspri, in(0), in(1), &integer), error_of(nrhspri, in(2), in(3), &integer),
                           error_of(nrhspwi, in(1), in(21), &integer), error_of(nrhsprr, in(1), in(9), &real),
                           error_of(nrhspwr, in(1), in(0), &real), error_of(nrhspru, in(0), &integer),
                           error_of(nrhspwu, in(4), &integer)}),
              Each(228));
  // A refused call must leave the caller's value alone.
  EXPECT_EQ(integer, 7);
  EXPECT_THAT(trail_names(), ElementsAre("NRHSPRI", "NRHSPRI", "NRHSPWI", "NRHSPRR", "NRHSPWR", "NRHSPRU", "NRHSPWU"));
}

TEST(PassTable, TheCountCannotBeRaisedToReachRowsThatAreNotThere) {
  const Passes table;
  table.add({});
  table.add({});
  // Two rows exist, so a count of 1000 is refused, and the count stays too low for row 1000 to be
  // written.
  EXPECT_EQ(error_of(nrhspwu, in(1), in(1000)), 228);
  EXPECT_EQ(error_of(nrhspwi, in(1000), in(1), in(3)), 228);

  int32_t pass = 0;
  // Lowering the count from 2 to 1 is accepted, but the next pass is then refused.
  EXPECT_EQ(error_of(nrhspwu, in(1), in(1)), 0);
  EXPECT_EQ(error_of(nrhspal, &pass), 228);
  EXPECT_EQ(pass, 1);
}

TEST(PassTable, TakesNoPassAfterItsReleaseUntilItIsMadeAgain) {
  const Passes table;
  table.add({});
  // Header word 3 gets a value to show below that it outlives both the release and the closing.
  EXPECT_EQ(error_of(nrhspwu, in(3), in(5)), 0);
  int32_t pass = 0;
  EXPECT_EQ(error_of(nrhspde), 0);
  EXPECT_EQ(error_of(nrhspal, &pass), 228);
  EXPECT_EQ(error_of(nrhspwu, in(1), in(1)), 228) << "the released row cannot be brought back";
  EXPECT_EQ(error_of(nrhspri, in(1), in(1), &pass), 228);
  EXPECT_EQ(error_of(nrhsdpa), 0);
  // Closing a table that is already closed is no error, so the destructor of Passes may follow a
  // closing made by hand.
  EXPECT_EQ(error_of(nrhsdpa), 0);
  EXPECT_THAT((std::vector{table.header(1), table.header(2), table.header(3)}), ElementsAre(0, 0, 5));
  // This routine clears word 3 as well, after which passes are taken again from number 1.
  EXPECT_EQ(error_of(nrhspin), 0);
  EXPECT_EQ(table.header(3), 0);
  EXPECT_EQ(table.add({}), 1);
}

TEST(PassTable, AMadeAgainWithoutItsReleaseTakesThePlaceOfTheOneBefore) {
  const int stacks_before = live_stacks();
  {
    const Passes table;
    table.add({});
    const int32_t first_pending = table.header(2);
    EXPECT_EQ(error_of(nrhsipa), 0);
    EXPECT_EQ(table.size(), 0);
    EXPECT_NE(table.header(2), 0);
    // Opened twice without a closing, the table must own one pending stack and not two.
    EXPECT_EQ(live_stacks(), stacks_before + 1) << "the first pending stack " << first_pending << " is gone";
    EXPECT_EQ(table.add({}), 1);
  }
  EXPECT_EQ(live_stacks(), stacks_before);
}

// Gives the lines that a dump prints, and checks its error word on the way.
std::vector<std::string> dump(int32_t expected_error = 0) {
  return lines_printed_by([&] { EXPECT_EQ(error_of(nrhsdbp), expected_error); });
}

TEST(PassDump, DescribesEachPass) {
  const std::string rule = "NRHSDBP : ====================================";
  const Passes table;
  // An empty table still prints the rule.
  EXPECT_THAT(dump(), ElementsAre(rule));

  table.add({{KIND, 2}});
  table.add({{KIND, 3},
             {ORIENTATION, 2},
             {FOLLOWING, 2},
             {REVERSIBLE, 1},
             {ROLE, 2},
             {MIRROR, 3},
             {TRAJECTORY, -9},
             {START_CONTOUR, -4}},
            {1, 2}, {3, 4});
  // A pass that lacks a trajectory says so, and a negative trajectory number is printed as it is.
  EXPECT_THAT(dump(),
              ElementsAre(rule, "NRHSDBP : PARCOURS  1/ 2", "NRHSDBP :  1 EST POINT BORDER", "NRHSDBP : OBSOLETE EN R8",
                          "NRHSDBP :     SANS TRAJET ASSOCIE", rule, "NRHSDBP : PARCOURS  2/ 2",
                          "NRHSDBP :  2 EST LE PREMIER TRAJET", "NRHSDBP : ORIENTE INWARD",
                          "NRHSDBP :    DE SUIVI D ENCASTRATION", "NRHSDBP :    REVERSIBLE (SOURCE <-> MIROIR",
                          "NRHSDBP :    -> TRAJET SOURCE", "NRHSDBP :    DE PARCOURS MIROIR  3",
                          "NRHSDBP :    CONTOUR DEPART -4", HasSubstr("PT DEPART 1"), HasSubstr("PT ARRIVEE 3"),
                          "NRHSDBP :    TRAJET ASSOCIE = -9", rule));

  table.add({{KIND, 3}, {ORIENTATION, 1}, {FOLLOWING, 3}, {REVERSIBLE, 1}, {ROLE, 1}, {SOURCE, 2}}, {3, 4}, {1, 2});
  table.add({{KIND, 4}});
  // The first two passes are printed again in this dump, so only the new lines are looked for, in
  // whatever order.
  EXPECT_THAT(dump(), testing::IsSupersetOf({"NRHSDBP :  3 EST UN TRAJET", "NRHSDBP : ORIENTE OUTWARD",
                                             "NRHSDBP :    DE TRANSITION", "NRHSDBP :    -> TRAJET MIROIR",
                                             "NRHSDBP :    PARCOURS SOURCE  2", "NRHSDBP :  4 EST NEXT PASS POINT"}));

  table.add({{KIND, 3}, {ORIENTATION, 7}});
  // The unknown orientation stops the dump, which makes its message the last line.
  EXPECT_EQ(dump(228).back(), "NRHSDBP : ORIENATION INCONNUE= 7");
}

TEST(PassDump, WarnsOfGapsBetweenPassesAndBetweenMachinedOnes) {
  const Passes table;
  const auto add = [&](int32_t machined, Point start, Point end) {
    // Only the machined mark and the end points vary, as gaps are measured between these.
    table.add({{KIND, 3}, {ORIENTATION, 2}, {FOLLOWING, 1}, {REVERSIBLE, 2}, {MACHINED, machined}}, start, end);
  };
  add(1, {0, 0}, {10, 0});
  add(2, {10, 0.0005}, {20, 0});
  // The gap of 0.0005 between passes 1 and 2 is small enough to pass without a warning.
  EXPECT_THAT(dump(), Not(Contains(HasSubstr("TROU"))));

  // The start at y = 0.002 is too far from the end of pass 2. Among machined passes the one before
  // is 1, which ends at x = 10, so that gap is about 10 and is reported separately.
  add(1, {20, 0.002}, {30, 0});
  EXPECT_THAT(dump(), Contains(HasSubstr("ENTRE PARCOURS 3 ET LE PARCOURS PRECEDENT 2")));
  EXPECT_THAT(dump(), Contains(HasSubstr("ENTRE PARCOURS USINE  3 ET LE PARCOURS USINE PRECEDENT 1")));
}

}  // namespace
}  // namespace qor::test
