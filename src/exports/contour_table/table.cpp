/*
 * Puts a contour table behind flat C routines that take their arguments by pointer. The working
 * routines wrap a call on the object from `table()`, or on a free function of the store, in
 * `report`, which turns a failure into the error word in `ier`. Rows are built step by step across
 * calls: nrtcal opens one, nrtcli, nrtclh and nrtcls write to it, and nrtmaz closes it. Single
 * numbers are read straight into the caller's variables, while lists are copied through
 * `ListBlock` into a block that the caller holds by handle.
 */
#include <cstring>

#include "contour_table/table/contour_table.hpp"
#include "contour_table/table/stored_contours.hpp"
#include "exports/door.hpp"
#include "platform/error_trail.hpp"
#include "platform/scope_exit.hpp"
#include "qor/contour_table.h"

using namespace qor;
using namespace qor::contour_table;
using namespace qor::door;

namespace {

using enum AttributeCode;

// Decides which of a caller's two number pointers is read. The test against RUSER has no upper
// end, so a code added above it counts as real.
bool is_real(AttributeCode code) { return code == TOL_TABLE || code == RVAL_CONT || code >= RUSER; }

/// Reads only the argument that the code names.
Scalar scalar(AttributeCode code, const int32_t* ival, const double* rval) {
  return is_real(code) ? Scalar{.real = *rval} : Scalar{.integer = *ival};
}

// A number below 1 asks for automatic numbering: with 0 the write still goes through, and the
// caller then gets `automatic_number` as its error word. With 1 or more the word is `none`.
Error write_number(int32_t& number) {
  // Tested before the call, because `write_number` takes the number by reference and may replace
  // it.
  const bool is_automatic = number < 1;
  table().write_number(number);
  if (!is_automatic) return Error::none;
  // Recorded by hand, because an `Error` that is returned only sets the error word in `report`.
  error_trail().record(table_error::automatic_number, "NRTCLI  ");
  return table_error::automatic_number;
}

// `key2` stays a pointer so that it is read in the default case alone; for the codes listed here
// its target does not matter. `key1` changes its meaning with the code: a row number for IGENER,
// the first half of the key in the default case.
Scalar read_scalar(AttributeCode code, int32_t key1, const int32_t* key2) {
  switch (code) {
    case IEXIST: return {table().exists() ? 1 : 0};
    case TOL_TABLE: return {.real = table().table_tolerance()};
    case NB_RANGS: return {table().row_count()};
    case IGENER: return {table().row_by_number(key1, code).generation};
    case NB_CONT_PLAN: return {table().first_run_length(key1)};
    default: return table().read_scalar({key1, *key2}, code);
  }
}

/// The block into which a caller has lists copied.
struct ListBlock {
  // One index, handle and capacity serve both origins, so the block holds integers or reals
  // according to which span of the list is filled.
  int32_t* count;
  int32_t* integers;
  double* reals;
  int64_t* index;
  int32_t* handle;
  // Counted in list entries, not in values: a capacity of 10 for a list with two values per entry
  // stands for 20 values.
  int32_t* capacity;

  /// A failure releases the block.
  template <class Read>
  void fill(Read read) const {
    // Armed before `read` runs, so a failed lookup gives up the block just as a failed copy does.
    // The caller is left with handle, capacity and count at 0 and index at 1, and never with a
    // stale list.
    ScopeExit reset{[&] {
      release_block(*handle);
      *handle = *capacity = *count = 0;
      *index = 1;
    }};
    const StoredList list = read();
    // An empty span must not reach `copy`, which divides by the entry count. When both spans are
    // empty, the block and its capacity stay as they are and only the count changes.
    if (!list.integers.empty()) copy(list.integers, list.count, integers);
    if (!list.reals.empty()) copy(list.reals, list.count, reals);
    *count = list.count;
    reset.dismiss();
  }

