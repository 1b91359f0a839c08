/*
 * Turns a marked pass table into the list of moves that the tool makes. The Conversion tests set
 * up groups of contours, let prepare lay and mark the passes, and then convert the whole table or
 * single passes onto a results stack of trajectory and kind. The PassMethod tests call the routine
 * that takes a whole order of groups, and the lookup of characteristic points. The passes live in
 * a table shared by the routines, so it must be open before prepare runs.
 */
#include "nested_contours.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the table open for the length of a test. The results stack gathers the moves of successive
// calls, so a test that needs a fresh list makes a second stack.
class Conversion : public NestedContours {
 protected:
  /// Lays and marks the passes of the first group.
  static void prepare() {
    require_success(error_of(nrhspad, in(1)), "nrhspad");
    for (const auto routine : {nrhspnu, nrhspou, nrhspel}) require_success(error_of(routine), "the marking");
  }

  std::vector<Move> moves() const { return moves_of(results.handle); }
  // The largest gap between the end of one move and the start of the next, in a pocket without
  // islands.
  double widest_jump() const { return judge_path({rectangle(200, 60), {}}, moves()).jump; }

  Passes table;
  CallerStack<IntPair> results;
};

TEST_F(Conversion, InwardReturnsFromOneBranchToTheNext) {
  fork({level(0), level(4)}, 4);
  prepare();
  ASSERT_EQ(error_of(nrhspkt, &results.handle), 0);
  // Approach, cut round the outer contour, step in, cut along the inner one to x = 70, step into
  // the left box and cut it, return. The same follows for the right box at x = 150, and the last
  // cut closes the inner contour.
  EXPECT_THAT(kinds_of(moves()), ElementsAre(1, 2, 5, 2, 5, 2, 3, 2, 5, 2, 3, 2));
  EXPECT_LT(widest_jump(), 2e-3);
}

TEST_F(Conversion, OutwardStartsInTheLastBranchAndCutsItsWayBack) {
  // This option selects outward machining and must be set before prepare, because the walk is laid
  // differently for it.
  set_integer(8, 1);
  fork({level(0), level(4)}, 4);
  prepare();
  ASSERT_EQ(error_of(nrhspkt, &results.handle), 0);
  // Clockwise from x = 30, the bottom edge is met from its far end, so the box at 150 comes before
  // the one at 70. The left box is therefore the last branch, and the first to be cut once the
  // walk is turned round.
  EXPECT_THAT(moves()[1].shape, Follows(trajectory_shape(left))) << "the walk is laid clockwise, then turned round";
  EXPECT_THAT(moves()[1].shape, HasArea(40 * 30));
  EXPECT_THAT(kinds_of(moves()), testing::Not(testing::Contains(MOVE_RETURN)));
  EXPECT_LT(widest_jump(), 2e-3);
}

TEST_F(Conversion, PassByPass) {
  fork({level(0), level(4)}, 4);
  prepare();
  IntPair next;
  ASSERT_EQ(error_of(nrhspku, in(1), &results.handle, &next.first, &next.second), 0);
  // Converting the border point pass by itself lays nothing.
  EXPECT_THAT(moves(), IsEmpty());

  ASSERT_EQ(error_of(nrhspk1, in(2), &results.handle), 0);
  ASSERT_EQ(error_of(nrhspdr, in(2), &results.handle), 0);
  EXPECT_THAT(kinds_of(moves()), ElementsAre(MOVE_APPROACH, MOVE_CUT));

  ASSERT_EQ(error_of(nrhspk3, in(7), &results.handle, &next.first, &next.second), 0);
  // Pass 7 is the mirror of the cut round the left box. The return that starts there also covers
  // pass 8, which leads back to the inner contour.
  EXPECT_EQ(next, (IntPair{8, 2}));
  EXPECT_THAT(moves().back().shape, NearShape(polyline({table.start(7), {70, 4}})));

  ASSERT_EQ(error_of(nrhspk3, in(15), &results.handle, &next.first, &next.second), 0);
  // Pass 15 leads back to the outer contour, after which the table is at its end and the answer is
  // pass 1 again.
  EXPECT_EQ(next, (IntPair{1, 1}));
  EXPECT_EQ(results.size(), 3) << "the way back to the start leads to no cut";
}

