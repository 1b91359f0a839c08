/*
 * Writes the contours that an operation made as new table rows and fills in the attributes they
 * take from their sources. For each result a row is opened, its link is written, and then its
 * elements, optional attributes and user attributes follow. The marks on the result elements lead
 * back to the values of A or B. Most of this acts on the row that is open in the table, so the
 * order of the calls matters.
 */
#include "contour_table/operations/result_rows.hpp"

#include "contour_table/operations/operation_errors.hpp"
#include "contour_table/table/contour_table.hpp"
#include "contour_table/table/stored_contours.hpp"
#include "kernel/contours/closure.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

// The first result is compared with the others, and the first nesting found settles the answer. A
// lone result, or a first one that neither holds nor lies in another, gives 0.
int outer_contour(ContourSetView results) {
  for (int k = 2; k <= results.size(); ++k) {
    if (offsets_booleans::lies_inside(results[k], results[1])) return 1;
    if (offsets_booleans::lies_inside(results[1], results[k])) return k;
  }
  return 0;
}

/// Whatever the state of the attribute, which is that of the open row.
std::span<const int32_t> values_of(ContourKey source, AttributeCode code) {
  return table().row_at(table().find(source)).elements.integers(code);
}

/// False when some mark lies beyond its source.
bool inherit_by_marks(const Derivation& from, SideView marked, AttributeCode code) {
  const auto of_a = values_of(from.a, code);
  const auto of_b = has_two_sources(from.type) ? values_of(from.b, code) : std::span<const int32_t>{};
  std::vector<int32_t> values(marked.size());
  bool all_found = true;
  for (int i = 1; i <= marked.size(); ++i) {
    // Held in 64 bits, because the absolute value of the smallest 32-bit integer does not fit in
    // 32.
    const int64_t mark = marked.attribute(i);
    if (mark < 0 && !has_two_sources(from.type)) fail(operation_error::no_second_source);
    const auto source = mark < 0 ? of_b : of_a;
    // With three elements in A and two in B, mark -2 reads the second value of B, while mark 4
    // lies beyond A. A missing source leaves 0 in the list and is reported after the whole list is
    // written; mark 0 leaves 0 without being an error.
    if (std::abs(mark) > std::ssize(source)) {
      all_found = false;
    } else if (mark != 0) {
      values[i - 1] = source[std::abs(mark) - 1];
    }
  }
  table().write_element_list(code, {.count = marked.size(), .integers = values.data()});
  return all_found;
}

void inherit(const Derivation& from, SideView marked, AttributeCode code) {
  // Kept from before any writing, because the scalar branch changes the state and the end of the
  // function still has to know whether it was `pending_default`.
  const AttributeState state = table().state(code);
  if (state == AttributeState::undeclared) return;
  if (!is_pending(state)) fail(operation_error::attribute_not_pending);

  bool all_found = true;
  if (is_element_attribute(code)) {
    all_found = inherit_by_marks(from, marked, code);
  } else {
    const Scalar value = table().scalar_at(table().find(from.a), code);
    table().exchange_state(code, AttributeState::pending);
    table().write_scalar(code, value);
  }
  if (state == AttributeState::pending_default) table().exchange_state(code, AttributeState::defaulted);
  if (!all_found) {
    // The row is closed before the failure is raised, so it stays in the table with its elements.
    // Codes that come later in `optional_codes` and the user attributes are then not written for
    // it.
    table().close_row(marked.size());
    fail(Error::bad_value);
  }
}

}  // namespace

std::vector<int32_t> ResultRows::outer_first() const {
  std::vector<int32_t> ordered = numbers;
  // A swap, so the other numbers do not all keep their order: 7, 8, 9 with `outer` 3 becomes 9, 8,
  // 7. For 0 and 1 nothing has to move.
  if (outer > 1) std::swap(ordered.front(), ordered[outer - 1]);
  return ordered;
}

ResultRows store_results(const Derivation& derivation, ContourSetView results, const RoomForNumbers& make_room) {
  const TrailEntry trail{"NRTLBT  "};
  ResultRows rows;
  // An empty result leaves before `make_room`, which is thus not called with nothing to store.
  if (results.element_count() == 0) return rows;
  if (make_room) make_room(results.size());
  for (int k = 1; k <= results.size(); ++k) {
    const NewRow row{{derivation.a.plane, automatic_number}, k == 1 ? results.element_count() : 0};
    write_link({derivation, results.size(), k});
    write_result(derivation, results[k]);
    rows.numbers.push_back(row.number());
  }
  // Found from the geometry passed in and not from the rows; its position matches `numbers`
  // because both follow the order of `results`.
  rows.outer = outer_contour(results);
  return rows;
}

void write_result(const Derivation& derivation, SideView marked) {
  const TrailEntry trail{"NRTLBU  "};
  write_contour(marked, is_closed(marked, tol(TOL_POINT)));
  for (const AttributeCode code : optional_codes) inherit(derivation, marked, code);
  table().copy_user_attributes(table().find(derivation.a));
}

}  // namespace qor::contour_table
