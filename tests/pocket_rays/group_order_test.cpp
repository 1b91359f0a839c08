/*
 * Checks the order in which a forked tree of groups is machined, by passes and by contours,
 * inwards and outwards. The fixture builds one tree, a test sets options or attributes on it, and
 * the ordering routines append new stacks to ordered. A record there pairs a stack of contours
 * with a second number that links it to another group or is 0. The later tests call the single
 * steps behind the ordering directly.
 */
#include "records.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using Groups = std::vector<std::vector<int32_t>>;

/// An outer group that forks into three, each of one contour and its focus.
struct GroupOrder : testing::Test {
  struct Branch {
    int32_t rim, focus, group;
  };

  // The members below are initialised in this order, and add_branch uses run and outer, so both
  // must stay ahead of the branches.
  HandMadeRun run;
  const int32_t wall = store_shape(rectangle(300, 100), REGULAR);
  const int32_t outer = run.add_group({wall});
  // Added in the order a, b, c but placed with c in the middle: the focus centres are at x = 50,
  // 250 and 150. Order of entry and nearness thus give different results.
  const Branch a = add_branch(20);
  const Branch b = add_branch(220);
  const Branch c = add_branch(120);
  ItemStack<IntPair> ordered;

  Branch add_branch(double x) const {
    const int32_t rim = store_shape(square(60, {x, 20}), REGULAR);
    const int32_t focus = run.add_focus(square(20, {x + 20, 40}), 40);
    push_item(run.centres, Centre{focus, 0, {x + 30, 50}});
    return {rim, focus, run.add_group({rim, focus}, outer)};
  }

  // The ordered groups are new stacks, which a run would delete.
  ~GroupOrder() override {
    // The body of a destructor runs before the members are destroyed, so ordered can still be read
    // here. Each adopted temporary releases its stack at once.
    for (const IntPair& group : ordered.items()) CallerStack<int32_t>::adopt(group.first);
  }

  Groups members() const {
    Groups all;
    for (const IntPair& group : ordered.items()) all.push_back(numbers_of(group.first));
    return all;
  }

  Groups order(int32_t method, int32_t progression) {
    // Options must be set before the call, which takes no method or progression as an argument.
    set_integer(METHOD, method);
    set_integer(PROGRESSION, progression);
    EXPECT_EQ(error_of(nrhsord, &run.groups, &ordered.handle, &run.centres), 0);
    return members();
  }
};

TEST_F(GroupOrder, PassesTakeEachGroupOnceFromTheLastFocusOutwards) {
  const int32_t finish = store_shape(rectangle(300, 100), SIDE_FINISH);
  push_number(run.finish_contours, finish);
  // The wall belongs to three branches but appears once, right after c, the first branch listed.
  // The finishing contour forms a group of its own at the front.
  EXPECT_EQ(order(BY_PASSES, INWARD), (Groups{{finish}, {c.rim, c.focus}, {wall}, {b.rim, b.focus}, {a.rim, a.focus}}));
  EXPECT_EQ(ordered.items()[1].second, outer);
  EXPECT_EQ(ordered.items()[2].second, 0);
}

TEST_F(GroupOrder, InwardContoursJoinTheOuterGroupToTheFirstBranch) {
  // The wall is merged into the group of c, which leaves three records instead of four, and a is
  // linked to the new stack of b.
  EXPECT_EQ(order(BY_CONTOURS, INWARD), (Groups{{a.rim, a.focus}, {b.rim, b.focus}, {wall, c.rim, c.focus}}));
  const std::vector<IntPair> records = ordered.items();
  EXPECT_EQ(records[0].second, records[1].first);
  EXPECT_EQ(records[2].second, 0);
}

TEST_F(GroupOrder, OutwardContoursGoToTheNearestFocusAndTakeTheOuterGroupLast) {
  // The list reads from back to front: a comes first, c at 100 from it beats b at 200, and b as
  // the last branch takes the wall.
  EXPECT_EQ(order(BY_CONTOURS, OUTWARD), (Groups{{wall, b.rim, b.focus}, {c.rim, c.focus}, {a.rim, a.focus}}));
}

TEST_F(GroupOrder, OutwardContoursDoNotWaitForABranchWhoseFocusWasDropped) {
  set_trajectory_attribute(b.focus, KIND, DISCARDED);
  // With its focus discarded, b is left out altogether and c becomes the last branch, so the wall
  // goes there.
  EXPECT_EQ(order(BY_CONTOURS, OUTWARD), (Groups{{wall, c.rim, c.focus}, {a.rim, a.focus}}));
}

TEST_F(GroupOrder, OutwardContoursStartAtTheFocusThatHoldsTheStartPoint) {
  set_integer(START_CONSTRAINT, 1);
  set_trajectory_attribute(b.focus, IMPOSED_START, 1);
  // Starting from b, c is again the nearer one at 100, so a is last and takes the wall.
  EXPECT_EQ(order(BY_CONTOURS, OUTWARD), (Groups{{wall, a.rim, a.focus}, {c.rim, c.focus}, {b.rim, b.focus}}));
}

