/*
 * Lays out small pockets by hand and calls the routines that choose where a contour departs, where
 * a group is attached to its host and in which order the attachments are met. A test stores
 * shapes, stacks their numbers and the rays, and passes the handles on. Results come back as a
 * return code, through out arguments and in stacks that hang on trajectory attributes. The shapes
 * are placed so that the expected points follow from where a ray cuts a side.
 */
#include "records.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

// Read straight out of an item stack, so the field order and sizes must match the stored record.
// The stack starts with one IntPair header, which is why readers pass 1 to skip it.
struct Attachment {
  int32_t group = 0;
  int32_t priority = 0;
  Position at;
};

// The at(0) makes a contour without a departure fail with an exception instead of reading past the
// end.
Position departure_of(int32_t contour) { return items_of<Position>(trajectory_attribute(contour, LINK_POINT)).at(0); }

TEST(Departures, LieOnTheRayOfTheirGroupAndAttachItForThePasses) {
  for (const int32_t method : {BY_PASSES, BY_CONTOURS}) {
    const HandMadeRun run;
    set_integer(METHOD, method);
    const int32_t wall = store_shape(rectangle(200, 100));
    const int32_t rim = store_shape(rectangle(190, 90, {5, 5}));
    const int32_t right_rim = store_shape(square(60, {120, 20}));
    const int32_t right_focus = store_shape(square(20, {140, 40}));
    const int32_t outer = run.add_group({wall, rim});
    const int32_t right = run.add_group({right_rim, right_focus}, outer);
    // Runs from the top of the wall at y = 100 to the top of right_focus, which spans y 40 to 60.
    // On the way it cuts rim at y = 95 and right_rim at y = 80, the points expected below.
    Ray to_right = ray_between({145, 100}, {145, 60});
    to_right.priority = FREE;
    const ItemStack<Ray> rays{ray_between({50, 0}, {50, 40}), to_right};

    ASSERT_EQ(error_of(nrhsref, &run.groups, &rays.handle), 0);
    const std::pair<int32_t, Point> expected[] = {
        {wall, {50, 0}}, {rim, {50, 5}}, {right_rim, {145, 80}}, {right_focus, {145, 60}}};
    for (const auto& [contour, point] : expected) {
      EXPECT_THAT(departure_of(contour).point, NearPoint(point));
      // Checks that w and the point agree: evaluating the contour at w must give the same point
      // again.
      EXPECT_THAT(point_at(trajectory_shape(contour), departure_of(contour).w), NearPoint(point));
    }

    int32_t followed = -1, total = -1;
    EXPECT_EQ(error_of(nrhsara, &rim, &followed, &total), 0);
    EXPECT_EQ(total, method == BY_PASSES ? 1 : 0);
    // By contours the rim has no attachment, so the reads below would find no record and at(0)
    // would throw.
    if (total == 0) continue;
    const Attachment attachment = items_of<Attachment>(trajectory_attribute(rim, ATTACHMENTS), 1).at(0);
    EXPECT_EQ(followed, 0);
    // The attachment names the inner group, takes over the FREE priority of that group's ray and
    // lies where the ray cuts rim, not where it starts on the wall.
    EXPECT_EQ(attachment.group, right);
    EXPECT_EQ(attachment.priority, FREE);
    EXPECT_THAT(attachment.at.point, NearPoint({145, 95}));
  }
}

TEST(Departures, WithoutARayOnlyALoneOutermostContourDepartsAndFromItsStart) {
  const HandMadeRun run;
  const int32_t contour = store_shape(square(10, {20, 30}));
  const int32_t lone = run.stack_of({contour});
  // Neither ray reaches the contour, which spans x 20 to 30 and y 30 to 40: the first passes at x
  // = 100, the second stops at y = 10.
  const ItemStack<Ray> rays{ray_between({100, 0}, {100, 40}), ray_between({25, 0}, {25, 10})};
  int32_t ray = -1, last = 0;
  EXPECT_EQ(error_of(nrhsdep, &lone, in(0), in(1), &rays.handle, in(0), &ray, &last), 0);
  EXPECT_EQ(ray, 0);
  EXPECT_EQ(last, YES);
  EXPECT_THAT(departure_of(contour).point, NearPoint({20, 30}));
  // A w of 1 is the start of the contour, here its corner (20, 30).
  EXPECT_EQ(departure_of(contour).w, 1);
  // The same contour with a stack in the second argument, where 0 stood before, no longer departs
  // from its start and gives 257.
  EXPECT_EQ(error_of(nrhsdep, &lone, &lone, in(1), &rays.handle, in(0), &ray, &last), 257);

  // The added square spans x 0 to 50 and y 5 to 55, so the second ray cuts its lower side at (25,
  // 5), while the first still passes beside both contours.
  const int32_t pair = run.stack_of({store_shape(square(50, {0, 5})), contour});
  EXPECT_EQ(error_of(nrhsdep, &pair, in(0), in(2), &rays.handle, in(1), &ray, &last), 256) << "another ray crosses";
}

