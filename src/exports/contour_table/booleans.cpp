/*
 * Unites, intersects and subtracts contours for callers who pass raw pointers, cleans close
 * meetings between two sides, and stores or checks the links from results to their operands.
 * Stored contours go by plane and number through nrtkbt, while nrtkbu and nrtkbiu take the
 * caller's rows through Pair, combine and PairResult. Destructors hand over the relations and give
 * back new blocks after a failure, so the order of declarations inside a routine is part of its
 * behaviour.
 */
#include "contour_table/operations/close_meetings.hpp"
#include "contour_table/operations/operation_errors.hpp"
#include "contour_table/operations/result_rows.hpp"
#include "contour_table/operations/stored_boolean.hpp"
#include "exports/contour_table/number_list.hpp"
#include "exports/door.hpp"
#include "exports/kernel/callers_list.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

constexpr Build bad_build{0};

enum PlaneOption : int32_t { same_plane = 1, own_planes = 2 };
enum CleanedSide : int32_t { first_side = 1, second_side = 2 };
enum OptionWord { for_union, for_intersection, for_difference, for_planes };

// An intersection offers no choice: its word 0 becomes Build::always, and anything else becomes
// bad_build. The other words enter Build unchecked, so a 7 for a union arrives at the operation as
// Build{7}. Operations other than intersect and unite read the word for the difference.
Build build_for(BooleanOperation operation, const int32_t* options) {
  if (operation == BooleanOperation::intersect) return options[for_intersection] == 0 ? Build::always : bad_build;
  return Build{options[operation == BooleanOperation::unite ? for_union : for_difference]};
}

/// Relations that reach the caller's three words on failure too.
struct CallersRelations : Relations {
  explicit CallersRelations(int32_t* callers_words) : words{callers_words} {}
  // A copy would write the same three words a second time.
  CallersRelations(const CallersRelations&) = delete;
  CallersRelations& operator=(const CallersRelations&) = delete;
  // Runs on a normal return and also when an exception unwinds the scope. The relation of b to a
  // goes first, against the order in which the operands are passed.
  ~CallersRelations() {
    words[0] = static_cast<int32_t>(b_against_a);
    words[1] = static_cast<int32_t>(a_against_b);
    words[2] = contact;
  }

  int32_t* words;
};

/// Two contours one after the other.
struct Pair {
  Pair(int32_t na, int32_t nb, double* tmat, int32_t* icer, int32_t* ityp) {
    // Widening before the addition keeps the test valid for large counts: 2,000,000,000 twice is
    // 4,000,000,000, which 32 bits cannot hold. The signs are tested separately because -1 and 5
    // would pass as a sum of 4.
    if (na < 0 || nb < 0 || int64_t{na} + nb > most_elements) fail(Error::bad_argument);
    SideTable both{na + nb, tmat, icer, ityp};
    require_known_codes(both);
    // Windows count from 1 and include both ends. With na = 3 and nb = 2, a is rows 1 to 3 and b
    // is rows 4 to 5.
    a = both.window(1, na);
    b = both.window(na + 1, na + nb);
  }

  SideTable a;
  SideTable b;
};

// The destructor of found hands over the relations once the result is formed. The pair is complete
// before that, so counts or codes that Pair refuses leave the relations words as they were.
PairBoolean combine(const Pair& pair, BooleanOperation operation, const int32_t* options, int32_t* relations) {
  CallersRelations found{relations};
  return combine_oriented(pair.a, operation, pair.b, build_for(operation, options), found);
}

/// A caller's variables for a result in four new blocks: the bounds, and TMAT, ICER and ITYP in this order.
struct PairResult {
  static constexpr int element_blocks = 3;

  int32_t* first;
  int32_t* last;
  int32_t* count;
  int32_t* bounds;
  int64_t* bounds_index;
  int32_t* bounds_handle;
  int32_t* bounds_capacity;
  int32_t* total;
  double* tmat;
  int32_t* icer;
  int32_t* ityp;
  int64_t* idx;
  int32_t* handles;
  int32_t* capacity;

  // Has to run before the work starts, so that a failure as early as Pair still leaves zero counts
  // and zero handles. The index words are not touched.
  void reset() const {
    *first = 1;
    *last = *count = *total = *bounds_handle = *bounds_capacity = *capacity = 0;
    std::fill_n(handles, element_blocks, 0);
  }

