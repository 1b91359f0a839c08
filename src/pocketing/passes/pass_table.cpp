/*
 * Keeps the numbered passes of one group and two further header words, the pending stack's handle
 * and the start pass. Opening gives the table a new pending stack, appending fills it, and closing
 * empties it and deletes that stack. Callers can also reach a pass by field number, for which its
 * bytes are viewed as a column of integers and one of reals. One table is shared by all users, so
 * its state lasts from call to call.
 */
#include "pocketing/passes/pass_table.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace qor::pocketing {
namespace {

constexpr int integer_fields = 20;
constexpr int real_fields = 8;

/// A pass as callers number it.
struct Fields {
  // The bit casts compile only while Pass has the size of this layout: 20 integers in 80 bytes,
  // then 8 reals in 64.
  std::array<int32_t, integer_fields> integers;
  std::array<double, real_fields> reals;
};

// Byte offset 8 gives 8 / 4 + 1 = field 3. This holds for the integer column only.
constexpr int field_at(std::size_t offset) { return static_cast<int>(offset / sizeof(int32_t)) + 1; }

/// The pass with one field, numbered from 1 within its column, changed.
template <typename Value, std::size_t count>
Pass with_field(const Pass& pass, std::array<Value, count> Fields::*column, int field, Value value) {
  auto fields = std::bit_cast<Fields>(pass);
  (fields.*column)[field - 1] = value;
  return std::bit_cast<Pass>(fields);
}

}  // namespace

// A table that was not closed goes first, with its pending stack: only the table still names that stack.
void PassTable::open() {
  const TrailEntry trail{"NRHSIPA;"};
  // Made before the old stack is destroyed, so that a failure here leaves the table as it was.
  Owned<NumberStack> pending;
  static_cast<void>(this->pending().destroy());
  clear();
  pending_ = pending.release().handle();
}

void PassTable::drop_passes() noexcept {
  passes_ = std::vector<Pass>{};
  // appended_ keeps its count: after three passes it is still 3 while size_ is 0, so append
  // refuses.
  size_ = 0;
}

void PassTable::close() {
  drop_passes();
  if (!pending().destroy()) fail(stack_error::dead_handle, "NRHSDPA;");
  pending_ = 0;
}

Pass& PassTable::append() {
  const TrailEntry trail{"NRHSPAL;"};
  // With five passes appended and the count lowered to 3, a new row would be the sixth while its
  // number would be 4. Appending works again once the count is back at 5.
  if (size_ != appended_) fail(Error::bad_value);
  passes_.emplace_back();
  appended_ = ++size_;
  return passes_.back();
}

Pass& PassTable::operator[](int number) {
  if (number < 1 || number > size_) fail(Error::bad_value, "NRHSPRI;");
  return passes_[number - 1];
}

int PassTable::after(int number) const {
  if (number > size_) fail(Error::bad_argument);
  // In a table of four, 3 leads to 4 and 4 leads to 1.
  return number == size_ ? 1 : number + 1;
}

// Rows beyond a lowered count stay in place, and the start number is not adjusted.
void PassTable::reverse_order() { std::reverse(passes_.begin(), passes_.begin() + size_); }

int32_t PassTable::header(HeaderWord which) const {
  switch (which) {
    case HeaderWord::pass_count: return size_;
    case HeaderWord::pending_stack: return pending_;
    case HeaderWord::start_pass: return start_;
  }
  fail(Error::bad_value, "NRHSPRU;");
}

void PassTable::set_header(HeaderWord which, int32_t value) {
  const TrailEntry trail{"NRHSPWU;"};
  switch (which) {
    case HeaderWord::pass_count:
      // The limit is the rows held, not the current count, so a lowered count can be raised again.
      // After drop_passes only 0 is accepted.
      if (value < 0 || value > std::ssize(passes_)) fail(Error::bad_value);
      size_ = value;
      return;
    case HeaderWord::pending_stack: pending_ = value; return;
    case HeaderWord::start_pass: start_ = value; return;
  }
  fail(Error::bad_value);
}

void PassTable::check_field(int number, int field, int field_count, const char* routine) const {
  if (number < 1 || number > size_ || field < 1 || field > field_count) fail(Error::bad_value, routine);
}

int32_t PassTable::integer(int number, int field) const {
  check_field(number, field, integer_fields, "NRHSPRI;");
  return std::bit_cast<Fields>(passes_[number - 1]).integers[field - 1];
}

void PassTable::set_integer(int number, int field, int32_t value) {
  check_field(number, field, integer_fields, "NRHSPWI;");
  passes_[number - 1] = with_field(passes_[number - 1], &Fields::integers, field, value);
}

double PassTable::real(int number, int field) const {
  check_field(number, field, real_fields, "NRHSPRR;");
  return std::bit_cast<Fields>(passes_[number - 1]).reals[field - 1];
}

void PassTable::set_real(int number, int field, double value) {
  check_field(number, field, real_fields, "NRHSPWR;");
  passes_[number - 1] = with_field(passes_[number - 1], &Fields::reals, field, value);
}

bool PassTable::is_unwritten(int field, int32_t value) {
  // Trajectory numbers may be negative, so -5 is a value in these three fields and means unwritten
  // in the others.
  return value < 0 && field != field_at(offsetof(Pass, trajectory)) &&
         field != field_at(offsetof(Pass, start_contour)) && field != field_at(offsetof(Pass, end_contour));
}

PassTable& pass_table() {
  static PassTable table;
  return table;
}

}  // namespace qor::pocketing
