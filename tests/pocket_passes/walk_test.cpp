/*
 * Checks the walk that visits a group of contours and its branches and comes back, written as
 * passes into the table. Most tests lay the whole walk in one call and read the table's columns;
 * others run its steps one at a time or call a single routine on its own. The routines share the
 * table, its pending stack and the options, so the steps depend on the calls before them. In
 * FOLLOWING, 1 stands for a pass between attachments, 2 for one round a contour and 3 for a step
 * between contours.
 */
#include "nested_contours.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

class Walk : public NestedContours {
 protected:
  Shape trajectory_of(int32_t pass) const { return trajectory_shape(table.field(pass, TRAJECTORY)); }

  Passes table;
};

TEST_F(Walk, GoesRoundALoneContourAndBack) {
  const int32_t only = level(4);
  group({only});
  ASSERT_EQ(error_of(nrhspad, in(1)), 0);
  // The border point comes first, then the contour as a source and once more as its mirror, with
  // the sense reversed.
  EXPECT_THAT(table.column(KIND), ElementsAre(2, 3, 3));
  EXPECT_THAT(table.column(ROLE), ElementsAre(2, 2, 1));
  EXPECT_THAT(table.column(SENSE), ElementsAre(-1, 2, 1));
  // Source and mirror share one trajectory, so a change to it reaches both.
  EXPECT_EQ(table.field(3, TRAJECTORY), table.field(2, TRAJECTORY));
  EXPECT_THAT(trajectory_of(2), HasLength(2 * (192 + 52)));
  EXPECT_THAT(start_of(trajectory_of(2)), NearPoint({30, 4}));
  // The trajectory is a copy that starts at the departure point; attribute 1006 leads back to the
  // contour it was made from.
  EXPECT_THAT(CallerStack<int32_t>::records_of(trajectory_attribute(table.field(2, TRAJECTORY), 1006)),
              ElementsAre(only));
}

TEST_F(Walk, StepsFromEachContourOfAGroupToTheNext) {
  const int32_t a = level(0), b = level(4), c = level(8);
  group({a, b, c});
  ASSERT_EQ(error_of(nrhspad, in(1)), 0);
  // After the border point there are five passes in, round a, b and c with two steps between them,
  // and five back, which makes eleven.
  EXPECT_THAT(table.column(FOLLOWING), ElementsAre(-1, 2, 3, 2, 3, 2, 2, 3, 2, 3, 2));
  EXPECT_THAT(table.column(END_CONTOUR), ElementsAre(a, a, b, b, c, c, c, b, b, a, a));
  EXPECT_THAT(table.column(END_INDEX), ElementsAre(1, 1, 2, 2, 3, 3, 3, 2, 2, 1, 1));
  // Passes 2 to 6 are the way in. Each has to begin where the one before ends, and its trajectory
  // must agree with the points written in the table.
  for (int32_t pass = 2; pass <= 6; ++pass) {
    EXPECT_THAT(start_of(trajectory_of(pass)), NearPoint(table.end(pass - 1), 1e-6)) << pass;
    EXPECT_THAT(end_of(trajectory_of(pass)), NearPoint(table.end(pass), 2e-3)) << pass;
  }
}

TEST_F(Walk, VisitsBranchesInTheOrderMetAndClosesTheContourByAJunction) {
  const int32_t outer = level(0), host = level(4);
  fork({outer, host}, 4);
  ASSERT_EQ(error_of(nrhspad, in(1)), 0);
  EXPECT_THAT(table.column(END_CONTOUR), ElementsAre(outer, outer, host, host, left, left, left, host, host, right,
                                                     right, right, host, host, outer, outer));
  // The attachments lie at x = 70 and x = 150 on the same edge, 80 apart.
  EXPECT_THAT(trajectory_of(9), HasLength(80));
  constexpr int32_t junction = 14;
  EXPECT_EQ(table.field(junction, FOLLOWING), 1);
  // From the arrival at 30 the contour is cut in three parts: 40 to the first branch, 80 to the
  // second, and 368 round to the arrival. Together they give the full 488.
  EXPECT_NEAR(length(trajectory_of(4)) + 80 + length(trajectory_of(junction)), 2 * (192 + 52), 1e-6);
}

