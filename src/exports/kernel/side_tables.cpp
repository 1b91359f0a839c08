/*
 * Makes room for side tables and copies, edits, reverses, cleans and extends them in the caller's
 * own arrays. Operations that cannot lengthen a side work on a fixed or borrowed table, while
 * those that can go through borrow_side with idx, handles and capacity, which may change during
 * the call. Elements are numbered from 1. Some functions take a flag that decides, through
 * attributes, whether ityp takes part; others always pass ityp, alone or with a fourth column, or
 * work on the geometry alone.
 */
#include <algorithm>

#include "exports/door.hpp"
#include "kernel/sides/side_editing.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

namespace {

/// Modes above these extend the end by the length given, and modes below them do nothing.
enum ExtensionMode : int32_t {
  end_unbounded = -2,
  start_unbounded = -1,
  both_unbounded = 0,
  start_by_length = 1,
  end_by_length = 2,
  both_by_length = 3,
};

bool extends_start(int32_t mode) {
  // Relies on the modes -1, 0 and 1 being consecutive; 3 stands apart because 2 extends the end
  // only.
  return (mode >= start_unbounded && mode <= start_by_length) || mode == both_by_length;
}
// Mode 3 passes both tests, 4 and above pass only this one, and -3 and below pass neither.
bool extends_end(int32_t mode) { return mode == end_unbounded || mode == both_unbounded || mode >= end_by_length; }

}  // namespace

int32_t ncsalc(const int32_t* no_ityp_flag, const int32_t* needed, double* tmat, int32_t* icer, int32_t* ityp,
               int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  // The caller gives no count for a table that is only now getting its room, so a local zero lets
  // reserve see an empty side.
  int32_t n = 0;
  return report(ier, [&] {
    borrow_side(&n, tmat, icer, attributes(no_ityp_flag, ityp), idx, handles, capacity).reserve(*needed);
  });
}

int32_t ncsal1(const int32_t* needed, double* tmat, int32_t* icer, int32_t* ityp, int32_t* fourth, int64_t* idx,
               int32_t* handles, int32_t* capacity, int32_t* ier) {
  int32_t n = 0;
  return report(ier, [&] { borrow_side(&n, tmat, icer, ityp, idx, handles, capacity, fourth).reserve(*needed); });
}

void ncscop(const int32_t* no_ityp_flag, const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp,
            double* to_tmat, int32_t* to_icer, int32_t* to_ityp) {
  // The target is taken to have *n elements already, so its arrays need room for that many;
  // nothing here can grow them.
  SideTable{*n, to_tmat, to_icer, attributes(no_ityp_flag, to_ityp)}.overwrite(
      1, {*n, tmat, icer, attributes(no_ityp_flag, ityp)});
}

void ncsco1(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* fourth,
            double* to_tmat, int32_t* to_icer, int32_t* to_ityp, int32_t* to_fourth) {
  SideTable{*n, to_tmat, to_icer, to_ityp, to_fourth}.overwrite(1, {*n, tmat, icer, ityp, fourth});
}

void ncsdel(const int32_t* no_ityp_flag, const int32_t* range, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp) {
  // The count goes in by pointer because erasing makes the side shorter, and the caller has to see
  // the new number.
  BorrowedSide{n, tmat, icer, attributes(no_ityp_flag, ityp)}.erase(range[0], range[1]);
}

void ncsdl1(const int32_t* range, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* fourth) {
  BorrowedSide{n, tmat, icer, ityp, fourth}.erase(range[0], range[1]);
}

int32_t ncsins(const int32_t* no_ityp_flag, const int32_t* count, const double* new_tmat, const int32_t* new_icer,
               const int32_t* new_ityp, const int32_t* position, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
               int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  // Inserting can outgrow the block, so the caller must go on with the idx, handles and capacity
  // that come back rather than with saved copies.
  GrowableSideTable side = borrow_side(n, tmat, icer, attributes(no_ityp_flag, ityp), idx, handles, capacity);
  return report(ier, [&] {
    insert_elements(side, *position, {*count, new_tmat, new_icer, attributes(no_ityp_flag, new_ityp)});
  });
}

