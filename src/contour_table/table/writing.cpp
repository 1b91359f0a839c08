// Opening, writing and closing a row.
#include <algorithm>
#include <cstring>
#include <limits>

#include "contour_table/table/contour_table.hpp"
#include "kernel/diagnostics/trace.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_table {
namespace {

using enum AttributeCode;
using enum AttributeState;

constexpr int64_t element_growth_factor = 100;

void require_count(int count, int most = std::numeric_limits<int>::max()) {
  if (count < 0) fail(table_error::bad_code);
  if (count > most) fail(table_error::count_mismatch);
}

}  // namespace

void ContourTable::open_row(int expected_elements) {
  const TracedRoutine traced{"NRTCAL"};
  const TrailEntry trail{"NRTCAL  "};
  require_table();
  // After exchange_current_row, current_ must be back on the last row before another can be
  // opened.
  require(!states_.any_pending() && current_ == std::ssize(rows_));
  require_count(expected_elements);

  count_allocation();
  const std::size_t rows = rows_.size() + 1;
  // Sizes are worked out from the row count, not added to, so a failure before emplace_back leaves
  // nothing that a second attempt would count twice. With 2 rows and 3 user integers a row, the
  // third row makes 9.
  user_integers_.resize(rows * user_integer_count_);
  user_reals_.resize(rows * user_real_count_);
  rows_.emplace_back();
  // These are running figures; the elements get their memory in write_element_list. From a
  // capacity and total of 0, a row of 4 sets the capacity to 400.
  if (element_capacity_ <= element_total_ + expected_elements) {
    element_capacity_ += element_growth_factor * expected_elements;
  }

  // discard_open_row puts this copy back, so it must be taken before the states of the new row are
  // set.
  states_before_opening_ = states_;
  states_.open_row();
  uncommitted_ = true;
}

// The first write makes the open row count, even when it then fails.
void ContourTable::commit() {
  require_table();
  if (std::exchange(uncommitted_, false)) ++current_;
}

Row& ContourTable::current_row() {
  require_row(current_, current_);
  return row_at(current_);
}

void ContourTable::write_scalar(AttributeCode code, Scalar value) {
  const TrailEntry trail{"NRTCLI  "};
  // The tolerance belongs to the table, so it does not pass through commit and counts no row. It
  // is refused when one is already held.
  if (code == TOL_TABLE) {
    require_table();
    require(!tolerance_);
    tolerance_ = value.real;
    return;
  }
  commit();
  if (code == IPLAN_REF) {
    require(states_[code] == pending);
    current_row().key.plane = value.integer;
    current_row().generation = generation_;
    states_[code] = states_[IGENER] = written;
    return;
  }
  // The row's own scalars must still be pending; user attributes have no state here and may be
  // written again.
  const bool is_policed = is_own_scalar(code);
  if (!is_policed && !is_user_code(code)) fail(table_error::bad_code);
  require(!is_policed || states_[code] == pending);
  require_row(current_, current_);
  cell(current_, code).write(value);
  if (is_policed) states_[code] = written;
}

void ContourTable::write_number(int32_t& number) {
  const TrailEntry trail{"NRTCLI  "};
  commit();
  require(states_[NUMCON] == pending);
  // Any number below 1 is replaced, and the caller sees it through the reference. commit has
  // already counted this row, so the third row gives -3.
  if (number < 1) number = -current_;
  current_row().key.number = number;
  // Without a plane there is no ring to join; the number is still kept and marked before the call
  // fails.
  const bool has_plane = states_.are_written(IPLAN_REF);
  if (has_plane) link_current_row();
  states_[NUMCON] = written;
  if (!has_plane) fail(table_error::number_before_plane);
}

void ContourTable::link_current_row() {
  Row& row = current_row();
  Ring& ring = ring_of(row);
  row.place_in_ring = ring.append(current_, row.key.number);
  cursor_ring_ = &ring;
  // Marked after append, so that discard_open_row removes a member only if there is one.
  states_[RowStep::ring_link] = written;
  // enter_plane may reset the cursor, so the move to the new row comes after it. A row stamped
  // with another generation must not become the remembered ring.
  if (row.generation == generation_) enter_plane(row.key.plane).move_cursor(row.place_in_ring);
}

void ContourTable::write_free_list(AttributeCode code, ListValues values) {
  const TrailEntry trail{"NRTCLH  "};
  commit();
  if (!is_free_list(code)) fail(table_error::bad_code);
  require(states_[code] == pending);
  require_count(values.count);
  std::vector<double>& list = current_row().list(code);
  count_allocation();
  list.resize(values.count);
  // As bytes: a slot may hold integers that read as a signalling NaN.
  if (!list.empty()) std::memcpy(list.data(), values.reals, list.size() * sizeof(double));
  states_[code] = states_[length_step(code)] = written;
}

