/*
 * Checks which passes of a table get marked as machined and from which pass the work starts, for
 * inward and outward machining. The fixture writes six passes by hand, so no contours are needed.
 * Outward, the table is first turned round in place, and pass numbers in the later checks refer to
 * the new order. The options are read at each call, so a test can change one and mark the same
 * table again.
 */
#include "fixture.hpp"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;

/// A border point, a pass between attachments, and two branches of one reversible pass each.
class Marking : public testing::Test {
 protected:
  // Gives six passes: 1 is the border point, 2 and 3 a source and its mirror, 4 the single pass, 5
  // and 6 the second pair.
  Marking() {
    set_integer(42, 0);
    table.add({{KIND, 2}, {CONSTRAINT, 0}});
    add_source_and_mirror(10);
    table.add({{KIND, 3}, {DIRECTION, 2}, {REVERSIBLE, 2}, {ORIENTATION, 2}, {SENSE, 2}, {ROLE, 2}});
    add_source_and_mirror(20);
    EXPECT_EQ(error_of(nrhspnu), 0);
  }

  void add_source_and_mirror(int32_t contour) {
    // The mirror is appended right after its source, so its number is known before it exists.
    const int32_t source = table.size() + 1;
    table.add({{KIND, 3},
               {DIRECTION, 2},
               {REVERSIBLE, 1},
               {ORIENTATION, 2},
               {SENSE, 2},
               {ROLE, 2},
               {MIRROR, source + 1},
               {START_CONTOUR, 1},
               {END_CONTOUR, contour},
               {START_INDEX, 4},
               {END_INDEX, 1}},
              {0, 0}, {1.0 * contour, 0});
    table.add({{KIND, 3},
               {DIRECTION, 1},
               {REVERSIBLE, 1},
               {ORIENTATION, 1},
               {SENSE, 1},
               {ROLE, 1},
               {SOURCE, source},
               {START_CONTOUR, contour},
               {END_CONTOUR, 1}});
  }

  int32_t start_pass(int32_t mode) {
    int32_t start = 0;
    EXPECT_EQ(error_of(nrhspib, &mode, &start), 0);
    // The start must also be kept in the table's header, not just handed back.
    EXPECT_EQ(table.header(3), start);
    return start;
  }

  PocketRun run;
  Passes table;
};

TEST_F(Marking, InwardMachinesTheSources) {
  EXPECT_EQ(error_of(nrhspou), 0);
  EXPECT_EQ(error_of(nrhspel), 0);
  // 1 means machined and 2 not: the sources 2 and 5 and the single pass 4 are cut, their mirrors
  // and the border point are not.
  EXPECT_THAT(table.column(MACHINED), ElementsAre(2, 1, 2, 1, 1, 2));
}

TEST_F(Marking, OutwardTurnsTheWalkRoundAndExchangesSourcesWithMirrors) {
  set_integer(8, 1);
  EXPECT_EQ(error_of(nrhspou), 0);
  // The order is now 6, 5, 4, 3, 2, 1 in the old numbers, so the border point stands last.
  EXPECT_THAT(table.column(KIND), ElementsAre(3, 3, 3, 3, 3, 2));
  // The mirrors 6 and 3 have become sources and come first in their pairs. The single pass, now
  // third, keeps role 2 although its orientation changes.
  EXPECT_THAT(table.column(ROLE), ElementsAre(2, 1, 2, 2, 1, -1));
  EXPECT_THAT(table.column(ORIENTATION), ElementsAre(2, 1, 1, 2, 1, -1));
  EXPECT_THAT(table.column(DIRECTION), ElementsAre(2, 1, 1, 2, 1, -1));
  EXPECT_THAT(table.column(SENSE), ElementsAre(2, 1, 1, 2, 1, -1));
  EXPECT_EQ(table.field(1, MIRROR), 2);
  EXPECT_EQ(table.field(5, SOURCE), 4);
  // Pass 2 is the old 5, which ran from contour 1 to contour 20. Contours and end points are
  // exchanged, but the start index keeps its 4.
  EXPECT_EQ(table.field(2, START_CONTOUR), 20);
  EXPECT_EQ(table.field(2, START_INDEX), 4);
  EXPECT_EQ(table.start(2), (Point{20, 0}));
}

TEST_F(Marking, OutwardEntersALaterBranchAsItIsMetOrFromItsFarEnd) {
  set_integer(8, 1);
  EXPECT_EQ(error_of(nrhspiv), 0);
  EXPECT_EQ(error_of(nrhspif), 0);
  EXPECT_EQ(error_of(nrhspel), 0);
  // The later branch, passes 4 and 5, is cut by its source here and by its mirror once option 39
  // is 2. The first branch is cut by pass 2 both times.
  EXPECT_THAT(table.column(MACHINED), ElementsAre(2, 1, 1, 1, 2, 2));

  set_integer(39, 2);
  EXPECT_EQ(error_of(nrhspnu), 0);
  EXPECT_EQ(error_of(nrhspel), 0);
  EXPECT_THAT(table.column(MACHINED), ElementsAre(2, 1, 1, 2, 1, 2));

  int32_t machined = 0, stop = 0;
  EXPECT_EQ(error_of(nrhspau, in(2), in(2), in(1), &machined, &stop), 0);
  EXPECT_EQ(std::pair(machined, stop), std::pair(2, 1));
  EXPECT_EQ(error_of(nrhspau, in(4), in(2), in(2), &machined, &stop), 0);
  EXPECT_EQ(std::pair(machined, stop), std::pair(1, 2));
}

TEST_F(Marking, StartsAtThePointPassThatFitsOrElseAtACut) {
  EXPECT_EQ(start_pass(2), 1);
  set_integer(42, 2);
  set_integer(46, 1);
  EXPECT_EQ(start_pass(1), 1);
  // Mode 2 looks for a cut: pass 2 is the first that runs inward, and pass 3 the first that runs
  // outward.
  EXPECT_EQ(start_pass(2), 2);
  set_integer(8, 1);
  EXPECT_EQ(start_pass(2), 3);
  const int32_t point = table.add({{KIND, 4}});
  EXPECT_EQ(start_pass(1), point);
}

TEST_F(Marking, EndsWhenNoPassQualifies) {
  set_integer(39, 2);
  // All passes after the border point now run outward while the work is inward, so nothing can be
  // chosen and the marking still has to end without an error.
  for (int32_t pass = 2; pass <= table.size(); ++pass) table.set(pass, ORIENTATION, 1);
  EXPECT_EQ(error_of(nrhspel), 0);
  EXPECT_THAT(table.column(MACHINED), Each(2));
}

TEST_F(Marking, RefusesBadOptionsAndASourceWithoutItsMirror) {
  table.set(2, MIRROR, -1);
  EXPECT_EQ(error_of(nrhspel), 228);
  set_integer(39, 3);
  // The mirror is still missing, so 256 in place of 228 shows that the option is judged before the
  // passes.
  EXPECT_EQ(error_of(nrhspel), 256);
  set_integer(8, 0);
  EXPECT_EQ(error_of(nrhspou), 256);
}

}  // namespace
}  // namespace qor::test
