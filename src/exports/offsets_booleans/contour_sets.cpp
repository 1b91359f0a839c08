/*
 * Builds, cleans, merges and prints contour sets held in the caller's blocks. The appending
 * entries borrow a growable set and add one contour, the cleaning ones work in place, and the
 * island merges read views of their input and write a new or a growing set. Entries that come in
 * pairs differ only in the flattening they pass to a shared helper. Most report through an error
 * word; the gap tests and the print have none, so they leave no trace of an error.
 */
#include "exports/door.hpp"
#include "exports/set_blocks.hpp"
#include "offsets_booleans/contour_sets/cleaning.hpp"
#include "offsets_booleans/contour_sets/gaps.hpp"
#include "offsets_booleans/contour_sets/island_merge.hpp"
#include "offsets_booleans/contour_sets/set_print.hpp"
#include "platform/error_trail.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

// The values that nrkbarh takes as its mode; it refuses any other.
enum AppendMode : int32_t { copy_attributes = 1, zero_attributes = 2 };

// A set that cleaning leaves empty is reported as nothing_left. This is a returned value and not a
// thrown failure, so the cleaning runs to its end first.
Error clean_callers_set(int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, const Cleaning& cleaning) {
  BorrowedSet contours{nc, bounds, tmat, icer};
  return clean_contours(contours, cleaning) ? Error::none : Error::nothing_left;
}

// Common to nrkntt and nrkntt2, which pass coarse and fine flattening. The count is handed over by
// address, as the contour may end up with fewer elements.
void simplify_callers_side(int32_t* n, double* tmat, int32_t* icer, double tolerance, int32_t closed,
                           Flattening flattening) {
  BorrowedSide contour{n, tmat, icer};
  simplify_contour(contour, tolerance, ClosingMerge{closed}, flattening);
}

}  // namespace

void nrkbarb(const int32_t* n, const double* new_tmat, const int32_t* new_icer, int32_t* nc, int32_t* bounds,
             int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps, int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRKBARB;"};
    // The new contour goes in without attributes and becomes the last, so the numbers of the
    // others hold.
    borrow_set(nc, bounds, ityp, tmat, icer, idx, handles, caps).push_back({*n, new_tmat, new_icer});
  });
}

void nrkbarf(const int32_t* n, const double* new_tmat, const int32_t* new_icer, int32_t* nc, int32_t* bounds,
             int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps, int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRKBARF;"};
    // Inserting at 1 moves the others up by one: what was contour 3 is contour 4 afterwards.
    // Numbers that the caller has kept must be raised.
    borrow_set(nc, bounds, ityp, tmat, icer, idx, handles, caps).insert(1, {*n, new_tmat, new_icer});
  });
}

void nrkbarh(const int32_t* mode, const int32_t* n, const double* new_tmat, const int32_t* new_icer,
             const int32_t* new_ityp, int32_t* nc, int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer,
             int64_t* idx, int32_t* handles, int32_t* caps, int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRKBARH;"};
    // Tested before the set is borrowed, so a wrong mode leaves the caller's blocks alone.
    if (*mode != copy_attributes && *mode != zero_attributes) fail(Error::bad_argument);
    // In mode 2 new_ityp is not looked at, and the contour goes in as one without attributes.
    const SideView contour{*n, new_tmat, new_icer, *mode == copy_attributes ? new_ityp : nullptr};
    borrow_set(nc, bounds, ityp, tmat, icer, idx, handles, caps).push_back(contour);
  });
}

void nrkana(const int32_t* n, const double* tmat, const int32_t* icer, const double* limit, int32_t* flag) {
  *flag = has_gap({*n, tmat, icer}, *limit) ? 1 : 0;
}

void nrkanz(const int32_t* nc, const int32_t* bounds, const double* tmat, const int32_t* icer, const double* limit,
            int32_t* flag) {
  // There is no error word here. When the bounds are refused, flag keeps the caller's value, so it
  // should be set before the call.
  guarded([&] {
    *flag = any_has_gap(callers_set(*nc, bounds, tmat, icer, nullptr, {.codes = Error::none}), *limit) ? 1 : 0;
  });
}

void nrkntt(int32_t* n, double* tmat, int32_t* icer, const double* tolerance, const int32_t* closed, int32_t* ier) {
  report(ier, [&] { simplify_callers_side(n, tmat, icer, *tolerance, *closed, Flattening::coarse); });
}

