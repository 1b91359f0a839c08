/*
 * Checks the table of numbered integer and real options, the routines that end a run, and the
 * values derived from the options. The table is shared state: routines read it instead of taking
 * parameters, so a test writes the options first and then calls the routine. An option can be set,
 * locked or unset, and both a reset and the end of a run leave it unset, after which reading it
 * fails with 228. Ending a run also clears the contour table and the stacks, unless options tell
 * it to keep them.
 */
#include "contour_table/table/stored_contours.hpp"
#include "pocket_levels/fixture.hpp"
#include "pocketing/options/option_table.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Options = Pocket;
using RunControl = Pocket;
using DerivedValues = Pocket;

// A reset changes the state of an option, not its value. Reading then returns 228 but still hands
// over the old number, so a caller who ignores the error word works with a stale value.
TEST_F(Options, KeepTheirValuesButReadAsUnsetAfterAReset) {
  set_integer(56, 7);
  set_real(100, 2.5);
  EXPECT_EQ(error_of(nrhsini), 0);

  int32_t integer = 0;
  double real = 0;
  EXPECT_EQ(error_of(nrhrihs, in(56), &integer), 228);
  EXPECT_EQ(error_of(nrhrrhs, in(100), &real), 228);
  EXPECT_EQ(integer, 7);
  EXPECT_EQ(real, 2.5);
  EXPECT_THAT(trail_names(), testing::IsSupersetOf({"NRHRIHS", "NRHRRHS"}));
}

// The integer table runs from 1 to 56 and the real one from 1 to 100, so the numbers just outside
// each end are tried. A refusal must leave the caller's variable at 9 and print nothing, even from
// the printing routines.
TEST_F(Options, RefuseNumbersOutsideTheTable) {
  int32_t integer = 9;
  double real = 9;
  const std::string printed = printed_by([&] {
    for (const int32_t number : {0, 57}) {
      EXPECT_EQ(error_of(nrhrihs, &number, &integer), 256);
      EXPECT_EQ(error_of(nrhwihs, &number, &integer), 256);
      for (const auto routine : {nrhpihs, nrhuihs, nrhdumi}) EXPECT_EQ(error_of(routine, &number), 256);
    }
    for (const int32_t number : {0, 101}) {
      EXPECT_EQ(error_of(nrhrrhs, &number, &real), 256);
      EXPECT_EQ(error_of(nrhwrhs, &number, &real), 256);
      EXPECT_EQ(error_of(nrhdumr, &number), 256);
    }
  });
  EXPECT_EQ(printed, "");
  EXPECT_EQ(integer, 9);
  EXPECT_EQ(real, 9);
}

// The steps build on each other. Lifting a lock that was never set fails with 91 and leaves the
// option set; once locked, both writing and locking again fail with 89. Lifting the lock makes the
// option unset, so it cannot be locked again until it is written, and the write at the end
// succeeds.
TEST_F(Options, ALockHoldsTheValueUntilItIsLiftedAndThenLeavesItUnset) {
  set_integer(20, 5);
  EXPECT_THAT(lines_printed_by([] { EXPECT_EQ(error_of(nrhuihs, in(20)), 91); }),
              ElementsAre("MONO LEVEL METHOD", ".......... (+) RESOLU", "..........  --> VALEUR : 5"));
  EXPECT_EQ(error_of(nrhpihs, in(20)), 0);
  EXPECT_EQ(error_of(nrhwihs, in(20), in(6)), 89);
  EXPECT_THAT(lines_printed_by([] { EXPECT_EQ(error_of(nrhpihs, in(20)), 89); }),
              ElementsAre("MONO LEVEL METHOD", ".......... (!) VEROUILLE", "..........  --> VALEUR : 5"));
  EXPECT_EQ(error_of(nrhuihs, in(20)), 0);
  EXPECT_THAT(lines_printed_by([] { EXPECT_EQ(error_of(nrhpihs, in(20)), 89); }),
              ElementsAre("MONO LEVEL METHOD", ".......... (-) NON RESOLU"));
  EXPECT_EQ(error_of(nrhwihs, in(20), in(6)), 0);
}

