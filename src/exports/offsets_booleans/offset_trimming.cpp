// The trimming of offset sides: their loops, their open ends and their gaps.
#include "exports/offsets_booleans/offset_door.hpp"
#include "offsets_booleans/offset/end_trimming.hpp"
#include "offsets_booleans/offset/gap_filling.hpp"
#include "offsets_booleans/offset/loop_removal.hpp"
#include "offsets_booleans/offset/outline.hpp"
#include "offsets_booleans/offset/raw_offset.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

// 1 names the start; every other number, 0 included, is taken as the end.
End end_named(const int32_t* number) { return *number == 1 ? End::start : End::end; }

// A cut sets the flag to 1 without an error, nothing_valid gives 0 and an error, and any other
// outcome gives 0 without one. A caller needs both the flag and the error to tell them apart.
Error store_outcome(EndTrimmer::Outcome outcome, int32_t* cut) {
  *cut = outcome == EndTrimmer::Outcome::cut ? 1 : 0;
  return outcome == EndTrimmer::Outcome::nothing_valid ? cutting_error::nothing_valid : Error::none;
}

Error store_cut(const std::optional<ElementCut>& cut, int32_t* element, double* xy) {
  // Without a cut, element and xy are left as they were, so they mean something only when no error
  // is returned.
  if (!cut) return cutting_error::nothing_valid;
  *element = cut->element;
  store(cut->at.point, xy);
  return Error::none;
}

}  // namespace

int32_t nctron(const int32_t* options, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier) {
  return report(ier, [&] {
    // The order is the layout of options. A switch is on only for exactly 1, and a 1 in options[2]
    // leaves ITYP out.
    enum { mark_cuts, closed, no_attributes, drop_collapsed_ends };
    BorrowedSide side{n, tmat, icer, options[no_attributes] == 1 ? nullptr : ityp};
    remove_loops(side, {options[mark_cuts] == 1, options[closed] == 1, options[drop_collapsed_ends] == 1});
  });
}

int32_t nctrox(double* tmat, int32_t* icer, int32_t* ityp, int32_t* fourth, int32_t* n, int32_t* ier) {
  return report(ier, [&] {
    BorrowedSide side{n, tmat, icer, ityp, fourth};
    // The switches are fixed here, where nctron reads them from options; closed is not named and
    // keeps its default.
    remove_loops(side, {.mark_cuts = true, .drop_collapsed_ends = true});
  });
}

void nctro2(const int32_t* no_ityp_flag, int32_t* n, const double* least_squared_gap, const double* most_squared_gap,
            double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity,
            const uint8_t* closing_gap_only, int32_t* bounds, const int32_t* count, int32_t* ier) {
  report(ier, [&] {
    GrowableSideTable elements = borrow_side(n, tmat, icer, attributes(no_ityp_flag, ityp), idx, handles, capacity);
    // The bounds are not read at the address given: bounds is an origin, and idx[3] leads from it
    // to the first of them.
    auto* first_bound = static_cast<int32_t*>(Origin{bounds, sizeof(int32_t)}.element(idx[3]));
    require_climbing_bounds(*count, first_bound);
    // As the bounds were found to climb, testing the last one covers them all: with 2 pieces, a
    // first_bound[2] of 9 is refused on 8 elements.
    if (*count > 0 && first_bound[*count] > elements.size()) fail(Error::bad_argument);
    // Neighbouring pieces share a bound, so 3 pieces need 4. A negative count is raised to 0
    // before the cast, which would otherwise turn it into a huge size.
    close_pieces(elements, {first_bound, static_cast<std::size_t>(std::max(*count, 0)) + 1},
                 {*least_squared_gap, *most_squared_gap, is_true(*closing_gap_only)});
  });
}

void nrhsne1(const int32_t* mode, const int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer,
             int32_t* ityp, int32_t* changed, int32_t* ier) {
  // Kept outside the lambda so that changed is written after a failure too, with whatever was
  // noted by then.
  bool any_deleted = false;
  report(ier, [&] {
    const std::span sizes{element_counts, static_cast<std::size_t>(std::max(*count, 0))};
    // The table is as long as the sum of the counts: sides of 4, 3 and 5 elements make 12.
    drop_short_elements(*mode, {element_total(sizes, 0, Error::bad_argument), tmat, icer, ityp}, sizes, any_deleted);
  });
  *changed = any_deleted ? 1 : 0;
}

