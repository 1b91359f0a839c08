/*
 * Moves the state words of the current row from one step to the next: a new table's words are set
 * once, each opened row turns the filled ones pending, and closing can ask whether anything
 * without a default is still missing.
 */
#include "contour_table/table/attribute_states.hpp"

#include "contour_table/table/row.hpp"

namespace qor::contour_table {

AttributeStates AttributeStates::initial() {
  AttributeStates states;
  for (const AttributeCode code : optional_codes) states[code] = AttributeState::undeclared;
  for (const RowStep step : {RowStep::element_range, RowStep::reals_length, RowStep::links_length}) {
    states[step] = AttributeState::written;
  }
  return states;
}

void AttributeStates::open_row() {
  for (AttributeState& state : words_) {
    if (state == AttributeState::declared || state == AttributeState::written) state = AttributeState::pending;
    if (state == AttributeState::defaulted) state = AttributeState::pending_default;
  }
}

bool AttributeStates::any_pending_without_default() const {
  AttributeStates rest = *this;
  // In this copy the optional codes pass for written, so only the other words can still answer.
  for (const AttributeCode code : optional_codes) rest[code] = AttributeState::written;
  return rest.any_pending();
}

}  // namespace qor::contour_table