TEST_F(Options, ReadAsZeroButCannotBePrintedBeforeTheFirstReset) {
  // An all-zero table is not the same as a reset one: its states are 0, which the printing routine
  // does not know, while a reset gives every option the state unset.
  pocketing::options() = {};
  // Emptied so that the trail checked below holds nothing but the records of the printing.
  qor_trail_clear();
  EXPECT_EQ(integer_option(8), 0);
  const auto lines = lines_printed_by([] { EXPECT_EQ(error_of(nrhdum), 89); });
  EXPECT_THAT(lines, ElementsAre(std::string(49, '='), "NRHDUM ---- OPTIONS ENIERES DE NRHSMI ", std::string(49, '-'),
                                 "HSM AUTORISATION:", "NRHDUMI IVAL_IHSM INCONNU 0"));
  // Printing stops at the first option it cannot name the state of; the inner routine records its
  // error before the outer one.
  EXPECT_THAT(trail_records(), ElementsAre("NRHDUMI 89", "NRHDUM 89"));
  // Puts the options back into a known state before the fixture is taken down.
  error_of(nrhsini);
}

TEST_F(Options, ArePrintedUnderTheirLabels) {
  const auto integer = [](int32_t option) { return lines_printed_by([&] { error_of(nrhdumi, &option); }); };
  const auto real = [](int32_t option) { return lines_printed_by([&] { error_of(nrhdumr, &option); }); };
  const char* const unset = ".......... (-) NON RESOLU";
  const char* const set = ".......... (+) RESOLU";

  EXPECT_THAT(integer(9), ElementsAre(unset));
  EXPECT_THAT(integer(47), ElementsAre("I_HSM_RECHERCHE_POINT_INCLUS:", "NON DOCUMENTE : CORRIGER NRHDUMI", unset));
  EXPECT_THAT(real(46), ElementsAre("RAMPING ANGLE:", unset));
  EXPECT_THAT(real(85), ElementsAre("NON DOCUMENTE : CORRIGER NRHDUMR", unset));
  EXPECT_THAT(real(33), ElementsAre("BOTTOM CENTER PASS COEFF= CENTER PASS COEFF", "OR (1-MFG_BT_MIDL_RATE)", set,
                                    StartsWith(".......... --> VALEUR : 0.5")));
  // The value is stored in radians and printed in degrees as well. The conversion of pi may come
  // out just below 180, so the pattern allows both.
  EXPECT_THAT(real(43), ElementsAre("LAST HELIX AMPLITUDE:", set, StartsWith(".......... --> VALEUR : 3.14159"),
                                    testing::MatchesRegex(" {14}SOIT : (180|179[.]9999999)[.0-9]* DEGRES")));

  const auto all = lines_printed_by([] { EXPECT_EQ(error_of(nrhdum), 0); });
  // One state line for each of the 56 integer and 100 real options. Value lines begin with the
  // same dots but have an arrow in place of the bracket, so they are not counted.
  EXPECT_EQ(std::ranges::count_if(all, [](const std::string& line) { return line.starts_with(".......... ("); }), 156);
  EXPECT_EQ(all.back(), std::string(49, '='));
}

TEST_F(RunControl, LeavesNothingOfARunThatAsksForIt) {
  // Counted before the run, as the stacks alive at the end are compared with this number and not
  // with 0.
  const int stacks = live_stacks();
  give_pocket(dumbbell(40, 20, 6), {square(4, {18, 18})});
  ASSERT_EQ(run_stage_one(), 0);
  // The ordered groups may share their members with those of stage 1.
  const int32_t ordered = publish_stack(12, 8);
  // Copies a group record from the stack in option 11 to the one in option 12, so the same member
  // is reachable from both. Quitting must then release it once and still return 0.
  EXPECT_EQ(error_of(guspus, &ordered, records_in_option<IntPair>(11).data(), std::array{0}.data()), 0);

  EXPECT_EQ(error_of(nrhsqit), 0);
  EXPECT_EQ(live_stacks(), stacks);
  EXPECT_EQ(contour_table::row_count(), 0);
  // The first quit left the options unset, the authorisation among them, so a second one is
  // refused.
  EXPECT_EQ(error_of(nrhsqit), 228);
  set_baseline_options();
  // Numbering starts at 1 again because the contour table was emptied.
  EXPECT_THAT(give_pocket(square(10)), ElementsAre(1));
}