TEST_F(Walk, EndsWhereItArrivedWhenTheFirstContourHasBranches) {
  fork({level(0)}, 0);
  ASSERT_EQ(error_of(nrhspad, in(1)), 0);
  const int32_t last = table.size();
  EXPECT_EQ(table.field(last, FOLLOWING), 1);
  EXPECT_EQ(table.field(last, BRANCH), 0);
  // The perimeter of 520 less the 120 from x = 30 to x = 150, which was already covered on the way
  // to the branches.
  EXPECT_THAT(trajectory_of(last), HasLength(520 - 120));
}

TEST_F(Walk, AnArrivalBecomesAnAttachmentUnlessOneLiesJustBehindIt) {
  const struct {
    double attachment_x;
    int32_t rotation, start_group, added;
  } cases[] = {{25, 2, 0, 2}, {35, 2, 0, 1}, {15, 2, 0, 1}, {35, 1, 0, 2}, {25, 1, 0, 1}, {35, 2, 99, 2}};
  for (const auto& c : cases) {
    set_integer(6, c.rotation);
    const int32_t host = level(0);
    attach(host, 77, c.attachment_x);
    const double arrival[] = {30, 0, 1.15};
    int32_t added = 0;
    EXPECT_EQ(error_of(nrhspai, &c.start_group, &host, arrival, in(10.0), in(trajectory_attribute(host, 1008)), &added),
              0);
    EXPECT_EQ(added, c.added) << c.attachment_x << " in sense " << c.rotation;
  }
}

TEST_F(Walk, WhichOfTwoPointsAcrossTheSeamLiesBehindDependsOnTheirOrder) {
  // (0, 2) lies just before the seam at the origin and (2, 0) just after it.
  const std::array before{0.0, 2.0, 4 + 58 / 60.0}, after{2.0, 0.0, 1.02};
  const struct {
    std::array<double, 3> attachment, arrival;
    int32_t rotation, added;
  } cases[] = {{before, after, 2, 2}, {before, after, 1, 1}, {after, before, 2, 1}, {after, before, 1, 2}};
  for (const auto& c : cases) {
    set_integer(6, c.rotation);
    const int32_t host = level(0);
    const int32_t attachments = hang_stack(host, 1008);
    push_to(attachments, IntPair{2, 0});
    push_to(attachments, IntPair{77, 0});
    for (const double value : c.attachment) push_to(attachments, value);
    int32_t answer = 0;
    EXPECT_EQ(error_of(nrhspai, in(0), &host, c.arrival.data(), in(10.0), &attachments, &answer), 0);
    EXPECT_EQ(answer, c.added) << "attachment at " << c.attachment[2] << " in sense " << c.rotation;
  }
}

TEST_F(Walk, CanBeTakenOneRoutineAtATime) {
  const int32_t outer = level(0), host = level(4);
  fork({outer, host}, 4);
  // Asks which step comes next and in which heading, without laying a pass.
  const auto expect_next = [](int32_t step, int32_t heading) {
    IntPair next;
    EXPECT_EQ(error_of(nrhspqn, &next.first, &next.second), 0);
    EXPECT_EQ(next, (IntPair{step, heading}));
  };
  int32_t pass = 0, entry = 0, is_new = 0, over = 0;
  ASSERT_EQ(error_of(nrhspbo, in(1)), 0);
  EXPECT_EQ(error_of(nrhspji, in(1), &pass), 0);
  EXPECT_EQ(pass, 1);
  // The steps alternate as in the full walk: round the outer contour, across to the inner one,
  // then along it to the first attachment.
  expect_next(2, 2);
  ASSERT_EQ(error_of(nrhspte), 0);
  expect_next(3, 2);
  ASSERT_EQ(error_of(nrhsptr), 0);
  expect_next(1, 2);
  ASSERT_EQ(error_of(nrhspna, &entry, &is_new), 0);
  EXPECT_EQ((IntPair{entry, is_new}), (IntPair{1, 1}));
  ASSERT_EQ(error_of(nrhspsa, &entry, &over), 0);
  // Pass 4 runs from the arrival at x = 30 to the left box's attachment at x = 70.
  EXPECT_EQ(table.end(4), (Point{70, 4}));
  ASSERT_EQ(error_of(nrhspap, in(3), in(2), &over), 0);
  ASSERT_EQ(error_of(nrhspap, in(2), in(2), &over), 0);
  // With passes 5 and 6 the left box has been entered and cut. It has no branches, so the heading
  // turns from 2 to 1 for the way back.
  expect_next(2, 1);
  EXPECT_EQ(over, 2);

  EXPECT_EQ(error_of(nrhspam, in(4)), 256) << "a pass between attachments has no mirror";
  ASSERT_EQ(error_of(nrhspam, in(6)), 0);
  EXPECT_EQ(table.field(6, MIRROR), 7);
  ASSERT_EQ(error_of(nrhsprt), 0);
  // The mirror has the full outline of the box, 2 * (40 + 30).
  EXPECT_THAT(trajectory_of(7), HasLength(140));
  EXPECT_EQ(error_of(nrhspji, in(2), &pass), 256);
}

