/*
 * Checks how rays from the pocket boundary to the foci are cast, typed as border or inner rays,
 * ranked and printed. The fixture sets up two foci in one pocket, and cast runs the whole chain
 * from characteristic points through centres to rays. Other tests feed single steps with points or
 * rays written by hand, so that the expected positions can be worked out on paper. Start point
 * constraints reach the routines through options, not through arguments.
 */
#include <cmath>

#include "records.hpp"

namespace qor::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

// Compares the points at both ends and leaves w out.
testing::Matcher<Ray> Runs(Point from, Point to) {
  return AllOf(Field("on_boundary", &Ray::on_boundary, Field(&Position::point, NearPoint(from, 1e-6))),
               Field("on_focus", &Ray::on_focus, Field(&Position::point, NearPoint(to, 1e-6))));
}

testing::Matcher<Ray> Is(int32_t focus, int32_t type, int32_t priority) {
  return AllOf(Field("focus", &Ray::focus, focus), Field("type", &Ray::type, type),
               Field("priority", &Ray::priority, priority));
}

/// Two foci, each 28 from the bottom and the top of a 100 x 60 pocket.
struct Rays : testing::Test {
  HandMadeRun run;
  const int32_t boundary = give_pocket(rectangle(100, 60))[0];
  const int32_t left = run.add_focus(rectangle(10, 4, {35, 28}), 28);
  const int32_t right = run.add_focus(rectangle(10, 4, {55, 28}), 28);

  /// Straight below a point of a focus.
  CharacteristicPoint below(int32_t focus, double x, int32_t type = 0) const {
    // The bottom side is 100 long and starts at w = 1, so x = 40 gives 1.4. The w on the focus
    // stays at 1.5 whatever x is.
    return {boundary, focus, type, 1, {{x, 0}, 1 + x / 100}, {{x, 28}, 1.5}};
  }
  Ray ray_below(int32_t focus, double x, int32_t type = UNTYPED, int32_t priority = NO_PRIORITY) const {
    return {boundary, focus, below(focus, x).on_boundary, below(focus, x).on_focus, type, priority};
  }

  static void constrain(int32_t type, int32_t value, Point p) {
    // The constraint and its point are separate options and are set together here, so that a value
    // does not meet the point of an earlier case.
    set_integer(type == INNER ? INNER_CONSTRAINT : BORDER_CONSTRAINT, value);
    set_point(type == INNER ? INNER_POINT : BORDER_POINT, p);
  }

  std::vector<Ray> cast() const {
    // The order matters: the centres are computed from the points, and nrhsray gets just the stack
    // for its result, so points and centres must already be in the run.
    EXPECT_EQ(error_of(nrhskpt, in(integer_option(10)), &run.foci, &run.points), 0);
    EXPECT_EQ(error_of(nrhsfoc, &run.points, &run.centres), 0);
    auto rays = CallerStack<int64_t>::adopt();
    EXPECT_EQ(error_of(nrhsray, &rays.handle), 0);
    return items_of<Ray>(rays.handle);
  }
};

TEST_F(Rays, WithoutAConstraintEachFocusTakesItsHighestThenLeftmostPoint) {
  const int32_t terminal = run.add_focus(rectangle(10, 4, {20, 8}), 8, TERMINAL);
  // Points on the top wall at y = 60 win over those on the bottom, then the smallest x wins: 35
  // for left and 55 for right. With no constraint, left also receives the BORDER type.
  EXPECT_THAT(cast(), ElementsAre(AllOf(Is(left, BORDER, NO_PRIORITY), Runs({35, 60}, {35, 32})),
                                  AllOf(Is(right, UNTYPED, NO_PRIORITY), Runs({55, 60}, {55, 32})),
                                  Is(terminal, UNTYPED, NO_PRIORITY)));
  // The foci end up in the reverse order of the rays.
  EXPECT_THAT(pocket_foci(), ElementsAre(terminal, right, left));
  EXPECT_EQ(integer_option(BORDER_FOCUS), left);
}

TEST_F(Rays, AFreeBorderPointChoosesTheNearestRay) {
  constrain(BORDER, 1, {90, -5});
  // The point (90, -5) is nearest to the ray at x = 65, the right end of that focus. Constraint 1
  // gives the priority FREE, and 2 gives IMPOSED in the next test.
  EXPECT_THAT(cast(), ElementsAre(AllOf(Is(right, BORDER, FREE), Runs({65, 0}, {65, 28})), Is(left, UNTYPED, 0)));
  EXPECT_EQ(integer_option(BORDER_FOCUS), right);
}