void nrkntt2(int32_t* n, double* tmat, int32_t* icer, const double* tolerance, const int32_t* closed, int32_t* ier) {
  report(ier, [&] { simplify_callers_side(n, tmat, icer, *tolerance, *closed, Flattening::fine); });
}

void nrknet(const int32_t* mode, const double* least_length, int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer,
            const double* tolerance, int32_t* ier) {
  const Cleaning cleaning{CleaningMode{*mode}, *least_length, *tolerance, Flattening::coarse};
  // The Error that the helper returns becomes the error word, so ier tells an emptied set from a
  // cleaned one.
  report(ier, [&] { return clean_callers_set(nc, bounds, tmat, icer, cleaning); });
}

void nrknet2(const int32_t* mode, const double* least_length, int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer,
             const double* tolerance, int32_t* ier) {
  const Cleaning cleaning{CleaningMode{*mode}, *least_length, *tolerance, Flattening::fine};
  report(ier, [&] { return clean_callers_set(nc, bounds, tmat, icer, cleaning); });
}

// Gives two answers: the return value tells whether the work failed, and ier holds either that
// failure or the outcome of the merge. A return value of 0 can therefore come with an ier other
// than 0.
int32_t nrkilo(const double* clearance, const void* /*unused1*/, const void* /*unused2*/, const int32_t* corner_mode,
               const double* step, const void* /*unused3*/, const int32_t* np, const int32_t* pocket_bounds,
               const double* pocket_tmat, const int32_t* pocket_icer, const int32_t* nd, const int32_t* domain_bounds,
               const double* domain_tmat, const int32_t* domain_icer, int32_t* marks, int32_t* nc, int32_t* bounds,
               double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* ier) {
  SetResult result{nc, bounds, tmat, icer, idx, handles};
  Error outcome = Error::none;
  const int32_t failed = report(ier, [&] {
    const ContourSetView pocket = callers_set(*np, pocket_bounds, pocket_tmat, pocket_icer);
    // There is one mark fewer than pocket contours, so a pocket of 5 contours needs room for 4
    // marks.
    const MergedDomains merged = merge_islands(pocket, callers_set(*nd, domain_bounds, domain_tmat, domain_icer),
                                               {*clearance, *step, *corner_mode}, items(marks, pocket.size() - 1));
    // The contours are handed over before the outcome is looked at, so the caller gets them even
    // when the merge ends with an outcome other than none.
    result.hand_over(merged.contours);
    outcome = merged.outcome;
  });
  // After a failure ier already holds the error from report and must not be overwritten.
  if (failed == 0) *ier = word(outcome);
  return failed;
}

void nrkilof(const double* clearance, const void* /*unused*/, const int32_t* corner_mode, const double* step,
             const int32_t* n, const double* island_tmat, const int32_t* island_icer, int32_t* nz, int32_t* bounds,
             int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, const int32_t* nd,
             const int32_t* domain_bounds, const double* domain_tmat, const int32_t* domain_icer, const int32_t* k,
             int32_t* ier) {
  report(ier, [&] {
    const ContourSetView domains = callers_set(*nd, domain_bounds, domain_tmat, domain_icer);
    // The number is tested before the zone's blocks are borrowed, and domains[*k] below relies on
    // it. With 3 domains, 1 to 3 pass, and 0 and 4 fail.
    if (*k < 1 || *k > domains.size()) fail(Error::bad_argument, "NRKILOF;");
    // What merge_island returns passes through edit_full_set to report, and so ends up in ier.
    return edit_full_set(nz, bounds, ityp, tmat, icer, idx, handles, [&](GrowableContourSet& zone) {
      const SideView island{*n, island_tmat, island_icer};
      // The island comes as plain arrays and not through callers_set, so its element codes need a
      // check of their own before the merge.
      require_known_codes(island);
      return merge_island(island, {*clearance, *step, *corner_mode}, zone, domains[*k]);
    });
  });
}

void rhvfla(const int32_t* nc, const int32_t* bounds, const double* tmat, const int32_t* icer, const char* name,
            int32_t name_length) {
  // Unknown element codes are let through, so that such a set can still be printed. Bounds that
  // are refused end the call without a print, and the caller is not told.
  guarded([&] {
    print_contours(callers_set(*nc, bounds, tmat, icer, nullptr, {.codes = Error::none}),
                   short_name(name, name_length));
  });
}
