/*
 * Checks how foci are recorded, hung under themselves, filtered and reordered, and how
 * characteristic points and centre points are derived from them. Most tests fill the stacks of a
 * HandMadeRun and then call one routine, or a few in the order in which one feeds the next: foci
 * and the boundary give characteristic points, and these give centres. Outcomes are read from the
 * return code, the run's stacks and the attributes of the trajectories. Several tests end with
 * input that must be refused.
 */
#include <set>

#include "records.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(Foci, ARecordedFocusJoinsItsLevelAndHangsUnderItself) {
  const HandMadeRun run;
  const int32_t fresh = store_shape(square(10));
  const int32_t bridged = store_shape(square(10, {20, 0}));
  // Starts with two entries that are not bridged, so the check further down can tell whether the
  // old contents were replaced.
  const int32_t earlier_group = run.stack_of({fresh, fresh});
  set_trajectory_attribute(bridged, GROUP, earlier_group);
  const ItemStack<Focus> level_foci;
  const CallerStack<int32_t> level;

  // Recording adds the focus both to the run's foci, with its depth, and to the level's own stack,
  // which nrhsfks reads afterwards.
  EXPECT_EQ(error_of(nrhsfka, &fresh, in(8.0), nullptr, &level_foci.handle), 0);
  EXPECT_EQ(error_of(nrhsfka, &bridged, in(12.0), nullptr, &level_foci.handle), 0);
  EXPECT_THAT(pocket_foci(), ElementsAre(fresh, bridged));
  EXPECT_EQ(items_of<Focus>(run.foci)[1].depth, 12);

  EXPECT_EQ(error_of(nrhsfks, &level.handle, &level_foci.handle), 0);
  EXPECT_THAT(level.records(), ElementsAre(fresh, bridged));
  // A contour without a group gets a new stack holding just itself. One that already has a stack
  // keeps its handle, and the contents are replaced by its own number.
  EXPECT_THAT(numbers_of(trajectory_attribute(fresh, GROUP)), ElementsAre(fresh));
  EXPECT_THAT(numbers_of(earlier_group), ElementsAre(bridged));

  EXPECT_NE(error_of(nrhsfka, in(999), in(1.0), nullptr, &level_foci.handle), 0);
  // A stack of Focus records in place of the level's list of numbers is refused.
  EXPECT_EQ(error_of(nrhsfks, &level_foci.handle, &level_foci.handle), 256);
}

TEST(Foci, OnlyAMarkedContourIsHungUnderItself) {
  const HandMadeRun run;
  const int32_t contour = store_shape(square(10));
  EXPECT_EQ(error_of(nrhsfrc, &contour), 0);
  // With GROUP at 0 the call succeeds but changes nothing. The value 1 acts as the mark that is
  // replaced by a stack holding the contour.
  EXPECT_EQ(trajectory_attribute(contour, GROUP), 0);

  set_trajectory_attribute(contour, GROUP, 1);
  EXPECT_EQ(error_of(nrhsfrc, &contour), 0);
  EXPECT_THAT(numbers_of(trajectory_attribute(contour, GROUP)), ElementsAre(contour));

  // A GROUP that is already a stack of two other contours is neither 0 nor the mark, and it is
  // refused.
  set_trajectory_attribute(contour, GROUP, run.stack_of({7, 8}));
  EXPECT_EQ(error_of(nrhsfrc, &contour), 256);
}