TEST_F(Rays, AnImposedInnerPointMovesTheRayOfTheFocusThatHoldsIt) {
  // Lies inside the right focus, which spans x 55 to 65 and y 28 to 32. The ray moves to x = 61.25
  // exactly instead of using a characteristic point.
  constrain(INNER, 2, {61.25, 29});
  EXPECT_THAT(cast(),
              ElementsAre(AllOf(Is(right, INNER, IMPOSED), Runs({61.25, 0}, {61.25, 28})), Is(left, UNTYPED, 0)));
}

TEST_F(Rays, BothPointsGetTheirRayTheInnerOneFirst) {
  constrain(BORDER, 1, {10, -5});
  constrain(INNER, 1, {60, 31});
  EXPECT_THAT(cast(), ElementsAre(Is(right, INNER, FREE), Is(left, BORDER, FREE)));
  EXPECT_EQ(integer_option(BORDER_FOCUS), left);
}

TEST_F(Rays, NoCharacteristicPointIsAFailure) {
  auto rays = CallerStack<int64_t>::adopt();
  EXPECT_EQ(error_of(nrhsray, &rays.handle), 228) << "as a read of the point refuses it";
  EXPECT_EQ(trail_names().back(), "NRHSRAY");
}

TEST_F(Rays, TheStartRayPrefersOpenEdgesForAPointOutsideThePocket) {
  CharacteristicPoint open = below(right, 60);
  open.side = 2;
  // The last point, at x = 38, would be the nearest to the start, but type 3 is ignored. The one
  // at x = 60 is on an open edge.
  const ItemStack<CharacteristicPoint> points{below(left, 40), open, below(left, 38, 3)};
  constrain(BORDER, 2, {37, -4});
  for (const auto& [inside, focus] : {IntPair{YES, left}, {NO, right}}) {
    set_integer(START_INSIDE, inside);
    const ItemStack<Ray> rays;
    EXPECT_EQ(error_of(nrhsrai, &points.handle, &rays.handle), 0);
    ASSERT_THAT(rays.items(), ElementsAre(Is(focus, BORDER, IMPOSED)));
    // From (37, -4) the distance to (40, 0) is 5. With the start outside, the open edge wins
    // although it is 23 away in x.
    EXPECT_DOUBLE_EQ(rays.items()[0].distance, std::hypot(focus == left ? 3 : 23, 4));
    EXPECT_EQ(error_of(nrhsrai, &points.handle, &rays.handle), 256) << "a second start ray";
  }
  const ItemStack<CharacteristicPoint> ignored{below(left, 40, 3)};
  EXPECT_EQ(error_of(nrhsrai, &ignored.handle, &run.centres), 228);
}

TEST_F(Rays, ARunOfPointsGivesItsMiddleUnlessAnImposedPointLiesWithin) {
  const ItemStack<CharacteristicPoint> points{below(left, 41, 2), below(left, 44, 2), below(left, 36, 1),
                                              below(left, 38, 2)};
  Ray ray;
  const auto ray_of_run = [&](int32_t first, int32_t last) {
    return error_of(nrhsrar, &points.handle, &first, &last, &ray.boundary, &ray.focus, ray.on_boundary.data(),
                    ray.on_focus.data(), &ray.type, &ray.priority, &ray.span, &ray.distance);
  };
  // A run whose first number exceeds its last wraps past the end of the stack: 3, 4, 1, 2, that is
  // x = 36, 38, 41, 44. The middle is the second of the four, x = 38, and the span of 3 counts the
  // steps between them.
  EXPECT_EQ(ray_of_run(3, 2), 0);
  EXPECT_THAT(ray, AllOf(Is(left, UNTYPED, NO_PRIORITY), Runs({38, 0}, {38, 28}), Field(&Ray::span, 3)));

  const ItemStack<Ray> rays{ray_below(right, 60), ray_below(left, 35)};
  // The new ray replaces the one that left already had, in its place, and the ray of right is
  // untouched. A focus thus keeps a single ray.
  EXPECT_EQ(error_of(nrhsra1, &points.handle, in(3), in(2), &rays.handle), 0);
  EXPECT_THAT(rays.items(), ElementsAre(Runs({60, 0}, {60, 28}), Runs({38, 0}, {38, 28})));
  EXPECT_EQ(error_of(nrhsra1, &points.handle, in(3), in(5), &rays.handle), 228);

  // x = 42.5 lies between the points at 41 and 44, so the ray goes through it instead of the
  // middle, and the span drops to 0.
  constrain(BORDER, 2, {42.5, -7});
  EXPECT_EQ(ray_of_run(3, 2), 0);
  EXPECT_THAT(ray, AllOf(Is(left, BORDER, IMPOSED), Runs({42.5, 0}, {42.5, 28}), Field(&Ray::span, 0)));
  EXPECT_NEAR(ray.distance, 7, 1e-9);
  EXPECT_EQ(ray_of_run(1, 1), 228);
}