TEST_F(Conversion, TheWayBackToTheStartIsLaidOnlyForASideFinishAndIsThenDropped) {
  set_integer(19, 1);
  fork({level(0), level(4)}, 4);
  prepare();
  IntPair next;
  ASSERT_EQ(error_of(nrhspk3, in(15), &results.handle, &next.first, &next.second), 0);
  EXPECT_EQ(next, (IntPair{1, 1}));
  ASSERT_THAT(kinds_of(moves()), ElementsAre(MOVE_RETURN));
  // Called by itself, the routine does lay the way back from the inner contour to (30, 0).
  EXPECT_THAT(moves()[0].shape, NearShape(polyline({table.start(15), {30, 0}})));

  const CallerStack<IntPair> whole;
  ASSERT_EQ(error_of(nrhspkt, &whole.handle), 0);
  // The conversion of the whole table gives the same twelve moves as without this option, so the
  // closing return is gone.
  EXPECT_THAT(kinds_of(moves_of(whole.handle)), ElementsAre(1, 2, 5, 2, 5, 2, 3, 2, 5, 2, 3, 2));
}

TEST_F(Conversion, NoWayBackIsLaidWhereTheToolIsBackAlready) {
  set_integer(19, 1);
  const int32_t only = level(4);
  group({only});
  prepare();
  ASSERT_EQ(error_of(nrhspkt, &results.handle), 0);
  // With a single contour the tool ends where it began, and the list closes with the cut.
  EXPECT_THAT(kinds_of(moves()), ElementsAre(MOVE_APPROACH, MOVE_CUT));
}

TEST_F(Conversion, InwardComesFromAnImposedPoint) {
  group({level(4)});
  set_integer(42, 2);
  set_point(77, {20, 1});
  prepare();
  int32_t first = 0;
  ASSERT_EQ(error_of(nrhspki, in(1), &results.handle, &first), 0);
  EXPECT_EQ(first, 2);
  ASSERT_THAT(kinds_of(moves()), ElementsAre(MOVE_CUT));
  // The first move begins at the imposed point and ends at (30, 4), where the contour departs.
  EXPECT_THAT(start_of(moves()[0].shape), NearPoint({20, 1}));
  EXPECT_THAT(end_of(moves()[0].shape), NearPoint({30, 4}));
}

TEST_F(Conversion, OnlyAReversedPointPassWithAnImposedPointIsCut) {
  const int32_t way_out = store_shape(polyline({{30, 4}, {40, 20}}));
  for (const auto& [direction, constraint, error] : {std::tuple{2, 2, 0}, {1, 0, 0}, {1, 3, 256}, {1, 2, 0}}) {
    // Checked at the start of each round, this covers the outcome of the rounds before it. The
    // first three must add nothing, including the two that report success; the last round is
    // judged after the loop.
    EXPECT_THAT(moves(), IsEmpty());
    const int32_t pass =
        table.add({{KIND, 4}, {TRAJECTORY, way_out}, {DIRECTION, direction}, {CONSTRAINT, constraint}});
    EXPECT_EQ(error_of(nrhspk2, &pass, &results.handle), error);
  }
  ASSERT_THAT(kinds_of(moves()), ElementsAre(MOVE_CUT));
  // The path is stored from the contour to the point, but the cut runs from the point to the
  // contour.
  EXPECT_THAT(moves()[0].shape, NearShape(polyline({{40, 20}, {30, 4}})));
}

TEST_F(Conversion, TheWayFromAZeroDepthPointFollowsTheRampThatHangsUnderIt) {
  const int32_t way_out = store_shape(polyline({{30, 4}, {40, 20}})), ramp = level(20);
  // The ramp is found through the stack hung on the path as attribute 1006. `hung` owns that stack
  // and must outlive the call.
  const CallerStack<int32_t> hung{ramp};
  set_trajectory_attribute(way_out, 1006, hung.handle);
  set_integer(42, 3);
  const int32_t pass = table.add({{KIND, 4}, {TRAJECTORY, way_out}, {DIRECTION, 1}, {CONSTRAINT, 2}});
  ASSERT_EQ(error_of(nrhspk2, &pass, &results.handle), 0);
  EXPECT_THAT(results.records(), ElementsAre(IntPair{ramp, MOVE_APPROACH}, IntPair{way_out, MOVE_CUT}));
}

TEST_F(Conversion, AZeroDepthRampIsJoinedToTheFirstCut) {
  const int32_t outer = level(0), inner = level(4);
  group({outer, inner});
  // The passes are laid before the options change, so both conversions below read the same table.
  prepare();
  set_integer(42, 3);
  set_integer(39, 2);
  int32_t first = 0;
  const CallerStack<IntPair> by_default;
  ASSERT_EQ(error_of(nrhspkn, in(2), &by_default.handle, &first), 0);
  // Without a contour chosen in option 45, the ramp follows the outer one.
  EXPECT_THAT(shapes_of_kind(moves_of(by_default.handle), MOVE_APPROACH),
              ElementsAre(Follows(trajectory_shape(outer))));

  set_integer(45, inner);
  ASSERT_EQ(error_of(nrhspkn, in(2), &results.handle, &first), 0);
  ASSERT_THAT(kinds_of(moves()), ElementsAre(MOVE_APPROACH, MOVE_CUT));
  EXPECT_THAT(moves()[0].shape, Follows(trajectory_shape(inner)));
  // The ramp on the inner contour ends at (30, 4), so the cut has to begin with the way from there
  // to (30, 0), or a jump of 4 would remain.
  EXPECT_THAT(end_of(moves()[1].shape), NearPoint({30, 0}));
  EXPECT_LT(widest_jump(), 1e-6);
}