TEST_F(Walk, AJunctionNoLongerThanTheToolIsNotCut) {
  set_real(49, 0);
  const int32_t host = level(0), members = group({host});
  // The pending pass marks the arrival at (30, 0), the point where the junction has to end.
  const int32_t pending = table.add({{KIND, 3}}, {}, {30, 0});
  push_to(table.header(2), pending);
  // The junction is 10 long from x = 20 and 10.1 from x = 19.9. The first is laid outward and so
  // is not cut; the second is laid inward.
  for (const auto& [from_x, orientation] : {std::pair{20.0, 1}, {19.9, 2}}) {
    const int32_t source = table.add({{KIND, 3}}, {from_x, 0});
    table.add({{KIND, 3}, {FOLLOWING, 3}, {ROLE, 1}, {SOURCE, source}, {END_GROUP, members}, {END_INDEX, 1}});
    ASSERT_EQ(error_of(nrhspjo, in(3), in(2)), 0);
    // The first call adds no pass of its own, so the one examined below comes from the call that
    // follows.
    ASSERT_EQ(table.size(), source + 1);
    ASSERT_EQ(orientation == 1 ? error_of(nrhspjo, in(3), in(1)) : error_of(nrhspjc), 0);
    EXPECT_EQ(table.field(table.size(), ORIENTATION), orientation);
    EXPECT_EQ(table.end(table.size()), (Point{30, 0}));
  }
}

TEST_F(Walk, LaysOnePointPassOnTheContourThatHoldsTheStartPoint) {
  const int32_t only = level(4);
  set_trajectory_attribute(only, 1009, 3);
  set_integer(42, 2);
  set_integer(46, 1);
  set_point(77, {40, 20});
  ASSERT_EQ(error_of(nrhsppa, in(group({only}))), 0);
  ASSERT_EQ(error_of(nrhspte), 0);
  EXPECT_EQ(error_of(nrhscpt), 0);
  // The second call finds the point pass already there and adds no other.
  EXPECT_EQ(error_of(nrhscpt), 0);
  ASSERT_THAT(table.column(KIND), ElementsAre(2, 3, 4));
  EXPECT_THAT(start_of(trajectory_of(3)), NearPoint({30, 4}));
  // The pass leads from the contour's departure to the start point, whose x is also kept as real
  // 7.
  EXPECT_THAT(end_of(trajectory_of(3)), NearPoint({40, 20}));
  EXPECT_EQ(table.real(3, 7), 40);
}

TEST_F(Walk, ATransitionEndsWhereItSaysOnTheSecondContour) {
  const double start[] = {30, 0, 1.15};
  double arrival[3] = {}, start_used[3] = {};
  int32_t link = 0, moved = 0;
  const int32_t from = level(0), to = level(4);
  ASSERT_EQ(error_of(nrhsptk, start, &from, &to, arrival, &link, &moved, start_used), 0);
  EXPECT_THAT(start_of(trajectory_shape(link)), NearPoint({30, 0}, 1e-6));
  // The place of arrival along the bottom edge is left to the routine; only its height, y = 4, is
  // known beforehand.
  EXPECT_THAT(end_of(trajectory_shape(link)), NearPoint({arrival[0], 4}, 1e-6));
  // The W handed back must name the same point as the x and y beside it.
  EXPECT_THAT(point_at(trajectory_shape(to), arrival[2]), NearPoint({arrival[0], arrival[1]}));
  EXPECT_EQ(moved, 2);
}

}  // namespace
}  // namespace qor::test
