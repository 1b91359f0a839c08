// The table's life, its declarations, and what its writers and readers share.
#include "contour_table/table/contour_table.hpp"

#include <cstddef>

#include "platform/error_trail.hpp"
#include "platform/work_memory.hpp"

namespace qor::contour_table {
namespace {

// Widened before subtracting, so that no pair of 32-bit codes can overflow; code 1003 lies 3 from
// IUSER.
int64_t offset_from(AttributeCode family, AttributeCode code) {
  return static_cast<int64_t>(code) - static_cast<int64_t>(family);
}

}  // namespace

ContourTable& table() {
  static ContourTable instance;
  return instance;
}

// Also wipes a table that already exists, with its rows, rings and declarations, and starts again
// at generation 1.
void ContourTable::create() {
  *this = {};
  exists_ = true;
  generation_ = 1;
  states_ = AttributeStates::initial();
}

void ContourTable::destroy() {
  if (!exists_) fail(table_error::no_table, "NRTCDE  ");
  // The generation outlives the reset, so exchange_generation() still hands back the former value
  // after the table is gone; only the next create() returns it to 1.
  const int32_t generation = generation_;
  *this = {};
  generation_ = generation;
}

void ContourTable::declare(AttributeCode optional) {
  const TrailEntry trail{"NRTCIU  "};
  // This check must precede the use of `states_`, which holds 18 words for the codes 5 to 7 and 10
  // to 20: code 1000 would land at place 4 + 3 + 990 = 997.
  if (!is_optional(optional)) fail(table_error::bad_code);
  require(states_[optional] == AttributeState::undeclared);
  require_no_rows();
  states_[optional] = AttributeState::declared;
}

// The table makes room for rows a hundred at a time, and a block of work memory has a bound: a count whose hundred rows
// would not fit in one block is a mistake, which every row would pay for.
void ContourTable::declare_user_attributes(AttributeCode family, int count) {
  constexpr std::size_t rows_of_one_step = 100;
  const TrailEntry trail{"NRTDGEN  "};
  const bool is_integer = family == AttributeCode::IUSER;
  if (!is_integer && family != AttributeCode::RUSER) fail(table_error::bad_code);
  const std::size_t bytes = is_integer ? sizeof(int32_t) : sizeof(double);
  // The bound is divided instead of multiplying `count`, so the test itself cannot overflow. One
  // integer attribute costs 400 bytes per step of a hundred rows, one real 800. A count of 0 is
  // accepted and withdraws an earlier declaration.
  if (count < 0 || static_cast<std::size_t>(count) > largest_block / (rows_of_one_step * bytes)) {
    fail(table_error::bad_code);
  }
  // The count is the stride of the user arrays, so changing it with rows present would make cell()
  // find the values of other rows.
  require_no_rows();
  (family == AttributeCode::IUSER ? user_integer_count_ : user_real_count_) = count;
}

int ContourTable::user_attribute_count(AttributeCode family) const {
  if (family == AttributeCode::IUSER) return user_integer_count_;
  if (family == AttributeCode::RUSER) return user_real_count_;
  fail(table_error::bad_code, "NRTRGEN  ");
}

AttributeStatus ContourTable::status(AttributeCode optional) const {
  if (!is_optional(optional)) fail(table_error::bad_code, "NRTRIQ  ");
  // A pending attribute is reported like its filled counterpart, so the answer does not change
  // while a row is being written.
  switch (states_[optional]) {
    case AttributeState::undeclared: return AttributeStatus::undeclared;
    case AttributeState::declared:
    case AttributeState::written:
    case AttributeState::pending: return AttributeStatus::usable;
    case AttributeState::defaulted:
    case AttributeState::pending_default: return AttributeStatus::defaulted;
  }
  fail(table_error::wrong_state, "NRTRIQ  ");
}

void ContourTable::require(bool state_is_right) {
  if (!state_is_right) fail(table_error::wrong_state);
}

void ContourTable::require_table() const {
  if (!exists_) fail(table_error::no_table);
}

void ContourTable::require_committed() const {
  require_table();
  require(!uncommitted_);
}

// Besides having no uncommitted row, the current one must have its plane, number and generation
// written and be linked into its ring; a word that is merely pending fails with 8.
void ContourTable::require_keys() const {
  require_committed();
  require(
      states_.are_written(AttributeCode::IPLAN_REF, AttributeCode::NUMCON, AttributeCode::IGENER, RowStep::ring_link));
}

// Accepts 1 to `last`, which the caller chooses; with `last` at 0 every row from 1 up is beyond
// the end.
void ContourTable::require_row(int row, int last) const {
  require_table();
  if (row < 1) fail(table_error::row_below_first);
  if (row > last) fail(table_error::row_beyond_last);
}

void ContourTable::require_no_rows() const { require(rows_.empty()); }

// With two declared integers only the codes 1000 and 1001 pass, and with none declared no code
// does.
bool ContourTable::is_user_integer(AttributeCode code) const {
  return code >= AttributeCode::IUSER && offset_from(AttributeCode::IUSER, code) < user_integer_count_;
}

bool ContourTable::is_user_real(AttributeCode code) const {
  return code >= AttributeCode::RUSER && offset_from(AttributeCode::RUSER, code) < user_real_count_;
}

bool ContourTable::is_own_scalar(AttributeCode code) {
  return code == AttributeCode::IFERME || is_between(code, AttributeCode::ITYP_CONT1, AttributeCode::RVAL_CONT);
}

// User attributes lie row after row: with four integers for each row, code 1001 of row 3 is at
// index 2 * 4 + 1 = 9. The pointer leads into a vector, so it must not be kept while rows are
// added. The row itself is not checked here.
ContourTable::Cell ContourTable::cell(int row, AttributeCode code) {
  const int64_t rows_before = row - 1;
  if (is_user_integer(code)) {
    return {.integer = &user_integers_[rows_before * user_integer_count_ + offset_from(AttributeCode::IUSER, code)]};
  }
  if (is_user_real(code)) {
    return {.real = &user_reals_[rows_before * user_real_count_ + offset_from(AttributeCode::RUSER, code)]};
  }
  switch (code) {
    case AttributeCode::IFERME: return {.integer = &row_at(row).closed};
    case AttributeCode::ITYP_CONT1: return {.integer = &row_at(row).first_type};
    case AttributeCode::ITYP_CONT2: return {.integer = &row_at(row).second_type};
    case AttributeCode::RVAL_CONT: return {.real = &row_at(row).value};
    default: fail(table_error::bad_code);
  }
}

// Exactly one span is set, according to the code, and it views the stored data, so writing through
// it changes the row. For TMAT the count is in elements while the span is in reals; for the free
// lists both are in slots of a double, RLIENS included.
StoredList ContourTable::list_of(int row, AttributeCode code) {
  RowElements& elements = row_at(row).elements;
  if (code == AttributeCode::TMAT) return {.count = elements.size(), .reals = elements.reals()};
  if (is_integer_list(code)) return {.count = elements.size(), .integers = elements.integers(code)};
  if (!is_free_list(code)) fail(table_error::bad_code);
  std::vector<double>& list = row_at(row).list(code);
  return {.count = static_cast<int>(list.size()), .reals = list};
}

}  // namespace qor::contour_table
