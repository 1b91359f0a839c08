// Whole offsets: of contours, of contour sets, of sides and of profiles.
#include "exports/offsets_booleans/offset_door.hpp"
#include "offsets_booleans/offset/array_offset.hpp"
#include "offsets_booleans/offset/contour_offset.hpp"
#include "offsets_booleans/offset/profile_offset.hpp"
#include "offsets_booleans/offset/side_parallel.hpp"
#include "platform/error_trail.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

/// Fills `blocks` with the pieces that `make` returns. After a failure they are released and the count is 0.
template <class Make>
void deliver(PieceBlocks blocks, int64_t spare, int32_t* count, int32_t* ier, Make make) {
  *count = 0;
  // make and fill both run inside the report, so a failure of either ends up in ier. The count is
  // assigned only once fill has returned and otherwise stays 0.
  if (report(ier, [&] { *count = blocks.fill(make(), spare); }) != 0) blocks.release();
}

/// Callers take 31 for an offset that does not exist, rather than for a failure.
int32_t result_of(int32_t ier) { return ier != 0 && ier != word(Error::undecidable) ? 1 : 0; }

// Unlike deliver, this does not release the blocks after a failure. An empty source that passes
// the code check gives count 0 without the blocks being filled.
void offset_in_arrays(RemainingLoops remaining, SideTable source, const OffsetRule& rule, PieceBlocks blocks,
                      int32_t* count, int32_t* ier) {
  *count = 0;
  report(ier, [&] {
    require_known_codes(source);
    if (!source.empty()) *count = blocks.fill(offset_by_array_engine(source, rule, remaining));
  });
}

/// The same into a ProfileOffsetResult, whose blocks are the bounds, TMAT, ICER and ITYP.
template <class Make>
void deliver_profile(int32_t* count, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int64_t* result,
                     int32_t* ier, Make make) {
  const std::array blocks{block_words(result, 0), block_words(result, 1), block_words(result, 2),
                          block_words(result, 3)};
  // The words are reset before the borrowing below reads them, so nothing the caller left in
  // result is taken for a block.
  for (const BlockWords& block : blocks) std::ranges::copy(std::array<int64_t, 4>{0, 1, 0, 0}, block.words);

  const auto& [bound_words, rows, codes, attributes] = blocks;
  // Noted on the way, as the set itself is handed on to fill and gone by the time the blocks are
  // described.
  int64_t total = 0;
  deliver({bound_words.borrow(bounds), rows.borrow(tmat), codes.borrow(icer), attributes.borrow(ityp)}, 0, count, ier,
          [&] {
            GrowableContourSet pieces = make();
            total = pieces.element_count();
            return pieces;
          });
  if (*ier != 0) return;
  // The bounds block has room for count + 1 but states count as its extent: 3 pieces give 4 and 3.
  // In the other blocks both figures are the same.
  bound_words.describe(*count + 1, *count);
  rows.describe(Element::row_size * total, Element::row_size * total);
  codes.describe(total, total);
  attributes.describe(total, total);
}

// Read by position: corner flag, closure, attribute, and a last switch that is on only for 1. The
// caller's array needs four entries.
SideParallelOptions parallel_options(const int32_t* options) {
  return {CornerFlag{options[0]}, SideParallelOptions::Closure{options[1]}, negated(options[2]), options[3] == 1};
}

/// A table that claims a capacity without having its blocks gets fresh ones.
GrowableSideTable borrow_parallel(const SideParallelOptions& options, int32_t* n, double* tmat, int32_t* icer,
                                  int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity) {
  // Comes first, since a null ITYP lowers the number of handles tested below from 3 to 2.
  ityp = attributes(&options.attribute, ityp);
  // A capacity of 50 with the handles 7, 0 and 9 is not believed, as one block is absent; it
  // becomes 0 and the side is borrowed as one without room.
  if (*capacity != 0 && std::count(handles, handles + (ityp ? 3 : 2), 0) > 0) {
    *capacity = 0;
    // The mismatch is only noted in the trail; the call goes on and can still succeed.
    error_trail().record(Error::bad_value, "NCSPARC;");
  }
  return borrow_side(n, tmat, icer, ityp, idx, handles, capacity);
}

}  // namespace