TEST_F(RunControl, KeepsTheTrajectoriesOrTheStacksTooWhenTold) {
  // With option 22 at 0 the trajectories outlive the run: the next contour gets number 2, and
  // number 1 still has its area of 100.
  set_integer(22, 0);
  give_pocket(square(10));
  EXPECT_EQ(error_of(nrhsqit), 0);
  set_baseline_options();
  EXPECT_THAT(give_pocket(square(20)), ElementsAre(2));
  EXPECT_THAT(trajectory_shape(1), HasArea(100));

  set_integer(1, 0);
  // The handle has to be fetched before quitting, since option 10 reads as unset afterwards even
  // though the stack itself is kept.
  const auto survivor = Numbers::adopt(integer_option(10));
  EXPECT_EQ(error_of(nrhsqit), 228);
  EXPECT_THAT(survivor.records(), ElementsAre(2));
  EXPECT_EQ(error_of(nrhrihs, in(10), std::array{0}.data()), 228);
}

TEST_F(RunControl, ReportsWhatStandsInTheWayOfItsSteps) {
  // The result tells whether the contour table had to be created: 0 while it exists, and 1 at the
  // end of this test, after it was deleted.
  EXPECT_EQ(output_of<int32_t>(nrhcia), 0);
  int32_t created = 0;
  EXPECT_EQ(error_of(nrhcia, &created), 228);
  error_of(nrhsqit);
  EXPECT_EQ(error_of(nrhsemp), 228);
  EXPECT_EQ(error_of(nrhnet), 0);

  set_integer(13, 0);
  printed_by([] { EXPECT_EQ(error_of(nrhsend), 91) << "a run that stored no contour ends all the same"; });
  store_shape(square(1));
  printed_by([] { EXPECT_EQ(error_of(nrhsend), 91); });
  // The groups in option 11 are pairs of 8 bytes, so a stack with records of 4 must be refused.
  const auto wrong_records = Numbers::adopt(publish_stack(11, 4));
  EXPECT_EQ(error_of(nrhsend), 228);

  error_of(nrhsini);
  contour_table::delete_table();
  // The reset above leaves the options unset as well, yet the missing contour table is what gets
  // reported.
  EXPECT_EQ(error_of(nrhsend), 1);
  EXPECT_EQ(output_of<int32_t>(nrhcia), 1);
}

// The written values differ from each other, so a result shows which option it came from. On level
// 1 the radius is 12 / 2 from option 4, on level 2 it is 1 / 2 from option 3. The regular distance
// is 2 or 8, from options 28 and 26. With a side finish the distance between passes comes from
// option 29 or 27, without one it equals the regular distance.
TEST_F(DerivedValues, FollowTheLevelAndTheSideFinish) {
  for (const auto& [option, value] : {std::pair{3, 1.0}, {4, 12}, {26, 8}, {27, 0.3}, {28, 2}, {29, 0.7}, {33, 0.9}})
    set_real(option, value);
  const struct {
    int32_t level, side_finish;
    double radius, regular, between, coefficient, tolerance, width;
  } cases[] = {{1, yes, 6, 2, 0.7, 0.9, 0.1, 1},
               {1, no, 6, 2, 2, 0.9, 0.1, 1},
               {2, yes, 0.5, 8, 0.3, 0.5, 0.05, 1},
               {2, no, 0.5, 8, 8, 0.5, 0.05, 2}};
  for (const auto& c : cases) {
    set_integer(17, c.level);
    set_integer(19, c.side_finish);
    EXPECT_EQ(output_of<double>(nrhsrec), c.radius);
    EXPECT_EQ(output_of<double>(nrhrdis), c.regular);
    EXPECT_EQ(output_of<double>(nrhsrfi), c.between);
    EXPECT_EQ(output_of<double>(nrhsrmi), c.coefficient);
    EXPECT_DOUBLE_EQ(output_of<double>(nrhrtol), c.tolerance);
    EXPECT_EQ(output_of<double>(nrhsmiw), c.width);
  }
}

