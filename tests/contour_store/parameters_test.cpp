/*
 * Checks that numbered integers, reals and points survive a write and a read, and that bad indexes
 * are refused with the right code. Each value goes in through noxwi4, noxwr8 or noxwgeo and comes
 * back through noxri4, noxrr8, noxrgeo or the array reader noxrm4, with the outcome in the
 * fixture's ier. The last two tests turn to what is computed from such values: nog020 works from a
 * job that must be written first, while nog021 takes all its input as arguments.
 */
#include <cmath>

#include "contour_store/stored.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

using Parameters = StoreTest;

// All writes finish before the first read, so two slots that shared storage would show up as a
// wrong value. Both formulas give a different number for each slot: 139 is the last integer of
// class 1 and 201 the first of class 2, and index / 64.0 stays below 1 and is exact in binary.
TEST_F(Parameters, KeepEveryValueApartAndRefuseIndexesBeyondTheirClass) {
  const struct { int32_t number, integers, reals; } classes[] = {{1, 39, 37}, {2, 27, 8}, {3, 5, 31}, {4, 0, 0}};
  for (const auto& c : classes) {
    for (int32_t index = -1; index <= 45; ++index) {
      // Writing to class 4 is accepted silently, whereas reading it below gives 1. Within classes
      // 1 to 3 an index outside 1..count gives 2 both ways.
      const auto refusal = [&](int32_t count) { return c.number > 3 || (index >= 1 && index <= count) ? 0 : 2; };
      noxwi4(&c.number, &index, in(100 * c.number + index), &ier);
      EXPECT_EQ(ier, refusal(c.integers));
      noxwr8(&c.number, &index, in(c.number + index / 64.0), &ier);
      EXPECT_EQ(ier, refusal(c.reals));
    }
  }
  for (const auto& c : classes) {
    for (int32_t index = -1; index <= 45; ++index) {
      const auto refusal = [&](int32_t count) { return c.number > 3 ? 1 : index >= 1 && index <= count ? 0 : 2; };
      int32_t integer = -1;
      noxri4(&c.number, &index, &integer, &ier);
      EXPECT_EQ(ier, refusal(c.integers));
      // A refused read must set the output to 0, not leave the -1 it held before.
      EXPECT_EQ(integer, ier == 0 ? 100 * c.number + index : 0);
      double real = -1;
      noxrr8(&c.number, &index, &real, &ier);
      EXPECT_EQ(ier, refusal(c.reals));
      EXPECT_EQ(real, ier == 0 ? c.number + index / 64.0 : 0);
    }
  }
}

TEST_F(Parameters, HoldThreePoints) {
  for (int32_t slot = 0; slot <= 4; ++slot) {
    const bool exists = slot >= 1 && slot <= 3;
    const Point given{1.5, 1.0 * slot};
    noxwgeo(&slot, in(1), given.data(), &ier);
    EXPECT_EQ(ier, exists ? 0 : 1);
    int32_t flag = -1;
    Point read{9, 9};
    noxrgeo(&slot, &flag, read.data(), &ier);
    EXPECT_EQ(ier, exists ? 0 : 1);
    EXPECT_EQ(flag, exists ? 1 : 0);
    EXPECT_EQ(read, exists ? given : Point{});
  }
}

