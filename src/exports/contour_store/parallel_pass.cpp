/*
 * Passes calls with pointer arguments on to the contour_store functions and stores what they
 * return. The work runs inside report, which leaves the outcome in `ier`, 0 meaning success; most
 * outputs are cleared before it so that a failure leaves plain zeros. Stacks cross as integer
 * handles, wrapped on the way in and read off on the way out. The routines that yield a whole path
 * share report_path, while the others expose single steps of the operation, whose outputs serve as
 * inputs of later steps: layout, passes, then path.
 */
#include "contour_store/parallel_pass/assembly.hpp"
#include "contour_store/parallel_pass/centre_line.hpp"
#include "contour_store/parallel_pass/domain.hpp"
#include "contour_store/parallel_pass/links.hpp"
#include "contour_store/parallel_pass/operation.hpp"
#include "contour_store/parallel_pass/pass_building.hpp"
#include "contour_store/parallel_pass/pass_clipping.hpp"
#include "contour_store/parallel_pass/pass_trimming.hpp"
#include "contour_store/parallel_pass/start_piece.hpp"
#include "contour_store/parameters/settings.hpp"
#include "exports/set_blocks.hpp"
#include "qor/contour_store.h"

using namespace qor;
using namespace qor::door;
using namespace qor::contour_store;

namespace {

/// Hands the path that `make` gives to a caller, in four new temporary arrays or in none.
template <class Make>
void report_path(int32_t* count, double* tmat, int32_t* icer, int32_t* sizes, int32_t* kinds, int32_t* handles,
                 int64_t* idx, int32_t* ier, Make&& make) {
  // The slots of `idx` and `handles` are, in order, tmat, icer, sizes and kinds, so a caller must
  // supply room for four of each.
  constexpr int array_count = 4;
  *count = 0;
  // Cleared before any work, so that after an early failure the release loop at the end meets 0 in
  // the slots not reached, and not a number the caller had left there.
  std::fill_n(idx, array_count, 0);
  std::fill_n(handles, array_count, 0);
  const auto array = [&](auto* origin, int k) { return borrow(origin, &idx[k], &handles[k], Indexing::temporary); };
  report(ier, [&] {
    // The path is complete before the first array is made, so a failure in `make` costs no
    // allocation.
    const ParallelPassPath path = make();
    std::vector<int32_t> kind_codes;
    // The caller's array holds 32-bit integers, so each kind is converted to its code first.
    for (const MoveKind kind : path.kinds) kind_codes.push_back(static_cast<int32_t>(kind));
    // Each element has row_size reals, which makes this array row_size times as long as the one
    // for icer.
    array(tmat, 0).assign(items(path.elements.tmat(), Element::row_size * path.elements.size()));
    array(icer, 1).assign(items(path.elements.icer(), path.elements.size()));
    array(sizes, 2).assign(path.sizes);
    array(kinds, 3).assign(kind_codes);
    *count = static_cast<int32_t>(path.sizes.size());
  });
  // Runs only after a failure. The exchange leaves 0 in the caller's slot before the block goes,
  // so the caller keeps no handle to a released block. `count` is still 0 then, as it is set last.
  for (int k = 0; k < array_count && *ier != 0; ++k) release_block(std::exchange(handles[k], 0));
}

// Wraps the caller's existing handles; x and y travel as two separate stacks of reals.
PointStacks point_stacks(const int32_t* x, const int32_t* y) { return {RealStack{*x}, RealStack{*y}}; }

PieceEnds piece_ends(const int32_t* start_x, const int32_t* start_y, const int32_t* end_x, const int32_t* end_y) {
  return {point_stacks(start_x, start_y), point_stacks(end_x, end_y)};
}

// Called once the stacks may have been made or destroyed, so that the caller's numbers match the
// stacks as they are now.
void store_handles(const PointStacks& stacks, int32_t* x, int32_t* y) {
  *x = stacks.x.handle();
  *y = stacks.y.handle();
}

}  // namespace

