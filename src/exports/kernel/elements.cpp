/*
 * Evaluates and edits single segments and arcs, and also sets the shared tolerances and searches
 * tables of records. Many functions do the same work for different input: an element is given by
 * its own row or by its number in a table, and its kind by a byte flag or an integer code. Each
 * builds an element from that input, makes one kernel call and stores the result through the
 * caller's pointers.
 */
#include "exports/door.hpp"
#include "kernel/elements/circles.hpp"
#include "kernel/misuse.hpp"
#include "kernel/numeric.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

namespace {

// Only 1 means the start; every other number is taken as the end.
End end_of(const int32_t* end) { return *end == 1 ? End::start : End::end; }

// When length_between gives no value, the length keeps what the caller had in it.
void store_length(const Element& e, const double* t, const int32_t* end, double* length) {
  if (const auto part = length_between(e, end_of(end), *t)) *length = *part;
}

// Elements count from 1, so i = 3 skips two rows. The offset is multiplied as ptrdiff_t, so that a
// large number does not overflow an int.
const double* row_of(const double* tmat, const int32_t* i) {
  return tmat + std::ptrdiff_t{Element::row_size} * (*i - 1);
}

/// The searches read word `field` of each record: it must lie within the record. Otherwise nothing is written.
template <class Key>
void search_records(const Key* table, int32_t record_size, int32_t n, int32_t field, Key key, int32_t* found) {
  // Fields count from 1, so the search starts at word field - 1 of the first record and moves on
  // by record_size, which keeps it on the same word throughout.
  if (field < 1 || field > record_size) return record_misuse();
  *found = first_not_below(table + field - 1, record_size, n, key);
}

}  // namespace

// The tolerances are shared, so the new scale also holds for later calls, such as those to cntol.
void cnitol(const double* scale) { tolerances().set_scale(*scale); }

void cnitol1(const double* scale, const double* spare) { tolerances().set_scale(*scale, *spare); }

double cntol(const int32_t* number) { return tolerances()[*number]; }

// Records a misuse on each call without reading its argument; cngverc takes the same argument and
// does nothing.
void cngver(const int32_t* /*ier*/) { record_misuse(); }

void cngverc(const int32_t* /*ier*/) {}

void cnsex0(const double* row, const uint8_t* arc_flag, const int32_t* end, double* xy) {
  store(point_at(element(row, arc_flag), end_of(end)), xy);
}

// One number picks both the row and the flag, so the two arrays must run in step.
void cnsex1(const double* tmat, const uint8_t* arc_flags, const int32_t* i, const int32_t* end, double* xy) {
  store(point_at(element(row_of(tmat, i), &arc_flags[*i - 1]), end_of(end)), xy);
}

void cnsex2(const double* row, const int32_t* code, const int32_t* end, double* xy) {
  store(point_at(element(row, code), end_of(end)), xy);
}

void cnsex3(const double* tmat, const int32_t* icer, const int32_t* i, const int32_t* end, double* xy) {
  store(point_at(element(row_of(tmat, i), &icer[*i - 1]), end_of(end)), xy);
}

void cnsexm(const double* row, const int32_t* code, double* xy) { store(mid_point(element(row, code)), xy); }

void cnspa0(const double* row, const uint8_t* arc_flag, const double* t, double* xy) {
  store(point_at(element(row, arc_flag), *t), xy);
}

void cnspa1(const double* tmat, const uint8_t* arc_flags, const int32_t* i, const double* t, double* xy) {
  store(point_at(element(row_of(tmat, i), &arc_flags[*i - 1]), *t), xy);
}

void cnspa2(const double* row, const int32_t* code, const double* t, double* xy) {
  store(point_at(element(row, code), *t), xy);
}

void cnspa3(const double* tmat, const int32_t* icer, const int32_t* i, const double* t, double* xy) {
  store(point_at(element(row_of(tmat, i), &icer[*i - 1]), *t), xy);
}

void ncsxpt(const double* row, const int32_t* code, const double* t, double* xy) {
  store(point_at(element(row, code), *t), xy);
}

void cnlen0(const double* row, const uint8_t* arc_flag, double* length) {
  *length = qor::length(element(row, arc_flag));
}

void cnlen1(const double* row, const int32_t* code, double* length) { *length = qor::length(element(row, code)); }

void cnlon0(const double* row, const uint8_t* arc_flag, const double* t, const int32_t* end, double* length) {
  store_length(element(row, arc_flag), t, end, length);
}

void cnlon1(const double* row, const int32_t* code, const double* t, const int32_t* end, double* length) {
  store_length(element(row, code), t, end, length);
}

void ncstan(const double* row, const int32_t* code, const double* t, const int32_t* forwards, double* tangent) {
  store(tangent_at(element(row, code), *t, sense(forwards)), tangent);
}

void ncsxtr(const double* row, const int32_t* code, const double* t, const int32_t* forwards, double* extension) {
  store(tangent_extension(element(row, code), *t, sense(forwards)), extension);
}

// Cuts the element at t and stores the piece before the cut if keep_start is true, else the piece
// after it.
void ncsrel(const double* row, const int32_t* code, const double* t, const int32_t* keep_start, double* part) {
  const Element whole = element(row, code);
  store(is_true(*keep_start) ? part_before(whole, *t) : part_after(whole, *t), part);
}

// The angle is both input and output, and is replaced by the matched one even when it is not on
// the arc. The result is 0 on the arc and 1 off it. The arc built here carries just its two
// angles.
int32_t cnkfis(double* angle, const double* a1, const double* a2, const double* tolerance) {
  const AngleMatch match = match_angle(*angle, Arc{.start_angle = *a1, .end_angle = *a2}, *tolerance);
  *angle = match.angle;
  return match.on_arc ? 0 : 1;
}

// The arc is read from the row and written back to it, so the caller's original is lost.
void cnkcep(double* row, const double* xy, const int32_t* end, const double* least_size) {
  store(with_end_moved(arc(row), end_of(end), point(xy), *least_size), row);
}

// The three points come as separate arrays of x and y. Without a solution, ok is 0, ier holds
// no_solution and the circle is left untouched; otherwise it gets the centre and then the radius.
void equid5(const double* xs, const double* ys, const double* least_sine, const double* least_distance, double* circle,
            int32_t* ok, int32_t* ier) {
  const auto found = circle_through({xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, *least_sine, *least_distance);
  *ok = found ? 1 : 0;
  *ier = word(found ? Error::none : Error::no_solution);
  if (!found) return;
  store(found->centre, circle);
  circle[2] = found->radius;
}

// The output row is read first, so it must hold an arc on entry: whatever merge_arcs leaves unset
// in the result goes back as it came. The row is stored even if the merge fails, and the return
// value of 1 tells that.
int32_t cnkntc(const double* first, const double* second, double* merged) {
  Arc result = arc(merged);
  const bool done = merge_arcs(arc(first), arc(second), result);
  store(result, merged);
  return done ? 0 : 1;
}

void dici4(const int32_t* table, const int32_t* record_size, const int32_t* n, const int32_t* field, const int32_t* key,
           int32_t* found) {
  search_records(table, *record_size, *n, *field, *key, found);
}

void dicr8(const double* table, const int32_t* record_size, const int32_t* n, const int32_t* field, const double* key,
           int32_t* found) {
  search_records(table, *record_size, *n, *field, *key, found);
}

double dmod2(const double* value, const double* period) { return remainder_of(*value, *period); }
