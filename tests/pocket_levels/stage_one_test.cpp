/*
 * Runs the level-making stage on small pockets whose results can be worked out by hand, and checks
 * the contours, groups, foci and finish contours it leaves in the options. A test sets its
 * options, gives the pocket, runs the stage and then reads the stacks back, so an option that
 * shapes the run has to be set first. Most expectations are depths, measured inward from the
 * boundary. The sweep at the end replaces hand-worked figures with a general check of the levels
 * on random pockets.
 */
#include <cmath>

#include "pocket_levels/level_checks.hpp"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StageOne : public Pocket {
 protected:
  /// Runs it, and expects the pocket to be covered and nothing else to be cut.
  static void machine(const Shape& boundary, const std::vector<Shape>& islands = {}) {
    give_pocket(boundary, islands);
    // A failed ASSERT returns from this helper but not from the calling test, whose later
    // expectations then read whatever the stage left behind.
    ASSERT_EQ(run_stage_one(), 0);
    EXPECT_EQ(fault_in_levels({boundary, islands}), "");
  }

  static std::vector<Shape> finish_shapes() { return trajectory_shapes(records_in_option(23)); }
};

TEST_F(StageOne, FillsARectangleWithOneGroupDownToOneFocus) {
  give_pocket(rectangle(100, 60));
  int32_t groups = 0, foci = 0;
  ASSERT_EQ(error_of(nrhsenk, in(integer_option(10)), &groups, &foci), 0);
  EXPECT_EQ(groups, integer_option(11));
  EXPECT_EQ(foci, integer_option(14));

  ASSERT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 4, 8, 12, 16, 20, 24, 28})));
  const std::vector<int32_t> levels = level_contours();
  EXPECT_THAT(kinds_of(levels), ElementsAre(2, 4, 4, 4, 4, 4, 4, 4));
  for (const int32_t level : levels) {
    const double d = trajectory_depth(level);
    // The level at depth d measures 100 - 2d by 60 - 2d. Below the boundary its four corners are
    // rounded with radius 1, which takes 4 - pi off the area. Depth 28 leaves a strip of 44 by 4,
    // in which another step of 4 finds no room.
    EXPECT_THAT(trajectory_shape(level), HasArea((100 - 2 * d) * (60 - 2 * d) - (d > 0 ? 4 - pi : 0))) << d;
  }
  EXPECT_THAT(pocket_foci(), ElementsAre(levels.back()));
  EXPECT_EQ(records_in_option<double>(14)[1], 28);
  EXPECT_THAT(hung_under(levels.back()), ElementsAre(levels.back()));
  EXPECT_THAT(finish_shapes(), IsEmpty());
  EXPECT_EQ(real_option(37), 1);
  // Once the stage has run, the call is refused for these stack options with 89, the same code
  // that a second pocket within one run gets.
  for (const int32_t option : {11, 13, 14, 16, 23, 24, 41}) EXPECT_EQ(error_of(nrhwihs, &option, in(0)), 89);
}

TEST_F(StageOne, LeavesTheSideDistanceForAFinishContour) {
  set_integer(19, yes);
  machine(rectangle(100, 60));
  // The first pass stays 0.5 off the wall and the steps of 4 count from there. The wall itself
  // goes to the finish stack, with the length 2 * (100 + 60) = 320.
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0.5, 4.5, 8.5, 12.5, 16.5, 20.5, 24.5, 28.5})));
  EXPECT_THAT(finish_shapes(), ElementsAre(HasLength(320)));
  EXPECT_THAT(kinds_of(records_in_option(23)), ElementsAre(7));
}

TEST_F(StageOne, KeepsTheFinishContourInItsGroupWhenMachiningOutward) {
  set_integer(19, yes);
  set_integer(8, 1);
  machine(rectangle(100, 20));
  // With option 8 at 1 the boundary stays at the head of the group as depth 0, in front of the
  // pass at 0.5, so the finish stack has nothing to hold.
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 0.5, 4.5, 8.5})));
  EXPECT_THAT(finish_shapes(), IsEmpty());
}

TEST_F(StageOne, GivesACircleConcentricLevels) {
  machine(circle(30));
  ASSERT_THAT(pocket_groups(), ElementsAre(SizeIs(8)));
  // The radii run 30, 26 and so on down to 30 - 7 * 4 = 2, which makes eight levels.
  double radius = 30;
  for (const Shape& level : trajectory_shapes(level_contours())) {
    EXPECT_THAT(level, Follows(circle(radius)));
    radius -= 4;
  }
}