  /// A failure (36) leaves no blocks.
  void receive(const PairBoolean& combined) const {
    // The set takes ITYP ahead of TMAT and ICER, while idx and handles are ordered TMAT, ICER,
    // ITYP. Hence the subscripts 2, 0, 1.
    GrowableContourSet result{{borrow(bounds, bounds_index, bounds_handle), borrow(ityp, &idx[2], &handles[2]),
                               borrow(tmat, &idx[0], &handles[0]), borrow(icer, &idx[1], &handles[1])},
                              last,
                              bounds_capacity,
                              capacity};
    // Armed before assign, which can fail when some blocks have already grown.
    ScopeExit release{[&] { result.release(); }};
    if (!combined.contours.empty()) result.assign(combined.contours);
    // From here on the caller keeps the blocks. The count below takes in unbuilt contours too: 2
    // built and 1 unbuilt give 3, with bounds for the 2.
    release.dismiss();
    *count = result.size() + combined.unbuilt;
    *total = result.element_count();
  }
};

// Pairs planes[0] with contour a and planes[1] with contour b. A routine without a value argument
// gets 0.
Derivation derivation(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
                      const int32_t* sense_b, const int32_t* number_b, double value = 0) {
  return {LinkType{*type}, {planes[0], *number_a}, {planes[1], *number_b}, *sense_a, *sense_b, value};
}

}  // namespace

void nrtkbt(const int32_t* options, int32_t* planes, const int32_t* sense_a, const int32_t* number_a,
            const int32_t* operation, const int32_t* sense_b, const int32_t* number_b, int32_t* count, int32_t* numbers,
            int64_t* index, int32_t* handle, int32_t* capacity, int32_t* relations, int32_t* ier) {
  *count = 0;
  report(ier, [&] {
    const BooleanOperation op{*operation};
    // Declared ahead of the checks, so that a refused operation, sense or option still writes the
    // starting relations over whatever the words held.
    CallersRelations found{relations};
    {
      const TrailEntry trail{"NRTKBT  "};
      check_operation(op);
      check_sense(OrientationCode{*sense_a});
      check_sense(OrientationCode{*sense_b});
      if (options[for_planes] != same_plane && options[for_planes] != own_planes) fail(operation_error::bad_option);
    }
    // Changes the caller's own array: under same_plane, planes 4 and 9 become 4 and 4. Operand b
    // reads planes[1], so it has to be built after this.
    if (options[for_planes] == same_plane) planes[1] = planes[0];
    const Operand a{{planes[0], *number_a}, OrientationCode{*sense_a}};
    const Operand b{{planes[1], *number_b}, OrientationCode{*sense_b}};
    const NumberList list{count, numbers, index, handle, capacity};
    // The callback lets combine_stored ask for room for the numbers while it is still running.
    list.receive(
        combine_stored(a, op, b, build_for(op, options), found, [&](int results) { list.make_room(results); }));
  });
}

void nrtkbu(const int32_t* options, int32_t* first, int32_t* last, const int32_t* operation, const int32_t* na,
            const int32_t* nb, double* tmat, int32_t* icer, int32_t* ityp, int32_t* count, int32_t* bounds,
            int64_t* bounds_index, int32_t* bounds_handle, int32_t* bounds_capacity, int32_t* total,
            double* result_tmat, int32_t* result_icer, int32_t* result_ityp, int64_t* idx, int32_t* handles,
            int32_t* capacity, int32_t* relations, int32_t* ier) {
  // The initialisers follow the member order of PairResult. Many neighbours share a type, so two
  // swapped arguments would still compile.
  const PairResult result{first, last,        count,       bounds,      bounds_index, bounds_handle, bounds_capacity,
                          total, result_tmat, result_icer, result_ityp, idx,          handles,       capacity};
  result.reset();
  report(ier, [&] {
    result.receive(combine({*na, *nb, tmat, icer, ityp}, BooleanOperation{*operation}, options, relations));
  });
}

void nrtkbiu(const int32_t* options, int32_t* first, int32_t* last, const int32_t* operation, const int32_t* na,
             const int32_t* nb, double* tmat, int32_t* icer, int32_t* ityp, int32_t* count, int32_t* bounds,
             int64_t* bounds_index, int32_t* bounds_handle, int32_t* bounds_capacity, int32_t* total,
             double* result_tmat, int32_t* result_icer, int32_t* result_ityp, int64_t* idx, int32_t* handles,
             int32_t* capacity, int32_t* relations, int32_t* ier) {
  const PairResult result{first, last,        count,       bounds,      bounds_index, bounds_handle, bounds_capacity,
                          total, result_tmat, result_icer, result_ityp, idx,          handles,       capacity};
  result.reset();
  report(ier, [&] {
    const TrailEntry trail{"NRTKBIU  "};
    const Pair pair{*na, *nb, tmat, icer, ityp};
    // Has to come before combine, which reads the same two windows. This step is what nrtkbu
    // leaves out.
    orient_for(BooleanOperation{*operation}, pair.a, pair.b);
    result.receive(combine(pair, BooleanOperation{*operation}, options, relations));
  });
}