  template <class T>
  void copy(std::span<T> values, int entries, T* origin) const {
    const TrailEntry trail{"NRTRIT  "};
    WorkArray<T> block = WorkArray<T>::borrow(origin, index, handle);
    // The capacity counts entries of whatever list was read last, so it does not tell whether this one fits.
    if (*capacity < entries) *capacity = 2 * entries;
    // The quotient is the number of values per entry. With 3 entries, 15 values and a capacity of
    // 2, the capacity becomes 6 and 6 * 5 = 30 values are reserved. `data()` is asked for only
    // afterwards, since reserving may move the block.
    block.reserve(int64_t{*capacity} * (std::ssize(values) / entries));
    std::memcpy(block.data(), values.data(), values.size_bytes());
  }
};

// Serves both directions: `at_end` becomes `is_last` for nrtric and `is_first` for nrtril.
void store_neighbour(RingNeighbour neighbour, int32_t* row, int32_t* at_end) {
  *row = neighbour.row;
  *at_end = neighbour.at_end ? 1 : 0;
}

}  // namespace

void nrtcin(int32_t* ier) {
  report(ier, [] { table().create(); });
}

void nrtcde(int32_t* ier) { report(ier, delete_table); }

void nrtciu(const int32_t* code, int32_t* ier) {
  report(ier, [&] { table().declare(AttributeCode{*code}); });
}

void nrtdgen(const int32_t* code, const int32_t* count, int32_t* ier) {
  report(ier, [&] { table().declare_user_attributes(AttributeCode{*code}, *count); });
}

void nrtrgen(const int32_t* code, int32_t* count, int32_t* ier) {
  report(ier, [&] { *count = table().user_attribute_count(AttributeCode{*code}); });
}

void nrtriq(const int32_t* code, int32_t* status, int32_t* ier) {
  report(ier, [&] { *status = static_cast<int32_t>(table().status(AttributeCode{*code})); });
}

// Touches neither its arguments nor the table, so it reports success even when no table exists.
void nrtcdb(const void* /*a*/, const void* /*b*/, const void* /*c*/, int32_t* ier) { *ier = 0; }

void nrtidb() {}

void nrtcal(const int32_t* n, int32_t* ier) {
  report(ier, [&] { table().open_row(*n); });
}

void nrtcli(const int32_t* code, int32_t* ival, const double* rval, int32_t* ier) {
  const AttributeCode attribute{*code};
  report(ier, [&] {
    // NUMCON goes its own way because its write can change `*ival` and can give back a word
    // without failing.
    if (attribute == NUMCON) return write_number(*ival);
    table().write_scalar(attribute, scalar(attribute, ival, rval));
    return Error::none;
  });
}

void nrtclh(const int32_t* code, const int32_t* n, const int32_t* ints, const double* reals, int32_t* ier) {
  report(ier, [&] { table().write_free_list(AttributeCode{*code}, {*n, ints, reals}); });
}

void nrtcls(const int32_t* code, const int32_t* n, const int32_t* ints, const double* reals, int32_t* ier) {
  report(ier, [&] { table().write_element_list(AttributeCode{*code}, {*n, ints, reals}); });
}

void nrtmaz(const int32_t* n, int32_t* ier) {
  report(ier, [&] { table().close_row(*n); });
}

void nrtcld(const int32_t* code, const int32_t* n, const int32_t* ival, const double* rval, int32_t* ier) {
  const AttributeCode attribute{*code};
  report(ier, [&] { table().fill_default(attribute, *n, scalar(attribute, ival, rval)); });
}

void nrtcmi(const int32_t* code, const int32_t* new_state, int32_t* old_state, int32_t* ier) {
  // A refused exchange leaves `*old_state` as the caller had it, because the assignment is reached
  // only when the call returns.
  report(ier, [&] {
    *old_state = static_cast<int32_t>(table().exchange_state(AttributeCode{*code}, AttributeState{*new_state}));
  });
}

void nrtcoc(const int32_t* row, int32_t* previous, int32_t* ier) {
  report(ier, [&] { *previous = table().exchange_current_row(*row); });
}

// The row found here is what nrtrit takes; nrtris does the same lookup itself.
void nrtrin(const int32_t* plane, const int32_t* number, int32_t* row, int32_t* ier) {
  report(ier, [&] { *row = table().find({*plane, *number}); });
}

void nrtrip(const int32_t* plane, int32_t* first, int32_t* ier) {
  report(ier, [&] { *first = table().first_row(*plane); });
}

void nrtric(const int32_t* row, int32_t* next, int32_t* is_last, int32_t* ier) {
  report(ier, [&] { store_neighbour(table().next_row(*row), next, is_last); });
}

