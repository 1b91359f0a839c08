/*
 * Runs a boolean on copies of two stored contours and stores what comes out. Each copy gets source
 * marks and is turned to the sense the operation needs, the boolean is tried up to twice, and gaps
 * and unmarked elements are repaired when both inputs were closed. The results are then turned to
 * the sense of A and go to `store_results`, which resolves the marks. The stored operands
 * themselves are not edited.
 */
#include "contour_table/operations/stored_boolean.hpp"

#include "contour_table/operations/close_meetings.hpp"
#include "contour_table/operations/operation_errors.hpp"
#include "contour_table/operations/result_rows.hpp"
#include "contour_table/operations/runs.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/offset/gap_filling.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A copy with source marks that runs in the wanted sense.
Contour working_copy(Operand operand, OrientationCode wanted, int32_t mark_sign) {
  // Marked before it is turned, so that a mark names the element by its number in the stored
  // contour, whichever way the copy runs. An empty contour fails here only when it would have to
  // be turned.
  Contour copy = marked_with_numbers(stored(operand.key), mark_sign);
  if (operand.sense != wanted) {
    if (copy.empty()) fail(table_error::no_elements);
    reverse(copy);
  }
  return copy;
}

bool closes(SideView side) { return !side.empty() && is_closed(side, tol(TOL_POINT)); }

GrowableContourSet combine_with_second_try(SideTable a, BooleanOperation operation, SideTable b, Build build,
                                           Relations& relations) {
  const auto combine = [&] { return combine_oriented(a, operation, b, build, relations).contours; };
  GrowableContourSet contours;
  const Error failure = attempt([&] { contours = combine(); });
  if (failure == Error::none) return contours;
  // A retry is made only for undecidable geometry, and only when the cleaning reports a change;
  // otherwise the same input would fail again. The lambda refers to `a` and `b`, so the second
  // attempt works on the cleaned tables. Its own failure goes to the caller.
  if (failure != Error::undecidable || clean_close_meetings(a, b) == 0) fail(failure);
  return combine();
}

/// An element that the boolean made counts as a part of the one before it.
void mark_new_elements(SideTable contour) {
  for (int i = 1; i <= contour.size(); ++i) {
    // Going forwards lets a mark pass along a chain: 3, 0, 0, -2 becomes 3, 3, 3, -2. Without
    // this, such elements would inherit 0 for their attributes.
    if (contour.attribute(i) == 0) contour.set_attribute(i, contour.attribute(contour.previous(i)));
  }
}

}  // namespace

void check_sense(OrientationCode sense) {
  if (sense != OrientationCode::clockwise && sense != OrientationCode::counter_clockwise) {
    fail(operation_error::bad_sense);
  }
}

std::vector<int32_t> combine_stored(Operand a, BooleanOperation operation, Operand b, Build build, Relations& relations,
                                    const RoomForNumbers& make_room) {
  const TrailEntry trail{"NRTKBT  "};
  check_operation(operation);
  check_sense(a.sense);
  check_sense(b.sense);
  // Positive marks for A and negative ones for B let one integer name both the source and its
  // element.
  Contour first = working_copy(a, sense_of_first(operation), +1);
  const Contour whole_second = working_copy(b, sense_of_second(operation), -1);
  if (first.empty() && whole_second.empty()) return {};
  // Decided before the boolean, which turns and may clean its operands in place.
  const bool both_closed = closes(first) && closes(whole_second);
  Contour second;
  append_elements(second, whole_second);

  GrowableContourSet results = combine_with_second_try(first, operation, second, build, relations);
  if (both_closed && !results.empty()) {
    offsets_booleans::close_pieces(results, {tol(TOL_POINT_SQ), tol(TOL_INFINITE)});
    for (int k = 1; k <= results.size(); ++k) mark_new_elements(results[k]);
  }
  // A was turned for the operation, so the results are turned back. This follows the filling of
  // marks, since reversal changes which element is the previous one.
  if (a.sense != sense_of_first(operation)) {
    for (int k = 1; k <= results.size(); ++k) reverse(results[k]);
  }
  // The cast relies on `check_operation` above, and the senses recorded are those the caller gave,
  // not those of the copies.
  const Derivation derivation{static_cast<LinkType>(operation), a.key, b.key, static_cast<int32_t>(a.sense),
                              static_cast<int32_t>(b.sense)};
  return store_results(derivation, results, make_room).outer_first();
}

StoredBoolean combine_stored(Operand a, BooleanOperation operation, Operand b, Build build) {
  StoredBoolean result;
  result.numbers = combine_stored(a, operation, b, build, result.relations);
  return result;
}

}  // namespace qor::contour_table