// ---- The operation ----

void nutm100f(const int32_t* n, double* tmat, int32_t* icer, int32_t* move_count, double* path_tmat, int32_t* path_icer,
              int32_t* sizes, int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier) {
  report_path(move_count, path_tmat, path_icer, sizes, kinds, handles, idx, ier, [&] {
    // Checked inside the reported work: an unknown code ends in `ier`, with no path computed and
    // no array made.
    require_known_codes({*n, tmat, icer});
    return parallel_passes({*n, tmat, icer});
  });
}

void nutm101f(const int32_t* domain, int32_t* move_count, double* path_tmat, int32_t* path_icer, int32_t* sizes,
              int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier) {
  report_path(move_count, path_tmat, path_icer, sizes, kinds, handles, idx, ier, [&] { return path_along(*domain); });
}

// The second argument is accepted but ignored; only the domain decides the path.
void nutm110f(const int32_t* domain, const int32_t*, int32_t* move_count, double* path_tmat, int32_t* path_icer,
              int32_t* sizes, int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier) {
  report_path(move_count, path_tmat, path_icer, sizes, kinds, handles, idx, ier, [&] { return path_over(*domain); });
}

// ---- The domain ----

void nutd100(const int32_t* parts, const double* tool_diameter, int32_t* domain_stack, int32_t* ier) {
  *domain_stack = 0;
  // release() gives up ownership, without which the new stack would end with this statement. The
  // caller receives the handle, or 0 after a failure.
  report(ier, [&] { *domain_stack = machining_domain(NumberStack{*parts}, *tool_diameter).release().handle(); });
}

// `domain` is not cleared first, so the caller's number stays as it was when this fails.
void nutd104(int32_t* overhang, const int32_t* limit, int32_t* domain, int32_t* ier) {
  report(ier, [&] { *domain = with_start_piece(*overhang, *limit); });
}

// The two untyped arguments are ignored. `line` keeps its old value on failure.
void nog101(const void*, const int32_t* part, const void*, const double* allowance, int32_t* line, int32_t* ier) {
  report(ier, [&] { *line = store_centre_line(*part, *allowance); });
}

// ---- The layout ----

void nutm111f(const int32_t* operation_class, const int32_t* domain, int32_t* parity, int32_t* base_line,
              double* distance, int32_t* count, int32_t* ier) {
  *parity = static_cast<int32_t>(Parity::adjusted);
  *base_line = *count = 0;
  *distance = 0;
  // Outputs are written only from a finished result: one that fails may have been built in their place.
  report(ier, [&] {
    const PassLayout layout = lay_out_passes(OperationClass{*operation_class}, *domain);
    *base_line = layout.base_line;
    *distance = layout.spacing.distance;
    *count = layout.spacing.count;
  });
}

void nutm122(const int32_t* domain, int32_t* line, int32_t* ier) {
  report(ier, [&] { *line = store_first_step(*domain); });
}

void nutm017(const int32_t* domain, double* start, double* end, int32_t* ier) {
  report(ier, [&] {
    // The step is computed once and then stored, so both ends belong to the same result, and
    // neither is touched if it fails.
    const Segment step = first_step(*domain);
    store(step.start, start);
    store(step.end, end);
  });
}

void nutm010(const int32_t* operation_class, const int32_t* top_line, const int32_t* bottom_line, double* width,
             int32_t* ier) {
  *width = 0;
  report(ier, [&] { *width = width_of(OperationClass{*operation_class}, {*top_line, *bottom_line}); });
}

// Takes the width as an argument, the value nutm010 gives for the same class and pair of lines,
// and does not compute it again.
void nutm011(const int32_t* operation_class, const int32_t* domain, const int32_t* top_line, const int32_t* bottom_line,
             const double* width, const int32_t* parity, double* distance, int32_t* count, int32_t* ier) {
  *distance = 0;
  *count = 0;
  report(ier, [&] {
    const PassSpacing spacing =
        space_passes(OperationClass{*operation_class}, *domain, {*top_line, *bottom_line}, *width, Parity{*parity});
    *distance = spacing.distance;
    *count = spacing.count;
  });
}

