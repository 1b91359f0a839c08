/*
 * Tests the making of one level: a contour is offset inwards, the islands it meets are merged in,
 * and the outcome is told in flags. The fixture keeps three stacks that the routines fill or read:
 * islands, results and unions. Most tests either call make_level for the whole step, or call
 * merge_islands, which supplies a ready-made offset and runs only the merge. Expected values come
 * from plain geometry, such as areas and distances.
 */
#include "platform/allocation_faults.hpp"
#include "pocket_levels/fixture.hpp"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// With the options that stage 1 publishes before it makes a level.
class Level : public Pocket {
 protected:
  Level() {
    give_pocket(square(1000));
    publish_stack(16, 4);
    publish_stack(14, 8);
    error_of(nrhsinp);
    set_integer(48, 0);
  }

  struct Outcome {
    int32_t error = 0, first = 0, count = 0, step = 0, end = 0, stop = 0;

    auto flags() const { return std::tuple{count, step, end, stop}; }
  };

  // Starts from zeros, so a field that the routine leaves alone reads as 0 and equals neither yes
  // nor no.
  Outcome make_level(int32_t contour) const {
    Outcome o;
    nrhstex(&contour, in(0), &islands.handle, &o.first, &results.handle, &o.count, &o.step, &o.end, &o.stop, &o.error);
    return o;
  }

  /// Merges the islands into the offset of a square of 100, and tells whether any was.
  bool merge_islands() {
    // This is the square of 100 moved in by 4, with corners of radius 1. The merge expects the
    // offset to be in results already, and works on it there.
    results.push(store_shape(rounded_rectangle(92, 92, 1, {4, 4})));
    int32_t last = 0, count = 0;
    const auto merged = output_of<int32_t>(nrhsilo, in(2), in(store_shape(square(100), 4)), &islands.handle, &last,
                                           &results.handle, &count, &unions.handle);
    EXPECT_EQ(count, results.size());
    EXPECT_EQ(last, results.records().back());
    // The offset was stored without a kind, so the merge must have given it the 4 of the contour
    // it came from.
    EXPECT_THAT(kinds_of(results.records()), Each(4));
    return merged == yes;
  }

  // Islands run the opposite way round to the pocket's contours and are stored as kind 1.
  void add_island(const Shape& outline) { islands.push(store_shape(reversed(outline), 1)); }

  Numbers islands;
  Numbers results;
  Numbers unions;
};

TEST_F(Level, ThatFailsTellsNothingOfWhatItHadMade) {
  set_real(26, 8);
  const int32_t contour = store_shape(circle(30), 4);
  // Fails the first allocation, then the second, and so on, until a run finishes with its failure
  // still pending, which means that it made fewer allocations than that.
  for (int allocation = 1;; ++allocation) {
    fail_allocation(allocation);
    const Outcome o = make_level(contour);
    // Has to be read before the failure is disarmed on the next line.
    const bool reached_the_end = allocation_failure_pending();
    fail_allocation(0);
    if (reached_the_end) break;
    // A failed allocation need not fail the whole call, so only runs that report an error are held
    // to the rule.
    if (o.error != 0) {
      EXPECT_EQ(std::tuple(o.first, o.count), std::tuple(0, 0)) << "allocation " << allocation;
    }
  }
}

