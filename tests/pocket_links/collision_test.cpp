/*
 * Checks what happens to a link that meets a wall or an island: finding the obstacle, deciding
 * whether a test is needed, building a way round, and pushing the final moves. The single steps
 * are tested first with simple paths, then together through nrhsvtr, which takes a stack with one
 * link and pushes moves onto another. Most tests use one pocket with a square island and an open
 * top, while those on the plain fixture bring their own islands. Expected lengths are sums of
 * straight stretches and quarter circles round the obstacle.
 */
#include "linking.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

/// The pocket is open along its top.
class Collisions : public Linking {
 protected:
  Shape bypass(int32_t link, int32_t obstacle) {
    int32_t detour = 0;
    // The routine answers with a handle, where 0 stands for no detour.
    nrhsvtb(&link, &obstacle, &detour, &ier);
    return detour == 0 ? Shape{} : trajectory_shape(detour);
  }

  std::vector<Move> verify(int32_t kind, int32_t stack) {
    const CallerStack<IntPair> pushed;
    nrhsvtr(&kind, &stack, &pushed.handle, &ier);
    return moves_of(pushed.handle);
  }

  // The order of these members matters: native is initialised from block, and boundary and island
  // from native.
  const Shape block = square(10, {45, 25});
  std::vector<int32_t> native = give_open_pocket(rectangle(100, 60), {3}, {block});
  int32_t boundary = native[0];
  int32_t island = native[1];
};

TEST_F(Collisions, AreCountedByTheRuleOfTheContour) {
  const struct {
    const char* name;
    std::vector<Point> points;
    // The numbers are the handle of the contour that was hit, or 0 for none. They differ where a
    // link ends inside the island or leaves through the open edge, both of which only the strict
    // rule counts.
    int32_t hit, strict_hit;
  } cases[] = {
      {"clear", {{10, 10}, {90, 10}}, 0, 0},
      {"through the island", {{20, 30}, {80, 30}}, island, island},
      {"into the island", {{20, 30}, {50, 30}}, 0, island},
      {"from the wall", {{10, 0}, {10, 10}}, 0, 0},
      {"along the wall", {{10, 0}, {30, 0}}, 0, 0},
      {"from wall to wall", {{10, 0}, {0, 10}}, boundary, boundary},
      {"through the wall", {{10, 10}, {10, -5}}, boundary, boundary},
      {"out and in by the open edge", {{10, 50}, {15, 70}, {20, 50}}, 0, boundary},
  };
  for (const auto& c : cases) {
    IntPair found;
    nrhsvti(in(path(c.points)), &found.first, &found.second, &ier);
    EXPECT_EQ(found, (IntPair{c.hit ? yes : no, c.hit})) << c.name;
    nrhsvtc(in(path(c.points)), &found.first, &found.second, &ier);
    EXPECT_EQ(found, (IntPair{c.strict_hit ? yes : no, c.strict_hit})) << c.name;
  }

  int32_t result = 0;
  // The half circle round {10, 1} dips to y = 0 and touches the wall at {10, 0} without crossing
  // it.
  nrhsvtu(in(2), in(store_shape(Pen({9, 1}).arc_to({11, 1}, pi).shape())), &boundary, &result, &ier);
  EXPECT_EQ(result, no) << "an arc at an end may touch";
}

TEST_F(Collisions, OnlyLongLinksAndThoseOfTheFinishNeedATest) {
  set_integer(19, 1);
  const auto needs_test = [&](IntPair contours, double length) {
    int32_t result = 0;
    nrhsvtl(in(link_stack(contours, 1.5, 1.5, path({{0, 0}, {length, 0}}))), &result, &ier);
    return result == yes;
  };
  // The limit lies between 9.9 and 10.1 for a link between two levels. A finish contour calls for
  // a test even at length 1, and a link that leads to no contour needs none even at 50.
  EXPECT_FALSE(needs_test({level(0), level(4)}, 9.9));
  EXPECT_TRUE(needs_test({level(0), level(4)}, 10.1));
  EXPECT_TRUE(needs_test({level(0), store_shape(block, 8)}, 1));
  EXPECT_FALSE(needs_test({level(0), 0}, 50));
}

TEST_F(Collisions, ABypassGoesTheShorterWayAtTwiceTheMinimumWidth) {
  // Zero in option 50 leaves the corners sharp where the link meets the offset, which keeps the
  // lengths simple.
  set_real(50, 0);
  // The offset stands 2 off the island, so the link leaves at x = 43 and returns at 57. That gives
  // 23 + 5 + 10 + 5 + 23 = 66, and the two quarter circles of radius 2 add pi each.
  EXPECT_THAT(bypass(path({{20, 30}, {80, 30}}), island), AllOf(Joins({20, 30}, {80, 30}), HasLength(66 + 2 * pi)));
  const Shape low = bypass(path({{20, 27}, {80, 27}}), island);
  // At y = 27 the way below the island needs 2 down and 2 up, against 8 and 8 above it, hence 23 +
  // 2 + 10 + 2 + 23 = 60.
  EXPECT_THAT(low, HasLength(60 + 2 * pi));
  EXPECT_NEAR(depth_in(low, block), -2, 1e-6);
}