TEST_F(StageOne, StartsAGroupForEachPieceOfALevelThatSplits) {
  machine(dumbbell(40, 20, 6));
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0}), DepthsAre({4, 8, 12, 16}), DepthsAre({4, 8, 12, 16})));
  EXPECT_THAT(pocket_foci(), DepthsAre({16, 16}));
  // The second number of a group record is the handle of the group it grew out of, and 0 for the
  // outermost. Both lobes must therefore name the first group, not each other.
  const std::vector<IntPair> groups = records_in_option<IntPair>(11);
  EXPECT_THAT((std::array{groups[0].second, groups[1].second, groups[2].second}),
              ElementsAre(0, groups[0].first, groups[0].first));
}

TEST_F(StageOne, RunsRoundAnIslandAndFinishesIt) {
  machine(rectangle(100, 60), {rectangle(20, 18, {40, 21})});
  // The island spans y from 21 to 39. The level at depth 20 still passes round it with 1 to spare,
  // while the one at 24 runs into it and falls into a left and a right piece, each with a group of
  // its own.
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 4, 8, 12, 16, 20}), DepthsAre({24, 28}), DepthsAre({24, 28})));
  EXPECT_THAT(finish_shapes(), ElementsAre(HasLength(76)));
  EXPECT_THAT(kinds_of(records_in_option(23)), ElementsAre(8));
}

TEST_F(StageOne, MakesAFocusOfIslandsThatGrowTogether) {
  set_integer(19, yes);
  // The gap between the circles is 12.5 - 6 - 6 = 0.5. Grown by the side distance of 0.5 they have
  // the radius 6.5 and overlap, so one outline surrounds both.
  const std::vector<Shape> islands{circle(6, {40, 40}), circle(6, {52.5, 40})};
  machine(rectangle(120, 80), islands);
  EXPECT_THAT(finish_shapes(), ElementsAre(HasLength(12 * pi), HasLength(12 * pi), HasLength(400)));

  std::vector<int32_t> unions = pocket_foci();
  std::erase_if(unions, [](int32_t focus) { return trajectory_attribute(focus, touches_terminal_attribute) == 0; });
  ASSERT_THAT(unions, SizeIs(1));
  // The matcher compares whole groups, so the union has to be the sole contour of its group.
  EXPECT_THAT(pocket_groups(), testing::Contains(unions));
  const Shape outline = trajectory_shape(unions[0]);
  // These are the outer ends of the union, 40 - 6.5 and 52.5 + 6.5.
  for (const Point point : {Point{33.5, 40}, {59, 40}}) EXPECT_NEAR(distance(point, outline), 0, 1e-6);
}

TEST_F(StageOne, StaysOutOfIslandsWhoseGrownOutlinesJustTouch) {
  set_integer(19, yes);
  // The circle ends at x = 22 and the rectangle begins at 23, so both outlines, grown by 0.5, meet
  // at x = 22.5.
  machine(square(32), {circle(5, {17, 7}), rectangle(5, 19, {23, 5})});
}

TEST_F(StageOne, KeepsBothAreasThatAGrownIslandPinchesApart) {
  set_integer(8, 1);
  set_real(26, 3);
  // The island lies 9 - 6 = 3 from the lower side, exactly one pass distance, and 6 from the left
  // side.
  machine(rectangle(57, 40), {circle(6, {12, 9})});
}

TEST_F(StageOne, BridgesASharpCornerAndShrinksOnlyTheStepThatWouldLeaveTheCentre) {
  set_real(26, 8);
  // The inscribed circle has the radius 29.98: beyond the tool at depth 24, and short of another full step.
  machine(polygon({{0, 0}, {200, 0}, {200, 200 * std::tan(degrees(20))}}));
  // A full step from 24 would end at 32, past the centre at 29.98. The last step is 5.6, or 0.7 of
  // the full one, and option 36 still reads 8 afterwards.
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 8, 16, 24, 29.6})));
  EXPECT_THAT(kinds_of(level_contours()), ElementsAre(2, 4, 4, 5, 5));
  EXPECT_EQ(real_option(36), 8);
  // The pass along the wall reaches the bisector of the corner as far as 5 / sin 10 from its tip, and a plain offset
  // by 8 begins beyond 8 / sin 10. The bridged level reaches into the gap between them.
  const double wall_reach = 5 / std::sin(degrees(10));
  const double offset_tip = 8 / std::sin(degrees(10));
  const double bridged_tip = distance(Point{0, 0}, trajectory_shape(level_contours()[1]));
  EXPECT_GT(offset_tip - bridged_tip, 10);
  EXPECT_LT(bridged_tip, wall_reach + 5);
}