using PassMethod = NestedContours;

TEST_F(PassMethod, TakesTheSiblingsOfTheFirstGroupThatHasMembers) {
  const int32_t emptied = group({});
  const int32_t first = contour({10, 10}, 40, 30, 20), second = contour({110, 10}, 40, 30, 120);
  const int32_t outer = group({first}, emptied);
  // This group lies one level deeper than the siblings, and its contour must not be among the
  // cuts.
  group({contour({20, 20}, 10, 10, 25)}, outer);
  group({}, emptied);
  group({second}, emptied);
  const CallerStack<IntPair> ordered{{outer, 0}}, results;
  ASSERT_EQ(error_of(nrhsorf, &ordered.handle, &results.handle), 0);
  // The empty group between the two siblings adds nothing and does not stop the search for the
  // second.
  EXPECT_THAT(shapes_of_kind(moves_of(results.handle), MOVE_CUT),
              ElementsAre(Follows(trajectory_shape(first)), Follows(trajectory_shape(second))));
}

TEST_F(PassMethod, RefusesAnOrderThatHoldsNoGroups) {
  const CallerStack<IntPair> empty, results;
  // Its records are 4 bytes wide where pairs are expected, which is another error than an empty
  // stack of the right width.
  const CallerStack<int32_t> narrow{1};
  EXPECT_EQ(error_of(nrhsorf, &narrow.handle, &results.handle), 228);
  EXPECT_EQ(error_of(nrhsorf, &empty.handle, &results.handle), 256);
  EXPECT_THAT(trail_names(), testing::Contains("NRHSORF"));
}

// The table is closed once more at the end, also when the order is refused before any group is machined; a closing
// that fails then does not hide the first cause.
TEST_F(PassMethod, ClosesTheTableAtTheEndAndReportsTheFirstCause) {
  const CallerStack<int32_t> narrow{1};
  const CallerStack<IntPair> results;
  int32_t pending = 0, ier = 0;
  for (const bool spoilt : {false, true}) {
    SCOPED_TRACE(spoilt ? "its pending stack deleted" : "as made");
    ASSERT_EQ(error_of(nrhsipa), 0);
    ASSERT_EQ(error_of(nrhspru, in(2), &pending), 0);
    ASSERT_NE(pending, 0);
    if (spoilt) {
      // Deleting the pending stack behind the table's back makes the later closing fail, yet 228
      // from the order must still be the answer.
      ASSERT_EQ(gusend(&pending, &ier), 0);
    }
    EXPECT_EQ(error_of(nrhsorf, &narrow.handle, &results.handle), 228);
    if (spoilt) {
      EXPECT_THAT(trail_names(), testing::Contains("NRHSDPA")) << "the closing was tried";
    } else {
      ASSERT_EQ(error_of(nrhspru, in(2), &pending), 0);
      EXPECT_EQ(pending, 0) << "the pending stack is deleted";
    }
  }
}

TEST_F(PassMethod, LooksUpTheFirstCharacteristicPointThatIsNotIgnored) {
  // A point takes eight records of 8 bytes: two pairs of integers, then six reals.
  const int32_t points = publish_stack(13, 8);
  const auto add_point = [&](int32_t focus, int32_t type, double value) {
    push_to(points, IntPair{1, focus});
    push_to(points, IntPair{type, 1});
    for (int k = 0; k < 6; ++k) push_to(points, value + k);
  };
  add_point(-5, 3, 10);
  add_point(-5, 3, 20);
  add_point(-6, 0, 30);
  // Mode 2 compares the second integer, so -5 gives the first of its two points. Mode 1 compares
  // the first integer, which is 1 in all three, and passes over the two of type 3 to reach the
  // value 30.
  for (const auto& [mode, contour, x] : {std::tuple{2, -5, 10.0}, {2, -6, 30.0}, {1, 1, 30.0}}) {
    auto found = CallerStack<double>::adopt();
    ASSERT_EQ(error_of(nrhspkr, &mode, &contour, &found.handle), 0);
    EXPECT_THAT(found.records(), ElementsAre(x, x + 1, x + 2, x + 3, x + 4, x + 5));
  }
  int32_t none = 0;
  // The number -5 stands in the second integer, where mode 1 does not look.
  EXPECT_EQ(error_of(nrhspkr, in(1), in(-5), &none), 256);
}

}  // namespace
}  // namespace qor::test