TEST_F(Level, TellsHowItEnded) {
  set_real(26, 8);
  EXPECT_EQ(make_level(store_shape(circle(30), 4)).flags(), std::tuple(1, no, no, no));
  // The circle of radius 30 moved in by 8 leaves one of radius 22.
  EXPECT_THAT(trajectory_shapes(results.records()), HasPiecesOfArea(1, 22 * 22 * pi));
  EXPECT_EQ(make_level(store_shape(circle(7), 4)).flags(), std::tuple(0, yes, no, no)) << "the tool misses the centre";
  EXPECT_EQ(make_level(store_shape(circle(30), 12)).flags(), std::tuple(0, no, yes, no));
  EXPECT_EQ(make_level(store_shape(reversed(circle(30)), 4)).error, 23);
  EXPECT_THAT(pocket_foci(), IsEmpty());

  // An offset of 8 leaves nothing of this circle or of the one of radius 7. Here the contour
  // itself is kept as a focus and returned as the only result, while for radius 7 the outcome asks
  // for another step.
  const int32_t small = store_shape(circle(4), 4);
  const Outcome focus = make_level(small);
  EXPECT_EQ(focus.flags(), std::tuple(1, no, yes, no));
  EXPECT_EQ(focus.first, small);
  EXPECT_THAT(pocket_foci(), ElementsAre(small));

  set_real(26, 4);
  // The island covers x from 2 to 6, so the offset at x = 4 runs through it.
  add_island(square(4, {2, 20}));
  EXPECT_EQ(make_level(store_shape(square(50), 4)).flags(), std::tuple(1, no, no, yes));
}

TEST_F(Level, HalvesTheCornerRadiusToFitAndRestoresItOnFailureToo) {
  // Moved in by 4, this leaves 42 by 1.5, too low for two corners of radius 1. Half that radius
  // fits, and four corners of 0.5 take away (4 - pi) / 4.
  const int32_t contour = store_shape(rectangle(50, 9.5), 4);
  ASSERT_EQ(make_level(contour).flags(), std::tuple(1, no, no, no));
  EXPECT_THAT(trajectory_shapes(results.records()), HasPiecesOfArea(1, 42 * 1.5 - (4 - pi) / 4));
  EXPECT_EQ(real_option(37), 1);

  // No trajectory has this number, so the level fails midway, when the radius must be put back
  // just as after success.
  islands.push(12345);
  EXPECT_EQ(make_level(contour).error, 3);
  EXPECT_EQ(real_option(37), 1);
}

TEST_F(Level, IsOneLinkOfAChain) {
  // The neck is 12 wide. The first offset of 4 leaves it 4 wide and the contour whole; the second
  // closes it, so the chain ends with two contours at depths 0 and 4, and the two halves go to
  // pending.
  const int32_t start = store_shape(dumbbell(40, 20, 12), 4);
  const Pairs pending{{start, 7}}, none;
  int32_t enclosing = 0;
  EXPECT_EQ(output_of<int32_t>(nrhsoff, &pending.handle, &islands.handle, in(9), in(0), &results.handle, &enclosing),
            0);
  // The 7 comes from the pending pair that was taken. The 9 passed in is what the new pairs carry,
  // so that the halves can later be placed under this chain.
  EXPECT_EQ(enclosing, 7);
  EXPECT_THAT(results.records(), DepthsAre({0, 4}));
  EXPECT_THAT(pending.records(), testing::AllOf(SizeIs(2), Each(testing::Field(&IntPair::second, 9))));

  // With nothing pending the routine returns 1 and clears the results of the call before, which is
  // how a caller knows that the chains are done.
  EXPECT_EQ(output_of<int32_t>(nrhsoff, &none.handle, &islands.handle, in(9), in(0), &results.handle, &enclosing), 1);
  EXPECT_THAT(results.records(), IsEmpty());
}

TEST_F(Level, LeavesAnIslandThatItDoesNotReach) {
  add_island(square(10, {40, 40}));
  EXPECT_FALSE(merge_islands());
  EXPECT_THAT(trajectory_shapes(results.records()), HasPiecesOfArea(1, 92 * 92 - (4 - pi)));
}

TEST_F(Level, KeepsTheStepFromAnIslandThatItReaches) {
  const Shape island = square(10, {2, 40});
  add_island(island);
  EXPECT_TRUE(merge_islands());
  ASSERT_THAT(results.records(), SizeIs(1));
  // The point is the middle of the island's right side, so the merged contour passes it at the
  // full step of 4.
  EXPECT_NEAR(distance({12, 45}, trajectory_shape(results.records()[0])), 4, 1e-6);
  EXPECT_THAT(unions.records(), IsEmpty());
}

