/*
 * Runs boolean operations on contours and contour sets that stay in the caller's blocks, and turns
 * each outcome into an error word. An entry wraps the raw pointers in views or growable tables,
 * and a combining routine then works on them inside a reporting call. Where two operands come in,
 * one is edited in place and the other is only read. The two zone entries meet in one helper, and
 * the entries without attributes pass nulls to their fuller twins.
 */
#include "offsets_booleans/boolean/booleans.hpp"

#include "exports/offsets_booleans/engine_door.hpp"
#include "exports/offsets_booleans/split_door.hpp"
#include "exports/set_blocks.hpp"
#include "offsets_booleans/boolean/domain_preparation.hpp"
#include "offsets_booleans/boolean/zones.hpp"
#include "qor/offsets_booleans.h"

// These routines are not told how large the caller's blocks are. Capacities that start at 0 are safe, since a block
// never shrinks.

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

constexpr Error several_contours{1};
/// A zone boolean gives 31 for an element code that it cannot take.
constexpr SetRules zone_rules{.codes = Error::undecidable};

// Lets combine_zone edit the caller's set in place, once first_contour is known to fit. With *last
// = 4, a first_contour of 5 passes as an empty zone and 6 fails. The sum is taken in 64 bits, so
// the largest *last does not overflow.
void combine_callers_zone(int32_t* bounds, int32_t* last, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx,
                          int32_t* handles, ContourSetView islands, const ZoneOptions& options,
                          int32_t* start_contour) {
  // The zone is the set's last contours, and may be empty.
  if (options.first_contour < 1 || options.first_contour > int64_t{*last} + 1) fail(Error::bad_argument);
  const int holder = edit_full_set(
      last, bounds, ityp, tmat, icer, idx, handles,
      [&](GrowableContourSet& set) { return combine_zone(set, islands, options); }, zone_rules);
  // The value of combine_zone comes back through edit_full_set. Without keep_start it is dropped,
  // and the caller's start_contour keeps what it held.
  if (options.keep_start) *start_contour = holder;
}

// The set gets its two capacities by address, so these locals tell afterwards how far the blocks
// have grown. They are copied out after report_status and not inside it, so a failure that follows
// a growth still gives the caller the new sizes.
void cut_callers_set(SideView contour, int32_t* count, GrowableContourSet::Blocks blocks, int32_t* sizes,
                     int32_t* ityp_capacity, int32_t* status) {
  int32_t bounds_capacity = 0;
  int32_t element_capacity = 0;
  report_status(status, [&] {
    GrowableContourSet cutters{std::move(blocks), count, &bounds_capacity, &element_capacity};
    combine_with_cutters(contour, cutters);
  });
  // A capacity still at 0 means that no room for elements was reserved, and the caller's sizes
  // stay as they were.
  if (element_capacity == 0) return;
  sizes[0] = bounds_capacity;
  // The sizes count entries, not bytes: TMAT needs row_size doubles for each element, where ICER
  // needs one integer.
  sizes[1] = Element::row_size * element_capacity;
  sizes[2] = element_capacity;
  // Null when the call comes through rhbcoi, which has no ITYP block.
  if (ityp_capacity) *ityp_capacity = element_capacity;
}

}  // namespace

// A is operand and result at once, and no_ityp_flag decides for both sides whether ITYP is used.
// An error word of 1 is no failure here: it says that the result has more than one contour.
void ncbool(const int32_t* no_ityp_flag, const int32_t* nb, const double* tmat_b, const int32_t* icer_b,
            const int32_t* ityp_b, int32_t* na, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
            int32_t* handles, int32_t* capacity, int32_t* ier) {
  report(ier, [&] {
    // A count below 0 is no contour, and the caller's stays as it was.
    if (*na < 0) return Error{engine_status::undecided};
    GrowableSideTable a = borrow_side(na, tmat, icer, attributes(no_ityp_flag, ityp), idx, handles, capacity);
    const SideView b{*nb, tmat_b, icer_b, attributes(no_ityp_flag, ityp_b)};
    // Both sides are checked before combine_contours gets A, so a bad code in B is found while A
    // still has its old elements.
    require_known_codes(a, engine_status::bad_element);
    require_known_codes(b, engine_status::bad_element);
    const int contours = combine_contours(a, b);
    return contours > 1 ? several_contours : Error::none;
  });
}

// Only the first set is edited. A true parity word starts its set as odd, a false one as even, and
// a lack of work memory reaches the caller as the engine's no_memory.
void rhbool(double* tmat, int32_t* icer, int32_t* ityp, int32_t* bounds, const int32_t* first, int32_t* last,
            int32_t* handles, int64_t* idx, const int32_t* parity_a, const double* tmat_b, const int32_t* icer_b,
            const int32_t* ityp_b, const int32_t* bounds_b, const int32_t* nc_b, const int32_t* parity_b,
            int32_t* status) {
  report_status(status, [&] {
    const ContourSetView b = callers_set(*nc_b, bounds_b, tmat_b, icer_b, ityp_b);
    edit_full_set(last, bounds, ityp, tmat, icer, idx, handles, [&](GrowableContourSet& set) {
      combine_sets(set, *first, start_parity(*parity_a), b, start_parity(*parity_b));
    });
  });
}