TEST_F(GroupOrder, AStartPointOnTheWayOutCutsTheBranch) {
  set_integer(START_CONSTRAINT, 3);
  set_trajectory_attribute(wall, IMPOSED_START, 3);
  EXPECT_EQ(error_of(nrhsofy, &run.groups, &run.foci, &ordered.handle, in<int32_t>(INWARD), &run.centres), 0);
  // The wall is kept out of the branches as a group of its own and is hung under itself.
  EXPECT_EQ(members(), (Groups{{c.rim, c.focus}, {b.rim, b.focus}, {a.rim, a.focus}, {wall}}));
  EXPECT_EQ(ordered.items()[0].second, outer);
  EXPECT_THAT(numbers_of(trajectory_attribute(wall, GROUP)), ElementsAre(wall));
}

TEST_F(GroupOrder, TheBorderFocusOfAStartFromOutsideGetsTheStartPoint) {
  set_integer(START_CONSTRAINT, 3);
  set_integer(PROGRESSION, OUTWARD);
  set_integer(BORDER_FOCUS, a.focus);
  // Offers the start to the branch's focus and then asks whether the group holds one.
  const auto holds_start_after_offer = [](const Branch& branch) {
    int32_t holds = 0;
    EXPECT_EQ(error_of(nrhsapu, &branch.group, &branch.focus), 0);
    EXPECT_EQ(error_of(nrhsoti, &branch.group, &holds), 0);
    return holds;
  };
  EXPECT_EQ(holds_start_after_offer(a), NO);
  // Two conditions must hold: START_INSIDE is NO, and the focus is the one in BORDER_FOCUS. The
  // checks before and after this line break one of them at a time.
  set_integer(START_INSIDE, NO);
  EXPECT_EQ(holds_start_after_offer(b), NO);
  EXPECT_EQ(holds_start_after_offer(a), YES);

  EXPECT_EQ(error_of(nrhspof, &run.groups), 0);
  // The group that holds the start is moved to the end of the groups, although it was added
  // second.
  EXPECT_EQ(items_of<IntPair>(run.groups).back().first, a.group);
  set_integer(START_INSIDE, 3);
  EXPECT_EQ(error_of(nrhsapu, &a.group, &a.focus), 256);
}

TEST_F(GroupOrder, FociAreComparedByWholeUnitsOfDistance) {
  set_integer(PROGRESSION, OUTWARD);
  EXPECT_EQ(error_of(nrhsot2, &a.focus, &run.groups, &ordered.handle, in(2), in<int32_t>(OUTWARD)), 0);
  EXPECT_EQ(members(), (Groups{{a.rim, a.focus}}));

  // In whole units 3.7 and 3.5 are a tie, so b is kept, whereas 2.9 falls a unit lower and c wins.
  // A comparison of exact distances would pick c both times.
  for (const auto& [gap, expected] : {std::pair{3.5, b.focus}, {2.9, c.focus}}) {
    const ItemStack<Centre> centres{{b.focus, 0, {60 + 3.7, 50}}, {c.focus, 0, {60 + gap, 50}}};
    int32_t focus = a.focus, position = 2, last = 0;
    EXPECT_EQ(error_of(nrhsom2, in(2), &run.foci, &focus, &last, &run.groups, &ordered.handle, &centres.handle,
                       &position, in(1)),
              0);
    EXPECT_EQ(focus, expected);
    EXPECT_EQ(position, expected == b.focus ? 3 : 4);
    EXPECT_EQ(last, NO);
  }
}

TEST_F(GroupOrder, RefusesWhatIsNoTreeOfFoci) {
  int32_t focus = 0, last = 0;
  EXPECT_EQ(error_of(nrhsomf, in(3), &run.foci, &focus, &last), 0);
  // Positions count from the end of the foci: the third is a, which was added first, so it is also
  // reported as the last.
  EXPECT_EQ(focus, a.focus);
  EXPECT_EQ(last, YES);
  EXPECT_EQ(error_of(nrhsomf, in(4), &run.foci, &focus, &last), 256);

  // A rim is no focus and gives 257, while a discarded contour is passed over without an error.
  EXPECT_EQ(error_of(nrhsotf, &a.rim, &run.groups, &ordered.handle), 257);
  EXPECT_EQ(error_of(nrhsotf, in(store_shape(square(1), DISCARDED)), &run.groups, &ordered.handle), 0);
  EXPECT_EQ(error_of(nrhsord, &outer, &ordered.handle, &run.centres), 228);
  EXPECT_EQ(error_of(nrhsord, &ordered.handle, &ordered.handle, &run.centres), 256);

  // The two groups name each other as host, so following the hosts would not end. The call must
  // report that.
  const ItemStack<IntPair> circular{{a.group, b.group}, {b.group, a.group}};
  EXPECT_EQ(error_of(nrhsotf, &a.focus, &circular.handle, &ordered.handle), 256);
}

}  // namespace
}  // namespace qor::test