TEST_F(Level, UnitesGrownIslandsAndMachinesWhatTheyShutIn) {
  set_integer(19, yes);
  // Four discs in a ring, 0.4 apart; the second does not touch the first.
  for (const Point centre : {Point{12, 40}, {32.4, 60.4}, {32.4, 40}, {12, 60.4}}) add_island(circle(10, centre));
  EXPECT_TRUE(merge_islands());
  ASSERT_THAT(kinds_of(unions.records()), ElementsAre(12));
  const Shape outline = trajectory_shape(unions.records()[0]);
  // Four separate discs cover 400 pi, so a larger area shows that the gaps and the space in the
  // ring are included.
  EXPECT_GT(signed_area(outline), 400 * pi);

  const Point middle{22.2, 50.2};
  EXPECT_TRUE(contains(outline, middle));
  ASSERT_THAT(results.records(), SizeIs(2));
  // The middle is about 14.42 from the centre of the first disc, and the shut-in area begins at
  // 10.5, which is the radius grown by 0.5.
  EXPECT_NEAR(signed_distance(middle, trajectory_shape(results.records()[1])), distance(middle, Point{12, 40}) - 10.5,
              1e-6);
}

TEST_F(Level, CutsWhatIsShutInByEachFurtherIsland) {
  set_integer(19, yes);
  // The two brackets face each other 0.4 apart and shut in a room from x = 7 to 35. The divider
  // reaches within 0.4 of its floor and ceiling, so growth closes those gaps too and cuts the room
  // in two.
  const Shape left = polygon({{2, 30}, {20, 30}, {20, 35}, {7, 35}, {7, 55}, {20, 55}, {20, 60}, {2, 60}});
  const Shape right = polygon({{20.4, 30}, {40, 30}, {40, 60}, {20.4, 60}, {20.4, 55}, {35, 55}, {35, 35}, {20.4, 35}});
  const Shape divider = rectangle(2, 19.2, {12, 35.4});
  for (const Shape& island : {left, right, divider}) add_island(island);
  EXPECT_TRUE(merge_islands());
  const std::vector<Shape> areas = trajectory_shapes(results.records());
  // One contour goes round the islands, and each half of the room gives one more.
  EXPECT_THAT(areas, SizeIs(3));
  EXPECT_TRUE(contains(areas, {9.5, 45}));
  EXPECT_FALSE(contains(areas, {13, 45}));
  EXPECT_TRUE(contains(areas, {25, 45}));
}

TEST_F(Level, MachinesABayThatTheGrowthOfAnIslandCloses) {
  set_integer(19, yes);
  // The mouth of the bay is 0.8 wide, from y = 44.5 to 45.3. Growing both lips by 0.5 closes it,
  // although there is only one island and nothing to unite.
  add_island(polygon({{2, 30},
                      {32, 30},
                      {32, 44.5},
                      {27, 44.5},
                      {27, 35},
                      {7, 35},
                      {7, 55},
                      {27, 55},
                      {27, 45.3},
                      {32, 45.3},
                      {32, 60},
                      {2, 60}}));
  EXPECT_TRUE(merge_islands());
  ASSERT_THAT(results.records(), SizeIs(2));
  // The point is 3 from the bay's left wall at x = 7, less the growth of 0.5.
  EXPECT_NEAR(signed_distance({10, 45}, trajectory_shape(results.records()[1])), 2.5, 1e-6);
}

TEST_F(Level, FailsRatherThanCrossIslandsThatHaveNoUnion) {
  set_integer(19, yes);
  // Two identical outlines coincide everywhere and have no crossings to build a union from; the
  // level must report that instead of returning a contour through them.
  add_island(square(10, {2, 40}));
  add_island(square(10, {2, 40}));
  EXPECT_EQ(make_level(store_shape(square(100), 4)).error, 256);
}

