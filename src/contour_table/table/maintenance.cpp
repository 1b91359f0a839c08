// Edits of rows that are already stored, generations, and the freeing of elements.
#include <algorithm>
#include <cstring>

#include "contour_table/table/contour_table.hpp"
#include "contour_table/table/stored_contours.hpp"
#include "kernel/diagnostics/labelled_prints.hpp"
#include "kernel/diagnostics/trace.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

using enum AttributeCode;

constexpr const char* first_row_label = "NUMERO_ABSOLU1";
constexpr const char* last_row_label = "NUMERO_ABSOLU2";

/// As bytes, since a slot of a free list may hold integers; and the values may be the stored ones.
template <class T>
void overwrite(std::span<T> stored, const T* values) {
  // list_of() leaves the span that the code does not use empty, and `values` may then be null,
  // which memmove does not allow even for zero bytes.
  if (!stored.empty()) std::memmove(stored.data(), values, stored.size_bytes());
}

void trace_rows(int first, int last) {
  trace_integer(first_row_label, first);
  trace_integer(last_row_label, last);
}

[[noreturn]] void refuse(Error error, const std::string& label, int32_t value) {
  trace_message("ERREUR " + label);
  trace_integer(label, value);
  fail(error);
}

}  // namespace

// The count that a rewrite must bring, since it never changes a list's length: the element count
// for lists by element, the list's own length for a free list, and 1 for a scalar. The plane, the
// number and the generation are no scalars in this sense and are refused.
int ContourTable::rewritten_count(ContourKey key, AttributeCode code) {
  if (code == TMAT || is_integer_list(code)) return integer_attribute(key, NB_ELEM);
  if (is_free_list(code)) return integer_attribute(key, code);
  if (!is_own_scalar(code) && !is_user_code(code)) fail(table_error::bad_code);
  return 1;
}

void ContourTable::rewrite(ContourKey key, AttributeCode code, ListValues values) {
  const TrailEntry trail{"NRTMIS  "};
  require_table();
  if (values.count != rewritten_count(key, code)) fail(table_error::count_mismatch);
  // is_optional() is asked first, so that a user code never reaches `states_`, which has no word
  // for it.
  require(!is_optional(code) || states_[code] != AttributeState::undeclared);
  const int row = find(key);
  if (is_own_scalar(code) || is_user_code(code)) {
    const Cell place = cell(row, code);
    // The cell's pointer tells which array counts. The conditional reads only that one, so the
    // other may be null.
    place.write(place.integer ? Scalar{.integer = *values.integers} : Scalar{.real = *values.reals});
  } else {
    const StoredList list = list_of(row, code);
    overwrite(list.integers, values.integers);
    overwrite(list.reals, values.reals);
  }
}

void ContourTable::reverse_row(ContourKey key) {
  const TrailEntry trail{"NRTCIV  "};
  if (stored(key).empty()) fail(table_error::no_elements);
  RowElements& elements = row_at(find(key)).elements;
  // A list still pending has no values to turn round with the geometry, so it blocks the reversal.
  // With a single element the order cannot change, and a pending list does no harm.
  require(std::ranges::none_of(element_attribute_codes, [&](AttributeCode code) {
    return elements.size() > 1 && states_[code] == AttributeState::pending;
  }));
  // Only the geometry is reversed here; the integer lists follow one by one, so that each value
  // stays with its element. Undeclared and defaulted lists are left as they are.
  reverse(elements.side().without_attributes());
  for (const AttributeCode code : element_attribute_codes) {
    if (status(code) == AttributeStatus::usable) std::ranges::reverse(elements.integers(code));
  }
}

// The rows stay where they are and only trade numbers. The key in the row and the entry in the
// ring must change together, or a search by number would lead to a row that bears another one.
void ContourTable::exchange_numbers(int32_t plane, int32_t first_number, int32_t second_number) {
  const TracedRoutine traced{"NRTMNUC"};
  const TrailEntry trail{"NRTMNUC;"};
  trace_integer("IPLAN_REF", plane);
  trace_integer("NUMCON1", first_number);
  trace_integer("NUMCON2", second_number);
  Row& first = row_at(find({plane, first_number}));
  Row& second = row_at(find({plane, second_number}));
  std::swap(first.key.number, second.key.number);
  ring_of(first).exchange_numbers(first.place_in_ring, second.place_in_ring);
}

int32_t ContourTable::exchange_generation(int32_t generation) {
  // Rings are kept by generation and plane, but the shortcut remembers only the plane; left in
  // place, it could answer for the same plane with a ring of the former generation.
  remembered_ring_ = nullptr;
  return std::exchange(generation_, generation);
}