TEST_F(Collisions, ABypassHasTheCornersOfOneHandRounded) {
  const int32_t link = path({{20, 27}, {80, 27}});
  set_integer(6, 1);
  const Shape smooth = bypass(link, island);
  // The corners where the link leaves and rejoins are rounded with radius 1. Each replaces 2 of
  // straight way by an arc of pi / 2.
  EXPECT_THAT(smooth, AllOf(Joins({20, 27}, {80, 27}), HasLength(60 + 2 * pi - 2 * (2 - pi / 2), 1e-3)));
  EXPECT_LT(largest_inner_turn(smooth), 1e-3);
}

TEST_F(Collisions, ABypassOfALinkThatNeverReachesTheOffsetGoesFromFootToFoot) {
  set_real(50, 0);
  const Shape detour = bypass(path({{50, 25.01}, {55.01, 30}}), island);
  ASSERT_EQ(ier, 0);
  // The link stays within 2 of the island, so both its ends are taken to their nearest points on
  // the offset: 2.01 down from y = 25.01 to 23, and 1.99 back from x = 57 to 55.01.
  EXPECT_THAT(detour, AllOf(Joins({50, 25.01}, {55.01, 30}), HasLength(2.01 + 5 + pi + 5 + 1.99)));
}

TEST_F(Collisions, EndStretchesAndTheFarWayBack) {
  const int32_t link = path({{50, 30}, {70, 30}});
  // The link leaves the island at {55, 30}, after 5 of its 20, which is position 1.25. Its start
  // lies inside and its end outside, so the answer flips both with the stretch and with the side
  // asked about.
  const double crossing[] = {55, 30, 1.25, 0};
  const Position start{50, 30, 1}, end{70, 30, 2};
  int32_t result = 0;
  for (const auto& [which, side, expected] : {std::tuple{1, 2, yes}, {2, 2, no}, {1, 1, no}, {2, 1, yes}}) {
    nrhsvtp(&which, &link, &side, &island, in(1), crossing, start.data(), end.data(), &result, &ier);
    EXPECT_EQ(result, expected) << which << side;
  }

  int32_t closed = 0;
  for (const Shape& open : {polyline({{0, 0}, {9, 0}}), polyline({{0, 0}, {0, 5}, {9, 5}, {9, 0}})}) {
    nrhskfe(in(1), &plane, in(store_shape(open)), &closed, &ier);
    ASSERT_EQ(ier, 0);
    const Shape loop = trajectory_shape(closed);
    EXPECT_THAT(loop, IsClosed());
    // The single line gains six elements and the three-sided contour three. A contour that is
    // already closed is refused below.
    EXPECT_EQ(loop.n - open.n, open.n == 1 ? 6 : 3);
  }
  nrhskfe(in(1), &plane, &island, &closed, &ier);
  EXPECT_EQ(ier, 256);
}

TEST_F(Collisions, AClearLinkIsPushedWithTheKindOfWhatItJoins) {
  set_integer(19, 1);
  const int32_t finish = store_shape(rectangle(100, 60), 7);
  const struct {
    int32_t to, kind, flag;
  } cases[] = {{level(4), MOVE_LINK, 2}, {finish, MOVE_RETURN, 1}, {0, MOVE_RETRACT, 1}};
  for (const auto& c : cases) {
    // A new path is stored for each case, since pushing a link sets attribute 1004 on it.
    const int32_t piece = path({{50, 8}, {50, 4}});
    const std::vector<Move> pushed = verify(5, link_stack({level(8), c.to}, 1.5, 1.5, piece));
    ASSERT_THAT(kinds_of(pushed), ElementsAre(c.kind));
    EXPECT_THAT(pushed[0].shape.ityp, ElementsAre(c.flag));
    EXPECT_EQ(trajectory_attribute(piece, 1004), 1);
  }
  verify(4, link_stack({level(8), 0}, 1.5, 0, path({{50, 8}, {50, 4}})));
  EXPECT_EQ(ier, 228);
}