void rhoffc(const void*, const int32_t* corner_flag, const double* distance, const double* chord_tolerance,
            const int32_t* closed, const int32_t* n, double* tmat, int32_t* icer, int32_t* count, int32_t* bounds_out,
            double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles, int32_t* ier) {
  // as_cut is the one difference from rhoff2, which asks for tidied. The source is a table over
  // the caller's own arrays, not a copy.
  offset_in_arrays(RemainingLoops::as_cut, {*n, tmat, icer},
                   offset_rule(distance, corner_flag, *chord_tolerance, *closed != 0),
                   borrow_pieces(bounds_out, tmat_out, icer_out, idx, handles), count, ier);
}

void rhoff2(const void*, const int32_t* corner_flag, const double* distance, const double* chord_tolerance,
            const int32_t* closed, const int32_t* n, double* tmat, int32_t* icer, int32_t* count, int32_t* bounds_out,
            double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles, int32_t* ier) {
  offset_in_arrays(RemainingLoops::tidied, {*n, tmat, icer},
                   offset_rule(distance, corner_flag, *chord_tolerance, *closed != 0),
                   borrow_pieces(bounds_out, tmat_out, icer_out, idx, handles), count, ier);
}

int32_t nmoff1(const double* distance, const void*, const int32_t* corner_flag, double* chord_tolerance,
               const int32_t* k, const int32_t* bounds, const double* tmat, const int32_t* icer, int32_t* count,
               int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles, int32_t* ier) {
  // Handles of 0 make the output blocks start afresh, whatever the caller left there. nroff1 does
  // not do this and borrows by the handles it is given.
  std::fill_n(handles, piece_blocks, 0);
  // Written through the pointer, so the caller's own variable is raised too.
  if (*chord_tolerance < tol(TOL_POINT)) *chord_tolerance = tol(TOL_POINT);
  // offset_contour can return an error and still leave pieces. Were it raised inside deliver, the
  // blocks would be released, so it is kept here and stored in ier once the pieces are out.
  Error untold = Error::none;
  deliver(borrow_pieces(bounds_out, tmat_out, icer_out, idx, handles), 0, count, ier, [&] {
    GrowableContourSet pieces;
    untold =
        offset_contour(contour_of(k, bounds, tmat, icer), offset_rule(distance, corner_flag, *chord_tolerance), pieces);
    return pieces;
  });
  // A code set by deliver means that no pieces were delivered. It gives 1, except for undecidable,
  // which gives 0.
  if (*ier != 0) return result_of(*ier);
  *ier = word(untold);
  // The return is 0 even if ier has just received an error, so a caller has to look at both.
  return 0;
}

int32_t nmoffc(const double* distance, const void*, const int32_t* corner_flag, const double* chord_tolerance,
               const int32_t* count, const int32_t* bounds, const double* tmat, const int32_t* icer, int32_t* count_out,
               int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles, int32_t* table,
               int64_t* table_index, int32_t* table_handle, int32_t* ier) {
  std::fill_n(handles, piece_blocks, 0);
  *count_out = *table_handle = 0;
  report(ier, [&] {
    const ContourSetView contours = callers_set(*count, bounds, tmat, icer);
    GrowableContourSet pieces;
    std::vector<int32_t> counts;
    // The failure waits until the pieces made before it are in the caller's blocks. The table of
    // counts is assigned after pass_on, so on a failure table_handle stays 0.
    const Error failure = attempt(
        [&] { counts = offset_contours(contours, offset_rule(distance, corner_flag, *chord_tolerance), pieces); });
    *count_out = borrow_pieces(bounds_out, tmat_out, icer_out, idx, handles).fill(pieces);
    pass_on(failure);
    borrow(table, table_index, table_handle).assign(counts);
  });
  return result_of(*ier);
}