// One attribute serves all the islands, so they are viewed without ITYP. The word keep_start works
// inverted: 0 turns the option on, and start_contour is written only then. The islands are viewed
// before the helper's body runs, so an error in them is reported ahead of a bad *first.
void rhcizu(int32_t* bounds, const int32_t* first, int32_t* last, int32_t* ityp, double* tmat, int32_t* icer,
            int64_t* idx, int32_t* handles, const int32_t* island_bounds, const int32_t* island_count,
            const int32_t* island_attribute, const double* island_tmat, const int32_t* island_icer,
            const int32_t* keep_start, int32_t* start_contour, int32_t* ier) {
  report(ier, [&] {
    combine_callers_zone(
        bounds, last, ityp, tmat, icer, idx, handles,
        callers_set(*island_count, island_bounds, island_tmat, island_icer, nullptr, zone_rules),
        {.first_contour = *first, .island_attribute = *island_attribute, .keep_start = *keep_start == 0},
        start_contour);
  });
}

// As rhcizu, but the islands bring an attribute for each element, and island_attribute keeps its
// default.
void rhciz1(int32_t* bounds, const int32_t* first, int32_t* last, int32_t* ityp, double* tmat, int32_t* icer,
            int64_t* idx, int32_t* handles, const int32_t* island_bounds, const int32_t* island_count,
            const int32_t* island_ityp, const double* island_tmat, const int32_t* island_icer,
            const int32_t* keep_start, int32_t* start_contour, int32_t* ier) {
  report(ier, [&] {
    combine_callers_zone(bounds, last, ityp, tmat, icer, idx, handles,
                         callers_set(*island_count, island_bounds, island_tmat, island_icer, island_ityp, zone_rules),
                         {.first_contour = *first, .keep_start = *keep_start == 0}, start_contour);
  });
}

void rhbcoi(const int32_t* na, const double* tmat_a, const int32_t* icer_a, int32_t* nc_b, int32_t* bounds,
            double* tmat, int32_t* icer, int64_t* idx, int32_t* sizes, int32_t* handles, int32_t* status) {
  rhbco1(na, tmat_a, icer_a, nullptr, nc_b, bounds, tmat, icer, nullptr, idx, sizes, handles, nullptr, nullptr, nullptr,
         status);
}

// The set takes its blocks as bounds, ITYP, TMAT, ICER, while idx and handles run bounds, TMAT,
// ICER, and ITYP has an index and handle of its own. Each block must keep its own pair, or a
// growth would be recorded for the wrong one.
void rhbco1(const int32_t* na, const double* tmat_a, const int32_t* icer_a, const int32_t* ityp_a, int32_t* nc_b,
            int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* sizes, int32_t* handles,
            int64_t* ityp_index, int32_t* ityp_capacity, int32_t* ityp_handle, int32_t* status) {
  cut_callers_set({*na, tmat_a, icer_a, ityp_a}, nc_b,
                  {borrow(bounds, &idx[0], &handles[0]), borrow(ityp, ityp_index, ityp_handle),
                   borrow(tmat, &idx[1], &handles[1]), borrow(icer, &idx[2], &handles[2])},
                  sizes, ityp_capacity, status);
}

void rhtrdo(const int32_t* length, int32_t* pending, int32_t* list, int32_t* list_capacity, int64_t* list_index,
            int32_t* list_handle, int32_t* piece_count, int32_t* nc, int32_t* bounds, int32_t* statuses, double* tmat,
            int32_t* icer, int64_t* idx, int32_t* handles, int32_t* ier) {
  rhtrd1(length, pending, list, list_capacity, list_index, list_handle, piece_count, nc, bounds, statuses, tmat, icer,
         nullptr, idx, handles, ier);
}

void rhtrd1(const int32_t* length, int32_t* pending, int32_t* list, int32_t* list_capacity, int64_t* list_index,
            int32_t* list_handle, int32_t* piece_count, int32_t* nc, int32_t* bounds, int32_t* statuses, double* tmat,
            int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* ier) {
  constexpr int spare_entries = 5;
  *piece_count = *length;
  report_split(ier, [&] {
    // With nothing pending, neither the list nor the set is borrowed, and piece_count already
    // equals the length.
    if (*pending < 1) return Error::none;
    WorkArray<int32_t> list_block = borrow(list, list_index, list_handle);
    CallersSplit split{nc, bounds, statuses, tmat, icer, ityp, idx, handles};
    SplitLedger& ledger = split.ledger;
    // The ledger works on a copy of the list. A negative length gives an empty copy and then fails
    // below, as pending is at least 1 here.
    ledger.list.assign(list_block.data(), list_block.data() + std::max(*length, 0));
    // The pending islands are the list's last entries, and every entry is a contour of the work set.
    if (*pending > *length || std::ranges::any_of(ledger.list, [&](int32_t k) { return k < 1 || k > *nc; }))
      fail(Error::bad_argument);
    ledger.length = *length;
    ledger.pending = *pending;
    // An error that comes back as a value does not stop the steps below: the pieces, the list and
    // both counts are still handed over, and the error is returned last.
    const Error outcome = prepare_domain(split.contours, ledger);

    if (ledger.piece_count > *list_capacity) {
      // The spare entries are added only when islands have been dealt with. With 12 pieces, a
      // capacity of 8 and pending down from 3 to 1, room is made for 17; with pending still 3, for
      // 12.
      const int capacity = ledger.piece_count + (ledger.pending < *pending ? spare_entries : 0);
      list_block.reserve(capacity);
      *list_capacity = capacity;
    }
    split.write_back();
    // Must follow the reserve, which makes the room and may move the block; data() is therefore
    // asked for again here.
    std::ranges::copy(ledger.list, list_block.data());
    *pending = ledger.pending;
    *piece_count = ledger.piece_count;
    return outcome;
  });
}
