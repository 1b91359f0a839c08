// What callers send by mistake must end stage 1 with an error word or with levels that stay in the pocket, leave
// nothing behind, and spoil nothing for the run after it.
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/allocation_faults.hpp"
#include "pocket_levels/level_checks.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

/// What is wrong with the contours of the groups, or nothing: each must be closed, inside the boundary and clear of
/// the islands that lie inside it.
std::string stray_level(const PocketShape& pocket) {
  // The same slack serves for gaps and for both distance checks. signed_distance is positive
  // inside a shape, so a level may overrun the boundary or reach into an island by up to 0.01
  // before it counts as stray.
  constexpr double tolerance = 0.01;
  for (const Shape& level : trajectory_shapes(level_contours())) {
    if (largest_gap(level) > tolerance) return "a gap";
    for (const Point point : samples(level, 0.5)) {
      std::ostringstream at;
      at << point;
      if (signed_distance(point, pocket.boundary) < -tolerance) return "outside the boundary at " + at.str();
      for (const Shape& island : pocket.islands) {
        if (signed_distance(point, island) > tolerance) return "in an island at " + at.str();
      }
    }
  }
  // An empty string means that nothing is wrong, so callers compare with "" and a failure prints
  // the reason and the point.
  return {};
}

/// The run after a mistaken one, which must be right.
void expect_a_sound_next_run() {
  // The word is ignored on purpose: after some mistakes the options are already unset, and nrhsqit
  // then answers 228. It has to come before the baseline is written, because quitting leaves the
  // options reading as unset.
  error_of(nrhsqit);
  set_baseline_options();
  give_pocket(rectangle(100, 20));
  // A failed ASSERT returns from this helper alone; the test that called it goes on with its next
  // case.
  ASSERT_EQ(run_stage_one(), 0);
  // The pocket is 20 wide, so its middle lies at a depth of 10. Steps of 4 fit at 0, 4 and 8,
  // while 12 would be past the middle. Anything left from the mistaken run would change this list.
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 4, 8})));
}

