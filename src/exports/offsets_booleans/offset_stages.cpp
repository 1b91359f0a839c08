// The single stages of both offset engines.
#include "exports/offsets_booleans/offset_door.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/loop_cutting.hpp"
#include "offsets_booleans/offset/piece_verdict.hpp"
#include "offsets_booleans/offset/start_choice.hpp"
#include "platform/scope_exit.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

/// Runs a cutting pass into the blocks of a LoopBuffer: TMAT, ICER and, unless its origin is null, ITYP.
void cut_into_buffer(decltype(&cut_at_nearest_crossings) pass, SideTable& contour, int32_t* m, double* tmat,
                     int32_t* icer, int32_t* ityp, int64_t* buffer) {
  // Three blocks of one buffer are read here, in the fixed order rows, codes, attributes, and the
  // same words are written again when the function is left.
  const BlockWords rows = block_words(buffer, 0);
  const BlockWords codes = block_words(buffer, 1);
  // Without ITYP this is the ICER block a second time, so it does not alter the minimum below, and
  // the third describe repeats the figures of the second.
  const BlockWords attributes = ityp ? block_words(buffer, 2) : codes;
  // The room is counted in elements, so the rows block, which is counted in doubles, is divided by
  // the row size. The tightest block decides: room for 10 rows, 8 codes and 12 attributes gives 8.
  const int64_t room = std::min({rows.words[BlockWords::capacity] / Element::row_size,
                                 codes.words[BlockWords::capacity], attributes.words[BlockWords::capacity]});
  // The tables count in 32 bits, so a larger room is cut down to INT32_MAX and a negative one
  // becomes 0.
  auto capacity = static_cast<int32_t>(std::clamp<int64_t>(room, 0, INT32_MAX));
  // Runs on leaving the function, also when the pass fails, so the buffer states the capacity and
  // count reached by then. It stands before loops and is therefore destroyed after it; both
  // figures are captured by reference and read only at that moment.
  const ScopeExit describe{[&] {
    rows.describe(int64_t{Element::row_size} * capacity, int64_t{Element::row_size} * *m);
    codes.describe(capacity, *m);
    attributes.describe(capacity, *m);
  }};
  *m = 0;
  GrowableSideTable loops{{rows.borrow(tmat), codes.borrow(icer), attributes.borrow(ityp)}, m, &capacity};
  pass(contour, loops, nullptr);
}

}  // namespace

// The status is written in either case, the result only when the offset exists. A caller has to
// read the status first, as the result otherwise still holds its old numbers.
void cnprl(const double* row, const int32_t* code, const double* distance, double* result, int32_t* status) {
  const ElementOffset offset = offset_element(element(row, code), *distance);
  *status = static_cast<int32_t>(offset.status);
  if (offset.exists()) store(offset.element, result);
}

// One count serves both tables, so the output arrays need room for n elements. Success is 0, and a
// false from offset_elements becomes 1.
int32_t cnsior(const double* distance, const int32_t* n, const double* tmat, const int32_t* icer, double* tmat_out,
               int32_t* icer_out) {
  return offset_elements({*n, tmat, icer}, *distance, {*n, tmat_out, icer_out}) ? 0 : 1;
}

int32_t ncsthk(const int32_t* options, const double* table, const double* directions, int32_t* n, double* tmat,
               int32_t* icer, int32_t* ityp, int32_t* ier) {
  return report(ier, [&] {
    BorrowedSide side{n, tmat, icer, ityp};
    offset_side(side, thickness_table(options, table, directions));
  });
}

int32_t cncont(const int32_t* corner_flag, const double* distance, const double* chord_tolerance,
               const int32_t* corner_mode, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles,
               int32_t* n) {
  return guarded([&] {
    // corner_mode packs two decimal digits: the last is nonzero for a closed side, the tens digit
    // is 0 when ITYP is in use. So 1 is closed with attributes, 10 open without and 11 closed
    // without.
    const bool closed = *corner_mode % 10 != 0;
    const bool has_attributes = *corner_mode / 10 % 10 == 0;
    // No capacity is passed in, so the tables are taken to hold just the n elements they have, or
    // 0 if n is negative. A changed capacity stays in this local.
    int32_t capacity = std::max(*n, 0);
    GrowableSideTable side = borrow_side(n, tmat, icer, has_attributes ? ityp : nullptr, idx, handles, &capacity);
    join_corners(side, offset_rule(distance, corner_flag, *chord_tolerance, closed));
  });
}

int32_t nccont(const int32_t* options, const double* distance, const double* chord_tolerance, int32_t* n, double* tmat,
               int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  return report(ier, [&] {
    // The order is the layout of the caller's options array, from options[0] for the corners to
    // options[5] for the mitre, so an entry can't be moved or inserted here alone.
    enum { corners, closed, negated_attribute, absorb_small_gaps, lengthen_segments, mitre };
    const int32_t attribute = negated(options[negated_attribute]);
    GrowableSideTable side = borrow_side(n, tmat, icer, attributes(&attribute, ityp), idx, handles, capacity);
    // Closed means greater than 0, so a negative option counts as open, while the three switches
    // below are on only for exactly 1.
    join_side_corners(side, offset_rule(distance, &options[corners], *chord_tolerance, options[closed] > 0),
                      {.attribute = attribute,
                       .absorb_small_gaps = options[absorb_small_gaps] == 1,
                       .mitre = options[mitre] == 1,
                       .lengthen_segments = options[lengthen_segments] == 1});
  });
}

void rhptro(const int32_t* corner_flag, const double* distance, const int32_t* closed, const int32_t* n_source,
            const double* tmat_source, const int32_t* icer_source, int32_t* n, double* tmat, int32_t* icer,
            int32_t* ier) {
  rhptr1(corner_flag, distance, closed, n_source, tmat_source, icer_source, nullptr, n, tmat, icer, nullptr, ier);
}

