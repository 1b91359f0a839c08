/*
 * Turns whole groups of nested contours into lists of moves, and checks their order, their joints
 * and the options they leave behind. `machine` covers the usual route: it hangs a focus under the
 * last contour, wraps the group in a stack, prepares the links and entry with nrhsfle, and has
 * nrhskot push the moves. Other tests take single steps of that route, where the order matters
 * because later steps read the attributes set by earlier ones. The last test runs complete random
 * pockets.
 */
#include <cmath>

#include "linking.hpp"
#include "support/toolpath.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

class OrderedContours : public Linking {
 protected:
  OrderedContours() {
    give_pocket(rectangle(100, 60));
    publish_stack(23, 4);
    publish_stack(24, 8);
    set_integer(42, 0);
  }

  /// The last member is the focus.
  int32_t group_of(const std::vector<int32_t>& members) {
    // The last contour is given a stack that names itself, so the order in which a test lists the
    // members decides which one is the focus.
    set_trajectory_attribute(members.back(), 1006, run_stack<int32_t>({members.back()}));
    return run_stack(members);
  }
  int32_t ordered(int32_t group) { return run_stack<IntPair>({{group, 0}}); }

  std::vector<Move> machine(const std::vector<int32_t>& members) {
    const int32_t groups = ordered(group_of(members));
    const CallerStack<IntPair> pushed;
    nrhsfle(&groups, &ier);
    // After a failure nothing is pushed, and `ier` keeps the code of the step that failed.
    if (ier == 0) nrhskot(&groups, &pushed.handle, &ier);
    return moves_of(pushed.handle);
  }

  /// How far the loop link of the baseline gets along the contour.
  const double reach = 2 * std::sqrt(3.0);
};

TEST_F(OrderedContours, AGroupIsOneSmoothPathInEverySense) {
  for (const auto& [rotation, progression] : {std::pair{2, 2}, {1, 2}, {2, 1}, {1, 1}}) {
    set_integer(6, rotation);
    set_integer(8, progression);
    const std::vector<Move> path = machine({level(0), level(4), level(8)});
    // Three cuts (2) joined by two links (5), between an entry and an exit.
    ASSERT_THAT(kinds_of(path), ElementsAre(1, 2, 5, 2, 5, 2, 4));
    // The first cut is the outermost contour of 100 by 60 or, with progression 1, the innermost of
    // 84 by 44. The sign of the area gives the direction of the lap, positive for rotation 2.
    EXPECT_THAT(path[1].shape, HasArea((progression == 2 ? 6000 : 84 * 44) * (rotation == 2 ? 1 : -1), 0.01));
    // The middle contour is 2 * (92 + 52) = 288 long. One link joins it a `reach` away from its
    // link point and the other leaves at the link point, so the cut between them is shorter than a
    // lap by that much.
    EXPECT_THAT(path[3].shape, HasLength(288 - reach, 0.01));
    for (std::size_t k = 1; k < path.size(); ++k) {
      EXPECT_THAT(start_of(path[k].shape), NearPoint(end_of(path[k - 1].shape), 1e-3)) << k;
      EXPECT_THAT(first_tangent(path[k].shape), NearPoint(last_tangent(path[k - 1].shape), 1e-3)) << k;
    }
  }
}

TEST_F(OrderedContours, ALoneContourIsRampedCutAndLeft) {
  const std::vector<Move> path = machine({level(8)});
  ASSERT_THAT(kinds_of(path), ElementsAre(MOVE_APPROACH, MOVE_CUT, MOVE_RETRACT));
  // The ramp is a whole lap of the contour, 2 * (84 + 44) = 256, and ends where it began, so the
  // cut can follow it round the same shape.
  EXPECT_THAT(path[0].shape, AllOf(Joins({50, 8}, {50, 8}), HasLength(256)));
  EXPECT_THAT(path[1].shape, NearShape(path[0].shape));
}

TEST_F(OrderedContours, ALoneContourIsEnteredWhereItRunsAlongTheContourOfItsRamp) {
  // The bottom side of the marked contour, from x = 70 to 90, lies on that of the lone one, so
  // both pass through (80, 8).
  const int32_t lone = level(8), marked = store_shape(rectangle(20, 10, {70, 8}), 4);
  const int32_t group = run_stack<int32_t>({lone});
  set_trajectory_attribute(lone, 1006, run_stack<int32_t>({marked}));
  const int32_t points = publish_stack(13, 8);
  int32_t count = 0;
  // Two points with their W follow the two pairs: (80, 0) at 1.8 on the boundary, and (80, 8) at
  // 1.5 on the marked contour.
  for (const double record : {as_real({1, marked}), as_real({0, 1}), 80.0, 0.0, 1.8, 80.0, 8.0, 1.5}) {
    require_success(guspus(&points, &record, &count, &ier), "guspus");
  }
  nrhsflx(in(1), &group, &ier);
  ASSERT_EQ(ier, 0);
  nrhskot(in(ordered(group)), &results.handle, &ier);
  ASSERT_THAT(kinds_of(moves()), ElementsAre(MOVE_APPROACH, MOVE_CUT, MOVE_RETRACT));
  EXPECT_THAT(moves()[0].shape, AllOf(Joins({80, 8}, {80, 8}), HasLength(60)));
  // The cut starts at (80, 8) and not at the link point of the lone contour, (50, 8). The ramp
  // before it is a lap of the marked contour, 2 * (20 + 10) = 60.
  EXPECT_THAT(moves()[1].shape, AllOf(Joins({80, 8}, {80, 8}), HasLength(256)));
}