int32_t ncsin1(const int32_t* count, const double* new_tmat, const int32_t* new_icer, const int32_t* new_ityp,
               const int32_t* new_fourth, const int32_t* position, int32_t* n, double* tmat, int32_t* icer,
               int32_t* ityp, int32_t* fourth, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  GrowableSideTable side = borrow_side(n, tmat, icer, ityp, idx, handles, capacity, fourth);
  return report(ier, [&] { insert_elements(side, *position, {*count, new_tmat, new_icer, new_ityp, new_fourth}); });
}

int32_t ncsrmp(const int32_t* no_ityp_flag, const int32_t* count, const double* new_tmat, const int32_t* new_icer,
               const int32_t* new_ityp, const int32_t* range, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
               int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  GrowableSideTable side = borrow_side(n, tmat, icer, attributes(no_ityp_flag, ityp), idx, handles, capacity);
  return report(ier, [&] {
    // The number of new elements need not match the range they replace, so the side may grow or
    // shrink here.
    replace_elements(side, range[0], range[1], {*count, new_tmat, new_icer, attributes(no_ityp_flag, new_ityp)});
  });
}

void ncsinv(const int32_t* no_ityp_flag, const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp) {
  reverse({*n, tmat, icer, attributes(no_ityp_flag, ityp)});
}

int32_t cnkori(const int32_t* n, double* tmat, uint8_t* arc_flags) {
  return guarded([&] {
    // The kernel wants integer codes, so the byte flags are translated into a temporary array.
    // This has to happen while the flags are still in the order of the rows.
    std::vector<int32_t> codes = codes_of(*n, arc_flags);
    reverse_geometry({*n, tmat, codes.data()});
    // The temporary codes are thrown away, so the flags are turned round on their own to match the
    // rows again: 1, 0, 0 becomes 0, 0, 1. A failure before this step leaves them as they were.
    std::reverse(arc_flags, arc_flags + codes.size());
  });
}

int32_t cnkor1(const int32_t* n, double* tmat, int32_t* icer) {
  reverse_geometry({*n, tmat, icer});
  return 0;
}

int32_t cnkdlc(const int32_t* n, double* tmat, int32_t* icer, const int32_t* k) {
  // The count is const, as moving the start reorders the elements without adding or removing one.
  return guarded([&] { rotate_start({*n, tmat, icer}, *k); });
}

void ncsnet(const int32_t* no_ityp_flag, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier) {
  BorrowedSide side{n, tmat, icer, attributes(no_ityp_flag, ityp)};
  report(ier, [&] { remove_short_elements(side); });
}

void cnknet(int32_t* n, double* tmat, int32_t* icer, int32_t* ier) {
  BorrowedSide side{n, tmat, icer};
  report(ier, [&] { remove_degenerate_elements(side); });
}

void ncsext(const int32_t* attribute, const int32_t* mode, const double* added_length, int32_t* n, double* tmat,
            int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier) {
  // The attribute argument serves twice: here it decides whether ityp takes part, and below it is
  // handed to extend along with the length.
  GrowableSideTable side = borrow_side(n, tmat, icer, attributes(attribute, ityp), idx, handles, capacity);
  // The added length is read only from mode 1 upwards; the modes below use the infinite tolerance
  // as the reach.
  const double reach = *mode >= start_by_length ? *added_length : tol(TOL_INFINITE);
  report(ier, [&] {
    // Mode 3 with a length of 5 extends the end by 5 and then the start by 5. Both calls work on
    // the same side, so the second sees the result of the first.
    if (extends_end(*mode)) extend(side, End::end, reach, *attribute);
    if (extends_start(*mode)) extend(side, End::start, reach, *attribute);
  });
}

void ncstci(const int32_t* no_ityp_flag, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier) {
  BorrowedSide side{n, tmat, icer, attributes(no_ityp_flag, ityp)};
  report(ier, [&] {
    // Collects an error that does not break off the work. Returning it lets report pass it on
    // after the call has ended normally.
    Error unconverted = Error::none;
    keep_longer_continuous_part(side, unconverted);
    return unconverted;
  });
}
