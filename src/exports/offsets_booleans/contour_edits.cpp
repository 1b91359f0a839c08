/*
 * Edits single contours and contour sets in the caller's arrays: starting and extending a contour,
 * moving its start, filling attributes, closing gaps and deleting contours or elements. Each entry
 * wraps the pointers in a table or set and leaves the geometry to one library routine, mostly
 * inside a report that fills the error word. Only the two entries that add to a contour can make
 * its blocks grow, and they share one template for that. The other entries work within the arrays
 * as given.
 */
#include "offsets_booleans/contour_sets/contour_edits.hpp"

#include "exports/door.hpp"
#include "offsets_booleans/contour_sets/gaps.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "platform/scope_exit.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

/// The contour's blocks come without a capacity, and are released when the edit fails.
template <class Edit>
int32_t edit_in_blocks(int32_t* n, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* ier,
                       Edit edit) {
  // Taking *n as the capacity treats the blocks as full, so added elements make them grow. The
  // capacity is a local and ends with the call; the next call starts again from *n.
  return report(ier, [&] {
    int32_t capacity = *n;
    GrowableSideTable contour = borrow_side(n, tmat, icer, nullptr, idx, handles, &capacity);
    // Declared after the contour, so that on a failure it runs while the contour still exists.
    ScopeExit release{[&] { contour.release(); }};
    edit(contour);
    // Reached only when the edit has succeeded; from here on the caller keeps the blocks.
    release.dismiss();
  });
}

}  // namespace

int32_t nmkins(const double* p, const double* radius, int32_t* n, double* tmat, int32_t* icer, int64_t* idx,
               int32_t* handles, int32_t* ier) {
  return edit_in_blocks(n, tmat, icer, idx, handles, ier,
                        [&](GrowableSideTable& contour) { start_at_point(contour, point(p), *radius); });
}

int32_t nmkint(const double* p, const double* radius, int32_t* n, double* tmat, int32_t* icer, int64_t* idx,
               int32_t* handles, int32_t* ier) {
  return edit_in_blocks(n, tmat, icer, idx, handles, ier,
                        [&](GrowableSideTable& contour) { add_vertex(contour, point(p), *radius); });
}

void nocdec(const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, const int32_t* k, int32_t* ier) {
  report(ier, [&] { move_start({*n, tmat, icer, ityp}, *k); });
}

void nocori(const int32_t* na, const int32_t* nb, double* tmat_a, int32_t* icer_a, int32_t* ityp_a, double* tmat_b,
            int32_t* icer_b, int32_t* ityp_b, int32_t* moved, int32_t* ier) {
  // The two flags are packed into one word: 1 when A's start moved, 2 when B's did, 3 for both and
  // 0 for neither. A failure leaves the word unwritten.
  report(ier, [&] {
    const MovedStarts starts =
        start_at_untouched_elements({*na, tmat_a, icer_a, ityp_a}, {*nb, tmat_b, icer_b, ityp_b});
    *moved = (starts.first ? 1 : 0) + (starts.second ? 2 : 0);
  });
}

// Works on the count and ITYP alone, so the table gets nulls for the geometry.
void noctyp(const int32_t* mode, const int32_t* n, const double* /*tmat*/, const int32_t* /*icer*/, int32_t* ityp) {
  fill_attributes({*n, nullptr, nullptr, ityp}, attribute_fill(*mode));
}

void rhbou3(const int32_t* n, double* tmat, const int32_t* icer, const double* limit, int32_t* status) {
  *status = static_cast<int32_t>(snap_joints({*n, tmat, const_cast<int32_t*>(icer)}, *limit));
}

int32_t nocbou(const int32_t* n, double* tmat, int32_t* icer, const double* limit, int32_t* ier) {
  return report(ier, [&] { close_gaps({*n, tmat, icer}, *limit); });
}

void nocdel(const int32_t* k, int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier) {
  report(ier, [&] {
    // With codes set to none, an unknown element code does not keep a contour from being deleted.
    BorrowedSet contours{nc, bounds, tmat, icer, ityp, {.codes = Error::none}};
    delete_contour(contours, *k);
    // The set now has one contour less, so this entry is the former last bound. Going from 4
    // contours to 3, bounds[0] to bounds[3] stay in use and bounds[4] becomes 0.
    bounds[contours.size() + 1] = 0;
  });
}

void nocnec(const int32_t* n, const double* given_tmat, const int32_t* given_icer, const void* /*unused*/, int32_t* nc,
            int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int32_t* k, int32_t* ier) {
  *k = 0;
  report(ier, [&] {
    BorrowedSet contours{nc, bounds, tmat, icer, ityp};
    *k = delete_repetition(contours, {*n, given_tmat, given_icer});
    // Without a deletion this entry would lie beyond the bounds in use, so it is left alone.
    if (*k != 0) bounds[contours.size() + 1] = 0;
  });
}

void nrcnec(int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* deleted, int32_t* ier) {
  report(ier, [&] {
    BorrowedSet contours{nc, bounds, tmat, icer};
    *deleted = delete_touching_contours(contours);
  });
}

void nocnet(const int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int32_t* changed,
            int32_t* ier) {
  *changed = 0;
  report(ier, [&] {
    // Called for its checks alone. They must come before the set is edited, as the writable
    // ContourSet below is built straight from the pointers.
    callers_set(*nc, bounds, tmat, icer);
    ContourSet contours{*nc, bounds, tmat, icer, ityp};
    *changed = remove_tiny_elements(contours) ? 1 : 0;
  });
}