void nutm012(const int32_t* domain, int32_t* first_direction, int32_t* last_direction, int32_t* ier) {
  *first_direction = *last_direction = 0;
  report(ier, [&] {
    const PassDirections directions = wanted_directions(*domain);
    *first_direction = directions.first;
    *last_direction = directions.last;
  });
}

// ---- The passes ----

void nutm112(const int32_t* operation_class, const int32_t* domain, const int32_t* base_line, const double* distance,
             const int32_t* count, int32_t* passes, int32_t* start_x, int32_t* start_y, int32_t* end_x, int32_t* end_y,
             int32_t* ier) {
  *passes = *start_x = *start_y = *end_x = *end_y = 0;
  report(ier, [&] {
    // The base line, distance and count are the three values that nutm111f reports, put back
    // together as one layout.
    const PassStacks stacks =
        build_passes(OperationClass{*operation_class}, *domain, {*base_line, {*distance, *count}});
    *passes = stacks.passes.handle();
    // Five handles go out together, and only after the build has succeeded; until then all five
    // read 0. They are the same five that nutm119 (one pass at a time), nutm120f and nutm121 take
    // in.
    store_handles(stacks.pieces.starts, start_x, start_y);
    store_handles(stacks.pieces.ends, end_x, end_y);
  });
}

void nutm119(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* pass, const int32_t* outermost,
             int32_t* piece_count, const int32_t* start_x, const int32_t* start_y, const int32_t* end_x,
             const int32_t* end_y, int32_t* ier) {
  *piece_count = 0;
  // Only the value 1 means outermost; 0, 2 or -1 all count as inner.
  report(ier, [&] {
    *piece_count = trim_pass({*n, tmat, icer}, *pass, *outermost == 1 ? PassPlace::outermost : PassPlace::inner,
                             piece_ends(start_x, start_y, end_x, end_y));
  });
}

void nutm125(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* pass_n, const double* pass_tmat,
             const int32_t* pass_icer, const double* record, int32_t* verdict) {
  // The record is four reals: the point's two coordinates, then two more handed on in their order.
  // The verdict is 1 or -1 and not 1 or 0, so a caller must compare it and not test it for zero.
  const IntersectionRecord contact{point(record), record[2], record[3]};
  *verdict = bounds_a_piece({*n, tmat, icer}, {*pass_n, pass_tmat, pass_icer}, contact) ? 1 : -1;
}

void nutm113(const int32_t* n, const int32_t* ityp, const double* tmat, const int32_t* icer, const int32_t* pass,
             int32_t* clipped, double* start, double* end, int32_t* ier) {
  *clipped = 0;
  report(ier, [&] {
    // ityp comes last in the view although it is second among the arguments here; keep the two
    // orders apart when editing.
    const ClippedPass result = clip_pass({*n, tmat, icer, ityp}, *pass);
    *clipped = result.number;
    // The ends are written only on success, whereas `clipped` is 0 after a failure.
    store(result.ends.start, start);
    store(result.ends.end, end);
  });
}

// The arrays are not const here, unlike in nutm113. `stretch` is 0 after a failure.
void nutm116(const int32_t* n, int32_t* ityp, double* tmat, int32_t* icer, const double* start, const double* end,
             int32_t* stretch, int32_t* ier) {
  *stretch = 0;
  report(ier, [&] { *stretch = store_stretch({*n, tmat, icer, ityp}, point(start), point(end)); });
}

// ---- The path ----