// An island must lie within the boundary, though it may touch it: the one from x = 80 to 100 rests
// on the wall and is accepted, the one from 90 to 110 crosses it and is refused. Islands that
// overlap or nest are accepted, and the levels must then keep clear of both.
TEST(StageOneMistakes, IslandsOutsideOrAcrossTheBoundaryAreLeftAloneOrRefused) {
  const Shape boundary = rectangle(100, 60);
  const struct {
    const char* name;
    std::vector<Shape> islands;
    // The word expected when the pocket is handed over; stage 1 runs only in the cases where it is
    // 0.
    int32_t error;
  } cases[] = {
      {"outside", {rectangle(20, 10, {120, 20})}, 228},
      {"around the boundary", {rectangle(140, 100, {-20, -20})}, 228},
      {"across a wall", {rectangle(20, 20, {90, 20})}, 228},
      {"across a corner", {circle(10, {100, 60})}, 228},
      {"the boundary again", {rectangle(100, 60)}, 228},
      {"on a wall", {rectangle(20, 20, {80, 20})}, 0},
      {"two that overlap", {rectangle(20, 20, {30, 20}), rectangle(20, 20, {40, 25})}, 0},
      {"one in another", {rectangle(30, 30, {30, 15}), rectangle(10, 10, {40, 25})}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PocketRun run;
    EXPECT_EQ(try_give_pocket(boundary, c.islands), c.error);
    if (c.error == 0) {
      ASSERT_EQ(run_stage_one(), 0);
      EXPECT_EQ(stray_level({boundary, c.islands}), "");
    } else {
      // Routines add themselves to the trail from the inside out, so the last name is that of the
      // outermost routine that failed.
      EXPECT_EQ(trail_names().back(), "NRHSGEI");
    }
    expect_a_sound_next_run();
  }
}

// No particular error word is demanded here. A refusal at input, a failure in stage 1 and a
// success are all accepted, but a success must give closed levels inside the boundary.
TEST(StageOneMistakes, SenselessGeometryEndsTheRunOrKeepsTheLevelsInThePocket) {
  const auto spoilt = [](double value) {
    Shape shape = rectangle(100, 60);
    shape.tmat[1] = value;
    return shape;
  };
  const auto with_code = [](int32_t code) {
    Shape shape = rectangle(100, 60);
    shape.icer[2] = code;
    return shape;
  };
  // The vertex (100, 0) appears twice, which makes the second element start and end at the same
  // point.
  Shape repeated_vertex = polygon({{0, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}});
  const struct {
    const char* name;
    Shape boundary;
  } cases[] = {
      {"a coordinate that is not a number", spoilt(nan)},
      {"an infinite coordinate", spoilt(infinity)},
      {"an unknown element code", with_code(9)},
      {"a code of 0", with_code(0)},
      {"an element of no length", repeated_vertex},
      {"a boundary that crosses itself", polygon({{0, 0}, {100, 60}, {100, 0}, {0, 60}})},
      {"a circle of radius 0", circle(0)},
      {"far from the origin", translated(rectangle(100, 60), {1e6, 1e6})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PocketRun run;
    // Stage 1 is not started once the input is refused, and the levels are judged only when both
    // steps returned 0.
    if (try_give_pocket(c.boundary) == 0 && run_stage_one() == 0) {
      EXPECT_EQ(stray_level({c.boundary, {}}), "");
    }
    expect_a_sound_next_run();
  }
  // The set holds a proper square, so the count is the one thing wrong. nrhsgei is called directly
  // because the count has to differ from what the set really holds.
  for (const int32_t count : {0, -1}) {
    const PocketRun run;
    ShapeSet set = set_of({square(50)});
    int32_t ier = 0;
    nrhsgei(in(1), &count, set.tmat.data(), set.icer.data(), &ier);
    EXPECT_EQ(ier, 228) << count;
    expect_a_sound_next_run();
  }
}

TEST(StageOneMistakes, ElementCodesOutsideOneToFiveAreRefusedAtInput) {
  // The right side of the rectangle once came back as an arc about a corner, and the path went far outside.
  for (const int32_t code : {0, 6, 7, 9, -3, 99}) {
    SCOPED_TRACE(code);
    const PocketRun run;
    Shape boundary = rectangle(100, 60);
    boundary.icer[1] = code;
    EXPECT_EQ(try_give_pocket(boundary), 228);
    int32_t pocket = 0, ier = 0;
    // Integer option 10 is where the pocket is published; 228 is what reading an unset option
    // returns.
    nrhrihs(in(10), &pocket, &ier);
    EXPECT_EQ(ier, 228) << "no pocket is published";
    // A caller who ignores the refusal and goes on must get an error word too, since there is no
    // pocket to work on.
    nrhsspi(&ier);
    EXPECT_EQ(ier, 228);
    expect_a_sound_next_run();
  }
}

TEST(StageOneMistakes, UnsetOptionsEndTheRunWithAnErrorWord) {
  const int32_t integers[] = {1, 4, 7, 8, 17, 19, 34, 35, 38, 39};
  const int32_t reals[] = {3, 4, 5, 25, 26, 27, 28, 29, 33, 34, 37, 38, 39, 83, 84};
  // The two arguments name the option to leave out of the baseline. 0 is not an option number, so
  // passing it leaves nothing out of that table.
  const auto run_without = [](int32_t integer, int32_t real) {
    const PocketRun run;
    // The options must read as unset before the baseline is written again; otherwise the one left
    // out would still have its earlier value and nothing would be missing.
    error_of(nrhsqit);
    set_baseline_options(integer, real);
    const int32_t given = try_give_pocket(rectangle(100, 60), {rectangle(20, 18, {40, 21})});
    const int32_t ier = given != 0 ? given : run_stage_one();
    // Some are read only on some roads. A level that fails for want of an option is tried again with smaller steps,
    // until there are none.
    if (ier == 0) {
      EXPECT_EQ(stray_level({rectangle(100, 60), {rectangle(20, 18, {40, 21})}}), "");
    } else {
      EXPECT_THAT(ier, testing::AnyOf(228, 256, 742));
    }
    // Without the authorisation the clean-up would leave the stacks of the run.
    if (integer == 1) set_integer(1, 1);
    expect_a_sound_next_run();
  };
  for (const int32_t option : integers) {
    SCOPED_TRACE(testing::Message() << "integer option " << option);
    run_without(option, 0);
  }
  for (const int32_t option : reals) {
    SCOPED_TRACE(testing::Message() << "real option " << option);
    run_without(0, option);
  }
}

TEST(StageOneMistakes, SenselessOptionsEndTheRunOrKeepTheLevelsInThePocket) {
  const PocketShape pocket{rectangle(100, 60), {rectangle(20, 18, {40, 21})}};
  // The value travels as a double so that one body serves both tables; the integer writer casts it
  // back, which is exact for 0, -1 and 3.
  const auto judge = [&](const char* kind, int32_t option, double value, auto write) {
    SCOPED_TRACE(testing::Message() << kind << " option " << option << " = " << value);
    const PocketRun run;
    // One option is overwritten and the rest keep what the run started with, so a failure points
    // to that option.
    write(option, value);
    if (try_give_pocket(pocket.boundary, pocket.islands) == 0 && run_stage_one() == 0) {
      EXPECT_EQ(stray_level(pocket), "");
    }
    expect_a_sound_next_run();
  };
  for (const int32_t option : {6, 7, 8, 17, 19, 34, 35, 38, 39}) {
    for (const int32_t value : {0, -1, 3}) {
      judge("integer", option, value, [](int32_t n, double v) { set_integer(n, static_cast<int32_t>(v)); });
    }
  }
  for (const int32_t option : {3, 25, 26, 27, 28, 33, 34, 37, 39, 83, 84}) {
    for (const double value : {0.0, -1.0, 1e9, infinity, nan}) {
      judge("real", option, value, [](int32_t n, double v) { set_real(n, v); });
    }
  }
}

TEST(StageOneMistakes, WantOfMemoryEndsTheRunWithItsWordOrLeavesSoundLevels) {
  const PocketShape pocket{rectangle(100, 60), {rectangle(20, 18, {40, 21})}};
  int runs = 0;
  // Every fifth allocation is made to fail in turn, 1, 6, 11 and so on, until a run finishes
  // before it gets to the chosen one.
  for (int64_t allocation = 1;; allocation += 5) {
    SCOPED_TRACE(testing::Message() << "allocation " << allocation);
    const PocketRun run;
    set_integer(19, yes);
    fail_allocation(allocation);
    const int32_t given = try_give_pocket(pocket.boundary, pocket.islands);
    const int32_t ier = given != 0 ? given : run_stage_one();
    // A failure still pending means that the run made fewer allocations than that number. It must
    // be read before the next line disarms it.
    const bool reached_the_end = allocation_failure_pending();
    // Disarmed before any check, because the checks and the next run allocate as well and would
    // otherwise meet the failure themselves.
    fail_allocation(0);
    if (reached_the_end) break;
    ++runs;
    if (ier == 0) {
      EXPECT_EQ(fault_in_levels(pocket), "");
    } else {
      // A level that fails is tried again with a smaller step: the copy of the boundary, whose step is 0, then fails
      // with 256, and another level may fail at last for want of a step.
      EXPECT_THAT(ier, testing::AnyOf(36, 256, 742));
    }
    expect_a_sound_next_run();
  }
  // Guards against a loop that ends early and proves nothing: 101 runs mean that allocation 501
  // was still reached.
  EXPECT_GT(runs, 100);
}

TEST(StageOneMistakes, CallsOutOfOrderAreRefused) {
  {
    SCOPED_TRACE("no pocket");
    const PocketRun run;
    int32_t groups = 0, foci = 0;
    EXPECT_NE(error_of(nrhsenk, in(0), &groups, &foci), 0);
    // Option 16 must stay unset when the call before it fails, so that later steps cannot take up
    // half a result.
    EXPECT_EQ(error_of(nrhrihs, in(16), &groups), 228) << "nothing was published";
    expect_a_sound_next_run();
  }
  {
    SCOPED_TRACE("a stack that is none");
    const PocketRun run;
    give_pocket(square(50));
    int32_t groups = 0, foci = 0;
    EXPECT_NE(error_of(nrhsenk, in(123456), &groups, &foci), 0);
    expect_a_sound_next_run();
  }
  {
    SCOPED_TRACE("stage 1 twice");
    const PocketRun run;
    give_pocket(square(50));
    ASSERT_EQ(run_stage_one(), 0);
    EXPECT_EQ(run_stage_one(), 89);
    expect_a_sound_next_run();
  }
  {
    SCOPED_TRACE("the pocket twice");
    const PocketRun run;
    give_pocket(square(50));
    EXPECT_EQ(try_give_pocket(square(40)), 89);
    ASSERT_EQ(run_stage_one(), 0);
    // Seven levels show that the first pocket is still in place: a square of 50 has room for
    // depths 0 to 24 in steps of 4, while one of 40 would give five, from 0 to 16.
    EXPECT_THAT(level_contours(), testing::SizeIs(7));
    expect_a_sound_next_run();
  }
  {
    SCOPED_TRACE("options of the run before");
    const PocketRun run;
    // Quitting makes the options unset, so a pocket given without writing them again is refused.
    error_of(nrhsqit);
    EXPECT_EQ(try_give_pocket(square(50)), 228);
    expect_a_sound_next_run();
  }
}

}  // namespace
}  // namespace qor::test