TEST(Foci, RelationToAGroup) {
  const HandMadeRun run;
  const int32_t outer = store_shape(square(100));
  const int32_t group = run.stack_of({outer, store_shape(square(60, {20, 20}))});
  // Mode 1 asks for overlap and mode 2 for crossing sides. The group's second member spans 20 to
  // 80 both ways, so the square from x 15 to 25 crosses it, while one lying inside overlaps
  // without meeting. The copy shifted by 5 is expected to answer NO in mode 2, although its
  // outline cuts that of the member.
  const struct {
    const char* name;
    int32_t contour, overlaps, meets;
  } cases[] = {
      {"the first member", outer, YES, NO},
      {"inside", store_shape(square(10, {40, 40})), YES, NO},
      {"across the second member", store_shape(square(10, {15, 40})), YES, YES},
      {"a copy", store_shape(square(60, {20, 20})), YES, NO},
      {"a shifted copy", store_shape(square(60, {25, 25})), YES, NO},
      {"apart", store_shape(square(10, {200, 0})), NO, NO},
  };
  for (const auto& c : cases) {
    for (const auto& [mode, expected] : {IntPair{1, c.overlaps}, {2, c.meets}, {3, NO}}) {
      int32_t related = 0;
      EXPECT_EQ(error_of(nrhsaec, &mode, &group, &c.contour, &related), 0);
      EXPECT_EQ(related, expected) << c.name << ", mode " << mode;
    }
  }
  // Mode 3 was answered with NO and no error in the loop, so the 256 here comes from passing the
  // stack of foci as the group.
  const int32_t unknown_mode = 3;
  int32_t related = 0;
  EXPECT_EQ(error_of(nrhsaec, &unknown_mode, &run.foci, &outer, &related), 256);
}

TEST(Foci, TheFilterDropsFociThatAnotherGroupRunsThrough) {
  const HandMadeRun run;
  // Both stacks are still empty here, and the filter refuses that.
  EXPECT_EQ(error_of(nrhsmfy, &run.groups, &run.foci), 256);

  // The small squares start at x = -2 and so cut the wall at x = 0. This one is a member of the
  // wall's group, and a focus is not dropped for crossing its own group.
  const int32_t crossing_its_own = run.add_focus(square(4, {-2, 90}), 8);
  run.add_group({store_shape(square(100)), crossing_its_own});
  const int32_t clear = run.add_focus(square(4, {50, 50}), 8);
  const int32_t crossed = run.add_focus(square(4, {-2, 10}), 8);
  // Depth 0 turns the contour into DISCARDED, but its record stays among the foci. The crossed
  // focus loses both its kind and its record.
  const int32_t at_the_wall = run.add_focus(square(4, {-2, 20}), 0);
  const int32_t terminal = run.add_focus(square(4, {-2, 30}), 8, TERMINAL);
  const int32_t exempt = run.add_focus(square(4, {-2, 40}), 8);
  set_trajectory_attribute(exempt, TOUCHES_TERMINAL, 1);

  // The test on a single focus does report the crossing. The exemption through TOUCHES_TERMINAL is
  // made in the filter, not in nrhsafy.
  int32_t rejected = 0;
  EXPECT_EQ(error_of(nrhsafy, &exempt, &run.groups, &rejected), 0);
  EXPECT_EQ(rejected, YES);
  EXPECT_EQ(error_of(nrhsmfy, &run.groups, &run.foci), 0);
  EXPECT_THAT(pocket_foci(), ElementsAre(crossing_its_own, clear, at_the_wall, terminal, exempt));
  EXPECT_EQ(trajectory_kind(crossed), DISCARDED);
  EXPECT_EQ(trajectory_kind(at_the_wall), DISCARDED);
}

