// Runs that cannot go well must still end, and leave nothing behind.
#include <functional>
#include <limits>

#include "machining.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"
#include "qor/contour_table.h"

namespace qor::test {
namespace {

int held_blocks_and_stacks() { return live_blocks() + live_stacks(); }

// Every third allocation of a run, in turn, fails; each run leaves nothing behind, and now and then another request
// follows in the same process.
TEST(Hardship, WantOfMemoryGivesAnErrorWordOrASoundPath) {
  const Pocket pocket{rectangle(60, 30), {circle(4, {20, 15})}};
  for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
    bool reached_the_end = false;
    // The failing allocation moves on by 3 until it is never reached. If a run made 100
    // allocations, 1, 4 and so on up to 100 would fail in turn, 103 would still be pending
    // afterwards, and that ends the loop.
    for (int allocation = 1; !reached_the_end; allocation += 3) {
      SCOPED_TRACE(testing::Message() << "allocation " << allocation << ", method " << method);
      const int held_before = held_blocks_and_stacks();
      {
        // Lives in an inner block, so that its destructor has run before the blocks and stacks are
        // counted again.
        const PocketRun run;
        Strategy{INWARD, SIDE_FINISH, method}.write();
        give_pocket(pocket.boundary, pocket.islands);
        // Armed only after the pocket is given, so the count starts with the allocations of the
        // computation itself.
        fail_allocation(allocation);
        const int32_t ier = compute_path();
        // Has to be read before the next line disarms the fault, and the fault has to be gone
        // before the test itself allocates for judging the path.
        reached_the_end = allocation_failure_pending();
        fail_allocation(0);
        if (ier == 0) {
          EXPECT_THAT(pocket_result(), Clears(pocket));
        }
        // Allocation numbers rise by 3, so this picks 1, 151, 301 and so on.
        if (allocation % 50 == 1) {
          int32_t quit = 0;
          nrhsqit(&quit);
          set_baseline_options();
          EXPECT_THAT(machine(pocket, {INWARD, SIDE_FINISH, method}), Clears(pocket)) << "the next request";
        }
      }
      ASSERT_EQ(held_blocks_and_stacks(), held_before);
    }
  }
}

TEST(Hardship, SenselessLengthsAndAnglesEndTheRunOrStayInThePocket) {
  const Pocket pocket{rectangle(60, 30), {circle(4, {20, 15})}};
  const double values[] = {0, -1, 1e9, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (const int32_t option : {2, 3, 25, 26, 27, 37, 39, 40, 44, 49, 50, 51, 76}) {
    for (const double value : values) {
      if (option == 27 && value == -1) continue;  // asks for a pass beyond the wall
      for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
        const PocketRun run;
        Strategy{INWARD, SIDE_FINISH, method}.write();
        set_real(option, value);
        give_pocket(pocket.boundary, pocket.islands);
        // A refusal is a good end here. A path that does come back need only stay in the pocket;
        // with such settings it is not asked to clear it.
        if (compute_path() != 0) continue;
        EXPECT_TRUE(judge_path(pocket, pocket_result()).is_safe()) << "real option " << option << " = " << value;
      }
    }
  }
}

// Such a tool would be offset for minutes through gigabytes before the run gave up; a large tool on a small pocket, as
// a face mill over a recess, is machined.
TEST(Hardship, AToolFarLargerThanThePocketIsRefusedAtOnce) {
  const Pocket pocket{rectangle(60, 30), {circle(4, {20, 15})}};
  for (const std::vector<int32_t>& options : {std::vector{3}, {2, 3, 4}}) {
    for (const double diameter : {1e10, 1e300, std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(testing::Message() << "diameter " << diameter << " in " << options.size() << " options");
      const PocketRun run;
      for (const int32_t option : options) set_real(option, diameter);
      give_pocket(pocket.boundary, pocket.islands);
      EXPECT_EQ(compute_path(), 256);
      EXPECT_THAT(trail_names(), testing::Contains("NRHSREC"));
      int32_t groups = 0, ier = -1;
      // Option 11 is what the second stage takes as its input; the word 228 for it shows that the
      // first published nothing.
      nrhrihs(in(11), &groups, &ier);
      EXPECT_EQ(ier, 228) << "nothing was published";

      nrhsqit(&ier);
      set_baseline_options();
      EXPECT_THAT(machine(pocket, {}), Clears(pocket)) << "the next request";
    }
  }

  const Pocket recess{rectangle(6, 3), {}};
  const PocketRun run;
  for (const int32_t option : {2, 3, 4}) set_real(option, 1000);
  give_pocket(recess.boundary);
  ASSERT_EQ(compute_path(), 0);
  // The tool is 1000 across, so the judge is told a radius of 500 in place of its default.
  EXPECT_TRUE(judge_path(recess, pocket_result(), 500).is_safe());
}

/// A pocket as a caller might send it by mistake.
struct Mistake {
  const char* name;
  std::function<Pocket()> make;
  bool is_sound = false;  ///< the pocket is a true one, so a path must clear it
};

// Takes a pocket that other tests machine and applies one change to its boundary; the island stays
// as it is.
Pocket spoilt(const std::function<void(Shape&)>& spoil) {
  Pocket pocket{rectangle(60, 30), {circle(4, {20, 15})}};
  spoil(pocket.boundary);
  return pocket;
}

TEST(Hardship, MistakenPocketsEndTheRunOrAreMachinedSafelyAndTheNextRunWorks) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();
  const Mistake mistakes[] = {
      {"not a number", [] { return spoilt([](Shape& s) { s.tmat[1] = nan; }); }},
      {"infinite", [] { return spoilt([](Shape& s) { s.tmat[7] = infinity; }); }},
      {"an unknown element code", [] { return spoilt([](Shape& s) { s.icer[1] = 9; }); }},
      {"an element code of 0", [] { return spoilt([](Shape& s) { s.icer[0] = 0; }); }},
      {"an arc of radius 0",
       [] {
         return Pocket{rectangle(60, 30), {circle(0, {20, 15})}};
       }},
      {"a gap", [] { return spoilt([](Shape& s) { s.tmat[2] -= 1; }); }},
      {"crossing itself",
       [] {
         // A bow tie: the sides from (0, 0) to (60, 30) and from (60, 0) to (0, 30) cross at (30,
         // 15).
         return Pocket{polygon({{0, 0}, {60, 30}, {60, 0}, {0, 30}}), {}};
       }},
      {"a segment of length 0",
       [] {
         // The first point is given twice; apart from that empty side the outline is the true 60
         // by 30 rectangle, which is why it must be machined.
         return Pocket{polygon({{0, 0}, {0, 0}, {60, 0}, {60, 30}, {0, 30}}), {}};
       },
       true},
      {"coordinates near a million",
       [] {
         const Point far{1e6, -1e6};
         return Pocket{translated(rectangle(60, 30), far), {translated(circle(4, {20, 15}), far)}};
       },
       true},
  };
  const Pocket plain{rectangle(60, 30), {}};
  for (const Mistake& mistake : mistakes) {
    for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
      SCOPED_TRACE(testing::Message() << mistake.name << ", method " << method);
      const PocketRun run;
      Strategy{INWARD, SIDE_FINISH, method}.write();
      const Pocket pocket = mistake.make();
      // The word is kept rather than expected to be 0, because a pocket may be refused on input as
      // well as during the computation.
      int32_t ier = try_give_pocket(pocket.boundary, pocket.islands);
      if (ier == 0) ier = compute_path();
      if (mistake.is_sound) {
        EXPECT_EQ(ier, 0);
        if (ier == 0) {
          EXPECT_THAT(pocket_result(), Clears(pocket));
        }
      } else if (ier == 0) {
        EXPECT_TRUE(judge_path(pocket, pocket_result()).is_safe());
      }

      // Ends the request even when it was refused, so the plain pocket that follows shows whether
      // anything of the mistake is left.
      nrhsqit(&ier);
      set_baseline_options();
      EXPECT_THAT(machine(plain, {INWARD, SIDE_FINISH, method}), Clears(plain));
    }
  }
}