// The array starts at the integer whose index is key plus the offset kept in integer 17, and its
// length is integer 10. With key 13, offset 12 and count 3 it covers 25 to 27, the end of class 2.
TEST_F(Parameters, HandOutAnArrayThatLiesWithinItsClass) {
  for (int32_t index = 20; index <= 27; ++index) noxwi4(in(2), &index, in(-index), &ier);
  const auto read = [&](int32_t of, int32_t key, int32_t offset, int32_t count) {
    noxwi4(in(2), in(17), &offset, &ier);
    noxwi4(in(2), in(10), &count, &ier);
    CallerBlock<int32_t> block;
    noxrm4(&of, &key, &count, &block.origin, &block.index, &block.handle, &ier);
    return ier == 0 ? block.temporary_values(count) : std::vector{ier, block.handle};
  };
  EXPECT_THAT(read(2, 13, 12, 3), ElementsAre(-25, -26, -27));
  EXPECT_THAT(read(1, 13, 12, 3), ElementsAre(1, 0));
  EXPECT_THAT(trail_records(), ElementsAre("NOXRR8 1"));
  // In turn these reach 27 to 29, reach 25 to 28, start at index 0, and ask for a negative count.
  // Each is refused as a whole, with no handle given out.
  for (const auto& [key, offset, count] : {std::array{15, 12, 3}, {13, 12, 4}, {13, -13, 1}, {13, 12, -1}})
    EXPECT_THAT(read(2, key, offset, count), ElementsAre(2, 0));

  // The count is known before the array is taken, and stays when it cannot be had.
  noxwi4(in(2), in(10), in(3), &ier);
  CallerBlock<int32_t> block;
  int32_t count = 0;
  fail_allocation(1);
  noxrm4(in(2), in(13), &count, &block.origin, &block.index, &block.handle, &ier);
  fail_allocation(0);
  EXPECT_EQ(ier, 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(block.handle, 0);
}

TEST_F(Parameters, GiveThePassDistanceOfEachModeAndTool) {
  const struct {
    const char* name;
    Job job;
    double flat_radius, step;
  } cases[] = {
      {"given", {.step = 7}, 5, 7},
      {"counted", {.pass_mode = by_count, .corner_radius = 2}, 3, 5},
      {"unknown mode", {.pass_mode = 7}, 5, 0},
      {"sharp", {.pass_mode = by_width_of_cut, .depth = 1}, 5, 10},
      {"ball", {.pass_mode = by_width_of_cut, .depth = 1, .corner_radius = 5}, 0, 6},
      {"ball, deep", {.pass_mode = by_width_of_cut, .depth = 7, .corner_radius = 5}, 0, 10},
      {"round corners", {.pass_mode = by_width_of_cut, .depth = 0.5, .corner_radius = 2.5}, 2.5, 5 + 3},
      {"cone",
       {.pass_mode = by_width_of_cut, .depth = 9, .tool_kind = 8, .corner_radius = 2, .cone_angle = pi / 6},
       5,
       10 + 2},
  };
  for (const auto& c : cases) {
    write(c.job);
    double diameter = 0, flat_radius = -1, step = -1;
    nog020(&diameter, &flat_radius, &step, &ier);
    EXPECT_EQ(diameter, 10) << c.name;
    EXPECT_EQ(flat_radius, c.flat_radius) << c.name;
    EXPECT_NEAR(step, c.step, 1e-9) << c.name;
  }
}

// The expected widths are chords of the tilted outline, drawn by hand.
TEST_F(Parameters, GiveTheWidthOfCutOfATiltedTool) {
  const struct {
    const char* name;
    double axis_cosine, flat_radius, corner_radius, depth, width;
    int32_t error = 0;
  } cases[] = {
      {"in the corner's arc", 0.6, 3, 5, 0.2, 2 * 1.4},
      {"up to the flat", 0.6, 3, 5, 2, 3 + 0.8 / 0.6 + 4},
      {"a sharp corner", 0.6, 5, 0, 3, 3 / 0.75 + 3 * 0.75},
      {"all of a sharp flat", 0.6, 5, 0, 9, 10 / 0.8},
      {"no depth", 0, 5, 0, 0, 0},
      {"lying flat", 1, 5, 0, 1, 0, 1},
      {"negative depth", 0, 0, 5, -1, 0, 1},
  };
  for (const auto& c : cases) {
    double width = -1;
    nog021(&c.axis_cosine, &c.flat_radius, &c.corner_radius, in(0.0), &c.depth, &width, &ier);
    EXPECT_EQ(ier, c.error) << c.name;
    EXPECT_NEAR(width, c.width, 1e-9) << c.name;
  }
}

}  // namespace
}  // namespace qor::test
