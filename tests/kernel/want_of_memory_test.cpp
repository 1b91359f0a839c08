// Every routine that grows a caller's blocks meets a refused allocation at each of its steps.
#include "platform/allocation_faults.hpp"
#include "platform/work_memory.hpp"
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using Range = std::array<double, 2>;

/// What a run of editing, copying and intersecting leaves: two sides, a count of intersections and of samples.
struct Outcome {
  int32_t ier = 0;  ///< of the step that failed, or 0
  Shape side, copy;
  int32_t records = 0, samples = 0;

  bool operator==(const Outcome&) const = default;
};

/// Stops at the first step that gives an error word, as a caller would.
Outcome edit_copy_and_intersect() {
  const Shape box = square(10);
  const Shape plate = rounded_rectangle(40, 20, 5);
  Outcome outcome;
  CallerSide side, copy;
  int32_t& ier = outcome.ier;
  // Each step runs only while ier is still 0, so the word of the first step that fails stays in
  // outcome.ier and no later call can write over it.
  const auto step = [&](auto&& work) {
    if (ier == 0) work();
    return ier == 0;
  };
  step([&] {
    ncwcop(in(0), Range{1.5, 4.5}.data(), &box.n, box.tmat.data(), box.icer.data(), box.ityp.data(), &side.n, side.tmat,
           side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
  });
  step([&] {
    ncsins(in(0), &plate.n, plate.tmat.data(), plate.icer.data(), plate.ityp.data(), in(2), &side.n, side.tmat,
           side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
  });
  step([&] {
    ncsext(in(0), in(3), in(5.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
  });
  step([&] {
    ncwrelb(in(1), Range{1.5, side.n + 0.5}.data(), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles,
            &side.cap, &ier);
  });
  step([&] {
    ncwcob(in(0), in(1), in(-1), Range{3.5, 1.25}.data(), Range{0.001, 1e-6}.data(), &plate.n, plate.tmat.data(),
           plate.icer.data(), plate.ityp.data(), &copy.n, copy.tmat, copy.icer, copy.ityp, copy.idx, copy.handles,
           &copy.cap, &ier);
  });
  step([&] {
    int32_t counts[3] = {};
    double reals = 0;
    int32_t flags = 0;
    int64_t blocks[6] = {};
    ncsint(&side.n, side.rows(), side.codes(), &copy.n, copy.rows(), copy.codes(), counts, &reals, &flags, blocks,
           &ier);
    // Both handles go back whether or not ncsint failed. They start at 0, and a block left here
    // would show in the live block count of the test.
    detes8(&blocks[2]);
    detes8(&blocks[3]);
    outcome.records = counts[0];
  });
  step([&] {
    CallerBlock<double> samples;
    int32_t capacity = 0;
    ncwiaho(in(0.5), &side.n, side.rows(), side.codes(), &outcome.samples, &samples.origin, &samples.index,
            &samples.handle, &capacity, &ier);
  });
  outcome.side = side.shape();
  outcome.copy = copy.shape();
  return outcome;
}

TEST(WantOfMemory, GivesWord36OrTheRightResultAndLeavesNothingBehind) {
  const Outcome right = edit_copy_and_intersect();
  ASSERT_EQ(right.ier, 0);
  ASSERT_GT(right.records, 0);
  // Counted after one full run, so that what the first run may set up for good is already in the
  // number.
  const int blocks = live_blocks();
  int failures = 0;
  // The loop needs no upper limit: if a run makes 12 allocations, k from 1 to 12 is refused, and
  // at 13 the run ends with the refusal unspent.
  for (int64_t k = 1;; ++k) {
    fail_allocation(k);
    const Outcome outcome = edit_copy_and_intersect();
    // Read before the next line disarms the refusal. One that is still pending means that the run
    // ended before its allocation number k.
    const bool refused = !allocation_failure_pending();
    fail_allocation(0);
    if (!refused) {
      EXPECT_EQ(outcome, right) << "allocation " << k;
      break;
    }
    EXPECT_EQ(outcome.ier, 36) << "allocation " << k;
    EXPECT_EQ(live_blocks(), blocks) << "allocation " << k;
    // A second run with nothing armed shows that the refusal left no lasting state behind, beyond
    // what the block count can tell.
    EXPECT_EQ(edit_copy_and_intersect(), right) << "after allocation " << k;
    ++failures;
  }
  // Without this the test would pass even if no allocation were ever refused, since the loop would
  // then stop at k = 1 with the right result.
  EXPECT_GE(failures, 10);
}

}  // namespace
}  // namespace qor::test