void nutm120f(const int32_t* domain, const int32_t* passes, const int32_t* start_x, const int32_t* start_y,
              const int32_t* end_x, const int32_t* end_y, int32_t* move_count, double* path_tmat, int32_t* path_icer,
              int32_t* sizes, int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier) {
  report_path(move_count, path_tmat, path_icer, sizes, kinds, handles, idx, ier, [&] {
    // Regroups the handles into the passes and the ends of their pieces, in the order start x,
    // start y, end x, end y.
    return assemble_path(*domain, {NumberStack{*passes}, piece_ends(start_x, start_y, end_x, end_y)});
  });
}

void nutm121(const int32_t* is_odd, const int32_t* linking, const int32_t* replunge, const int32_t* pass,
             const int32_t* passes, const int32_t* start_x, const int32_t* start_y, const int32_t* end_x,
             const int32_t* end_y, int32_t* x, int32_t* y, int32_t* ier) {
  // Under zig_zag, a pass with `is_odd` 0 runs backwards and one with `is_odd` 1 forwards. Under
  // any other linking the parity has no effect and the pass runs forwards.
  const Sense sense = Linking{*linking} == Linking::zig_zag && *is_odd == 0 ? Sense::backwards : Sense::forwards;
  const PassStacks stacks{NumberStack{*passes}, piece_ends(start_x, start_y, end_x, end_y)};
  // Starts from the caller's own stacks, so repeated calls can add the points of pass after pass
  // to the same pair.
  PointStacks points = point_stacks(x, y);
  // A failure destroys both stacks, including the points that earlier calls put there.
  if (report(ier, [&] { push_pass_points(stacks, *pass, sense, *replunge == 1, points); }) != 0) points.destroy();
  // Done after success and failure alike; otherwise the caller would go on holding handles of
  // stacks that were just destroyed.
  store_handles(points, x, y);
}

void nutm123(const double* start, const double* end, double* vector, int32_t* ier) {
  report(ier, [&] { store(replunge_vector({point(start), point(end)}), vector); });
}

void nutm150f(const int32_t* domain, const double* from, const double* to, const double* previous_start,
              const double* next_end, int32_t* path_n, double* path_tmat, int32_t* path_icer, int32_t* handles,
              int64_t* idx, int32_t* capacity, int32_t* ier) {
  // Nothing is cleared: count, capacity, indices and handles describe the path so far, and the
  // link goes onto its end. The caller must therefore set them up before the first call and carry
  // them from one call to the next.
  GrowableSideTable path{{borrow(path_tmat, &idx[0], &handles[0], Indexing::temporary),
                          borrow(path_icer, &idx[1], &handles[1], Indexing::temporary)},
                         path_n,
                         capacity};
  // Each pair follows the direction of travel: previous_start to `from` is the move before the
  // link, `to` to next_end the one after it. The argument list has another order.
  report(ier, [&] { append_link(*domain, {point(previous_start), point(from)}, {point(to), point(next_end)}, path); });
}

void nutm151(const int32_t* n, const double* tmat, const int32_t* icer, const double* from, const double* to,
             const double* previous_start, const double* next_end, const double* plane, int32_t* link_n,
             double* link_tmat, int32_t* link_icer, int64_t* idx, int32_t* handles, int32_t* ier) {
  // Unlike nutm150f, this makes a fresh link, so all is emptied first. The capacity is a local
  // variable: the caller gets the count and the two blocks, but nothing to grow them with.
  int32_t capacity = *link_n = handles[0] = handles[1] = 0;
  // Indices start at 1 here, whereas report_path starts them at 0.
  idx[0] = idx[1] = 1;
  // The null pointer stands in the place of a third array, so the link carries only tmat and icer.
  GrowableSideTable link = borrow_side(link_n, link_tmat, link_icer, nullptr, idx, handles, &capacity);
  report(ier, [&] {
    link.assign(link_along({*n, tmat, icer}, {point(previous_start), point(from)}, {point(to), point(next_end)},
                           Plane::from_reals(plane)));
  });
  // The assignment may fail after one block has been made, so whatever the link holds is given
  // back.
  if (*ier != 0) link.release();
}
