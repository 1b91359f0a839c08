/*
 * Overwrites or erases one record of a stack by its number, with the byte count taken from the
 * stack's own record size.
 */
#include "kernel/stack_edits.hpp"

#include "platform/error_trail.hpp"

namespace qor::inline kernel {
namespace {

// Numbers run from 1, so an empty stack has none.
bool has_record(RawStack stack, int number) { return number <= stack.record_count() && number >= 1; }

}  // namespace

void replace_record(RawStack stack, int number, const void* record) {
  if (!has_record(stack, number)) fail(Error::bad_argument);
  stack.write_bytes(number, record, stack.record_bytes());
}

void remove_record(RawStack stack, int number) {
  const TrailEntry trail{"NGUKPEL;"};
  if (has_record(stack, number)) stack.erase_bytes(number, stack.record_bytes());
}

}  // namespace qor::inline kernel