TEST(Departures, AGroupWhoseRayMissesItsHostIsAttachedAtTheFootOfItsDeparture) {
  const HandMadeRun run;
  const int32_t host = store_shape(square(100));
  const int32_t enclosing = run.stack_of({host});
  const int32_t group = run.stack_of({store_shape(square(10, {70, 40}))});
  // The ray starts at x = 90, inside the host, and runs away from the side at x = 100, so it has
  // no crossing with the host. The foot of the departure (80, 45) is then (100, 45), 20 away,
  // while the other sides are at least 45 away.
  const ItemStack<Ray> rays{ray_between({90, 45}, {80, 45})};
  const Position departure{{80, 45}, 2.5};
  EXPECT_EQ(error_of(nrhsmat, in(1), &group, &enclosing, &rays.handle, in(1), departure.data()), 0);
  EXPECT_THAT(items_of<Attachment>(trajectory_attribute(host, ATTACHMENTS), 1).at(0).at.point, NearPoint({100, 45}));
  EXPECT_EQ(error_of(nrhsmat, in(3), &group, &enclosing, &rays.handle, in(1), departure.data()), 256);
}

TEST(RayCrossings, TheFirstRayRoundTheStackGivesItsCrossingNearestToTheBoundary) {
  const HandMadeRun run;
  const int32_t contour = store_shape(square(20, {40, 20}));
  const ItemStack<Ray> rays{
      ray_between({50, 60}, {50, 10}),          // right through
      ray_between({0, 30}, {39.5, 30}),         // short by less than the corner radius
      ray_between({60.005, 25}, {60.005, 25}),  // without length
      ray_between({0, 0}, {10, 0}),
  };
  // Indexed by the starting ray. A start of 0 gives the same as 1, and a start of 4 wraps round to
  // ray 1 because ray 4 misses. Ray 1 cuts the square at y = 40 and y = 20, and 40 is nearer to
  // its boundary end at y = 60. In w the whole part counts sides from 1: (60, 25) is a quarter up
  // the second side, hence 2.25.
  const std::pair<int32_t, Position> expected[] = {
      {1, {{50, 40}, 3.5}}, {1, {{50, 40}, 3.5}}, {2, {{40, 30}, 4.5}}, {3, {{60, 25}, 2.25}}, {1, {{50, 40}, 3.5}}};
  int32_t ray = 0;
  Position crossing;
  for (int32_t first = 0; first <= 4; ++first) {
    EXPECT_EQ(error_of(nrhsrac, &contour, &rays.handle, &first, &ray, crossing.data()), 0);
    EXPECT_EQ(ray, expected[first].first);
    EXPECT_THAT(crossing.point, NearPoint(expected[first].second.point));
    EXPECT_NEAR(crossing.w, expected[first].second.w, 1e-9);
  }

  const int32_t far = store_shape(square(10, {100, 20}));
  // Without a crossing the code is 257 and the ray number 0, yet the position is still filled:
  // (100, 25) is the point of the contour level with the third ray.
  EXPECT_EQ(error_of(nrhsrac, &far, &rays.handle, in(0), &ray, crossing.data()), 257);
  EXPECT_EQ(ray, 0);
  EXPECT_THAT(crossing.point, NearPoint({100, 25}));

  const ItemStack<Ray> copied;
  EXPECT_EQ(error_of(nrhsfby, &far, &rays.handle, &copied.handle), 257);
  // This square spans x 5 to 15 and y 25 to 35, so the second ray alone runs through it. One
  // copied item also shows that the call before, which gave 257, added nothing.
  EXPECT_EQ(error_of(nrhsfby, in(store_shape(square(10, {5, 25}))), &rays.handle, &copied.handle), 0);
  ASSERT_EQ(copied.items().size(), 1U);
  EXPECT_EQ(copied.items()[0].on_focus.point.x, 39.5);
}

