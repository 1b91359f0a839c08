/*
 * Tests the routines that sort contours into groups. A group is a pair in the stack of option 11:
 * the handle of its list of contours, and the handle of the group that encloses it, or 0. Each
 * contour also has a group attribute, which is 0, the mark 1, or the handle of a stack of
 * trajectories hung under it. The tests build groups with nrhsens, run one routine on them, and
 * compare groups, marks and the finish contours of option 23.
 */
#include "pocket_levels/fixture.hpp"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using List = std::vector<int32_t>;

// The three stored squares lie one inside the other: 50 wide, then 30, then 10. Each test gets a
// new fixture, so marks and groups do not carry over.
class Groups : public Pocket {
 protected:
  // The mode tells how to read the other two arguments. Modes 1 and 4 take a stack of contours, 2
  // and 5 a single one; mode 2 names the enclosing group by its position, 5 by its handle.
  void add_group(int32_t mode, int32_t members, int32_t enclosing) const {
    EXPECT_EQ(error_of(nrhsens, &mode, &members, &enclosing, &groups), 0);
  }
  // Positions count from 1, as the routines count them; at() throws if there is no such group.
  IntPair record(int position) const { return Pairs::records_of(groups).at(position - 1); }

  static List marks_of(const List& contours) {
    List marks;
    for (const int32_t contour : contours) marks.push_back(trajectory_attribute(contour, group_attribute));
    return marks;
  }

  const int32_t referenced = publish_stack(16, 4);
  const int32_t groups = publish_stack(11, 8);
  const int32_t finish = publish_stack(23, 4);
  const int32_t outer = store_shape(square(50));
  const int32_t middle = store_shape(square(30, {10, 10}));
  const int32_t inner = store_shape(square(10, {20, 20}));
};

TEST_F(Groups, AreAddedUnderAPositionOrAHandle) {
  const Numbers hung{inner};
  set_trajectory_attribute(middle, group_attribute, hung.handle);
  // The list passed here is gone after the statement, yet the group still shows both contours
  // below, so the group must not depend on the caller's stack.
  add_group(1, Numbers{outer, middle}.handle, 0);
  add_group(2, inner, 1);
  add_group(5, inner, record(2).first);
  EXPECT_THAT(pocket_groups(), ElementsAre(List{outer, middle}, List{inner}, List{inner}));
  EXPECT_THAT((List{record(1).second, record(2).second, record(3).second}),
              ElementsAre(0, record(1).first, record(2).first));
  // Mode 1 marks its members with 1, but middle already has a stack hung under it, and overwriting
  // that handle would lose inner. Modes 2 and 5 leave inner unmarked.
  EXPECT_THAT(marks_of({outer, middle, inner}), ElementsAre(1, hung.handle, 0));
  EXPECT_EQ(error_of(nrhsens, in(3), &inner, in(0), &groups), 256);

  // Asks whether a contour hangs under a member of the list. inner hangs under middle, while
  // middle is only a member itself. In the third call outer carries the mark 1, which must not be
  // followed as a handle.
  EXPECT_EQ(output_of<int32_t>(nrhserp, in(record(1).first), &inner), yes);
  EXPECT_EQ(output_of<int32_t>(nrhserp, in(record(1).first), &middle), no);
  EXPECT_EQ(output_of<int32_t>(nrhserp, in(Numbers{outer}.handle), &outer), no) << "a mark is no stack";
}

TEST_F(Groups, InMachiningOrderKeepOnlyTheirEntryMarked) {
  const struct {
    int32_t progression, method, enclosing;
    List marks;
  } cases[] = {{2, 2, finish, {1, 0, 0}}, {2, 1, finish, {0, 0, 0}}, {2, 1, 0, {1, 0, 0}}, {1, 1, 0, {0, 0, 1}}};
  // The same contours serve every case, so each call must also clear the mark that the case before
  // it left. Progression 2 marks the first contour and 1 the last; with method 1 under the finish
  // stack none is marked.
  for (const auto& c : cases) {
    set_integer(8, c.progression);
    set_integer(38, c.method);
    add_group(4, Numbers{outer, middle, inner}.handle, c.enclosing);
    EXPECT_EQ(marks_of({outer, middle, inner}), c.marks);
  }
}