void ContourTable::write_element_list(AttributeCode code, ListValues values) {
  const TrailEntry trail{"NRTCLS  "};
  commit();
  RowElements& elements = current_row().elements;
  require_count(values.count);
  // The first element list ends the turn of the free lists: those still pending count as written,
  // with no values.
  for (const AttributeCode list : {RLISTE, RLIENS}) {
    if (states_[length_step(list)] == pending) states_[list] = states_[length_step(list)] = written;
  }
  if (states_[RowStep::element_range] == pending) {
    count_allocation();
    elements = RowElements{values.count};
    element_total_ += values.count;
    states_[RowStep::element_range] = written;
  }

  if (code != TMAT && !is_integer_list(code)) fail(table_error::bad_code);
  require(states_[code] != undeclared);
  // Fewer values than elements are accepted: 3 values in a row of 5 leave the last 2 as they were,
  // 0 at first.
  require_count(values.count, elements.size());
  if (code == TMAT) {
    std::copy_n(values.reals, int64_t{Element::row_size} * values.count, elements.reals().begin());
  } else {
    std::copy_n(values.integers, values.count, elements.integers(code).begin());
  }
  states_[code] = written;
}

void ContourTable::fill_default(AttributeCode optional, int element_count, Scalar value) {
  const TrailEntry trail{"NRTCLD  "};
  require_table();
  if (uncommitted_ || !states_.are_written(RowStep::element_range)) fail(table_error::range_not_fixed);
  RowElements& elements = current_row().elements;
  if (!is_optional(optional)) fail(table_error::bad_code);
  require(states_[optional] == pending_default);
  if (is_element_attribute(optional)) {
    require_count(element_count, elements.size());
    std::fill_n(elements.integers(optional).begin(), element_count, value.integer);
  } else {
    cell(current_, optional).write(value);
  }
  states_[optional] = defaulted;
}

void ContourTable::close_row(int element_count) {
  const TrailEntry trail{"NRTMAZ  "};
  // A row that waits for more than defaults is refused before any default is filled: without elements the fill could
  // not even begin.
  require(!states_.any_pending_without_default());
  // A writer may close with the count that it opened with, which is only an upper bound.
  const int filled = current_ == 0 ? 0 : std::clamp(element_count, 0, current_row().elements.size());
  // fill_default accepts pending_default alone, so a plain pending state is changed for the call
  // and put back if it fails. Afterwards plain pending ends as written, while pending_default ends
  // as defaulted.
  for (const AttributeCode code : optional_codes) {
    const AttributeState state = states_[code];
    if (!is_pending(state)) continue;
    states_[code] = pending_default;
    ScopeExit restore{[&] { states_[code] = state; }};
    fill_default(code, filled, {});
    restore.dismiss();
    if (state == pending) states_[code] = written;
  }
  require(!states_.any_pending());
}

void ContourTable::discard_open_row() noexcept {
  if (!states_.any_pending()) return;
  const Row& row = rows_.back();
  if (states_.are_written(RowStep::ring_link)) ring_of(row).remove_last();
  // The ring may now be empty; a null pointer makes the next enter_plane look it up and test its
  // size.
  remembered_ring_ = nullptr;
  cursor_ring_ = nullptr;
  element_total_ -= row.elements.size();
  rows_.pop_back();
  user_integers_.resize(rows_.size() * user_integer_count_);
  user_reals_.resize(rows_.size() * user_real_count_);
  current_ = static_cast<int>(rows_.size());
  uncommitted_ = false;
  states_ = states_before_opening_;
}

AttributeState ContourTable::exchange_state(AttributeCode code, AttributeState state) {
  // No state is exchanged for user attributes: they answer as pending and the new state is
  // ignored.
  if (is_user_code(code)) return pending;
  if (code != IFERME && !is_between(code, TMAT, RLIENS)) fail(table_error::bad_code, "NRTCMI  ");
  return std::exchange(states_[code], state);
}

int ContourTable::exchange_current_row(int row) {
  const TrailEntry trail{"NRTCOC  "};
  require_keys();
  // The limit is the number of rows and not current_, or one could not return from an earlier row.
  require_row(row, static_cast<int>(rows_.size()));
  return std::exchange(current_, row);
}

void ContourTable::copy_user_attributes(int row) {
  const auto copy = [&](auto& values, int64_t count) {
    // Rows count from 1: with 3 values a row, row 2 starts at index 3 and row 5 at index 12.
    std::copy_n(values.begin() + (row - 1) * count, count, values.begin() + (current_ - 1) * count);
  };
  if (row == current_) return;
  copy(user_integers_, user_integer_count_);
  copy(user_reals_, user_real_count_);
}

// Once the delegated constructor has run, a failure here runs the destructor.
NewRow::NewRow(ContourKey key, int expected_elements) : NewRow{expected_elements} {
  number_ = key.number;
  // The plane goes first because write_number links the row into a ring only when it has one.
  table().write_scalar(IPLAN_REF, {.integer = key.plane});
  table().write_number(number_);
}

void write_contour(SideView contour, bool closed) {
  table().write_element_list(TMAT, {.count = contour.size(), .reals = contour.tmat()});
  table().write_element_list(ICER, {.count = contour.size(), .integers = contour.icer()});
  table().write_scalar(IFERME, {.integer = closed ? 1 : 0});
}

}  // namespace qor::contour_table
