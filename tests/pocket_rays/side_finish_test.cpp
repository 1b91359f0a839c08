/*
 * Checks how finish contours are cut and linked, on one pocket with walls simple enough to work
 * out the expected points by hand. The first tests attach contours to a point or to each other,
 * with a small overlap, and follow the moves that arrive in the results stack. The later ones fill
 * the groups, foci and centres of a HandMadeRun and look at the rays, entries and exits made from
 * them. Attachments and links are kept with the contour they belong to, so the order of calls
 * matters within a test.
 */
#include "records.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

/// The walls of a 100 x 60 pocket with two round islands, as finish contours.
struct SideFinish : testing::Test {
  // Must stay the first member: the members below store their shapes while the run exists, and
  // they are destroyed before it.
  HandMadeRun run;
  const std::vector<Shape> walls{rectangle(100, 60), reversed(circle(10, {30, 25})), reversed(circle(10, {70, 30}))};
  const int32_t boundary = give_pocket(walls[0], {walls[1], walls[2]})[0];
  const int32_t rim = store_shape(walls[0], SIDE_FINISH);
  const int32_t left = store_shape(walls[1], ISLAND_FINISH);
  const int32_t right = store_shape(walls[2], ISLAND_FINISH);
  ItemStack<IntPair> results;

  SideFinish() {
    set_integer(SIDE_FINISH_PASS, YES);
    set_integer(METHOD, BY_PASSES);
    set_integer(PROGRESSION, OUTWARD);
  }

  std::vector<Shape> shapes_of_kind(int32_t kind) const {
    std::vector<Shape> shapes;
    for (const Move& move : moves_of(results.handle)) {
      if (move.kind == kind) shapes.push_back(move.shape);
    }
    return shapes;
  }

  // Checks one direction only, that the cuts cover the wall. A cut too many would pass here, which
  // is why the callers also compare the total length.
  void expect_finished(const Shape& wall) const {
    const std::vector<Shape> cuts = shapes_of_kind(MOVE_FINISH);
    for (const Point p : samples(wall, 1)) ASSERT_LT(distance(p, cuts), 1e-6) << p;
  }
};