// A run that had nothing to work on, or whose contour table the caller took away, still ends with all that it made
// released.
TEST(Hardship, TheEndOfARunReleasesItsStacksWhateverBecameOfIt) {
  const Pocket plain{rectangle(60, 30), {}};
  const auto give_contours = [](int32_t contours) {
    // The elements are those of a true rectangle whatever the count, so the count alone is at
    // fault.
    Shape elements = rectangle(60, 30);
    int32_t ier = -1;
    nrhsgei(&contours, &elements.n, elements.tmat.data(), elements.icer.data(), &ier);
    return ier;
  };
  // Wraps a routine that reports through a pointer as a function that returns its word, which is
  // what the table below holds.
  const auto table_routine = [](void (*routine)(int32_t*)) {
    return [routine] {
      int32_t ier = -1;
      routine(&ier);
      return ier;
    };
  };
  const auto give_plain = [&] { return try_give_pocket(plain.boundary); };
  const struct {
    const char* name;
    std::function<int32_t()> give;
    int32_t word;  ///< of the pocket input
    // Whether compute_path is to succeed. An input of no contours is accepted with word 0 and
    // fails only there.
    bool computes;
    std::function<int32_t()> during = [] { return 0; };
    std::function<int32_t()> after = [] { return 0; };
  } mishaps[] = {
      {"no contour", [&] { return give_contours(0); }, 0, false},
      {"a count of -1", [&] { return give_contours(-1); }, 228, false},
      {"the lowest count", [&] { return give_contours(std::numeric_limits<int32_t>::min()); }, 228, false},
      {"the table made anew during the run", give_plain, 0, false, table_routine(nrtcin)},
      {"the table deleted during the run", give_plain, 0, false, table_routine(nrtcde)},
      {"the table deleted after the run", give_plain, 0, true, [] { return 0; }, table_routine(nrtcde)},
  };
  for (const auto& mishap : mishaps) {
    SCOPED_TRACE(mishap.name);
    const int stacks_before = live_stacks();
    {
      const PocketRun run;
      EXPECT_EQ(mishap.give(), mishap.word);
      EXPECT_EQ(mishap.during(), 0);
      EXPECT_EQ(compute_path() == 0, mishap.computes);
      EXPECT_EQ(mishap.after(), 0);
      int32_t quit = -1;
      nrhsqit(&quit);
      // Counted right after the request is ended, before the destructor of PocketRun could release
      // a stack in its place; the count after the block covers the next request too.
      EXPECT_EQ(live_stacks(), stacks_before) << "every stack of the run is released";

      // A caller who took the engine's table away sets it up afresh.
      int32_t created = -1;
      nrtcde(&quit);
      nrhcia(&created, &quit);
      nrhsqit(&quit);
      set_baseline_options();
      EXPECT_THAT(machine(plain, {}), Clears(plain)) << "the next request";
    }
    EXPECT_EQ(live_stacks(), stacks_before);
  }
}

TEST(Hardship, SenselessElementCountsAreRefused) {
  const PocketRun run;
  Shape elements = rectangle(60, 30);
  int32_t ier = 0;
  // The counts 4 and 0 stand for a sound first contour and an empty second one, so every count has
  // to be checked, not just the first.
  for (const auto& [contours, counts] : {std::pair{1, std::vector<int32_t>{0}}, {1, {-4}}, {2, {4, 0}}}) {
    nrhsgei(&contours, counts.data(), elements.tmat.data(), elements.icer.data(), &ier);
    EXPECT_NE(ier, 0) << contours << " contours, the first of " << counts[0] << " elements";
    EXPECT_NE(compute_path(), 0) << "no pocket was given";
  }
  // Still the same run: the refused inputs must not stand in the way of a true pocket.
  EXPECT_THAT(machine(Pocket{rectangle(60, 30), {}}, {}), Clears(Pocket{rectangle(60, 30), {}}));
}

}  // namespace
}  // namespace qor::test