TEST_F(Rays, AStartPointIsTakenOnOrBetweenTwoRaysWhenItBeatsItsRival) {
  // The two rays stand at x = 38 and x = 42. A point counts when it lies between them or within a
  // small tolerance, as 37.995 does, or, for an inner point, when it lies in the focus itself. The
  // threshold is the rival's priority: a higher one wins at whatever distance, an equal one is
  // decided by distance. From (40, 10) to the focus at y = 28 it is 18, so the point loses to 17
  // and beats 19.
  const struct {
    const char* name;
    int32_t type, constraint;
    Point p;
    int32_t threshold;
    double rival_distance;
    int32_t priority;
  } cases[] = {
      {"between", INNER, 1, {40, 10}, 0, 0, FREE},
      {"on the first", BORDER, 3, {37.995, 10}, 0, 0, FREE},
      {"beside", INNER, 2, {36, 10}, 0, 0, NO_PRIORITY},
      {"beside, in the focus", INNER, 2, {37, 29}, 0, 0, IMPOSED},
      {"a border point behind the focus", BORDER, 2, {40, 29}, 0, 0, NO_PRIORITY},
      {"no constraint", INNER, 0, {40, 10}, 0, 0, NO_PRIORITY},
      {"lower priority", INNER, 1, {40, 10}, IMPOSED, 99, NO_PRIORITY},
      {"same priority, further", INNER, 1, {40, 10}, FREE, 17, NO_PRIORITY},
      {"same priority, nearer", INNER, 1, {40, 10}, FREE, 19, FREE},
  };
  const Ray first = ray_below(left, 38), last = ray_below(left, 42);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    constrain(c.type, c.constraint, c.p);
    // The distance goes in as that of the rival and comes out as that of the new ray, so it must
    // be set before the call.
    Ray ray{.distance = c.rival_distance};
    EXPECT_EQ(error_of(nrhsrap, &c.type, &c.threshold, &boundary, &left, first.on_boundary.data(),
                       first.on_focus.data(), last.on_boundary.data(), last.on_focus.data(), ray.on_boundary.data(),
                       ray.on_focus.data(), &ray.type, &ray.priority, &ray.distance),
              0);
    // The focus stays 0 because the call is not given that field to fill.
    EXPECT_THAT(ray, Is(0, c.priority == NO_PRIORITY ? UNTYPED : c.type, c.priority));
    if (c.priority == NO_PRIORITY) continue;
    EXPECT_THAT(ray, Runs({c.p.x, 0}, {c.p.x, 28}));
  }
}

