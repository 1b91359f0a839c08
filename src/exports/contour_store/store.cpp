/*
 * Opens and closes the contour store, adds, copies and erases contours in it, and runs the
 * operations that make new contours from stored ones. All but the island cut work on the single
 * store behind stored_contours(), which gngain must open before contours are used. Lists of new
 * contour numbers go out through hand_over as a count and a stack handle that the caller then
 * owns. The island cut works on the caller's own arrays instead.
 */
#include "contour_store/store/boolean.hpp"
#include "contour_store/store/dump.hpp"
#include "contour_store/store/extension.hpp"
#include "contour_store/store/offset.hpp"
#include "contour_store/store/split.hpp"
#include "exports/offsets_booleans/split_door.hpp"
#include "exports/set_blocks.hpp"
#include "platform/error_trail.hpp"
#include "platform/record_stack.hpp"
#include "qor/contour_store.h"

using namespace qor;
using namespace qor::door;
using namespace qor::contour_store;

namespace {

// The number of entries a caller must provide in both `idx` and `handles`.
constexpr int contour_arrays = 3;

/// Copies a stored contour into three new blocks of a caller's, or leaves none.
void copy_out(ContourNumber number, int32_t* closed, int32_t* n, WorkArray<int32_t> ityp, WorkArray<double> tmat,
              WorkArray<int32_t> icer) {
  const TrailEntry trail{"NOCINF  "};
  const FlaggedContour contour = stored_contours()[number];
  // icer is missing on purpose: it is assigned last, and no step that could fail lies between it
  // and the dismissal.
  ScopeExit undo{[&] {
    ityp.release();
    tmat.release();
  }};
  // Gives one error for all three copies, whichever of them fails.
  any_failure_as(read_error::no_array, [&] {
    ityp.assign(items(contour.ityp(), contour.size()));
    tmat.assign(items(contour.tmat(), Element::row_size * contour.size()));
    icer.assign(items(contour.icer(), contour.size()));
  });
  // From here the blocks belong to the caller. The closure and size are written only now, so a
  // failure leaves both as they were.
  undo.dismiss();
  *closed = static_cast<int32_t>(contour.closure);
  *n = contour.size();
}

// The list is owned until the last statement, so a push that fails does not leak the stack.
// release() then passes it to the caller.
void hand_over(const ContourNumbers& numbers, int32_t* count, int32_t* stack) {
  Owned<NumberStack> list;
  list.push_all(numbers);
  *count = list.size();
  *stack = list.release().handle();
}

}  // namespace

int32_t gngain(const double* plane, int32_t* ier) {
  // The outcome is returned as well as stored in `ier`.
  return report(ier, [&] { stored_contours().open(Plane::from_reals(plane)); });
}

int32_t gngade(const int32_t* number, int32_t* ier) {
  return report(ier, [&] {
    // Tested for both cases, so closing a store that is not open is a failure too. The special
    // number whole_store closes everything; any other erases one contour.
    stored_contours().require_open();
    *number == whole_store ? stored_contours().close() : stored_contours().erase(*number);
  });
}

void nocsto(const int32_t* closed, const int32_t* n, const int32_t* ityp, const double* tmat, const int32_t* icer,
            int32_t* number, int32_t* ier) {
  *number = 0;
  report(ier, [&] {
    const SideView contour{*n, tmat, icer, ityp};
    // The codes are checked before the store is touched, so a bad contour is not added and
    // `number` stays 0.
    require_known_codes(contour);
    *number = stored_contours().add(contour, static_cast<Closure>(*closed));
  });
}

void nocinf(const int32_t* number, int32_t* closed, int32_t* n, int32_t* ityp, double* tmat, int32_t* icer,
            int64_t* idx, int32_t* handles, int32_t* ier) {
  // Slots here are ityp, tmat, icer, with indices starting at 0 and temporary blocks. nocinf1
  // copies the same contour but uses the order tmat, icer, ityp, starts its indices at 1 and
  // borrows with the default indexing. The two layouts are not interchangeable.
  std::fill_n(idx, contour_arrays, 0);
  std::fill_n(handles, contour_arrays, 0);
  report(ier, [&] {
    copy_out(*number, closed, n, borrow(ityp, &idx[0], &handles[0], Indexing::temporary),
             borrow(tmat, &idx[1], &handles[1], Indexing::temporary),
             borrow(icer, &idx[2], &handles[2], Indexing::temporary));
  });
}

void nocinf1(const int32_t* number, int32_t* closed, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
             int64_t* idx, int32_t* handles, int32_t* ier) {
  std::fill_n(idx, contour_arrays, 1);
  std::fill_n(handles, contour_arrays, 0);
  report(ier, [&] {
    copy_out(*number, closed, n, borrow(ityp, &idx[2], &handles[2]), borrow(tmat, &idx[0], &handles[0]),
             borrow(icer, &idx[1], &handles[1]));
  });
}