TEST(Foci, ListedFociMoveToEitherEndInTheirOrder) {
  // The keys are given as 4, 2 on purpose: the moved foci come out as 2, 4, in the order of the
  // foci and not in that of the keys.
  const CallerStack<int32_t> keys{4, 2};
  const auto moved = [](int32_t mode, int32_t key_stack) {
    const ItemStack<Focus> foci{{1}, {2}, {3}, {4}, {5}};
    EXPECT_EQ(error_of(nrhsftr, &mode, &foci.handle, &key_stack), 0);
    std::vector<int32_t> numbers;
    for (const Focus& focus : foci.items()) numbers.push_back(focus.trajectory);
    return numbers;
  };
  EXPECT_THAT(moved(1, keys.handle), ElementsAre(2, 4, 1, 3, 5));
  EXPECT_THAT(moved(2, keys.handle), ElementsAre(1, 3, 5, 2, 4));
  // A key stack of 0 means that nothing is listed, and the foci stay as they were.
  EXPECT_THAT(moved(2, 0), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(error_of(nrhsftr, in(3), in(0), in(0)), 228);
}

TEST(Foci, TerminalContoursAreCollected) {
  const HandMadeRun run;
  const int32_t regular = store_shape(square(10), REGULAR);
  const int32_t terminal = store_shape(square(10), TERMINAL);
  auto collected = CallerStack<int32_t>::adopt();
  EXPECT_EQ(error_of(nrhsrcs, in(run.stack_of({regular})), &collected.handle), 0);
  // Without a terminal contour no stack is created, so callers must expect a handle of 0.
  EXPECT_EQ(collected.handle, 0);
  EXPECT_EQ(error_of(nrhsrcs, in(run.stack_of({regular, terminal})), &collected.handle), 0);
  EXPECT_THAT(collected.records(), ElementsAre(terminal));
}

// Works once per run, because nrhskpt refuses to write into a stack that already holds points.
std::vector<CharacteristicPoint> characteristic_points(const HandMadeRun& run) {
  EXPECT_EQ(error_of(nrhskpt, in(integer_option(10)), &run.foci, &run.points), 0);
  return items_of<CharacteristicPoint>(run.points);
}

TEST(CharacteristicPoints, LieWhereTheBoundaryIsAsNearAsTheFocusIsDeep) {
  const HandMadeRun run;
  const Shape boundary = rectangle(100, 60);
  // Spans y 28 to 32, so it is 28 from both the bottom and the top, while its ends are 40 from the
  // side walls. Points therefore appear on y = 0 and y = 60.
  const Shape focus = rectangle(20, 4, {40, 28});
  give_pocket(boundary);
  run.add_focus(focus, 28);
  // Lies 5 from the wall, so the check for a distance of 28 would fail if this terminal focus were
  // given points.
  run.add_focus(square(2, {5, 5}), 5, TERMINAL);

  std::set<double> walls;
  for (const CharacteristicPoint& point : characteristic_points(run)) {
    EXPECT_EQ(point.type, 0);
    EXPECT_EQ(point.side, 1);
    EXPECT_NEAR(distance(point.on_boundary.point, point.on_focus.point), 28, 0.1);
    EXPECT_THAT(point_at(boundary, point.on_boundary.w), NearPoint(point.on_boundary.point));
    EXPECT_THAT(point_at(focus, point.on_focus.w), NearPoint(point.on_focus.point));
    walls.insert(point.on_boundary.point.y);
  }
  EXPECT_THAT(walls, ElementsAre(0, 60));
  EXPECT_EQ(error_of(nrhskpt, in(integer_option(10)), &run.foci, &run.points), 256) << "the stack is not empty";
}

TEST(CharacteristicPoints, AnOpenEdgeTakesThemAll) {
  const HandMadeRun run;
  // Side 3 is the top one at y = 60. The bottom is just as near to the focus, yet all points must
  // lie on the open edge, marked by side 2.
  give_open_pocket(rectangle(100, 60), {3});
  run.add_focus(rectangle(20, 4, {40, 28}), 28);
  const std::vector<CharacteristicPoint> points = characteristic_points(run);
  EXPECT_GE(points.size(), 20U);
  for (const CharacteristicPoint& point : points) {
    EXPECT_EQ(point.side, 2);
    EXPECT_EQ(point.on_boundary.point.y, 60);
  }
}

TEST(CharacteristicPoints, AFocusOutOfReachGetsItsClosestPair) {
  const HandMadeRun run;
  const int32_t boundary = give_pocket(rectangle(100, 60))[0];
  // The nearest corner, (50, 20), is 20 from the boundary, far more than the depth of 4. The
  // closest pair is used instead and marked as type 4.
  const int32_t focus = run.add_focus(polygon({{50, 20}, {55, 30}, {45, 30}}), 4);
  const int32_t native = integer_option(10);
  // Two equal numbers in front are refused, while 0.1 with 1.0 is accepted.
  EXPECT_EQ(error_of(nrhsrpt, in(1.0), in(1.0), &native, &run.foci, &run.points), 256);
  EXPECT_EQ(error_of(nrhsrpt, in(0.1), in(1.0), &native, &run.foci, &run.points), 0);

  CharacteristicPoint read;
  const auto read_point = [&](int32_t i) {
    return error_of(nrhsrcp, &run.points, &i, &read.type, &read.boundary, &read.focus, read.on_boundary.data(),
                    read.on_focus.data());
  };
  EXPECT_EQ(read_point(1), 0);
  EXPECT_EQ(read.type, 4);
  EXPECT_EQ(read.boundary, boundary);
  EXPECT_EQ(read.focus, focus);
  EXPECT_THAT(read.on_boundary.point, NearPoint({50, 0}));
  // (50, 0) is halfway along the first side, which gives 1.5.
  EXPECT_NEAR(read.on_boundary.w, 1.5, 1e-9);
  EXPECT_THAT(read.on_focus.point, NearPoint({50, 20}));
  // Points are numbered from 1, so 2 lies past the end here. Once a second record exists, its side
  // of 3 gives the same code.
  EXPECT_EQ(read_point(2), 228);
  push_item(run.points, CharacteristicPoint{.side = 3});
  EXPECT_EQ(read_point(2), 228);
}

TEST(CentrePoints, AreMeansKeptWithinTheirFocus) {
  const HandMadeRun run;
  const int32_t plain = run.add_focus(square(10), 4);
  const int32_t bent = run.add_focus(translated(l_shape(30, 20), {100, 0}), 4);
  const int32_t terminal = run.add_focus(square(10, {0, 40}), 4, TERMINAL);
  const int32_t only_ignored = run.add_focus(square(10, {200, 0}), 4);
  const auto add_point = [&](int32_t focus, Point p, int32_t type) {
    push_item(run.points, CharacteristicPoint{.focus = focus, .type = type, .on_focus = {p}});
  };
  add_point(plain, {2, 0}, 0);
  // Type 3 does not count towards the mean: (2, 0) and (4, 10) give (3, 5), which this point would
  // have shifted.
  add_point(plain, {10, 10}, 3);
  add_point(plain, {4, 10}, 2);
  // The mean of the two points is (120, 14), outside the L shape, and is moved to (120, 10).
  add_point(bent, {130, 4}, 0);
  add_point(bent, {110, 24}, 0);
  add_point(only_ignored, {200, 0}, 3);

  EXPECT_EQ(error_of(nrhsfoc, &run.points, &run.centres), 0);
  const std::vector<Centre> centres = items_of<Centre>(run.centres);
  // The terminal focus has no points and takes over (3, 5), the centre of plain, although that
  // lies outside its own square. A focus with ignored points alone gets the middle of its shape,
  // (205, 5).
  const Centre expected[] = {
      {plain, 0, {3, 5}}, {bent, 0, {120, 10}}, {terminal, 0, {3, 5}}, {only_ignored, 0, {205, 5}}};
  ASSERT_EQ(centres.size(), std::size(expected));
  for (std::size_t k = 0; k < centres.size(); ++k) {
    EXPECT_EQ(centres[k].focus, expected[k].focus);
    EXPECT_THAT(centres[k].point, NearPoint(expected[k].point)) << k;
  }

  // All foci have a centre by now, so this pass must add none.
  EXPECT_EQ(error_of(nrhsfoe, &run.foci, &run.centres), 0);
  EXPECT_EQ(items_of<Centre>(run.centres).size(), centres.size());
  EXPECT_EQ(error_of(nrhsfoc, &run.points, &run.centres), 256) << "the stack is not empty";

  const ItemStack<Centre> none;
  // With an empty stack there is no centre to take over, so the call fails.
  EXPECT_EQ(error_of(nrhsfkb, &terminal, &run.foci, &none.handle), 256);
  const ItemStack<CharacteristicPoint> bad_type{{.focus = plain, .type = 5}};
  EXPECT_EQ(error_of(nrhsfoc, &bad_type.handle, &none.handle), 256);
}

}  // namespace
}  // namespace qor::test