TEST_F(OrderedContours, ASharpLinkHasItsWholeGroupLinkedTheDirectWay) {
  const int32_t speck = contour(circle(0.5, {50, 8}), 2.5);
  const std::vector<Move> path = machine({level(0), level(4), speck});
  ASSERT_EQ(ier, 0);
  // Only the link to the speck is sharp, yet the first link changes as well: it ends at x = 52, as
  // at angle 0, where 30 degrees would take it to about 53.46.
  EXPECT_THAT(path[2].shape, Joins({50, 0}, {52, 4}, 0.01));
  // The direct way must not outlast the group, or later groups would be linked that way too. Both
  // options are compared exactly.
  EXPECT_EQ(real_option(49), pi / 6);
  EXPECT_EQ(real_option(51), 0.5);
}

TEST_F(OrderedContours, TheTransitionIsRestoredAfterAFailure) {
  // The last circle is stored without a link stack, so the group fails after the speck has been
  // given. The options must be restored on this path as well.
  machine({level(0), level(4), contour(circle(0.5, {50, 8}), 2.5), store_shape(circle(0.1, {50, 8}), 4)});
  EXPECT_EQ(ier, 256) << "the last contour has no link point";
  EXPECT_EQ(real_option(49), pi / 6);
  EXPECT_EQ(real_option(51), 0.5);
}

TEST_F(OrderedContours, StepByStep) {
  const int32_t outer = contour(rectangle(100, 60), 1.5, 2), inner = level(4);
  const int32_t group = group_of({outer, inner});
  set_integer(8, 1);
  set_integer(19, 1);
  int32_t status = 0;
  nrhsflu(&group, in(0), in(2), &status, &ier);
  EXPECT_EQ(status, 1);
  nrhsktr(in(1), &plane, &inner, &results.handle, &ier);
  EXPECT_EQ(ier, 256) << "it has no entry yet";

  nrhsflu(&group, in(0), in(1), &status, &ier);
  EXPECT_EQ(status, 2);
  // Contours are cut from the inside out here. One stack serves as the way out of `inner` (1003)
  // and the way into `outer` (1004), so deleting it through one contour would take it from the
  // other.
  EXPECT_EQ(trajectory_attribute(outer, 1004), trajectory_attribute(inner, 1003));
  nrhsflx(in(1), &group, &ier);
  // `outer` comes last, so its way out leads to no second contour. `of` is used and not `take`,
  // because the stacks must stay for the steps below.
  EXPECT_EQ(LinkRecords::of(trajectory_attribute(outer, 1003)).contours, (IntPair{outer, 0}));
  nrhssyo(&group, &ier);
  EXPECT_EQ(trajectory_attribute(LinkRecords::of(trajectory_attribute(outer, 1004)).piece, 1001), 1);

  nrhsktr(in(2), &plane, &inner, &results.handle, &ier);
  nrhsktr(in(6), &plane, &outer, &results.handle, &ier);
  EXPECT_THAT(kinds_of(moves()), ElementsAre(MOVE_CUT, MOVE_RETURN, MOVE_FINISH, MOVE_RETRACT));

  set_real(49, 0);
  nrhsflu(&group, in(0), in(1), &status, &ier);
  EXPECT_EQ(ier, 1337);
}

TEST_F(OrderedContours, ABorderPointIsCutFromInPlaceOfARamp) {
  const int32_t outer = level(4);
  set_integer(42, 2);
  set_point(77, {30, 1});
  const std::vector<Move> path = machine({outer, level(8)});
  ASSERT_THAT(kinds_of(path), ElementsAre(2, 2, 5, 2, 4));
  // The path opens with a cut from the border point to the link point of the outer contour,
  // arriving along it, and no approach comes before it.
  EXPECT_THAT(path[0].shape, Joins({30, 1}, {50, 4}));
  EXPECT_THAT(last_tangent(path[0].shape), NearPoint({1, 0}, 1e-6));

  int32_t made = 0;
  set_integer(42, 3);
  nrhsktp(&outer, &results.handle, &made, &ier);
  // `made` starts at 0, so `no` is an answer written by the routine.
  EXPECT_EQ(made, no);
}

TEST(WholePocket, LinksNeitherGougeNorLeaveStockWhateverTheTransition) {
  const struct {
    const char* name;
    uint64_t seed;
    std::vector<std::pair<int32_t, int32_t>> integers;
    std::vector<std::pair<int32_t, double>> reals;
  } cases[] = {
      {"oblique turning links", 18, {{8, 1}, {19, 1}}, {}},
      {"a short return that clips an island", 27, {{38, 1}}, {{26, 2}, {50, 0}, {49, 1}, {51, 0}, {37, 0}}},
      {"tangent links that fall short", 4, {{38, 1}, {6, 1}, {19, 1}}, {{26, 3}, {50, 4}, {49, 0}}},
  };
  for (const auto& c : cases) {
    // A new run for each case keeps the options of one case out of the next. The seed settles
    // which pocket is drawn, so changing `random_pocket` changes what these cases cover.
    const PocketRun run;
    for (const auto& [option, value] : c.integers) set_integer(option, value);
    for (const auto& [option, value] : c.reals) set_real(option, value);
    Random random(c.seed);
    const Pocket pocket = random_pocket(random);
    give_pocket(pocket.boundary, pocket.islands);
    ASSERT_EQ(compute_path(), 0) << c.name;
    const PathVerdict verdict = judge_path(pocket, pocket_result());
    EXPECT_TRUE(verdict.is_safe() && verdict.is_complete() && verdict.jump < 0.02) << c.name << ": " << verdict;
  }
}

}  // namespace
}  // namespace qor::test