void rhptr1(const int32_t* corner_flag, const double* distance, const int32_t* closed, const int32_t* n_source,
            const double* tmat_source, const int32_t* icer_source, const void*, int32_t* n, double* tmat, int32_t* icer,
            int32_t* ityp, int32_t* ier) {
  report(ier, [&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance, CornerFlag{*corner_flag}};
    Contour raw{SideView{*n, tmat, icer, ityp}};
    // With no valid start the function ends here, before n and the arrays are written back, and
    // ier tells of the empty result.
    if (!choose_valid_start(clearance, *closed != 0, raw)) return Error::empty_result;
    *n = raw.size();
    // The table is built with the new count, so n has to be stored first. Overwriting begins at
    // element 1.
    SideTable{*n, tmat, icer, ityp}.overwrite(1, raw);
    return Error::none;
  });
}

void rhptro2(const double* distance, const int32_t* n_source, const double* tmat_source, const int32_t* icer_source,
             const int32_t* n, double* tmat, int32_t* icer, int32_t* ier) {
  rhptro3(distance, n_source, tmat_source, icer_source, nullptr, n, tmat, icer, nullptr, ier);
}

void rhptro3(const double* distance, const int32_t* n_source, const double* tmat_source, const int32_t* icer_source,
             const void*, const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier) {
  // Here n is read but not written: the choice of start keeps the number of elements.
  report(ier, [&] {
    choose_start_of_loops({{*n_source, tmat_source, icer_source}, *distance}, {*n, tmat, icer, ityp});
  });
}

int32_t lhsptr(const void*, const double* distance, const int32_t* n_source, const double* tmat_source,
               const int32_t* icer_source, const void*, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
               int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  return report(ier, [&] {
    GrowableSideTable side = borrow_side(n, tmat, icer, ityp, idx, handles, capacity);
    cut_loop_at_start({*n_source, tmat_source, icer_source}, *distance, side);
  });
}

void cntrok(int32_t* n, double* tmat, int32_t* icer, int32_t* m, double* tmat_loops, int32_t* icer_loops,
            int64_t* buffer, int32_t* ier) {
  report(ier, [&] {
    // A negative count is refused before cut_into_buffer runs, so m and the words of the buffer
    // keep what they held.
    if (*n < 0) fail(Error::bad_value);
    BorrowedSide contour{n, tmat, icer};
    cut_into_buffer(cut_at_nearest_crossings, contour, m, tmat_loops, icer_loops, nullptr, buffer);
  });
}

void cntro1(int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* m, double* tmat_loops, int32_t* icer_loops,
            int32_t* ityp_loops, int64_t* buffer, int32_t* ier) {
  report(ier, [&] {
    if (*n < 0) fail(Error::bad_value);
    BorrowedSide contour{n, tmat, icer, ityp};
    // cut_into_buffer takes a plain function pointer of the type of cut_at_nearest_crossings. The
    // lambda has that signature and converts to the pointer as long as it captures nothing.
    const auto in_order = [](SideTable& side, GrowableSideTable& loops, const SourceClearance* clearance) {
      cut_at_crossings_in_order(side, loops, clearance);
    };
    cut_into_buffer(in_order, contour, m, tmat_loops, icer_loops, ityp_loops, buffer);
  });
}

void cntrnet(const void*, const void*, const void*, const void*, int32_t* n, double* tmat, int32_t* icer) {
  // cntrnet1 takes ITYP before ICER, so the null for the attributes has to stand between tmat and
  // icer.
  cntrnet1(nullptr, nullptr, nullptr, nullptr, n, tmat, nullptr, icer);
}

void cntrnet1(const void*, const void*, const void*, const void*, int32_t* n, double* tmat, int32_t* ityp,
              int32_t* icer) {
  guarded([&] {
    BorrowedSide contour{n, tmat, icer, ityp};
    drop_dangling_elements(contour);
  });
}

int32_t cnptru(const int32_t* corner_flag, const double* distance, const double* chord_tolerance, const int32_t* closed,
               const int32_t* n_source, const double* tmat_source, const int32_t* icer_source, const int32_t* n_raw,
               const double* tmat_raw, const int32_t* icer_raw, const int32_t* n_piece, const double* tmat_piece,
               const int32_t* icer_piece) {
  // Starts as false so that a failure while judging gives 1, the same answer as for an invalid
  // piece.
  bool valid = false;
  guarded([&] {
    const OffsetRule rule = offset_rule(distance, corner_flag, *chord_tolerance, *closed != 0);
    valid = is_valid_piece({*n_piece, tmat_piece, icer_piece}, {*n_raw, tmat_raw, icer_raw},
                           {{*n_source, tmat_source, icer_source}, rule.distance, rule.corners}, rule);
  });
  return valid ? 0 : 1;
}

void noctru(const int32_t* corner_flag, const double* distance, const int32_t* closed, const int32_t* n_source,
            const double* tmat_source, const int32_t* icer_source, const int32_t* n_raw, const double* tmat_raw,
            const int32_t* icer_raw, const int32_t* n_piece, const double* tmat_piece, const int32_t* icer_piece,
            int32_t* verdict) {
  *verdict = static_cast<int32_t>(PieceVerdict::reject);
  // A failure leaves the reject stored above, so a piece that could not be judged counts as
  // rejected.
  guarded([&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance, CornerFlag{*corner_flag}};
    *verdict = static_cast<int32_t>(
        judge_piece({*n_piece, tmat_piece, icer_piece}, {*n_raw, tmat_raw, icer_raw}, clearance, *closed != 0));
  });
}
