// The engine's state, its search for crossings, and its judgement of the contours that have none.
#include "exports/offsets_booleans/engine_door.hpp"
#include "offsets_booleans/boolean/crossing_cleanup.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

namespace {

enum Initialisation : int32_t { for_two_sets = 0, for_one_against_set = 10, for_open_against_set = 20 };
// Only mode 0 does two jobs; compacting is asked for on its own.
enum Upkeep : int32_t { discount_and_link = 0, compact_only = 1, link_only = 2 };
enum PartnerStatus : int32_t { partner_is_next = 0, partner_is_further = 1, partner_not_found = 2 };
enum Coverage : int32_t { coverage_undecided = 2 };

}  // namespace

void rhbidc(const int32_t* mode) {
  guarded([&] {
    switch (*mode) {
      case for_two_sets: return boolean_engine().begin(EngineMode::set_against_set);
      case for_one_against_set: return boolean_engine().begin(EngineMode::one_against_set);
      case for_open_against_set: return boolean_engine().begin(EngineMode::open_against_set);
      // Any mode not listed ends the engine's work, so a wrong number releases the state instead
      // of reporting an error.
      default: return boolean_engine().release();
    }
  });
}

void rhbtdf(const int32_t* bounds_a, const int32_t* nc_a, const int32_t* bounds_b, const int32_t* nc_b,
            int32_t* status) {
  report_status(status, [&] {
    // Numbering needs only the bounds, so rows and codes are null. Later calls look up elements by
    // these numbers, B's following on from A's.
    boolean_engine().number_elements(callers_set(*nc_a, bounds_a, nullptr, nullptr),
                                     callers_set(*nc_b, bounds_b, nullptr, nullptr));
  });
}

void rhbnti(const int32_t* mode) {
  guarded([&] {
    if (*mode == compact_only) engine_state().records.compact();
    // Runs before the linking, so in mode 0 the links are made on the list as the discount left
    // it.
    if (*mode == discount_and_link) boolean_engine().discount_dead_records();
    if (*mode == discount_and_link || *mode == link_only) boolean_engine().link_records();
  });
}

void rhbrfp(const int32_t* record, int32_t* partner, int32_t* status) {
  *partner = 0;
  // Zero remains if the lookup fails or finds nothing, and gives status 2. For record 4, partner 5
  // gives 0 and partner 9 gives 1; a partner before the record also counts as next.
  guarded([&] { *partner = engine_state().records.partner_of(*record); });
  *status = *partner == 0 ? partner_not_found : *partner <= *record + 1 ? partner_is_next : partner_is_further;
}

void rhbrsp(const int32_t* element, int32_t* neighbour) {
  guarded([&] {
    // The neighbour argument holds the sense on entry and the element number on return. The step
    // is taken within the range of the element's own contour, and a failed lookup leaves the sense
    // in place.
    const ElementRange contour = engine_state().ranges.range_of(*element);
    *neighbour = Sense{*neighbour} == Sense::forwards ? contour.next(*element) : contour.previous(*element);
  });
}

void rhbiec(const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_a, const int32_t* nc_a,
            const double* tmat_b, const int32_t* icer_b, const int32_t* bounds_b, const int32_t* nc_b,
            int32_t* status) {
  report_status(status, [&] {
    boolean_engine().intersect(callers_set(*nc_a, bounds_a, tmat_a, icer_a),
                               callers_set(*nc_b, bounds_b, tmat_b, icer_b));
  });
}

