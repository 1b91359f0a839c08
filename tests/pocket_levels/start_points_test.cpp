/*
 * Checks how an imposed start point is chosen, tested against contours and tied to a level. The
 * first tests call the single routines: one takes the point from the options, another decides
 * whether it lies between a contour and its inner ones. The later tests run the whole stage and
 * look for the contour that carries the mark, or call the choice of a ramp contour directly.
 * Options set in a test persist until they are overwritten, so the order of the calls and of the
 * table rows matters.
 */
#include "pocket_levels/fixture.hpp"

namespace qor::test {
namespace {

using StartPoint = Pocket;

TEST_F(StartPoint, IsTheOneThatFitsTheProgression) {
  give_pocket(square(100));
  set_point(65, {0, 50});
  set_point(67, {30, 40});
  // The rows depend on their order: the last one imposes no point and expects the {30, 40} that
  // the row before it left in the options.
  const struct {
    const char* name;
    int32_t progression, code, method, choice;
    Point point;
    int32_t inside;
  } cases[] = {{"inner point", 1, 1, 2, 1, {30, 40}, yes},
               {"border point on the boundary", 2, 2, 2, 1, {0, 50}, no},
               {"ramping tests only a zero-depth point", 1, 1, 1, 2, {30, 40}, no},
               {"ramping to a zero-depth point", 1, 3, 1, 2, {30, 40}, yes},
               {"no point leaves the last one", 2, 0, 2, 1, {30, 40}, no}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_integer(8, c.progression);
    // Progression 1 reads its code from option 35 and its point from 67, progression 2 from 34 and
    // 65.
    set_integer(c.progression == 1 ? 35 : 34, c.code);
    set_integer(38, c.method);
    set_integer(39, c.choice);
    ASSERT_EQ(error_of(nrhsinp), 0);
    EXPECT_EQ(integer_option(42), c.code);
    EXPECT_EQ(integer_option(43), no);
    EXPECT_EQ(integer_option(46), c.inside);
    // The point is written twice, at 77 and 78 and again at 79 and 80, and both copies must agree.
    for (const int32_t x : {77, 79}) EXPECT_EQ((Point{real_option(x), real_option(x + 1)}), c.point);
  }
  // The last row left progression 2 in force, so option 34 is the one consulted and its unknown
  // code 4 is refused.
  set_integer(34, 4);
  EXPECT_EQ(error_of(nrhsinp), 256);
}

TEST_F(StartPoint, LiesBetweenAContourAndThoseInsideIt) {
  const int32_t contour = store_shape(square(100));
  // The inner square covers 10 to 20 in both directions. A point on an edge counts as inside, and
  // that cuts both ways: {0, 50} on the outer contour is accepted, while {10, 15} on the inner one
  // is rejected as soon as that contour is given.
  const Numbers inner{store_shape(square(10, {10, 10}))};
  const struct {
    Point point;
    int32_t alone, with_inner;
  } cases[] = {{{50, 50}, yes, yes}, {{0, 50}, yes, yes}, {{15, 15}, yes, no}, {{10, 15}, yes, no}, {{-1, 5}, no, no}};
  for (const auto& c : cases) {
    EXPECT_EQ(output_of<int32_t>(nrhstcs, c.point.data(), &contour, in(0)), c.alone) << c.point;
    EXPECT_EQ(output_of<int32_t>(nrhstcs, c.point.data(), &contour, &inner.handle), c.with_inner) << c.point;
  }
}

TEST_F(StartPoint, MarksTheLevelThatHoldsItAndStartsANewGroupThere) {
  set_integer(34, 3);
  set_point(65, {10, 30});
  give_pocket(rectangle(100, 60));
  ASSERT_EQ(run_stage_one(), 0);
  // The point is 10 from the left wall, so the level at depth 8 still holds it and the one at 12
  // does not. The group ends at 8 and the next begins at 12. The mark on that level is the code 3
  // from option 34.
  EXPECT_THAT(pocket_groups(), testing::ElementsAre(DepthsAre({0, 4, 8}), DepthsAre({12, 16, 20, 24, 28})));
  for (const int32_t contour : level_contours())
    EXPECT_EQ(trajectory_attribute(contour, imposed_start_attribute), trajectory_depth(contour) == 8 ? 3 : 0);
}

// A level that has to be tried again at a smaller step leaves nothing in which the point could lie: it must not be
// claimed by the contour that the level was an offset of.
TEST(ZeroDepthPoint, IsClaimedOnlyByALevelThatWasMade) {
  // Two lobes of 40 by 40 are joined by a neck 6 wide. The neck is gone at depth 3 and the lobes
  // at 20, so the levels expected here lie in separate lobes.
  const Shape neck = polygon({{0, 0},
                              {40, 0},
                              {40, 17},
                              {60, 17},
                              {60, 0},
                              {100, 0},
                              {100, 40},
                              {60, 40},
                              {60, 23},
                              {40, 23},
                              {40, 40},
                              {0, 40}});
  // In the slot, 12 exceeds the half width of 10 and the level comes at 9.6, or 0.8 of the step.
  // In the lobe the first step of 12 succeeds and the second shrinks to 7.2, which gives 19.2. The
  // plain rows reach comparable depths without a retry.
  const struct {
    const char* name;
    Shape boundary;
    Point point;
    double step, depth;
  } cases[] = {{"slot", rectangle(100, 20), {50, 10}, 8, 8},
               {"slot after retries", rectangle(100, 20), {50, 10}, 12, 9.6},
               {"lobe", neck, {20, 20}, 9.6, 19.2},
               {"lobe after retries", neck, {20, 20}, 12, 19.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PocketRun run;
    set_integer(34, 3);
    set_point(65, c.point);
    // Options 26 and 28 get the same step, so that the levels after the first follow it too.
    set_real(26, c.step);
    set_real(28, c.step);
    give_pocket(c.boundary);
    ASSERT_EQ(run_stage_one(), 0);
    std::vector<int32_t> marked;
    for (const int32_t contour : level_contours()) {
      if (trajectory_attribute(contour, imposed_start_attribute) == 3) marked.push_back(contour);
    }
    // This has to stop the test on a mismatch, because marked[0] is read next.
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_NEAR(trajectory_depth(marked[0]), c.depth, 1e-9);
    const Shape level = trajectory_shape(marked[0]);
    EXPECT_TRUE(contains(level, c.point)) << level;
  }
}

TEST_F(StartPoint, ChoosesTheRampContourInsteadWhenPassesFollowTheProgression) {
  set_integer(38, 1);
  set_integer(39, 2);
  set_integer(34, 3);
  set_point(65, {60, 15});
  const int32_t boundary = give_pocket(square(100)).front();
  // Seen from {60, 15}, the second square is 10 away, the first 40 and the third farther still.
  const Numbers inner{store_shape(square(10, {10, 10})), store_shape(square(10, {70, 10})),
                      store_shape(square(10, {10, 70}))};
  ASSERT_EQ(error_of(nrhsinp), 0);

  EXPECT_EQ(output_of<int32_t>(nrhstcp, &boundary, &inner.handle), no);
  EXPECT_EQ(integer_option(43), yes);
  // The point is not tied to the boundary, whose attribute stays 0. The nearest inner contour is
  // recorded in option 45 instead.
  EXPECT_EQ(integer_option(45), inner.records()[1]);
  EXPECT_EQ(trajectory_attribute(boundary, imposed_start_attribute), 0);

  // With progression 1 the same point and contours give the boundary, although it is 15 away and
  // the second square only 10: the progression decides, not the distance.
  set_integer(8, 1);
  EXPECT_EQ(error_of(nrhskr0, &boundary, &inner.handle, Point{60, 15}.data()), 0);
  EXPECT_EQ(integer_option(45), boundary);
}

}  // namespace
}  // namespace qor::test
