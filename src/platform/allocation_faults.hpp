// Lets the tests exhaust work memory at a chosen moment.
//
// A test walks a road once for every k, until the road no longer reaches its k-th allocation:
//
//   for (int64_t k = 1;; ++k) {
//     fail_allocation(k);
//     const int32_t ier = run_the_road();
//     const bool refused = !allocation_failure_pending();
//     fail_allocation(0);
//     if (!refused) break;  // the road ended before its k-th allocation: this was the last run
//     EXPECT_EQ(ier, 36);   // or whatever word the road gives for want of memory
//   }
//
// On a long road, step k by more than 1. The shared test fixture clears the order after every test, and fails a test
// that leaves a block or a stack behind.
#pragma once

#include <cstdint>

namespace qor::inline platform {

/// Makes the k-th allocation from now fail, once; 0 cancels. Taking or growing a work block (a caller's or a
/// `WorkArray`, temporaries included) counts as an allocation, and so do making a record stack and pushing on it.
/// Scratch in standard containers does not count; a store that should meet the failure calls `count_allocation` where
/// it allocates. A test program that must meet every allocation replaces the global allocation functions instead.
void fail_allocation(int64_t k);

/// Whether the failure ordered by `fail_allocation` is still to come.
bool allocation_failure_pending();

/// Counts one allocation; throws `std::bad_alloc` for the chosen one.
void count_allocation();

}  // namespace qor::inline platform