void nrtril(const int32_t* row, int32_t* previous, int32_t* is_first, int32_t* ier) {
  report(ier, [&] { store_neighbour(table().previous_row(*row), previous, is_first); });
}

void nrtcmj(const int32_t* row, int32_t* ier) {
  report(ier, [&] { table().move_cursor(*row); });
}

// `ival` needs room for two integers when the code is IPLAN_REF or NUMCON. Only its first element
// is cleared beforehand, so after a failure the second still holds the caller's old value.
void nrtrig(const int32_t* code, const int32_t* key1, const int32_t* key2, int32_t* ival, double* rval, int32_t* ier) {
  const AttributeCode attribute{*code};
  *ival = 0;
  *rval = 0;
  report(ier, [&] {
    const TrailEntry trail{"NRTRIG  "};
    // Either code gives the whole key of row `*key1`: plane 2 and number 7 come back as `ival[0]`
    // = 2 and `ival[1]` = 7. `key2` is not read, and `*rval` stays 0.
    if (attribute == IPLAN_REF || attribute == NUMCON) {
      const ContourKey key = table().row_by_number(*key1, attribute).key;
      ival[0] = key.plane;
      ival[1] = key.number;
    } else {
      const Scalar value = read_scalar(attribute, *key1, key2);
      *ival = value.integer;
      *rval = value.real;
    }
  });
}

void nrtris(const int32_t* plane, const int32_t* number, const int32_t* code, int32_t* count, int32_t* integer_origin,
            double* real_origin, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier) {
  const ListBlock block{count, integer_origin, real_origin, index, handle, capacity};
  report(ier, [&] {
    const TrailEntry trail{"NRTRIS  "};
    // The lookup belongs inside the lambda: done earlier, a contour that is not found would leave
    // the old block in place.
    block.fill([&] { return table().read_list(table().find({*plane, *number}), AttributeCode{*code}); });
  });
}

void nrtrit(const int32_t* code, const int32_t* row, int32_t* count, int32_t* integer_origin, double* real_origin,
            int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier) {
  const ListBlock block{count, integer_origin, real_origin, index, handle, capacity};
  report(ier, [&] { block.fill([&] { return table().read_list(*row, AttributeCode{*code}); }); });
}

void nrtmis(const int32_t* plane, const int32_t* number, const int32_t* code, const int32_t* count, const int32_t* ints,
            const double* reals, int32_t* ier) {
  report(ier, [&] { table().rewrite({*plane, *number}, AttributeCode{*code}, {*count, ints, reals}); });
}

void nrtmig(const int32_t* plane, const int32_t* number, const int32_t* code, const int32_t* ival, const double* rval,
            int32_t* ier) {
  report(ier, [&] {
    const TrailEntry trail{"NRTMIG  "};
    // A single number is rewritten as a list of one entry. Both pointers are handed on, without
    // the choice that `scalar` makes.
    table().rewrite({*plane, *number}, AttributeCode{*code}, {1, ival, rval});
  });
}

void nrtciv(const int32_t* mode, const int32_t* plane, const int32_t* number, int32_t* ier) {
  report(ier, [&] {
    // Any mode but 1 is refused before the stored contour is touched.
    if (*mode != 1) fail(table_error::bad_code, "NRTCIV  ");
    reverse_stored({*plane, *number});
  });
}

void nrtmnuc(const int32_t* plane, const int32_t* number1, const int32_t* number2, int32_t* ier) {
  report(ier, [&] { table().exchange_numbers(*plane, *number1, *number2); });
}

void nrtmbas(const int32_t* generation, int32_t* former, int32_t* ier) {
  // After a failure `*former` holds the generation asked for, as it is overwritten only once
  // `set_generation` returns.
  const int32_t wanted = *generation;
  *former = wanted;
  report(ier, [&] { *former = set_generation(wanted); });
}

void nrtdcpq(const int32_t* mode, const int32_t* first_row, const int32_t* last_row, int32_t* ier) {
  report(ier, [&] { table().compact(*mode, *first_row, *last_row); });
}

void nrtdcta(const int32_t* code, const int32_t* old_type, const int32_t* new_type, int32_t* ier) {
  report(ier, [&] { retype_and_compact(AttributeCode{*code}, *old_type, *new_type); });
}