TEST_F(Groups, AreOpenedForPendingContoursThatAreMarked) {
  add_group(2, outer, 0);
  set_trajectory_attribute(middle, group_attribute, 1);
  // The second number is the position of the enclosing group. Only middle has the mark, so it
  // alone leaves the pending list and becomes a group under group 1.
  const Pairs pending{{outer, 1}, {middle, 1}, {inner, 0}};
  EXPECT_EQ(error_of(nrhseni, &pending.handle, &groups), 0);
  EXPECT_THAT(pending.records(), ElementsAre(IntPair{outer, 1}, IntPair{inner, 0}));
  EXPECT_THAT(pocket_groups(), ElementsAre(List{outer}, List{middle}));
  EXPECT_EQ(record(2).second, record(1).first);
}

TEST_F(Groups, OfTheSideFinishComeFirst) {
  const int32_t ordered = publish_stack(12, 8);
  // At this point there are neither groups nor finish contours, and the request is refused.
  EXPECT_EQ(error_of(nrhsafp, in(1), &groups, &ordered), 256);
  add_group(2, outer, 0);
  for (const int32_t member : {outer, middle}) error_of(nrhsens, in(5), &member, in(0), &ordered);
  // Mode 2 reverses the ordered groups. Mode 1, further down, puts one group for each finish
  // contour in front of them and ties the first of these to the first group of option 11.
  EXPECT_EQ(error_of(nrhsafp, in(2), &groups, &ordered), 0);
  EXPECT_THAT(pocket_groups(12), ElementsAre(List{middle}, List{outer}));

  error_of(nrhsefu, in(Numbers{71, 72}.handle), &finish);
  EXPECT_EQ(error_of(nrhsafp, in(1), &groups, &ordered), 0);
  EXPECT_THAT(pocket_groups(12), ElementsAre(List{71}, List{72}, List{middle}, List{outer}));
  EXPECT_EQ(records_in_option<IntPair>(12)[0].second, record(1).first);
}

TEST_F(Groups, GiveUpTheirLongestSubtrajectory) {
  const Numbers contours{outer}, hung{inner, middle};
  EXPECT_EQ(output_of<int32_t>(nrhsrrp, &contours.handle), 0);
  set_trajectory_attribute(outer, group_attribute, hung.handle);
  // middle has a perimeter of 120 and inner one of 40, so middle is handed back in a new stack,
  // which adopt takes over. The loser becomes kind 11 and outer gives up its attribute.
  EXPECT_THAT(Numbers::adopt(output_of<int32_t>(nrhsrrp, &contours.handle)).records(), ElementsAre(middle));
  EXPECT_THAT(kinds_of({middle, inner}), ElementsAre(0, 11));
  EXPECT_THAT(marks_of({outer}), ElementsAre(0));
}

TEST_F(Groups, TakeInTheInnerCopiesOfAnIsland) {
  add_group(2, inner, 0);
  const Numbers copies{outer, middle};
  // The outermost copy goes to the finish contours and the other joins the group ahead of inner.
  // The caller's list is emptied, since its contours now belong elsewhere.
  EXPECT_EQ(error_of(nrhsoir, in(1), &copies.handle, &groups, &finish), 0);
  EXPECT_THAT(copies.records(), IsEmpty());
  EXPECT_THAT(records_in_option(23), ElementsAre(outer));

  const int32_t apart = store_shape(square(5, {80, 0}));
  EXPECT_EQ(error_of(nrhsoii, &apart, &groups), 0);
  EXPECT_THAT(pocket_groups(), ElementsAre(List{middle, inner}, List{apart}));
  EXPECT_EQ(record(2).second, record(1).first);
  // A contour that opens its own group here is hung under itself.
  EXPECT_THAT(hung_under(apart), ElementsAre(apart));
  EXPECT_EQ(error_of(nrhsoir, in(1), in(Numbers{outer, apart}.handle), &groups, &finish), 256);
}

