/*
 * Gives the parallel-pass operation malformed contours and absurd parameters, then calls its inner
 * steps without the state they need. Each bad job must end in the expected error word or in a
 * path, with no block or stack left alive, the store closed, and a sound job afterwards giving the
 * same path as before. The inner steps must refuse with their own error word and clear their
 * outputs, which the test fills with 5s beforehand.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "contour_store/path_checks.hpp"
#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"

namespace qor::test {
namespace {

using ParallelPassMistakes = StoreTest;

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");
const Shape plate = rectangle(100, 60);

Shape with_arc_of_no_radius() {
  Shape part = plate;
  // An element has five reals, so element 2 starts at tmat[5]. As an arc it reads centre (100, 0),
  // radius 0 and both angles 0, which puts it on the corner where element 1 ends.
  part.tmat[5] = 100;
  std::fill_n(part.tmat.begin() + 6, 4, 0);
  part.icer[1] = 2;
  return part;
}

Shape with_code(Shape part, int element, int32_t code) {
  part.icer[element - 1] = code;
  return part;
}

Shape with_count(Shape part, int32_t n) {
  // Only the count changes; the arrays keep their four elements.
  part.n = n;
  return part;
}

constexpr int32_t passes_made = 0;  // and a path that the geometric checks accept
constexpr int32_t some_path = -1;   // of absurd parameters: only soundness is asked of it

TEST_F(ParallelPassMistakes, EndInAnErrorWordOrAPathAndLeaveTheNextCallSound) {
  const struct {
    const char* name;
    Shape part;
    Job job;
    // A positive outcome is the error word expected. Both passes_made and some_path require ier 0,
    // but only the former has its geometry checked, since a path made from, say, an overhang of 5
    // has no sensible shape to compare with.
    int32_t outcome;
  } cases[] = {
      {"an element of no length", polygon({{0, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}}), {}, passes_made},
      {"near 1e6", translated(plate, {1e6, 1e6}), {.linking = zig_zag}, passes_made},
      {"near 1e6 one way", translated(plate, {-1e6, 1e6}), {}, passes_made},
      {"an arc of no radius", with_arc_of_no_radius(), {}, 50},
      {"self-crossing", polygon({{0, 0}, {100, 60}, {100, 0}, {0, 60}}), {}, 10},
      {"a code of 0", with_code(plate, 2, 0), {}, 228},
      {"a code of 7", with_code(plate, 2, 7), {}, 228},
      {"a code of -3", with_code(plate, 3, -3), {}, 228},
      {"a code of 99", with_code(plate, 1, 99), {}, 228},
      {"a negative count", with_count(plate, -3), {}, 10},
      {"a count of 0", with_count(plate, 0), {}, 10},
      {"an infinite vertex", polygon({{0, 0}, {inf, 0}, {100, 60}, {0, 60}}), {}, 10},
      {"nothing set", plate, {.linking = 0, .pass_mode = 0, .step = 0, .overhang = 0, .diameter = 0}, some_path},
      {"no diameter", plate, {.diameter = 0}, some_path},
      {"a negative diameter", plate, {.diameter = -10}, some_path},
      {"a diameter not a number", plate, {.diameter = nan}, 10},
      {"an infinite diameter", plate, {.diameter = inf}, 10},
      {"a diameter beyond the plane", plate, {.diameter = 1e300}, 10},
      {"an overhang not a number", plate, {.overhang = nan}, 10},
      {"an overhang of 5", plate, {.overhang = 5}, some_path},
      {"an overhang of -5", plate, {.overhang = -5}, some_path},
      {"a re-plunge overhang of 5", plate, {.linking = zig_zag, .replunge = true, .overhang = 5}, some_path},
      {"a stock not a number", plate, {.stock = nan}, 10},
      {"a stock that swallows the part", plate, {.stock = -100}, 50},
      {"a negative pass count", plate, {.pass_mode = by_count, .pass_count = -5}, some_path},
      {"no pass, zig-zag", plate, {.linking = zig_zag, .pass_mode = by_count, .pass_count = 0}, some_path},
      {"a cone angle not a number",
       plate,
       {.pass_mode = by_width_of_cut, .depth = 1, .tool_kind = 8, .cone_angle = nan, .cone_diameter = 8},
       37},
      {"a cone of no diameter", plate, {.tool_kind = 8}, some_path},
      {"a corner wider than the tool", plate, {.tool_kind = 9, .corner_radius = 50}, some_path},
      {"an infinite start point", plate, {.start = {1, {inf, 0}}}, 23},
      {"an end point not a number", plate, {.linking = zig_zag, .end = {1, {nan, 0}}}, 23},
      {"an unknown start flag", plate, {.linking = one_way, .replunge = true, .start = {7, {0, 0}}}, some_path},
  };
  // Taken before any bad job has run, this is the reference for the sound job repeated after each
  // row; a parameter or block left over from a bad job would make the two differ.
  const Path sound = machine(plate, {});
  for (const auto& c : cases) {
    const Path path = machine(c.part, c.job);
    EXPECT_EQ(live_blocks() + live_stacks(), 0) << c.name;
    EXPECT_EQ(store_state().not_open, 1) << c.name;
    if (c.outcome > 0) {
      EXPECT_EQ(path.ier, c.outcome) << c.name;
    } else {
      EXPECT_EQ(path.ier, 0) << c.name;
      if (c.outcome == passes_made) {
        EXPECT_EQ(fault_in_path(path, c.part, c.job, c.job.step), "") << c.name;
      }
    }
    EXPECT_EQ(machine(plate, {}).whole(), sound.whole()) << c.name;
  }
}

TEST_F(ParallelPassMistakes, RefuseStepsCalledOutOfOrderAndLeaveTheirOutputsCleared) {
  gngade(in(0), &ier);
  const double distance = 7, tool = 10;
  int32_t numbers[5] = {5, 5, 5, 5, 5};
  double reals[4] = {5, 5, 5, 5};
  const auto cleared = [&] {
    // Five integers and four reals give nine values, and all must be 0. They are then refilled
    // with 5, so that the next routine cannot pass on zeros left by the one before.
    const bool are_cleared = std::ranges::count(numbers, 0) + std::ranges::count(reals, 0.0) == 9;
    std::ranges::fill(numbers, 5);
    std::ranges::fill(reals, 5.0);
    return are_cleared;
  };
  nutm111f(in(1), in(1), &numbers[0], &numbers[1], &reals[0], &numbers[2], &ier);
  EXPECT_EQ(ier, 1) << "layout on a closed store";
  // The values that a routine does not output are zeroed by hand, leaving only its own to prove.
  // Here nutm111f has to clear three integers and one real; the other two integers and three reals
  // are filled in, making nine.
  EXPECT_TRUE((numbers[3] = numbers[4] = 0, reals[1] = reals[2] = reals[3] = 0, cleared()));
  write({.linking = zig_zag});
  nutm011(in(1), in(1), in(2), in(3), &distance, in(0), &reals[0], &numbers[0], &ier);
  EXPECT_EQ(ier, 10) << "zig-zag spacing over no domain";
  EXPECT_TRUE((std::fill_n(numbers + 1, 4, 0), std::fill_n(reals + 1, 3, 0.0), cleared()));
  nutm012(in(1), &numbers[0], &numbers[1], &ier);
  EXPECT_EQ(ier, 10) << "directions of no domain";
  EXPECT_TRUE((std::fill_n(numbers + 2, 3, 0), std::ranges::fill(reals, 0.0), cleared()));
  nutm112(in(1), in(1), in(2), &distance, in(3), &numbers[0], &numbers[1], &numbers[2], &numbers[3], &numbers[4], &ier);
  EXPECT_EQ(ier, 10) << "passes over no domain";
  EXPECT_TRUE((std::ranges::fill(reals, 0.0), cleared()));
  // Only four integers are filled in by hand below, so this call has to clear all four reals as
  // well as its one integer.
  nog010(in(1), in(2), &numbers[0], &reals[0], &reals[2], &ier);
  EXPECT_EQ(ier, 10) << "crossings of no line";
  EXPECT_TRUE((std::fill_n(numbers + 1, 4, 0), cleared()));
  noxrgeo(in(4), &numbers[0], &reals[0], &ier);
  EXPECT_EQ(ier, 1) << "no such slot";
  EXPECT_TRUE((std::fill_n(numbers + 1, 4, 0), std::fill_n(reals + 2, 2, 0.0), cleared()));

  // The 5 shows that the refused call writes 0 over the output handle.
  int32_t stack = 5;
  nutd100(in(0), &tool, &stack, &ier);
  EXPECT_EQ(ier, 35) << "domain of no stack";
  EXPECT_EQ(stack, 0);
  nog101(nullptr, in(1), nullptr, &distance, &stack, &ier);
  EXPECT_EQ(ier, 10) << "centre line of no part";
  PathArrays out;
  nutm120f(in(1), in(0), in(0), in(0), in(0), in(0), &out.count, out.tmat, out.icer, out.sizes, out.kinds, out.handles,
           out.idx, &ier);
  EXPECT_EQ(ier, 35) << "path of no stacks";
  EXPECT_THAT(out.handles, testing::Each(0));
  EXPECT_EQ(live_blocks() + live_stacks(), 0);
  // After all the refusals a complete operation must still give a path without fault.
  EXPECT_EQ(fault_in_path(machine(plate, {}), plate, {}, 7), "");
}

}  // namespace
}  // namespace qor::test
