// The assembly of the engine's result, and the keeping of a zone's start point.
#include "exports/offsets_booleans/engine_door.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

// The steps come in separate calls of rhplus, in this order around the stages of the engine;
// another number does nothing.
enum StartKeepingStep : int32_t { after_search = 1, before_rules = 2, after_rules = 3, after_assembly = 4 };

/// Attributes are read and written only when a set is combined with a set.
template <class Int>
Int* carried(Int* ityp) {
  // A null pointer stands for no attributes, so reading and writing switch off together.
  return boolean_engine().is_set_against_set() ? ityp : nullptr;
}

ContourSetView operand(const double* tmat, const int32_t* bounds, int32_t count, const int32_t* icer,
                       const int32_t* ityp) {
  return callers_set(count, bounds, tmat, icer, carried(ityp));
}

/// Puts the result in the place of an operand, whose elements follow element `bounds[0]`.
void store_over(ContourSetView result, double* tmat, int32_t* bounds, int32_t* count, int32_t* icer, int32_t* ityp) {
  // The elements up to bounds[0] are not part of the operand and stay. With bounds[0] at 4 and
  // result bounds of 3 and 7, the new bounds are 7 and 11, and the elements go in from number 5.
  for (int k = 1; k <= result.size(); ++k) bounds[k] = bounds[0] + result.bound(k);
  *count = result.size();
  // Uses the bounds and the count just written, so it has to come last; bounds[*count] is then the
  // last element that the table must hold.
  SideTable{bounds[*count], tmat, icer, carried(ityp)}.overwrite(bounds[0] + 1, result.elements());
}

/// An element number that a caller gives without the count of its side: nothing can say whether it lies within the
/// caller's arrays, but one below `least` or beyond any block is refused (256) before any arithmetic on it.
void require_element_number(int32_t number, int32_t least) {
  if (number < least || number > most_elements) fail(Error::bad_argument);
}

SideView elements(int first, int last, const double* tmat, const int32_t* icer, const int32_t* ityp) {
  // A last number below the first gives an empty view, so callers need no special case for
  // neighbours: 3 to 2 is nothing. Otherwise the last number also serves as the size of the table,
  // as the true count is not given.
  return last < first ? SideView{} : SideView{last, tmat, icer, carried(ityp)}.window(first, last);
}

}  // namespace

void rhbccp(double* tmat_a, int32_t* bounds_a, int32_t* nc_a, int32_t* icer_a, int32_t* ityp_a, double* tmat_b,
            int32_t* bounds_b, int32_t* nc_b, int32_t* icer_b, int32_t* ityp_b, int32_t* status) {
  // Set against set puts the result over A, and the other modes put it over B. The choice is
  // needed again after the assembly.
  const bool replaces_a = boolean_engine().is_set_against_set();
  report_status(status, [&] {
    const ContourSetView result = boolean_engine().assemble(operand(tmat_a, bounds_a, *nc_a, icer_a, ityp_a),
                                                            operand(tmat_b, bounds_b, *nc_b, icer_b, ityp_b));
    if (replaces_a) return store_over(result, tmat_a, bounds_a, nc_a, icer_a, ityp_a);
    store_over(result, tmat_b, bounds_b, nc_b, icer_b, ityp_b);
  });
  // Over B, an empty result is shown by a contour count of 0 as well as by the status; over A, the
  // count changes only in store_over.
  if (!replaces_a && *status == word(engine_status::empty)) *nc_b = 0;
}

void rhbcci(const double* tmat_a, const int32_t* bounds_a, const int32_t* nc_a, const int32_t* icer_a,
            const int32_t* ityp_a, const double* tmat_b, const int32_t* bounds_b, const int32_t* nc_b,
            const int32_t* icer_b, const int32_t* ityp_b, int32_t* status) {
  report_status(status, [&] {
    BooleanEngine& engine = boolean_engine();
    engine.store_closed_chains(engine.operands(operand(tmat_a, bounds_a, *nc_a, icer_a, ityp_a).elements(),
                                               operand(tmat_b, bounds_b, *nc_b, icer_b, ityp_b).elements()));
  });
  // Here an undecided outcome means that the chains did not close, and it gets its own status word
  // once report_status has filled in the general one.
  if (*status == word(engine_status::undecided)) *status = word(BooleanEngine::chain_not_closed);
}

void rhbcco(const double* tmat_a, const int32_t* na, const int32_t* icer_a, const double* tmat_b, const int32_t* nb,
            const int32_t* icer_b, int32_t* status) {
  report_status(status, [&] {
    // Both operands are single sides without attributes, and their chain may stay open.
    const Operands operands = boolean_engine().operands({*na, tmat_a, icer_a}, {*nb, tmat_b, icer_b});
    engine_state().assembly.store_open_chain(engine_state().records, operands);
  });
}