void ContourTable::compact(int32_t mode, int first, int last) {
  const TracedRoutine traced{"NRTDCPQ"};
  const TrailEntry trail{"NRTDCPQ  "};
  trace_rows(first, last);
  require_table();
  if (mode != free_elements) refuse(table_error::bad_mode, "IMODE", mode);
  check_compaction(first, last);

  int64_t freed = 0;
  // The row, its key and its scalars remain, so later row numbers do not shift; only the elements
  // are swapped for an empty set and released. A row freed earlier adds 0: rows of 4, 0 and 6
  // elements give 10.
  for (int row = first; row <= last; ++row) freed += std::exchange(row_at(row).elements, {}).size();
  element_total_ -= freed;
  trace_gain(freed);
  if (freed == 0) {
    trace_message("AUCUN ELEMENT ENTRE LES 2 CONTOURS");
    trace_rows(first, last);
  }
}

void ContourTable::check_compaction(int first, int last) const {
  for (const auto& [label, row] : {std::pair{first_row_label, first}, std::pair{last_row_label, last}}) {
    if (row < 1) refuse(table_error::row_below_first, label, row);
    if (row > current_) refuse(table_error::row_beyond_last, label, row);
  }
  if (last < first) {
    trace_message("ERREUR NUMERO_ABSOLU1>NUMERO_ABSOLU2");
    trace_rows(first, last);
    fail(table_error::row_below_first);
  }
  // The words describe the current row, so it must have its elements and free lists before
  // anything is freed. Defaults count as filled, and an optional element list may be undeclared,
  // but not pending.
  require(states_.are_written(TMAT, ICER) && is_filled(states_[RLISTE]) && is_filled(states_[RLIENS]));
  for (const AttributeCode code : element_attribute_codes) {
    require(is_filled(states_[code]) || states_[code] == AttributeState::undeclared);
  }
}

// Only reports, changing nothing. With ITYP declared and ITYP2 not, an element counts 44 + 4 = 48
// bytes: 1000 freed out of a capacity of 4000 trace 48000 bytes, a ratio of 25 and a size of 192.
// A capacity of 0 gives the ratio 0 instead of a division by zero.
void ContourTable::trace_gain(int64_t freed_elements) const {
  constexpr int plain_bytes = 44;
  constexpr int ityp_bytes = 4;
  constexpr int ityp2_bytes = 8;
  const auto if_declared = [&](AttributeCode code, int bytes) {
    return states_[code] == AttributeState::undeclared ? 0 : bytes;
  };
  const int element_bytes = plain_bytes + if_declared(ITYP, ityp_bytes) + if_declared(ITYP2, ityp2_bytes);
  const auto capacity = static_cast<double>(element_capacity_);
  trace_integer("OCTETS GAGNES", static_cast<int32_t>(freed_elements * element_bytes));
  trace_real("RATIO / ALLOC", capacity > 0 ? static_cast<double>(freed_elements) * 100 / capacity : 0);
  trace_real("TAILL APP. KLOC", capacity * element_bytes / 1000);
}

void ContourTable::retype_and_compact(AttributeCode code, int32_t old_type, int32_t new_type) {
  const TracedRoutine traced{"NRTDCTA"};
  const TrailEntry trail{"NRTDCTA  "};
  trace_integer("ITYP_OLD", old_type);
  trace_integer("ITYP_NEW", new_type);
  require_table();
  if (is_user_integer(code)) return;
  if (code != ITYP_CONT1 && code != ITYP_CONT2) refuse(table_error::bad_mode, "IND", static_cast<int32_t>(code));
  // An undeclared type has no meaningful values to compare with `old_type`.
  require(states_[code] != AttributeState::undeclared);

  for (int row = 1; row <= current_; ++row) {
    const int first = row;
    // Takes in a whole run of matching rows, so that one call of compact() frees it. For the types
    // 5, 5, 3, 5 and an old type of 5, it frees rows 1 to 2, then row 4. The loop stops on the
    // first row that differs, which the outer increment may skip because it has just been tested.
    for (; row <= current_ && *cell(row, code).integer == old_type; ++row) *cell(row, code).integer = new_type;
    if (row == first) continue;
    trace_message("A EFFACER");
    trace_integer(last_row_label, row - 1);
    trace_integer(first_row_label, first);
    compact(free_elements, first, row - 1);
  }
}

}  // namespace qor::contour_table
