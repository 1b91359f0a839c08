// Lets the tests exhaust work memory at a chosen moment.
#pragma once

#include <cstdint>

namespace qor::inline platform {

/// Makes the k-th allocation from now fail, once; 0 cancels. Taking or growing a block counts as an allocation, and so
/// does making a stack or pushing on it.
void fail_allocation(int64_t k);

/// Whether the failure ordered by `fail_allocation` is still to come.
bool allocation_failure_pending();

/// Counts one allocation; throws `std::bad_alloc` for the chosen one.
void count_allocation();

}  // namespace qor::inline platform