TEST_F(Level, RefusesABadRequestToMerge) {
  const int32_t contour = store_shape(square(100), 4);
  // One variable takes all the outputs, as only the error word is looked at.
  int32_t out = 0;
  EXPECT_EQ(error_of(nrhsilo, in(1), &contour, &islands.handle, &out, &results.handle, &out, &unions.handle, &out),
            256);
  // The second request has the accepted mode 2, but hands in a stack of unions that is not empty.
  unions.push(contour);
  EXPECT_EQ(error_of(nrhsilo, in(2), &contour, &islands.handle, &out, &results.handle, &out, &unions.handle, &out),
            256);
}

TEST_F(Level, HandsOnToTheBridgedContoursWhatHungUnderItsResults) {
  // These are the two halves left when the dumbbell, whose neck is 2 wide, is moved in by 4.
  const int32_t left = store_shape(square(32, {4, 4}), 4), right = store_shape(square(32, {64, 4}), 4);
  const int32_t short_one = store_shape(square(5, {70, 10})), long_one = store_shape(square(9, {80, 10}));
  set_trajectory_attribute(long_one, touches_terminal_attribute, 1);
  const Numbers hung{short_one, long_one};
  set_trajectory_attribute(right, group_attribute, hung.handle);
  for (const int32_t result : {left, right}) results.push(result);

  int32_t first = 0, count = 0;
  EXPECT_EQ(output_of<int32_t>(nrhsbec, in(store_shape(dumbbell(40, 20, 2), 4)), &islands.handle, &first,
                               &results.handle, &count),
            no);
  const std::vector<int32_t> bridged = results.records();
  ASSERT_THAT(kinds_of(bridged), ElementsAre(4, 4));
  EXPECT_EQ(std::pair(first, count), std::pair(bridged[0], 2));
  EXPECT_EQ(trajectory_attribute(bridged[0], group_attribute), 0);
  // Of the two that hung under the right half, the longer is kept, with a perimeter of 36 against
  // 20, and the host takes over its terminal attribute. The shorter becomes kind 11.
  EXPECT_THAT(hung_under(bridged[1]), ElementsAre(long_one));
  EXPECT_EQ(trajectory_attribute(bridged[1], touches_terminal_attribute), 1);
  EXPECT_EQ(trajectory_kind(short_one), 11);
}

TEST_F(Level, KeepsTheLongerOfTwoSubtrajectoriesAndRefusesOneWithoutAHost) {
  const int32_t host = store_shape(square(20));
  results.push(store_shape(square(20, {50, 0})));
  results.push(host);
  const auto attach = [&](int32_t subtrajectory) {
    Numbers kept{subtrajectory};
    const int32_t error = error_of(nrhswrp, &results.handle, &kept.handle);
    // The routine takes over the stack and sets the handle to 0, on failure as well, so the caller
    // has nothing left to release.
    EXPECT_EQ(kept.handle, 0);
    return error;
  };
  // Covers x from 15 to 23 and so crosses the host's side at x = 20; its perimeter of 32 beats the
  // 20 of the next one. The last square touches neither result and finds no host.
  const int32_t crossing = store_shape(square(8, {15, 5}));
  EXPECT_EQ(attach(crossing), 0);
  EXPECT_EQ(attach(store_shape(square(5, {5, 5}))), 0);
  EXPECT_THAT(hung_under(host), ElementsAre(crossing));
  EXPECT_EQ(attach(store_shape(square(5, {30, 30}))), 256);
}

TEST_F(Level, MakesTerminalTheResultsThatTouchATerminalContour) {
  // Only the first crosses the side of the terminal square at x = 20; the second lies wholly
  // within and keeps its kind.
  const int32_t crossing = store_shape(square(10, {15, 5}), 4), inside = store_shape(square(5, {2, 2}), 4);
  EXPECT_EQ(error_of(nrhswcs, in(Numbers{crossing, inside}.handle), in(Numbers{store_shape(square(20), 12)}.handle)),
            0);
  EXPECT_THAT(kinds_of({crossing, inside}), ElementsAre(12, 4));
  EXPECT_THAT(hung_under(crossing), ElementsAre(crossing));
  EXPECT_EQ(trajectory_attribute(crossing, touches_terminal_attribute), 1);
}

}  // namespace
}  // namespace qor::test