void rhbicc(const double* tmat_a, const int32_t* first_a, const int32_t* last_a, const int32_t* na,
            const int32_t* icer_a, const double* tmat_b, const int32_t* first_b, const int32_t* last_b,
            const int32_t* icer_b, int32_t* status) {
  report_status(status, [&] {
    // A's contour lies within A's elements, and B's within those that the engine numbered after them.
    const int64_t b_elements = int64_t{engine_state().ranges.last_element()} - *na;
    const auto within = [](int32_t first, int32_t last, int64_t count) {
      // An empty contour passes, as its first number is one above its last: 5 to 4 is accepted, 5
      // to 3 is not. The sum is made in 64 bits so that the largest last number cannot overflow.
      return first >= 1 && last <= count && first <= int64_t{last} + 1;
    };
    // All the numbers are checked before a view is made from them, because the views take their
    // size from the last numbers.
    if (*na < 0 || !within(*first_a, *last_a, *na) || !within(*first_b, *last_b, b_elements)) fail(Error::bad_argument);
    const IndexedContour a{SideView{*last_a, tmat_a, icer_a}.window(*first_a, *last_a), *first_a};
    // B's elements carry numbers that continue A's: with 10 elements in A, element 3 of B is
    // number 13.
    const IndexedContour b{SideView{*last_b, tmat_b, icer_b}.window(*first_b, *last_b), *na + *first_b};
    add_crossings(a, b, engine_state().magnification, engine_state().records);
  });
}

void rhbeti() {
  guarded([] { drop_unpaired_vertex_records(engine_state().records, engine_state().ranges); });
}

void rhbtet(int32_t* status) {
  // Set beforehand so that a merge that breaks off is reported as a missing partner.
  OverlapMerge outcome = OverlapMerge::partner_missing;
  guarded([&] { outcome = merge_overlaps(engine_state().records, engine_state().ranges); });
  *status = static_cast<int32_t>(outcome);
}

void rhbeec(int32_t* result) {
  report_failure(result, [] { drop_duplicate_vertex_records(engine_state().records, engine_state().ranges); });
}

void rhbpif(const int32_t* record, const int32_t* other, int32_t* mode) {
  Kinship kinship = Kinship::apart;
  guarded([&] {
    CrossingList& records = engine_state().records;
    // On entry the mode picks the treatment, 0 to drop a duplicate and anything else to merge a
    // joint; on return it holds the kinship found, which is apart if the call fails.
    kinship = (*mode == 0 ? drop_duplicate : merge_joint)(records[*record], records[*other], engine_state().ranges);
  });
  *mode = static_cast<int32_t>(kinship);
}

void rhbeln(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b,
            const int32_t* icer_b) {
  guarded([&] {
    normalise_vertex_records(engine_state().records, numbered_operands(tmat_a, icer_a, *na, tmat_b, icer_b));
  });
}

void rhbecn(const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_a, const int32_t* nc_a,
            const int32_t* parity_a, const double* tmat_b, const int32_t* icer_b, const int32_t* bounds_b,
            const int32_t* nc_b, const int32_t* parity_b, int32_t* status) {
  report_status(status, [&] {
    // Each set brings its own start parity, so the two can be judged by different rules of what
    // counts as inside.
    boolean_engine().judge_uncrossed(callers_set(*nc_a, bounds_a, tmat_a, icer_a), start_parity(*parity_a),
                                     callers_set(*nc_b, bounds_b, tmat_b, icer_b), start_parity(*parity_b));
  });
}

void rhbicf(const double* where, const int32_t* is_point, const double* tmat, const int32_t* icer,
            const int32_t* bounds, const int32_t* nc, int32_t* parity) {
  // Stays empty if the test fails, which is how the caller gets 2 instead of 0 or 1.
  std::optional<bool> covered;
  guarded([&] {
    // When no point is given directly, it lies at a distance where[2] from the first two numbers,
    // in the direction of the angle where[3]. Otherwise only two numbers are read.
    const Point p = is_true(*is_point) ? point(where) : point(where) + where[2] * direction_at(where[3]);
    // The parity argument is read here as the starting rule and overwritten with the answer
    // afterwards, so the caller must set it again before each call.
    covered = is_covered(p, callers_set(*nc, bounds, tmat, icer), start_parity(*parity));
  });
  *parity = covered ? int32_t{*covered} : int32_t{coverage_undecided};
}

void rhbcpe(const double* row, const int32_t* code, const double* t, double* xy) {
  // The element is converted by by_bit_rule before the point at t is taken, a step that the other
  // element lookups here do not have.
  store(point_at(element(row, code).by_bit_rule(), *t), xy);
}