TEST_F(StageOne, RaisesTheFirstStepToItsFloorAndThenLeavesItsCornersSharp) {
  // No step from 9 down to the floor leaves anything, but the tool does not reach the middle.
  set_real(26, 9);
  set_integer(50, 1);
  set_real(83, 5.7);
  machine(rectangle(100, 12));
  ASSERT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 5.7})));
  EXPECT_THAT(kinds_of(level_contours()), ElementsAre(2, 5));
  // Half the width is 6, so a floor of 5.7 leaves 12 - 11.4 = 0.6 by 100 - 11.4 = 88.6. The plain
  // product, with nothing taken off for rounding, is what shows the corners to be sharp.
  EXPECT_THAT(trajectory_shape(level_contours()[1]), HasArea(88.6 * 0.6));
  EXPECT_EQ(integer_option(49), 0);
}

TEST_F(StageOne, FailsWhenAHardFloorLeavesNoLevel) {
  set_real(26, 9);
  set_integer(50, 1);
  set_real(83, 7);
  set_real(84, 1);
  // The floor of 7 exceeds the half width of 6, so no permitted step leaves an area.
  give_pocket(rectangle(100, 12));
  EXPECT_EQ(run_stage_one(), 741);
}

TEST_F(StageOne, FailsWhenNoStepGivesALevel) {
  set_integer(7, 2);
  give_pocket(square(50));
  EXPECT_EQ(run_stage_one(), 742);
}

TEST(StageOneInput, RefusesAPassDistanceOrAToolThatLeadsNowhere) {
  // NAN needs a case of its own because it compares false with every bound, so a plain test for a
  // value that is too small would let it pass.
  const std::pair<int32_t, double> cases[] = {{26, 0}, {26, -4}, {26, 0.001}, {26, NAN}, {26, INFINITY}, {3, 0}};
  for (const auto& [option, value] : cases) {
    const PocketRun run;
    set_real(option, value);
    give_pocket(square(50));
    EXPECT_EQ(run_stage_one(), 256) << option << " = " << value;
  }
}

TEST_F(StageOne, TakesTheFirstLevelFromStoredContoursWhenAsked) {
  // The boundary, its copy, the level, and the part of the pocket that the pass along the boundary does not cut.
  ShapeSet set = set_of({square(40), square(40), square(34, {3, 3}), square(30, {5, 5})});
  set.ityp.assign(set.n, 0);
  ASSERT_EQ(error_of(nrhsgeh, in(1), std::array{4, 4, 4, 4}.data(), set.tmat.data(), set.icer.data(), set.ityp.data(),
                     &set.count),
            0);
  for (const int32_t option : {51, 52, 53}) set_integer(option, 1);
  ASSERT_EQ(run_stage_one(), 0);
  EXPECT_EQ(integer_option(51), 3);
  const std::vector<Shape> levels = trajectory_shapes(level_contours());
  EXPECT_THAT(levels.at(1), HasArea(34 * 34));
  // The next level is offset from the stored one: 34 - 2 * 4 = 26, now with its corners rounded
  // again.
  EXPECT_THAT(levels.at(2), HasArea(26 * 26 - (4 - pi)));
}

TEST(StageOneOpenPocket, GetsOnePieceOfTheLastPassForEachWall) {
  for (const double last_corner_radius : {0, 2}) {
    const PocketRun run;
    set_integer(19, yes);
    set_real(38, last_corner_radius);
    give_open_pocket(l_shape(100, 50), {1, 4});
    ASSERT_EQ(run_stage_one(), 0);
    const std::vector<int32_t> pieces = records_in_option(41);
    // Opening sides 1 and 4 of the six leaves two separate walls of two sides each. Their order on
    // the stack is left open, and the corner radius must not change the lengths.
    EXPECT_THAT(trajectory_shapes(pieces), testing::UnorderedElementsAre(HasLength(100), HasLength(150)));
    EXPECT_THAT(kinds_of(pieces), Each(7));
    EXPECT_THAT(records_in_option(23), IsEmpty());
    EXPECT_EQ(trajectory_depth(level_contours().front()), 0.5);
  }
}

TEST(StageOneSweep, CoversRandomPocketsWithoutLeavingThem) {
  // One generator serves all trials, so adding, dropping or moving a draw inside the loop changes
  // every pocket after it.
  Random random(1);
  for (int trial = 1; trial <= 200; ++trial) {
    const PocketRun run;
    const PocketShape pocket = random_pocket(random);
    set_integer(8, random.integer(1, 2));
    set_integer(19, random.integer(yes, no));
    set_real(26, random.real(2, 8));
    give_pocket(pocket.boundary, pocket.islands);
    // A failed run ends the sweep, whereas a fault in the levels is reported with its trial number
    // and the sweep goes on.
    ASSERT_EQ(run_stage_one(), 0) << trial;
    EXPECT_EQ(fault_in_levels(pocket, 1.5), "") << trial;
  }
}

}  // namespace
}  // namespace qor::test
