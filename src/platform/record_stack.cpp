/*
 * Keeps all record stacks in one table and lets handles reach them. Reads and writes first turn
 * the handle into the stored records, then check length and position, and only then move bytes, so
 * a refused call leaves both the stack and the caller's buffer as they were. Since bytes come and
 * go in whole records, the record count is an exact division.
 */
#include "platform/record_stack.hpp"

#include <algorithm>

#include "platform/allocation_faults.hpp"
#include "platform/handle_table.hpp"

namespace qor::inline platform {
namespace {

struct Records {
  int record_bytes;
  std::vector<std::byte> bytes;

  int count() const { return static_cast<int>(bytes.size() / record_bytes); }

  void require_whole_records(std::size_t length) const {
    if (length % record_bytes != 0) fail(stack_error::bad_record_size);
  }

  /// Where the run of `length` bytes from `first_record` on begins; all of it must exist.
  auto run(int64_t first_record, std::size_t length) {
    require_whole_records(length);
    // Record 1 lies at byte 0. With 8-byte records and 24 bytes stored, 16 bytes from record 2 end
    // at 8 + 16 = 24 and pass; from record 3 they would end at 32 and fail. Numbers below 1 are
    // refused first because the sum is unsigned.
    if (first_record < 1 || (first_record - 1) * record_bytes + length > bytes.size())
      fail(stack_error::no_such_record);
    return bytes.begin() + (first_record - 1) * record_bytes;
  }
};

HandleTable<Records>& stacks() {
  static HandleTable<Records> table;
  return table;
}

Records& records_of(int32_t handle) {
  Records* records = stacks().find(handle);
  if (!records) fail(stack_error::dead_handle);
  return *records;
}

}  // namespace

RawStack RawStack::create(int record_bytes) {
  if (record_bytes < 1) fail(stack_error::bad_record_size);
  count_allocation();
  return RawStack{stacks().add({record_bytes, {}})};
}

bool RawStack::destroy() noexcept {
  // The handle is zeroed before the removal, so a second call on this object finds 0 and returns
  // true without touching the table.
  const int32_t handle = std::exchange(handle_, 0);
  return handle == 0 || stacks().remove(handle);
}

bool RawStack::is_alive() const noexcept { return stacks().find(handle_) != nullptr; }

int RawStack::record_bytes() const { return records_of(handle_).record_bytes; }

int RawStack::record_count() const { return records_of(handle_).count(); }

void RawStack::clear() const { records_of(handle_).bytes.clear(); }

void RawStack::push_bytes(const void* item, std::size_t bytes) const {
  Records& records = records_of(handle_);
  records.require_whole_records(bytes);
  count_allocation();
  const auto* first = static_cast<const std::byte*>(item);
  records.bytes.insert(records.bytes.end(), first, first + bytes);
}

void RawStack::read_bytes(int64_t first_record, void* item, std::size_t bytes) const {
  std::copy_n(records_of(handle_).run(first_record, bytes), bytes, static_cast<std::byte*>(item));
}

void RawStack::write_bytes(int64_t first_record, const void* item, std::size_t bytes) const {
  std::copy_n(static_cast<const std::byte*>(item), bytes, records_of(handle_).run(first_record, bytes));
}

void RawStack::erase_bytes(int64_t first_record, std::size_t bytes) const {
  Records& records = records_of(handle_);
  const auto first = records.run(first_record, bytes);
  // Later records move down: once record 2 of 3 is erased, the old record 3 is number 2.
  records.bytes.erase(first, first + static_cast<std::ptrdiff_t>(bytes));
}

int live_stacks() { return stacks().size(); }

}  // namespace qor::inline platform