TEST_F(Collisions, ALinkThroughAnIslandIsJumpedOrBypassedHoweverShort) {
  // The second link is just 8.49 long, below the limit at which a link between levels is tested,
  // yet it cuts the corner of the island and must be treated like the long one.
  const std::pair<Point, Point> links[] = {{{30, 30}, {70, 30}}, {{43, 29}, {49, 23}}};
  for (const auto& [start, end] : links) {
    // Each circle is shifted by its radius so that it passes through the end of the link. A circle
    // has two arcs, so its rightmost point is position 1 and its leftmost position 2.
    const IntPair contours{store_shape(circle(1, start - Point{1, 0}), 4),
                           store_shape(circle(1, end + Point{1, 0}), 4)};
    set_integer(38, 2);
    const std::vector<Move> jump = verify(5, link_stack(contours, 1, 2, path({start, end})));
    ASSERT_THAT(kinds_of(jump), ElementsAre(MOVE_RETRACT, MOVE_APPROACH));
    EXPECT_THAT(start_of(jump[0].shape), NearPoint(start, 1e-6));
    EXPECT_THAT(jump[1].shape, AllOf(Joins(end, end), HasLength(2 * pi)));

    set_integer(38, 1);
    const std::vector<Move> detour = verify(5, link_stack(contours, 1, 2, path({start, end})));
    ASSERT_THAT(kinds_of(detour), ElementsAre(MOVE_LINK));
    EXPECT_THAT(detour[0].shape, Joins(start, end));
    EXPECT_LT(depth_in(detour[0].shape, block), 0);
  }
}

TEST_F(Linking, BypassesThatAlternateBetweenTwoIslandsEndInAnError) {
  // Islands that overlap wall the pocket off: the way round either leads through the other.
  give_pocket(rectangle(100, 60), {rectangle(4, 30, {48, 2}), rectangle(6, 30, {47, 28})});
  set_integer(38, 1);
  nrhsvtr(in(5), in(link_stack({level(4), level(8)}, 1.5, 1.5, path({{20, 26}, {80, 26}}))), &results.handle, &ier);
  EXPECT_EQ(ier, 256);
  // The failure must leave nothing half done on the stack of moves.
  EXPECT_EQ(results.size(), 0);
}

TEST_F(Linking, ABypassKeepsHalfwayToANeighbouringIsland) {
  // The island on the right stands 1 away: the offset followed is 0.5 out, not twice the minimum width.
  const std::vector<int32_t> native =
      give_pocket(rectangle(100, 60), {square(10, {45, 25}), rectangle(4, 10, {56, 25})});
  set_real(50, 0);
  int32_t detour = 0;
  nrhsvtb(in(path({{20, 30}, {80, 30}})), &native[1], &detour, &ier);
  ASSERT_EQ(ier, 0);
  // With the offset at 0.5 the link leaves at 44.5 and returns at 55.5, and the two quarter
  // circles add pi / 4 each. The last stretch still runs through the neighbour: a bypass deals
  // with the one obstacle it is given.
  EXPECT_THAT(trajectory_shape(detour), AllOf(Joins({20, 30}, {80, 30}), HasLength(24.5 + 5 + 10 + 5 + 24.5 + pi / 2)));
  EXPECT_NEAR(depth_in(trajectory_shape(detour), square(10, {45, 25})), -0.5, 1e-6);
}

TEST_F(Linking, MergeReplacesTheFirstTrajectoryThatIsMet) {
  // Packs a handle and a zero into the space of one double, so that handles and plain numbers can
  // alternate in one stack.
  const auto record = [](int32_t trajectory) { return as_real({trajectory, 0}); };
  const int32_t added = store_shape(square(10, {5, 5})), far = store_shape(square(10, {50, 0}));
  const int32_t first = store_shape(square(10)), later = store_shape(square(10, {10, 10}));
  IntPair outcome;

  const CallerStack<double> apart{record(far), 1, record(added), 2};
  nrhsfu1(&added, in(3.0), &apart.handle, &outcome.first, &outcome.second, &ier);
  EXPECT_EQ(outcome, (IntPair{2, no}));

  // The added square overlaps both the first and the later one, but just the first may be merged.
  const CallerStack<double> list{record(far), 1, record(first), 7, record(added), 2, record(later), 9};
  nrhsfu1(&added, in(3.0), &list.handle, &outcome.first, &outcome.second, &ier);
  ASSERT_EQ(outcome, (IntPair{3, yes}));
  // Reading the same stack as pairs gives the handles back.
  const auto entries = CallerStack<IntPair>::records_of(list.handle);
  // The union of the two squares, with its two inner corners rounded to the corner radius of 1.
  EXPECT_THAT(trajectory_shape(entries[2].first), HasArea(175 + 2 * (1 - pi / 4), 1e-3));
  // The number beside the merged trajectory changes from 7 to the 3 that was passed in.
  EXPECT_EQ(list.records()[3], 3);
  // The entry of the added square is gone, so the later one moves up from index 6 to 4.
  EXPECT_EQ(entries[4].first, later);
}

}  // namespace
}  // namespace qor::test