void nrtkbr(const double* /*tolerances*/, int32_t* na, int32_t* nb, double* tmat, int32_t* icer, int32_t* ityp,
            int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* changed, int32_t* ier) {
  *changed = 0;
  report(ier, [&] {
    if (*na < 0 || *nb < 0 || int64_t{*na} + *nb > most_elements) fail(Error::bad_argument);
    int32_t size = *na + *nb;
    // The table holds the address of the local size, so na and nb keep the caller's values.
    GrowableSideTable both = borrow_side(&size, tmat, icer, ityp, idx, handles, capacity);
    *changed = clean_close_meetings(both.window(1, *na), both.window(*na + 1, size));
  });
}

// Adds to changed without clearing it, unlike nrtkbr, so the caller has to set it before the first
// call.
void nrtkbl(const int32_t* mode, const double* /*tolerances*/, const int32_t* count, const double* records,
            const void* /*work*/, const int32_t* n, double* tmat, int32_t* icer, const int32_t* other_n,
            const double* other_tmat, const int32_t* other_icer, int32_t* changed, int32_t* ier) {
  report(ier, [&] {
    if (*mode != first_side && *mode != second_side) fail(operation_error::bad_option);
    // Gives read_records a zero flag for each record. A negative count makes an empty vector here
    // instead of turning into a huge size.
    const std::vector<int32_t> no_flags(std::max(*count, 0));
    // The table to be cleaned is passed first in either mode, so for second_side the records have
    // their sides exchanged to match.
    const auto meetings = read_records(*count, records, no_flags.data());
    *changed += clean_close_meetings({*n, tmat, icer}, {*other_n, other_tmat, other_icer},
                                     *mode == first_side ? meetings : with_sides_exchanged(meetings));
  });
}

void nrtlbt(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
            const int32_t* sense_b, const int32_t* number_b, const double* value, const int32_t* nc,
            const int32_t* bounds, const int32_t* total, const double* tmat, const int32_t* icer, const int32_t* ityp,
            int32_t* count, int32_t* numbers, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* outer,
            int32_t* ier) {
  *count = *nc;
  *outer = 0;
  report(ier, [&] {
    if (*total < 0) fail(operation_error::negative_element_count, "NRTLBT  ");
    // With no elements nothing is stored: count stays at nc and outer at 0.
    if (*total == 0) return;
    // The numbers have room before any row is stored.
    const NumberList list{count, numbers, index, handle, capacity};
    list.make_room(*nc);
    // Bad bounds are given the same error word as a negative total.
    const ResultRows rows =
        store_results(derivation(planes, sense_a, number_a, type, sense_b, number_b, *value),
                      callers_set(*nc, bounds, tmat, icer, ityp, {.bounds = operation_error::negative_element_count}));
    list.receive(rows.numbers);
    *outer = rows.outer;
  });
}

void nrtlbu(const int32_t* planes, const int32_t* number_a, const int32_t* type, const int32_t* number_b,
            const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp, int32_t* ier) {
  report(ier, [&] {
    write_result({LinkType{*type}, {planes[0], *number_a}, {planes[1], *number_b}}, {*n, tmat, icer, ityp});
  });
}

void nrtcbv(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
            const int32_t* sense_b, const int32_t* number_b, const int32_t* count, const int32_t* index,
            const int32_t* extra_count, int32_t* ier) {
  report(ier, [&] {
    // The check takes the number of extras but not their contents, and the derivation carries the
    // value 0. The link is otherwise put together as in nrtcbl.
    check_link({derivation(planes, sense_a, number_a, type, sense_b, number_b), *count, *index}, *extra_count);
  });
}

void nrtcbl(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
            const int32_t* sense_b, const int32_t* number_b, const double* value, const int32_t* count,
            const int32_t* index, const int32_t* extra_count, const double* extras, int32_t* ier) {
  report(ier, [&] {
    write_link({derivation(planes, sense_a, number_a, type, sense_b, number_b, *value), *count, *index}, *extra_count,
               extras);
  });
}
