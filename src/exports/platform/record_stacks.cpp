/*
 * Gives callers stacks of fixed-size records behind integer handles. gusini creates a stack and
 * sets its record size; the calls that copy records ask the stack for that size, so the caller's
 * buffer must hold that many bytes. gusend ends the handle.
 */
#include "exports/door.hpp"
#include "platform/record_stack.hpp"
#include "qor/platform.h"

using namespace qor;
using namespace qor::door;

int32_t gusini(const int32_t* record_bytes, int32_t* stack, int32_t* ier) {
  return report(ier, [&] { *stack = RawStack::create(*record_bytes).handle(); });
}

int32_t guspus(const int32_t* stack, const void* record, int32_t* count, int32_t* ier) {
  const RawStack records{*stack};
  return report(ier, [&] {
    records.push_bytes(record, records.record_bytes());
    *count = records.record_count();
  });
}

int32_t gusrea(const int32_t* stack, const int32_t* number, void* record, int32_t* ier) {
  const RawStack records{*stack};
  return report(ier, [&] { records.read_bytes(*number, record, records.record_bytes()); });
}

int32_t gusinf(const int32_t* stack, int32_t* record_bytes, int32_t* count, int32_t* ier) {
  const RawStack records{*stack};
  return report(ier, [&] {
    *record_bytes = records.record_bytes();
    *count = records.record_count();
  });
}

int32_t guspop(const int32_t* stack, void* record, int32_t* was_empty, int32_t* ier) {
  const RawStack records{*stack};
  return report(ier, [&] {
    // Record numbers start at 1, so the count is also the number of the top record: with 3
    // records, number 3 is read and then erased.
    const int last = records.record_count();
    *was_empty = last == 0 ? 1 : 0;
    if (last == 0) return;
    records.read_bytes(last, record, records.record_bytes());
    records.erase_bytes(last, records.record_bytes());
  });
}

int32_t gusemp(const int32_t* stack, int32_t* ier) {
  return report(ier, [&] { RawStack{*stack}.clear(); });
}

int32_t gusend(int32_t* stack, int32_t* ier) {
  return report(ier, [&] {
    // The handle is zeroed only once destroy has succeeded, so a failed call leaves it in place.
    if (!RawStack{*stack}.destroy()) fail(stack_error::dead_handle);
    *stack = 0;
  });
}

int32_t modpil(const int32_t* stack, const int32_t* number, const void* record, int32_t /*record_count*/) {
  const RawStack records{*stack};
  if (!records.is_alive()) return 1;
  // 1 stands for a dead stack and 2 for a failed write; the code from guarded itself is not passed
  // on.
  return guarded([&] { records.write_bytes(*number, record, records.record_bytes()); }) == 0 ? 0 : 2;
}