TEST_F(Rays, TheRayThroughAPointFollowsTheNormalOfTheFocus) {
  const int32_t round = store_shape(circle(5, {50, 30}));
  Ray ray;
  const auto through = [&](int32_t mode, int32_t from, Point p) {
    return error_of(nrhsraf, &mode, &from, &round, p.data(), ray.on_boundary.data(), ray.on_focus.data(),
                    &ray.distance);
  };
  // From the centre (50, 30) the point lies at (9, 12), a length of 15, so the normal leaves the
  // circle of radius 5 at (53, 34), 10 from the point. Followed up to y = 60 it reaches x = 72.5.
  // The top side runs from right to left, hence w = 3.275.
  EXPECT_EQ(through(1, boundary, {59, 42}), 0);
  EXPECT_THAT(ray, Runs({72.5, 60}, {53, 34}));
  EXPECT_NEAR(ray.on_boundary.w, 3.275, 1e-9);
  EXPECT_NEAR(ray.distance, 10, 1e-9);
  EXPECT_EQ(through(3, boundary, {59, 42}), 0);
  // Mode 3 measures from the point to the boundary end instead: (13.5, 18) has the length 22.5.
  EXPECT_NEAR(ray.distance, 22.5, 1e-9);
  EXPECT_EQ(through(4, boundary, {59, 42}), 228);

  // The normal misses this strip, which ends at x = 10. The ray then takes the strip's point
  // nearest to the given one, (10, 42).
  const int32_t aside = store_shape(rectangle(10, 100));
  EXPECT_EQ(through(2, aside, {59, 42}), 0);
  EXPECT_THAT(ray, Runs({10, 42}, {53, 34}));

  Position crossing;
  const Position leftmost{{45, 30}, 2};
  EXPECT_EQ(error_of(nrhsnor, in(1), &round, leftmost.data(), &aside, crossing.data()), 0);
  EXPECT_THAT(crossing.point, NearPoint({10, 30}, 1e-6));
  // nrhsnor has no such fallback: from (53, 34) the normal misses the strip, and the call fails.
  EXPECT_EQ(error_of(nrhsnor, in(1), &round, ray.on_focus.data(), &aside, crossing.data()), 256);
  EXPECT_EQ(error_of(nrhsnor, in(2), &round, leftmost.data(), &aside, crossing.data()), 228);
}

TEST_F(Rays, AFocusWithoutARayGetsOneFromItsCentre) {
  // The centre of right is at y = 31, nearer to the top wall, so its ray runs upwards.
  const ItemStack<Centre> centres{{left, 0, {40, 30}}, {right, 0, {60, 31}}};
  const ItemStack<Ray> rays{ray_below(left, 40)};
  constrain(INNER, 2, {57, 29});
  auto served = CallerStack<int32_t>::adopt();
  EXPECT_EQ(error_of(nrhsrae, &centres.handle, &rays.handle, &served.handle), 0);
  EXPECT_THAT(served.records(), ElementsAre(right));
  // The inner point lies in the right focus and gives the ray its priority. The ray still starts
  // from the centre at x = 60, not from x = 57, and stays untyped.
  EXPECT_THAT(rays.items(), ElementsAre(testing::_, AllOf(Is(right, UNTYPED, IMPOSED), Runs({60, 60}, {60, 32}))));
}

TEST_F(Rays, AnInnerPointTakesTheRayInReachOrElseTheBorderRay) {
  // Gives the left ray a type, casts an inner point at the rays and returns them as changed.
  const auto after = [&](Point p, int32_t left_type, int32_t error) {
    constrain(INNER, 2, p);
    const ItemStack<Ray> rays{ray_below(left, 40, left_type, FREE), ray_below(right, 60)};
    EXPECT_EQ(error_of(nrhsrav, &rays.handle), error);
    return rays.items();
  };
  EXPECT_THAT(after({57, 31}, BORDER, 0),
              ElementsAre(Is(left, BORDER, FREE), AllOf(Is(right, INNER, IMPOSED), Runs({57, 60}, {57, 32}))));
  // An existing INNER ray is left as it is, even though the point lies in the other focus.
  EXPECT_THAT(after({57, 31}, INNER, 0), ElementsAre(Is(left, INNER, FREE), Is(right, UNTYPED, NO_PRIORITY)));
  // The point (5, 5) is in neither focus, so the BORDER ray is retyped as INNER and keeps its
  // priority. Without a BORDER ray to fall back on, the call fails.
  EXPECT_THAT(after({5, 5}, BORDER, 0), ElementsAre(Is(left, INNER, FREE), Is(right, UNTYPED, NO_PRIORITY)));
  after({5, 5}, UNTYPED, 256);
}

Ray ranked(int32_t focus, int32_t type, int32_t priority, double distance = 0, int32_t span = 0) {
  return {.focus = focus, .type = type, .priority = priority, .span = span, .distance = distance};
}