TEST_F(SideFinish, TheOverlapLiesOnBothSidesOfTheFoot) {
  // The overlap is the whole length, half of it on either side of the foot: 6 around (40, 0) gives
  // x = 37 and 43, and sense 1 swaps the two ends. From the foot (1, 0), going back 3 uses 1 to
  // reach the corner and 2 up the left side, hence (0, 2). An overlap of 321 exceeds the perimeter
  // of 320 and comes out as 32 on each side, 64 in all.
  const struct {
    const char* name;
    Point p;
    int32_t sense;
    double overlap;
    Point before, after;
  } cases[] = {
      {"forwards", {40, 3}, 2, 6, {37, 0}, {43, 0}},      {"backwards", {40, 3}, 1, 6, {43, 0}, {37, 0}},
      {"round the start", {1, -3}, 2, 6, {0, 2}, {4, 0}}, {"at the start", {-1, -1}, 2, 6, {0, 3}, {3, 0}},
      {"none", {40, 3}, 2, 0, {40, 0}, {40, 0}},          {"longer than the contour", {40, 3}, 2, 321, {8, 0}, {72, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Position before, after;
    EXPECT_EQ(error_of(nrhsikd, &rim, c.p.data(), &c.sense, &c.overlap, before.data(), after.data()), 0);
    // The first position is checked through its w and the second through its point, so both forms
    // of the result are covered.
    EXPECT_THAT(point_at(walls[0], before.w), NearPoint(c.before));
    EXPECT_THAT(after.point, NearPoint(c.after));
  }
}

TEST_F(SideFinish, TheNearestContourIsTakenAndAttached) {
  std::array remaining{rim, left, right};
  int32_t count = 3, first = 0, second = 0, last = 0;
  // (30, 7.5) lies 7.5 above the bottom side of the rim and 7.5 below the lowest point of the left
  // island, (30, 15), which makes an exact tie.
  EXPECT_EQ(error_of(nrhsiut, in(1), Point{30, 7.5}.data(), in(0), &count, remaining.data(), &first, &last), 0);
  EXPECT_EQ(first, left) << "the later of two that are equally near";
  // Searches on from the contour just taken. The rim is 15 away from the left island, the right
  // island about 20.3, so the rim goes and the right island is the one that remains.
  EXPECT_EQ(error_of(nrhsiut, in(2), Point{}.data(), &first, &count, remaining.data(), &second, &last), 0);
  EXPECT_THAT((std::array{second, count, remaining[0], last}), ElementsAre(rim, 1, right, NO));

  Position before, after;
  // Both searches above also attached what they found. The rim meets the left island at (30, 0),
  // and the overlap of 2 puts the ends 1 to either side.
  EXPECT_EQ(error_of(nrhsira, &rim, &left, before.data(), after.data(), &count), 0);
  EXPECT_THAT(before.point, NearPoint({29, 0}));
  EXPECT_THAT(after.point, NearPoint({31, 0}));
  // With 0 in place of a contour, the attachment to the starting point is meant. The left island
  // has that one and the one to the rim, so the count is 2; the rim has none to a point, and the
  // right island has none at all.
  EXPECT_EQ(error_of(nrhsira, &left, in(0), before.data(), after.data(), &count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(error_of(nrhsira, &rim, in(0), before.data(), after.data(), &count), 256);
  EXPECT_EQ(error_of(nrhsira, &right, in(0), before.data(), after.data(), &count), 256);
  EXPECT_EQ(error_of(nrhsiut, in(3), Point{}.data(), &first, &count, remaining.data(), &second, &last), 256);
}

TEST_F(SideFinish, TwoAttachmentsCoverTheWholeWallHoweverCloseTheyAre) {
  for (const int32_t sense : {1, 2}) {
    // Each overlap is 2 long, so the two are apart at 2.5, just touch at 2, and run into each
    // other at -1.5 and 0.5. At 0 they coincide.
    for (const double gap : {-30.0, -2.0, -1.5, 0.0, 0.5, 2.0, 2.5}) {
      SCOPED_TRACE(testing::Message() << "sense " << sense << ", gap " << gap);
      set_integer(ROTATION, sense);
      int32_t ier = 0;
      // The checks below measure everything in results, so each pass starts with it emptied and
      // with a newly stored wall that has no attachments yet.
      gusemp(&results.handle, &ier);
      const int32_t wall = store_shape(walls[0], SIDE_FINISH);
      const std::array points{50 + gap, 0.0, 30.0, 15.0};
      EXPECT_EQ(error_of(nrhsiep, &wall, Point{50, 5}.data()), 0);
      EXPECT_EQ(error_of(nrhsiet, &wall, &left, points.data()), 0);

      EXPECT_EQ(error_of(nrhsisu, &sense, &wall, in(0), &left, &results.handle), 0);
      // The first part runs on past the foot to the far end of the overlap: with sense 2 and a gap
      // of -30, the foot is at x = 20 and the cut ends at 21.
      EXPECT_THAT(end_of(shapes_of_kind(MOVE_FINISH).back()), NearPoint({50 + gap + (sense == 2 ? 1 : -1), 0}));
      EXPECT_EQ(error_of(nrhsisu, &sense, &wall, &left, in(0), &results.handle), 0);
      expect_finished(walls[0]);
      // Once round is 320, and each of the two overlaps is cut a second time, whatever the gap.
      EXPECT_NEAR(length(shapes_of_kind(MOVE_FINISH)), 320 + 2 * 2, 1e-6);
    }
  }
}

TEST_F(SideFinish, ASingleContourIsCutOnceRoundWithItsOverlapTwice) {
  // The chain continues from the end of the last move, here (50, 8), so the results need one
  // before there is anything to finish.
  push_item(results.handle, IntPair{store_shape(polyline({{50, 30}, {50, 8}})), MOVE_CUT});
  EXPECT_EQ(error_of(nrhsifi, &run.finish_contours, &results.handle), 0);
  // Without finish contours the routine succeeds and adds nothing to the one move already there.
  EXPECT_EQ(results.size(), 1);
  EXPECT_EQ(error_of(nrhsifi, &run.finish_contours, &run.finish_contours), 228);

  push_number(run.finish_contours, rim);
  ASSERT_EQ(error_of(nrhsifi, &run.finish_contours, &results.handle), 0);
  // The overlap runs from x = 49 to 51: it is cut first, then the remaining 318 of the 320, then
  // the overlap again. The retract therefore starts at (51, 0).
  EXPECT_THAT(shapes_of_kind(MOVE_FINISH), ElementsAre(HasLength(2), HasLength(318), HasLength(2)));
  EXPECT_THAT(start_of(shapes_of_kind(MOVE_RETURN).at(0)), NearPoint({50, 8}));
  EXPECT_THAT(start_of(shapes_of_kind(MOVE_RETRACT).at(0)), NearPoint({51, 0}));
}

TEST_F(SideFinish, TheChainFinishesEveryWallInOnePathWithoutAGouge) {
  for (const int32_t rotation : {1, 2}) {
    SCOPED_TRACE(rotation);
    set_integer(ROTATION, rotation);
    int32_t ier = 0;
    gusemp(&results.handle, &ier);
    // The tool starts 5 below the top of the rim, yet the rim is second in the stack, so the chain
    // has to find its own order.
    const CallerStack<int32_t> contours{store_shape(walls[2], ISLAND_FINISH), store_shape(walls[0], SIDE_FINISH),
                                        store_shape(walls[1], ISLAND_FINISH)};
    Point tool{80, 55};
    ASSERT_EQ(error_of(nrhsift, tool.data(), &contours.handle, &results.handle), 0);

    for (const Shape& wall : walls) expect_finished(wall);
    // The start is attached to the first contour, and the two links between the three contours
    // have an attachment at both ends: 1 + 2 * 2 = 5.
    EXPECT_NEAR(length(shapes_of_kind(MOVE_FINISH)), length(walls) + 5 * 2, 1e-6) << "five attachments";
    for (const Move& move : moves_of(results.handle)) {
      // Each move has to start where the one before ended; for the first move that is the given
      // tool position.
      EXPECT_THAT(start_of(move.shape), NearPoint(tool, 0.001)) << "kind " << move.kind;
      tool = end_of(move.shape);
      for (const Point p : samples(move.shape, 0.2)) ASSERT_TRUE(contains(walls, p) || distance(p, walls) < 0.01) << p;
    }
  }
}

TEST_F(SideFinish, AChainCanLeadBackToItsStart) {
  const Point start{50, 8};
  const std::array points{30.0, 0.0, 30.0, 15.0};
  EXPECT_EQ(error_of(nrhsiep, &rim, start.data()), 0);
  EXPECT_EQ(error_of(nrhsikt, in(3), start.data(), in(1), &rim, &results.handle), 256);
  ASSERT_EQ(error_of(nrhsikt, in(1), start.data(), in(1), &rim, &results.handle), 0);
  EXPECT_THAT(end_of(moves_of(results.handle).back().shape), NearPoint(start));

  // The transition needs the attachment of the two contours, so the same call fails before nrhsiet
  // and succeeds after it.
  EXPECT_EQ(error_of(nrhsitr, &rim, &left, &results.handle), 256);
  EXPECT_EQ(error_of(nrhsiet, &rim, &left, points.data()), 0);
  ASSERT_EQ(error_of(nrhsitr, &rim, &left, &results.handle), 0);
  // The transition lands 1 past (30, 15) along the circle. On a radius of 10 that is an angle of
  // 0.1, which gives about (30.998, 15.050).
  EXPECT_THAT(end_of(moves_of(results.handle).back().shape), NearPoint({31, 15.05}, 0.01));
}

TEST_F(SideFinish, AnIslandsRayComesFromTheNearestCentreWhenTheWayIsClear) {
  const int32_t ring = store_shape(rectangle(92, 52, {4, 4}), REGULAR);
  const int32_t inner = store_shape(square(6, {20, 40}), REGULAR);
  const int32_t outer_group = run.add_group({ring});
  run.add_group({inner}, outer_group);
  const auto ray_to_left = [&](std::initializer_list<Centre> points) {
    const ItemStack<Centre> centres(points);
    const ItemStack<Ray> rays;
    EXPECT_EQ(error_of(nrhsfcm, &left, &centres.handle, &rays.handle), 0);
    return rays.items();
  };

  // The gaps to the island are 10, 5 and 5.0005. The last two count as equally near and yield a
  // ray each. The ray's boundary is the contour of the centre, and on_focus is the point on the
  // island.
  const std::vector<Ray> tied = ray_to_left({{ring, 0, {50, 25}}, {inner, 0, {30, 40}}, {ring, 0, {14.9995, 25}}});
  ASSERT_EQ(tied.size(), 2U);
  EXPECT_EQ(tied[0].boundary, inner);
  EXPECT_THAT(tied[0].on_focus.point, NearPoint({30, 35}));

  // The straight way from (90, 30) is blocked by the right island, so the ray comes from a contour
  // instead: the corner (26, 40) of the inner square is about 5.5 from the island.
  const std::vector<Ray> past_other_island = ray_to_left({{ring, 0, {90, 30}}});
  ASSERT_EQ(past_other_island.size(), 1U);
  EXPECT_EQ(past_other_island[0].boundary, inner);
  EXPECT_THAT(past_other_island[0].on_boundary.point, NearPoint({26, 40}));

  int32_t clear = 0;
  // At y = 30 this ray crosses the whole right island, from x = 80 to x = 60.
  const ItemStack<Ray> through{ray_between({90, 30}, {50, 30})};
  EXPECT_EQ(error_of(nrhsvrc, &through.handle, in(integer_option(10)), &clear), 0);
  EXPECT_EQ(clear, NO);
}

TEST_F(SideFinish, TheFallbackGroupIsTheOutermostOrTheNearestWithinAnEmptyOne) {
  int32_t chosen = 0;
  const int32_t empty = run.add_group({});
  EXPECT_EQ(error_of(nrhsfcx, &left, &run.groups, &chosen), 256);
  const int32_t near = run.add_group({store_shape(square(4, {10, 10}))}, empty);
  run.add_group({store_shape(square(4, {90, 10}))}, empty);
  // This square is nearer to the island than its parent, about 3.5 against 9.4, but it lies one
  // level deeper and must not be chosen.
  run.add_group({store_shape(square(2, {18, 14}))}, near);
  EXPECT_EQ(error_of(nrhsfcx, &left, &run.groups, &chosen), 0);
  EXPECT_EQ(chosen, near);
  // A group that has a contour and no enclosing group takes precedence over the ones inside the
  // empty group.
  const int32_t outermost = run.add_group({boundary});
  EXPECT_EQ(error_of(nrhsfcx, &left, &run.groups, &chosen), 0);
  EXPECT_EQ(chosen, outermost);
}

TEST_F(SideFinish, EachContourGetsATangentEntryFromThePassesAndALeadOut) {
  const Shape pass = rectangle(92, 52, {4, 4});
  const int32_t focus = run.add_focus(rectangle(8, 6, {26, 42}), 8);
  run.add_group({focus}, run.add_group({store_shape(pass, REGULAR)}));
  push_item(run.centres, Centre{focus, 0, {30, 45}});
  const ItemStack<Ray> rays{ray_between({30, 60}, {30, 48})};
  const CallerStack<int32_t> contours{rim, left};
  ASSERT_EQ(error_of(nrhstfp, &contours.handle, &rays.handle, &run.centres, &run.groups), 0);

  // The rim is entered where the given ray starts. The island has no given ray and is entered at
  // (30, 35), straight below the centre (30, 45).
  for (const auto& [contour, point] : {std::pair{rim, Point{30, 60}}, {left, {30, 35}}}) {
    const Shape wall = trajectory_shape(contour);
    const LinkRecord entry = items_of<LinkRecord>(trajectory_attribute(contour, ENTRY_LINK)).at(0);
    const LinkRecord exit = items_of<LinkRecord>(trajectory_attribute(contour, EXIT_LINK)).at(0);
    EXPECT_THAT((std::array{entry.from, entry.to, exit.from, exit.to}), ElementsAre(0, contour, contour, 0));
    EXPECT_THAT(point_at(wall, entry.to_w), NearPoint(point));
    EXPECT_EQ(exit.from_w, entry.to_w);
    EXPECT_EQ(trajectory_attribute(entry.piece, FINISH_MARK), 1);

    const Shape way_in = trajectory_shape(entry.piece);
    const Shape way_out = trajectory_shape(exit.piece);
    EXPECT_THAT(way_in, IsConnected());
    EXPECT_THAT(end_of(way_in), NearPoint(point, 1e-6));
    EXPECT_THAT(start_of(way_out), NearPoint(point, 1e-6));
    // The lead-out continues in the direction of the entry, without a corner at the point they
    // share.
    EXPECT_NEAR(turn_between(way_in.element(way_in.n), way_out.element(1)), 0, 1e-6);
    // The ray crosses the pass at (30, 56) before it reaches the focus. An overlap of 0.5 leaning
    // by 30 degrees measures about 0.433 square to the pass.
    if (contour == rim) {
      // It starts the overlap on beyond the pass, along a ray that leans by the transition angle.
      EXPECT_NEAR(distance(start_of(way_in), pass), 0.5 * std::cos(pi / 6), 1e-6);
    }
  }

  // This ray starts inside the pocket, so the rim has no ray to be entered on.
  const ItemStack<Ray> missing{ray_between({50, 30}, {50, 40})};
  EXPECT_EQ(error_of(nrhstfp, &contours.handle, &missing.handle, &run.centres, &run.groups), 257);
  EXPECT_EQ(error_of(nrhstfp, in(run.stack_of({focus})), &rays.handle, &run.centres, &run.groups), 256);
}

TEST_F(SideFinish, AnIslandWithinTheContourOfItsRayIsReachedFromItsNearestPoint) {
  // The ray comes from the centre of a focus that surrounds the island; the island is then entered from the point of
  // that focus which is nearest to it, (30, 4) below the island, and the focus is no longer offset.
  for (const int32_t side_finish : {YES, NO}) {
    SCOPED_TRACE(side_finish);
    set_integer(SIDE_FINISH_PASS, side_finish);
    const int32_t ring = run.add_focus(rectangle(92, 52, {4, 4}), 4);
    run.add_group({ring});
    const ItemStack<Centre> centres{{ring, 0, {50, 45}}};
    const ItemStack<Ray> rays;
    const CallerStack<int32_t> contours{left};
    ASSERT_EQ(error_of(nrhstfp, &contours.handle, &rays.handle, &centres.handle, &run.groups), 0);

    EXPECT_EQ(trajectory_kind(ring), side_finish == YES ? TERMINAL : REGULAR);
    const LinkRecord entry = items_of<LinkRecord>(trajectory_attribute(left, ENTRY_LINK)).at(0);
    // From (30, 4) the way up to the island is 11, shorter than the 16 from the left side of the
    // ring or the 21 from its top.
    EXPECT_THAT(point_at(trajectory_shape(left), entry.to_w), NearPoint({30, 15}, 1e-6));
    const Shape way_in = trajectory_shape(entry.piece);
    EXPECT_NEAR(distance(start_of(way_in), rectangle(92, 52, {4, 4})), 0.5 * std::cos(pi / 6), 1e-6);
    EXPECT_THAT(end_of(way_in), NearPoint({30, 15}, 1e-6));
  }
}

TEST_F(SideFinish, AnEntryGivesUpABadRadiusButNotABadAngle) {
  const int32_t focus = run.add_focus(rectangle(8, 6, {26, 42}), 12);
  run.add_group({focus});
  push_item(run.centres, Centre{focus, 0, {30, 45}});
  const ItemStack<Ray> rays{ray_between({30, 60}, {30, 48})};
  const CallerStack<int32_t> contours{rim};
  const auto link = [&] { return error_of(nrhstfp, &contours.handle, &rays.handle, &run.centres, &run.groups); };

  set_real(49, 2);
  EXPECT_EQ(link(), 256);
  // A failed call leaves no entry behind on the contour.
  EXPECT_EQ(trajectory_attribute(rim, ENTRY_LINK), 0);

  set_real(49, 0);
  set_real(50, -1);
  ASSERT_EQ(link(), 0);
  const Shape way_in = trajectory_shape(items_of<LinkRecord>(trajectory_attribute(rim, ENTRY_LINK)).at(0).piece);
  // The focus ends at y = 48 and the overlap adds 0.5. A length of 12.5 up to (30, 60) is exactly
  // the straight distance, so this entry has no curve.
  EXPECT_THAT(start_of(way_in), NearPoint({30, 47.5}, 1e-6)) << "the overlap on beyond the focus";
  EXPECT_THAT(way_in, HasLength(12.5));
}

}  // namespace
}  // namespace qor::test