TEST(RayCrossings, TheGroupContourThatIsCrossedNearestToATarget) {
  const HandMadeRun run;
  const int32_t target = store_shape(square(100));
  const int32_t first = store_shape(square(90, {5, 5}));
  const int32_t second = store_shape(square(80, {10, 10}));
  const int32_t third = store_shape(square(60, {20, 20}));
  const int32_t missed = store_shape(square(10, {60, 45}));
  // The nested call runs first, so the group of first and second is record 0 and the inner group
  // is record 1.
  run.add_group({third, missed}, run.add_group({first, second}));
  const ItemStack<Ray> rays{ray_between({30, 0}, {30, 30})};

  int32_t found = 0, flag = 0;
  Position foot;
  const auto search = [&](int32_t order, int32_t end, int32_t groups) {
    return error_of(nrhsrfp, &order, &target, &end, &rays.handle, &groups, &found, foot.data(), &flag);
  };
  // The first number counts members within a group, the second tells from which end: 2 counts from
  // the front and 1 from the back. Among the members picked in this way, the one whose crossing is
  // nearest to the target wins. The ray cuts first at y = 5, second at y = 10 and third at y = 20,
  // and it does not touch missed.
  for (const auto& [order, end, expected] : {std::array{1, 2, first}, {1, 1, second}, {2, 2, second}}) {
    EXPECT_EQ(search(order, end, run.groups), 0);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(flag, 1);
    EXPECT_THAT(foot.point, NearPoint({30, 0}));
  }
  const ItemStack<IntPair> inner_only{items_of<IntPair>(run.groups)[1]};
  // Counted from the back, member 1 is missed, which the ray does not cross, so the search gives
  // 257 and clears found. Member 2 is third.
  EXPECT_EQ(search(1, 1, inner_only.handle), 257);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(search(2, 1, inner_only.handle), 0);
  EXPECT_EQ(found, third);
  EXPECT_EQ(flag, 2);
  // Both groups have two members, so asking for a third is refused.
  EXPECT_EQ(search(3, 1, run.groups), 256);
}

TEST(Attachments, AreOrderedOnceAsTheToolMeetsThem) {
  // Rotation 2 meets the attachments by rising w and rotation 1 by falling w, wrapping round at
  // the end. One that lies within the given 2.0 of the start comes last: from (19, 0) the
  // attachment at (20, 0) is 1 away, so 0.2 moves behind 0.9.
  const struct {
    int32_t rotation;
    Position from;
    std::vector<double> order;
  } cases[] = {
      {2, {{50, 0}, 0.5}, {0.9, 0.2, 0.5}},
      {1, {{50, 0}, 0.5}, {0.2, 0.9, 0.5}},
      {2, {{10, 0}, 0.1}, {0.2, 0.5, 0.9}},
      {2, {{19, 0}, 0.19}, {0.5, 0.9, 0.2}},
  };
  const HandMadeRun run;
  const int32_t contour = store_shape(square(100));
  for (const auto& c : cases) {
    set_integer(ROTATION, c.rotation);
    const ItemStack<IntPair> stack{{2, 0}};
    for (const double w : {0.5, 0.9, 0.2}) push_item(stack.handle, Attachment{.at = {{100 * w, 0}, w}});
    EXPECT_EQ(error_of(nrhstra, c.from.data(), in(2.0), &stack.handle), 0);
    // A second call from another start must leave the order alone. The header's first number has
    // gone from 2 to 1 by then, as checked below.
    EXPECT_EQ(error_of(nrhstra, Position{{70, 0}, 0.7}.data(), in(2.0), &stack.handle), 0);

    std::vector<double> order;
    for (const Attachment& attachment : items_of<Attachment>(stack.handle, 1)) order.push_back(attachment.at.w);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(stack.items().front(), (IntPair{1, 0}));

    // nrhsara finds the stack through the contour, so it has to be hung there before the call.
    set_trajectory_attribute(contour, ATTACHMENTS, stack.handle);
    int32_t followed = -1, total = -1;
    EXPECT_EQ(error_of(nrhsara, &contour, &followed, &total), 0);
    EXPECT_THAT((std::array{followed, total}), ElementsAre(0, 3));
    push_item(stack.handle, IntPair{4, 0});
    EXPECT_EQ(error_of(nrhsara, &contour, &followed, &total), 256) << "more followed than there are";
  }
  // The temporary stack lives until the end of the whole statement, so its handle is still valid
  // during the call.
  EXPECT_EQ(error_of(nrhstra, cases[0].from.data(), in(2.0), in(ItemStack<IntPair>{{2, 1}}.handle)), 256);
}

}  // namespace
}  // namespace qor::test