TEST_F(Rays, OnlyTheBestRayOfEachTypeKeepsIt) {
  const ItemStack<Ray> equal{ranked(1, BORDER, FREE, 5), ranked(2, BORDER, FREE, 3), ranked(3, BORDER, FREE, 4),
                             ranked(4, INNER, FREE, 9)};
  EXPECT_EQ(error_of(nrhsrtc, &equal.handle), 0);
  // Among equal priorities the smallest distance wins, here 3. The losers return to untyped with
  // priority 0, and the typed rays move to the front, the inner one first.
  EXPECT_THAT(equal.items(),
              ElementsAre(Is(4, INNER, FREE), Is(2, BORDER, FREE), Is(1, UNTYPED, 0), Is(3, UNTYPED, 0)));
  auto foci = CallerStack<int32_t>::adopt();
  EXPECT_EQ(error_of(nrhsrab, &equal.handle, &foci.handle), 0);
  // The border focus comes ahead of the inner one, unlike in the list of rays.
  EXPECT_THAT(foci.records(), ElementsAre(2, 4));

  // Priority also counts between the types: the IMPOSED border ray removes the type of the FREE
  // inner one, although its distance is larger.
  const ItemStack<Ray> outranked{ranked(1, INNER, FREE), ranked(2, BORDER, IMPOSED, 8)};
  EXPECT_EQ(error_of(nrhsrtc, &outranked.handle), 0);
  EXPECT_THAT(outranked.items(), ElementsAre(Is(2, BORDER, IMPOSED), Is(1, UNTYPED, 0)));
}

TEST_F(Rays, TheDefaultBorderRayIsTheLastThatSpansARun) {
  // Rays 1 and 2 have a span of 2 and ray 3 a span of 1. The second is the last that spans more
  // than one step, so it becomes the border ray and loses its FREE priority.
  const ItemStack<Ray> rays{ranked(1, 0, 0, 0, 2), ranked(2, 0, FREE, 0, 2), ranked(3, 0, 0, 0, 1)};
  int32_t foci = 0;
  // No ray has the BORDER type yet, and nrhsrab refuses such a stack.
  EXPECT_EQ(error_of(nrhsrab, &rays.handle, &foci), 256);
  EXPECT_EQ(error_of(nrhsrbi, &rays.handle), 0);
  EXPECT_THAT(rays.items(), ElementsAre(Is(1, UNTYPED, 0), Is(2, BORDER, NO_PRIORITY), Is(3, UNTYPED, 0)));
}

std::vector<std::string> dump(int32_t stack, int32_t error) {
  return lines_printed_by([&] { EXPECT_EQ(error_of(nrhsrad, &stack), error); });
}

TEST(RayDump, PrintsEveryFieldAndStopsAtABadOne) {
  using testing::StartsWith;
  const auto field = [](const std::string& text) { return StartsWith("NRHSRAD : ------ " + text); };
  // The values differ from field to field, so a swapped or shifted field would show in the output.
  const ItemStack<Ray> rays{{3, 7, {{1.5, 2.5}, 3.5}, {{4.5, 5.5}, 6.5}, BORDER, FREE, 2, 0, 7.5}};
  // Too short for a whole ray, so the count must still be 1.
  push_item(rays.handle, Position{});
  EXPECT_THAT(dump(rays.handle, 0),
              ElementsAre("NRHSRAD : --- NB_RAYONS = 1", "NRHSRAD : --- RAYON NUMERO 1", field("NUM1= 3 NUM2= 7"),
                          field("XPT1= 1.5"), field("YPT1= 2.5"), field("WIARC1= 3.5"), field("XPT2= 4.5"),
                          field("YPT2= 5.5"), field("WIARC2= 6.5"), field("RAYON BORDER"), field("PRIORITE FREE"),
                          field("ILONG= 2"), field("DISTANCE CAR = 7.5")));

  const std::pair<Ray, const char*> bad[] = {{{.type = 3}, "TYPE INCONNU 3"},
                                             {{.priority = -1}, "PRIORITE INCONNUE -1"},
                                             {{.zero = 4}, "VALEUR INCOHERENTE 4"}};
  // The dump ends at the first bad field, so the last line printed is the complaint about it.
  for (const auto& [ray, line] : bad) EXPECT_THAT(dump(ItemStack<Ray>{ray}.handle, 228).back(), field(line));
  // The stack has elements of 4 bytes, unlike a stack of rays, and is refused before a count is
  // printed.
  EXPECT_THAT(dump(CallerStack<int32_t>{}.handle, 228), ElementsAre("NRHSRAD : LONELT ERRONEE= 4"));
}

}  // namespace
}  // namespace qor::test