TEST_F(Groups, GetAFinishContourOnlyForIslandsThatAreAllWall) {
  set_integer(19, yes);
  error_of(nrhsefu, in(Numbers{outer}.handle), &finish);
  // The last argument is the boundary flag, where 1 stands for wall. Only the island of area 16
  // has it, so it alone is added, in front of the contour already there and as kind 8.
  const Numbers islands{store_shape(reversed(square(3)), 1, 2), store_shape(reversed(square(4)), 1, 1)};
  EXPECT_EQ(error_of(nrhsoil, &islands.handle, &groups, &finish), 0);
  EXPECT_THAT(trajectory_shapes(records_in_option(23)), ElementsAre(HasArea(-16), HasArea(2500)));
  EXPECT_THAT(kinds_of(records_in_option(23)), ElementsAre(8, 0));
}

TEST_F(Groups, KeepAFinishContourThatIsAFocusAndDropOneWithoutAWall) {
  set_integer(19, yes);
  const Numbers last_pass;
  // Offers a chain to be split from its finish contour, for a native contour that is wall (1) or
  // not (2).
  const auto separate = [&](int32_t boundary_flag, const Numbers& chain) {
    const Numbers native{store_shape(square(50), 1, boundary_flag)};
    return error_of(nrhsepf, &native.handle, in(1), &chain.handle, &finish, &last_pass.handle);
  };
  // With a wall there must be a contour to take, so an empty chain is an error.
  EXPECT_EQ(separate(1, {}), 23);

  const Numbers chain{store_shape(square(50), 2), middle};
  EXPECT_EQ(separate(2, chain), 0);
  EXPECT_THAT(chain.records(), ElementsAre(middle));

  const int32_t focus = store_shape(square(50), 2);
  const Numbers alone{focus};
  // The mark keeps this contour in the chain although the native contour is wall; it is only
  // turned round, hence the negative area.
  set_trajectory_attribute(focus, group_attribute, 1);
  EXPECT_EQ(separate(1, alone), 0);
  EXPECT_THAT(trajectory_shapes(alone.records()), ElementsAre(HasArea(-2500)));
  EXPECT_THAT(records_in_option(23), IsEmpty());
}

TEST_F(Groups, FollowTheNearestFinishContourAlongAWallWhenTheLastPassIsRounded) {
  set_real(38, 2);
  const int32_t piece = give_open_pocket(square(50), {3, 4}).front();
  // The rounded rectangle runs 1 inside the pocket and inner is much farther in, so the choice
  // between them depends on distance and not on order. Each straight side is 48 - 2 * 2 = 44 long,
  // and a full corner adds pi.
  const Numbers side_finish{inner, store_shape(rounded_rectangle(48, 48, 2, {1, 1}), 7, 0)}, last_pass;
  EXPECT_EQ(error_of(nrhsreh, in(1), &piece, &side_finish.handle, &last_pass.handle), 0);
  // Two sides, the corner between them, and half of each corner at the ends.
  EXPECT_THAT(trajectory_shapes(last_pass.records()), ElementsAre(HasLength(88 + 2 * pi)));
  // A copy keeps the flags of the contour that it is taken from; the wall itself is all wall.
  EXPECT_THAT(trajectory_shape(last_pass.records().back()).ityp, Each(0));
  set_real(38, 0);
  EXPECT_EQ(error_of(nrhsreh, in(1), &piece, &side_finish.handle, &last_pass.handle), 0);
  EXPECT_THAT(trajectory_shape(last_pass.records().back()).ityp, Each(1));
  set_real(38, 2);
  EXPECT_EQ(error_of(nrhsreh, in(0), &piece, &side_finish.handle, &last_pass.handle), 256);
}

}  // namespace
}  // namespace qor::test