void rhbrps(const double* w, int32_t* record) {
  *record = 0;
  guarded([&] {
    const ElementRangeTable& ranges = engine_state().ranges;
    // With 8 as the last element, 8.5 is accepted and 9 is not. The negated form also refuses a
    // NaN, which must not reach the cast to int. A refused w leaves the record at 0, meaning none.
    if (!(*w >= 1 && *w < ranges.last_element() + 1.0)) return;
    *record = engine_state().records.next_arrival(*w, ranges.range_of(static_cast<int>(*w)));
  });
}

int32_t rhbscp(const double* tmat_a, const int32_t* bounds_a, const int32_t* nc_a, const int32_t* icer_a,
               const int32_t* ityp_a, const double* tmat_b, const int32_t* bounds_b, const int32_t* nc_b,
               const int32_t* icer_b, const int32_t* ityp_b) {
  return guarded([&] {
    engine_state().assembly.store_chain(
        boolean_engine().operands(operand(tmat_a, bounds_a, *nc_a, icer_a, ityp_a).elements(),
                                  operand(tmat_b, bounds_b, *nc_b, icer_b, ityp_b).elements()));
  });
}

int32_t rhbsce(const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* piece,
               const double* first_row, const double* last_row, const int32_t* first_code, const int32_t* last_code,
               const int32_t* first_attribute, const int32_t* last_attribute, const int32_t* opens_contour) {
  return guarded([&] {
    // A piece that passes the end of its contour uses all four numbers: 6, 3, 8, 1 means element
    // 6, then 7 to 8, then 1 to 2, then 3. Without the wrap, 2, 5, 0, 0 means 2, then 3 to 4, then
    // 5.
    const int first = piece[0], last = piece[1], wrap_last = piece[2], wrap_first = piece[3];
    require_element_number(first, 1);
    // Zero is allowed for these three because it means absent, while a piece cannot do without its
    // first element.
    for (const int number : {last, wrap_last, wrap_first}) require_element_number(number, 0);
    PieceElements parts{{first_row, *first_code, *first_attribute}};
    // A last number of 0 means that the piece is one element, which the first row already gives in
    // full.
    if (last != 0) {
      parts.between = elements(first + 1, wrap_last != 0 ? wrap_last : last - 1, tmat, icer, ityp);
      if (wrap_last != 0) parts.after_wrap = elements(wrap_first, last - 1, tmat, icer, ityp);
      // The outer elements come from rows of their own and not from tmat, so the caller can pass
      // them already cut.
      parts.last = Element{last_row, *last_code, *last_attribute};
    }
    // Comes after the checks, so a refused piece opens no contour, and before the storing, so the
    // piece lands in the new one.
    if (is_true(*opens_contour)) engine_state().assembly.result().open_contour();
    engine_state().assembly.store_piece(parts);
  });
}

int32_t rhbspc(const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* first, const int32_t* last,
               const int32_t* opens_contour) {
  return guarded([&] {
    ResultContours& result = engine_state().assembly.result();
    require_element_number(*first, 1);
    // Zero is let through here: it lies below any valid first number, so the view is empty.
    require_element_number(*last, 0);
    const SideView whole = elements(*first, *last, tmat, icer, ityp);
    *opens_contour == 1 ? result.append_contour(whole) : result.append(whole);
  });
}

int32_t rhbcni(const double* tmat_a, const int32_t* bounds_a, const int32_t* nc_a, const int32_t* icer_a,
               const int32_t* ityp_a, const double* tmat_b, const int32_t* bounds_b, const int32_t* nc_b,
               const int32_t* icer_b, const int32_t* ityp_b) {
  return guarded([&] {
    boolean_engine().store_uncrossed(operand(tmat_a, bounds_a, *nc_a, icer_a, ityp_a),
                                     operand(tmat_b, bounds_b, *nc_b, icer_b, ityp_b));
  });
}

void rhplus(const double* tmat, const int32_t* icer, const int32_t* step, int32_t* status) {
  report_status(status, [&] {
    BooleanEngineState& state = engine_state();
    // The view holds one element, so only the first row and code of the arrays are used.
    if (*step == after_search) state.start.after_search({1, tmat, icer}, state.hits_of_a);
    // A start that cannot be followed ends the step as undecided.
    if (*step == before_rules && !state.start.before_rules(state.records, state.ranges)) fail(engine_status::undecided);
    if (*step == after_rules) state.start.after_rules(state.records);
    // The ranges are replaced by those of the assembled result, so later lookups by element number
    // no longer refer to the operands.
    if (*step == after_assembly) state.ranges = state.start.after_assembly(state.assembly.result().view());
  });
}