void noctro(const int32_t* n_source, const double* tmat_source, const int32_t* icer_source, const void*,
            const double* distance, const int32_t* closed, const int32_t* corner_flag, int32_t* n, double* tmat,
            int32_t* icer, int32_t* ityp, int32_t* bounds, int32_t* count, int64_t* idx, int32_t* handles,
            int32_t* sizes, int32_t* ier) {
  // The index of each column in idx, handles and sizes. The bounds are last here but first in
  // PieceBlocks, so the four borrow calls below do not follow this order.
  enum { rows, codes, attributes, piece_bounds };
  constexpr int32_t least_bounds = 10;
  *count = handles[piece_bounds] = 0;
  sizes[piece_bounds] = least_bounds;
  report(ier, [&] {
    PieceBlocks blocks{borrow(bounds, &idx[piece_bounds], &handles[piece_bounds]),
                       borrow(tmat, &idx[rows], &handles[rows]), borrow(icer, &idx[codes], &handles[codes]),
                       borrow(ityp, &idx[attributes], &handles[attributes])};
    // raw looks at the very blocks that fill overwrites with the result, which is why the pieces
    // are first gathered in a set of their own.
    const SideView raw{*n, blocks.tmat.data(), blocks.icer.data(), blocks.ityp.data()};
    GrowableContourSet pieces;
    bool started = false;
    // The failure is held back so that the pieces cut before it still reach the caller with their
    // count and sizes; pass_on raises it once these are stored.
    const Error failure = attempt([&] {
      started = cut_raw_offset({*n_source, tmat_source, icer_source}, raw,
                               offset_rule(distance, corner_flag, 0, *closed != 0), pieces);
    });

    blocks.bounds.reserve(least_bounds);
    *count = blocks.fill(pieces);
    *n = pieces.element_count();
    // A size goes up but not down: with sizes[codes] at 20, 12 elements leave it at 20 and 25 make
    // it 25.
    sizes[rows] = std::max(sizes[rows], Element::row_size * *n);
    for (const int column : {codes, attributes}) sizes[column] = std::max(sizes[column], *n);
    // One bound more than pieces, but at least 10: 3 pieces give 10, 12 give 13.
    sizes[piece_bounds] = std::max(least_bounds, *count + 1);
    pass_on(failure);
    return started ? Error::none : cutting_error::nothing_valid;
  });
}

void noctrv(const double* distance, const int32_t*, const int32_t* n_source, const double* tmat_source,
            const int32_t* icer_source, const void*, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
            int32_t* cut, int32_t* ier) {
  report(ier, [&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance};
    BorrowedSide raw{n, tmat, icer, ityp};
    // Both ends are trimmed with the point tolerance, and the given distance serves as the face;
    // noctr1 takes the tolerance from its caller and works the face out from the two sides.
    return store_outcome(EndTrimmer{clearance, tol(TOL_POINT), *distance}.trim_ends(raw), cut);
  });
}

void noctr1(const int32_t* end, const double* distance, const double* tolerance, const int32_t* n_source,
            const double* tmat_source, const int32_t* icer_source, const void*, int32_t* n, double* tmat, int32_t* icer,
            int32_t* ityp, int32_t* cut, int32_t* ier) {
  report(ier, [&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance};
    BorrowedSide raw{n, tmat, icer, ityp};
    const double face = face_of(clearance.source(), raw);
    return store_outcome(EndTrimmer{clearance, *tolerance, face}.trim_end(raw, end_named(end)), cut);
  });
}

void noctr2(const int32_t* source_end, const int32_t* end, const double* distance, const double* tolerance,
            const int32_t* n_source, const double* tmat_source, const int32_t* icer_source, const void*,
            const int32_t* n, const double* tmat, const int32_t* icer, const int32_t*, int32_t* element, double* xy,
            int32_t* ier) {
  report(ier, [&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance};
    const EndTrimmer trimmer{clearance, *tolerance};
    // The ends go in the other way round than in the parameter list, where source_end comes before
    // end. The side is only read: the cut is reported, not made.
    return store_cut(trimmer.cut_on_circle({*n, tmat, icer}, end_named(end), end_named(source_end)), element, xy);
  });
}

void noctr3(const int32_t* end, const double* distance, const double* tolerance, const int32_t* n_source,
            const double* tmat_source, const int32_t* icer_source, const void*, const int32_t* n, const double* tmat,
            const int32_t* icer, const int32_t*, int32_t* element, double* xy, int32_t* ier) {
  report(ier, [&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance};
    // Reports a cut in the same way as noctr2, but looks for it on a crossing, so no end of the
    // source has to be named.
    return store_cut(EndTrimmer{clearance, *tolerance}.cut_on_crossing({*n, tmat, icer}, end_named(end)), element, xy);
  });
}

void noctr4(const double* distance, const double* tolerance, const int32_t* n_source, const double* tmat_source,
            const int32_t* icer_source, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* flag) {
  *flag = 0;
  // There is no ier: after a failure the flag stays at the 0 stored above, the same as for ends
  // that do not overrun each other.
  guarded([&] {
    const SourceClearance clearance{{*n_source, tmat_source, icer_source}, *distance};
    *flag = EndTrimmer{clearance, *tolerance}.ends_overrun_each_other({*n, tmat, icer}) ? 1 : 0;
  });
}