// The variable starts at 9 to show what a failing routine does with it: some leave it alone,
// others overwrite it with 0 or 0.1. A caller therefore cannot rely on either and must look at the
// error word, which is 226 in two cases and 256 in the rest.
TEST_F(DerivedValues, RefuseAnUnknownLevel) {
  set_integer(17, 3);
  const struct {
    void (*routine)(double*, int32_t*);
    int32_t error;
    double value;
  } cases[] = {{nrhsrec, 256, 9}, {nrhrdis, 256, 0},   {nrhsrfi, 226, 0},
               {nrhsrmi, 256, 9}, {nrhrtol, 256, 0.1}, {nrhsmiw, 226, 0}};
  for (const auto& c : cases) {
    double value = 9;
    EXPECT_EQ(error_of(c.routine, &value), c.error);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// With a side finish, kinds 2 and 7 move in by 1.5, half of the 3 written to option 36, and lead
// to kind 3. Without one, kind 2 takes the regular {5, -1} and goes straight to kind 4. Kinds 4, 5
// and 12 are followed by themselves.
TEST_F(DerivedValues, GiveEachKindItsOffset) {
  set_real(36, 3);
  const struct {
    int32_t kind, side_finish;
    Point offset;
    int32_t next_kind;
  } cases[] = {{1, yes, {0, 0}, 2},  {2, yes, {1.5, -1}, 3}, {7, yes, {1.5, -1}, 3},
               {2, no, {5, -1}, 4},  {3, yes, {5, -1}, 4},   {4, no, {5, -1}, 4},
               {5, yes, {4, -1}, 5}, {13, no, {4, -1}, 5},   {12, no, {0, 0}, 12}};
  Point offset;
  int32_t kind = 0, next_kind = 0;
  for (const auto& c : cases) {
    set_integer(19, c.side_finish);
    EXPECT_EQ(error_of(nrhsrof, in(store_shape(square(9), c.kind)), offset.data(), &kind, &next_kind), 0);
    EXPECT_EQ(std::tuple(offset, kind, next_kind), std::tuple(c.offset, c.kind, c.next_kind));
  }
  EXPECT_EQ(error_of(nrhsrof, in(store_shape(square(9), 8)), offset.data(), &kind, &next_kind), 256);
  // The kind is handed over even though the routine refuses it.
  EXPECT_EQ(kind, 8);
}

TEST_F(DerivedValues, GiveEachKindItsDirectionAndItsResultKind) {
  const struct {
    int32_t kind, told_kind, inward, outward, outward_by_first_pass, with_side_finish;
  } cases[] = {{2, 2, 2, 2, 2, 6}, {7, 7, 1, 2, 2, 6}, {8, 8, 1, 2, 2, 6}, {12, 12, 2, 1, 2, 2}, {4, 0, 2, 2, 2, 2}};
  for (const auto& c : cases) {
    const int32_t contour = store_shape(square(9), c.kind);
    // Both options are written on each call, so no case depends on what the one before it left
    // behind.
    const auto direction = [&](int32_t progression, int32_t method) {
      set_integer(8, progression);
      set_integer(38, method);
      int32_t kind = -1;
      const auto flag = output_of<int32_t>(nrhsabd, &contour, &kind);
      // Not always the stored kind: a contour of kind 4 is reported as 0.
      EXPECT_EQ(kind, c.told_kind);
      return flag;
    };
    EXPECT_EQ(direction(2, 2), c.inward) << c.kind;
    EXPECT_EQ(direction(1, 2), c.outward) << c.kind;
    EXPECT_EQ(direction(1, 1), c.outward_by_first_pass) << c.kind;
    set_integer(19, no);
    EXPECT_EQ(output_of<int32_t>(nrhstyc, in(1111), &contour), 2);
    set_integer(19, yes);
    // Only the side finish has changed since the call above, and it turns the result from 2 into 6
    // for kinds 2, 7 and 8, while 12 and 4 keep 2.
    EXPECT_EQ(output_of<int32_t>(nrhstyc, in(1111), &contour), c.with_side_finish);
  }
}

TEST_F(DerivedValues, SwapTheSenseWhenMachiningOutward) {
  EXPECT_EQ(output_of<int32_t>(nrhsscc), 2);
  // Option 8 is the progression, and 1 means outward; the sense in option 6 is untouched, yet the
  // answer changes from 2 to 1.
  set_integer(8, 1);
  EXPECT_EQ(output_of<int32_t>(nrhsscc), 1);
  // 0 is no valid sense, so there is nothing to swap and the routine fails.
  set_integer(6, 0);
  EXPECT_EQ(error_of(nrhsscc, std::array{0}.data()), 256);
}

}  // namespace
}  // namespace qor::test