void nocfer(const int32_t* number, int32_t* closed, int32_t* ier) {
  report(ier, [&] { *closed = static_cast<int32_t>(stored_contours()[*number].closure); });
}

void nocont(double* plane, double* tolerance, int32_t* draw_mode, int32_t* last_number, int32_t* count,
            int32_t* not_open) {
  const ContourStore& contours = stored_contours();
  // A closed store is an answer here and not an error: nine zeros for the plane, 0 for the other
  // values and not_open 1. The store's accessors are called only when it is open.
  const bool is_open = contours.is_open();
  std::ranges::copy(is_open ? contours.plane().reals() : std::array<double, 9>{}, plane);
  *tolerance = is_open ? contours.tolerance() : 0;
  *draw_mode = ContourStore::draw_mode;
  *last_number = is_open ? contours.last_number() : 0;
  *count = is_open ? contours.contours().size() : 0;
  *not_open = is_open ? 0 : 1;
}

void nocdbg(const int32_t* number, const int32_t* mode, const int32_t* level) {
  // There is no `ier` to report to, so the call runs under guarded instead.
  guarded([&] { dump_store(*number, DumpMode{*mode}, *level); });
}

int32_t gngabo(const int32_t* a, const int32_t* b, const int32_t* operation, int32_t* count, int32_t* stack,
               int32_t* ier) {
  *count = *stack = 0;
  return report(ier, [&] {
    const ContourNumbers results = store_boolean(*a, BooleanOperation{*operation}, *b);
    // An empty result makes no stack: count and handle stay 0 and the call still succeeds.
    if (!results.empty()) hand_over(results, count, stack);
  });
}

int32_t gngaof(const int32_t* number, const double* distance, const int32_t* corners, int32_t* count, int32_t* stack,
               int32_t* ier) {
  *count = *stack = 0;
  return report(ier, [&] { hand_over(store_offset(*number, *distance, CornerFlag{*corners}), count, stack); });
}

int32_t gngasp(const int32_t* closed, const int32_t* cutter, const int32_t* kept_side, int32_t* count, int32_t* stack,
               int32_t* ier) {
  *count = *stack = 0;
  report(ier, [&] {
    const ContourNumbers pieces = store_split(*closed, *cutter, KeptSide{*kept_side});
    if (!pieces.empty()) hand_over(pieces, count, stack);
  });
  // The return value does not repeat `ier`: it is 0 if at least one piece came out and 1
  // otherwise. A split that succeeds without giving a piece thus returns 1 with `ier` at 0.
  return *count > 0 ? 0 : 1;
}

int32_t gngaex(const int32_t* number, const int32_t* modes, const double* lengths, int32_t* extended, int32_t* ier) {
  // Copied before `extended` is cleared: a caller may pass one variable for both, and the number
  // would then already be 0 when it is read.
  const ContourNumber source = *number;
  *extended = 0;
  return report(ier, [&] {
    *extended = store_extension(source, {ExtensionMode{modes[0]}, lengths[0]}, {ExtensionMode{modes[1]}, lengths[1]});
  });
}

void cncdom(int32_t* nc, int32_t* bounds, int32_t* statuses, double* tmat, int32_t* icer, int64_t* idx,
            int32_t* handles, int32_t* piece_count, int32_t* list, int64_t* list_index, int32_t* list_handle,
            int32_t* ier) {
  // The same cut without ityp, for callers that have no such array.
  cncdo1(nc, bounds, statuses, tmat, icer, nullptr, idx, handles, piece_count, list, list_index, list_handle, ier);
}

void cncdo1(int32_t* nc, int32_t* bounds, int32_t* statuses, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
            int32_t* handles, int32_t* piece_count, int32_t* list, int64_t* list_index, int32_t* list_handle,
            int32_t* ier) {
  *list_index = *list_handle = *piece_count = 0;
  report_split(ier, [&] {
    CallersSplit split{nc, bounds, statuses, tmat, icer, ityp, idx, handles};
    // The outcome comes back as a value, so the steps below still run when it is an error.
    const Error outcome = cut_by_all_islands(split.contours, split.ledger);
    // Done whatever the outcome, so the caller's counts and arrays reflect the cuts made up to
    // that point.
    split.write_back();
    *piece_count = split.ledger.piece_count;
    // The list of pieces is handed out only after full success; otherwise its index and handle
    // stay 0, though piece_count is set.
    if (outcome == Error::none) borrow(list, list_index, list_handle).assign(split.ledger.list);
    return outcome;
  });
}
