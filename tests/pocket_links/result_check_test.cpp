/*
 * Checks the routine that prints and tests a finished list of trajectories, and the probes for
 * collisions and negligible foci. The two forms of `check` capture the printed text, while the
 * return code stays in `ier` and is that of the latest call. The fixture sets up a pocket with a
 * square island, one path that starts outside the boundary and one that crosses the island.
 */
#include "linking.hpp"

namespace qor::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class ResultCheck : public Linking {
 protected:
  std::string check(int32_t mode, int32_t data) {
    // The 8 is the length of the title, blanks included, and has to change with it.
    return printed_by([&] { nrhsven(&mode, &data, "POCKET  ", &ier, 8); });
  }
  // The temporary stack lives until the call has returned, so its handle is valid while the
  // routine reads it.
  std::string check(const std::vector<IntPair>& records) { return check(4, CallerStack<IntPair>(records).handle); }

  // The boundary is `native[0]` and the island, from 45 to 55 by 25 to 35, is `native[1]`.
  std::vector<int32_t> native = give_pocket(rectangle(100, 60), {square(10, {45, 25})});
  int32_t from_outside = path({{-5, 10}, {10, 10}});
  int32_t from_island = path({{40, 30}, {50, 30}, {60, 30}});
};

TEST_F(ResultCheck, ListsKindsAndLengths) {
  const std::string text =
      check({{level(4), 1}, {level(4), 2}, {path({{9, 9}, {9, 12}}), 5}, {path({{9, 9}, {9, 9.0005}}), 2}});
  EXPECT_EQ(ier, 0);
  for (const char* line : {"= APPROCHE", "RAMPE FERMEE", "ORIENTEE TRIGO", "= COUPE", "= LIEN", "DEGENERE PAS PRIS"}) {
    EXPECT_THAT(text, HasSubstr(line));
  }
  // The total is the cut lap of 288 plus the piece of 0.0005; the ramp and the link of 3 are not
  // in it. Either last digit will do, as 0.0005 may print rounded down.
  EXPECT_THAT(text, ContainsRegex("LONGUEUR TOTALE = +288.000[45]"));
}

TEST_F(ResultCheck, DumpsATrajectoryOrAStackOfThemWithoutProbing) {
  const std::string text = check(2, from_island);
  EXPECT_EQ(ier, 0);
  EXPECT_THAT(text, AllOf(HasSubstr("POCKET"), Not(HasSubstr("NRHSVEN"))));
  // The stack names the same trajectory twice, so its dump is the single dump printed twice.
  EXPECT_EQ(check(1, run_stack<IntPair>({{from_island, 2}, {from_island, 2}})), text + text);
}

TEST_F(ResultCheck, OnlyTheFirstTrajectoryMayCollide) {
  EXPECT_THAT(check({{from_outside, 2}}), HasSubstr("TRAVERSE BOUNDARY"));
  EXPECT_THAT(check({{from_island, 5}}), HasSubstr("TRAVERSE ILOT"));
  EXPECT_EQ(ier, 0);
  // The same crossing that is only reported for a first trajectory gives 256 for a second one, and
  // the list stops before its total.
  EXPECT_THAT(check({{level(4), 2}, {from_island, 5}}),
              AllOf(HasSubstr("COLLISION DETECTEE"), Not(HasSubstr("TOTALE"))));
  EXPECT_EQ(ier, 256);
  EXPECT_THAT(check({{store_shape(square(5), 4, 0), 2}}), HasSubstr("MAL TYPE"));
  EXPECT_EQ(ier, 256);
}

TEST_F(ResultCheck, ProbesTheStartsOfElements) {
  IntPair found;
  // The second segment of this path starts at (50, 30), the middle of the island.
  nrhpcol(in(2), &from_island, &found.first, &found.second, &ier);
  EXPECT_EQ(found, (IntPair{yes, native[1]}));
  nrhpcol(in(3), &from_island, &found.first, &found.second, &ier);
  EXPECT_EQ(found, (IntPair{no, 0}));
  nrhccol(in(5), &from_outside, &native[0], &found.first, &ier);
  EXPECT_EQ(found.first, yes);

  // Beyond the boundary or within the island is a collision; a point exactly on either edge, x = 0
  // or x = 45, is not.
  for (const auto& [x, which, expected] :
       {std::tuple{-1.0, 0, yes}, {0, 0, no}, {50, 0, no}, {50, 1, yes}, {45, 1, no}}) {
    nrhdcol(Point{x, 30}.data(), &native[which], &found.first, &ier);
    EXPECT_EQ(found.first, expected) << x;
  }
}

TEST_F(ResultCheck, ListsFociAndTellsTheNegligibleOnes) {
  const auto record = [](int32_t trajectory) { return as_real({trajectory, 0}); };
  const int32_t first = store_shape(square(5)), near = store_shape(square(5, {5.5, 0}));
  const int32_t far = store_shape(square(5, {20, 0})), tiny = store_shape(square(0.007, {50, 0}));
  // Each focus takes two records, its trajectory and its offset.
  const CallerStack<double> foci{record(first), 12, record(far), 16};
  EXPECT_THAT(check(3, foci.handle), ContainsRegex("FOYER +2 +OFFSET= *16"));

  int32_t negligible = 0;
  // `near` is 0.5 from `first`, and `tiny` measures only 0.028 round.
  for (const auto& [focus, expected] : {std::pair{first, no}, {near, yes}, {tiny, yes}}) {
    nrhsvfp(&focus, &foci.handle, &negligible, &ier);
    EXPECT_EQ(negligible, expected);
  }
  // The same tiny focus is not negligible when the list holds only one other.
  nrhsvfp(&tiny, in(run_stack<double>({record(first), 12})), &negligible, &ier);
  EXPECT_EQ(negligible, no);

  // At a scale where a point is 0.2 long, the distances cannot be measured to 0.1; the length test needs none.
  nrhtoli(in(2e6));
  nrhsvfp(&tiny, &foci.handle, &negligible, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(negligible, yes);
  // This focus is too long for the length test to settle it, so the distances are needed and the
  // call fails. A failed EXPECT still lets the scale be set again below; an ASSERT would not.
  nrhsvfp(&first, &foci.handle, &negligible, &ier);
  EXPECT_EQ(ier, 256);
  nrhtoli(in(10000.0));
}

}  // namespace
}  // namespace qor::test