void nroff1(const double* distance, const void*, const int32_t* mode, const double* tolerance, const int32_t* k,
            const int32_t* bounds, const double* tmat, const int32_t* icer, int32_t* count, int32_t* bounds_out,
            double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles, int32_t* ier) {
  // Handed to fill as spare room beyond the pieces; nmoff1 and the profiles ask for 0.
  constexpr int spare_elements = 100;
  deliver(borrow_pieces(bounds_out, tmat_out, icer_out, idx, handles), spare_elements, count, ier, [&] {
    return offset_contour_as_side(contour_of(k, bounds, tmat, icer), *distance, ContourOffsetMode{*mode}, *tolerance);
  });
}

void ncpecon(const int32_t* has_ityp, const int32_t* a, const int32_t* b, const int32_t* count, int32_t* bounds,
             double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier) {
  report(ier, [&] {
    int32_t* attributes = *has_ityp == 1 ? ityp : nullptr;
    // Called for its checks alone, the result being dropped. It comes first so that a bad set
    // fails before a contour is moved.
    callers_set(*count, bounds, tmat, icer, attributes, {.codes = Error::none});
    exchange_contours({*count, bounds, tmat, icer, attributes}, *a, *b);
  });
}

void ncsparc(const int32_t* options, const double* distance, const int32_t* n_source, const double* tmat_source,
             const int32_t* icer_source, const int32_t* ityp_source, int32_t* n, double* tmat, int32_t* icer,
             int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  report(ier, [&] {
    const SideParallelOptions parallel = parallel_options(options);
    // The source count is read before n is set to 0, which matters if both pointers name the same
    // variable. With n at 0 the result starts as an empty side.
    const SideView source{*n_source, tmat_source, icer_source, attributes(&parallel.attribute, ityp_source)};
    *n = 0;
    GrowableSideTable side = borrow_parallel(parallel, n, tmat, icer, ityp, idx, handles, capacity);
    make_parallel_of(source, *distance, parallel, side);
  });
}

void ncspar(const int32_t* options, const double* distance, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
            int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  report(ier, [&] {
    // The absolute value is tested, so a tiny step to either side leaves everything as it is, n
    // and capacity included.
    if (std::abs(*distance) < tol(TOL_POINT)) return;  // not even the blocks are looked at
    const SideParallelOptions parallel = parallel_options(options);
    GrowableSideTable side = borrow_parallel(parallel, n, tmat, icer, ityp, idx, handles, capacity);
    move_to_parallel(side, *distance, parallel);
  });
}

void lhspar(const int32_t* options, const int32_t* thickness_options, const double* table, const double* directions,
            int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity,
            int32_t* ier) {
  report(ier, [&] {
    const SideParallelOptions parallel = parallel_options(options);
    GrowableSideTable side = borrow_parallel(parallel, n, tmat, icer, ityp, idx, handles, capacity);
    // The distances come from the thickness table, so there is no test for a tiny one as in
    // ncspar. thickness_options steer that table, options the parallel.
    move_to_parallel(side, thickness_table(thickness_options, table, directions), parallel);
  });
}

void ncgaof(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* mode,
            const double* distance, const double* tolerance, int32_t* count, int32_t* bounds_out, double* tmat_out,
            int32_t* icer_out, int32_t* ityp_out, int64_t* result, int32_t* ier) {
  deliver_profile(count, bounds_out, tmat_out, icer_out, ityp_out, result, ier, [&] {
    // Runs inside make, so a refused profile goes to ier and releases the blocks like any other
    // failure.
    require_known_codes({*n, tmat, icer}, profile_error::no_elements);
    return offset_profile({*n, tmat, icer, ityp}, CornerFlag{*mode}, *distance, *tolerance);
  });
}

void ncgaiof(const int32_t* mode, const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, const double* distance,
             int32_t* count, int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int32_t* ityp_out,
             int64_t* result, int32_t* ier) {
  // Only mode 2 states a sense; every other value leaves it unknown.
  const ProfileSense sense = *mode == 2 ? ProfileSense::closed_clockwise : ProfileSense::unknown;
  deliver_profile(count, bounds_out, tmat_out, icer_out, ityp_out, result, ier, [&] {
    require_known_codes({*n, tmat, icer}, profile_error::no_elements);
    return offset_oriented_profile({*n, tmat, icer, ityp}, sense, *distance);
  });
}
