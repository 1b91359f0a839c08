/*
 * Keeps one countdown that each counted allocation lowers, throwing on the step from 1 to 0.
 */
#include "platform/allocation_faults.hpp"

#include <new>

namespace qor::inline platform {
namespace {

int64_t allocations_to_failure = 0;

}  // namespace

void fail_allocation(int64_t k) { allocations_to_failure = k; }

bool allocation_failure_pending() { return allocations_to_failure > 0; }

void count_allocation() {
  // At 0 the first test fails, so later allocations pass.
  if (allocations_to_failure > 0 && --allocations_to_failure == 0) throw std::bad_alloc{};
}

}  // namespace qor::inline platform
