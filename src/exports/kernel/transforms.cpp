/*
 * Moves, turns and mirrors whole sides into a second table, and lengthens, trims, joins or splits
 * single elements. The whole-side functions read *n elements and write as many, so the target
 * needs that much room. The single-element functions build an Element from a row and its code,
 * work on that value and store the row again.
 */
#include "kernel/sides/transforms.hpp"
#include "exports/door.hpp"
#include "kernel/elements/element_edits.hpp"
#include "kernel/elements/projection.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

void ncstra(const double* tmat, const int32_t* icer, const int32_t* n, const double* shift, double* to_tmat,
            int32_t* to_icer) {
  translate({*n, tmat, icer}, point(shift), {*n, to_tmat, to_icer});
}

void lhprl(const double* tmat, const double* direction, const int32_t* icer, const double* distance, double* to_tmat,
           const int32_t* n) {
  for (const Element& e : SideView{*n, tmat, icer})
    store(translated(e, *distance * point(direction)), std::exchange(to_tmat, to_tmat + Element::row_size));
}

void ncsrot(const double* tmat, const int32_t* icer, const int32_t* n, const double* degrees, const double* centre,
            double* to_tmat, int32_t* to_icer) {
  rotate({*n, tmat, icer}, *degrees, point(centre), {*n, to_tmat, to_icer});
}

void ncssym(const int32_t* n, const double* tmat, const int32_t* icer, const double* axis, double* to_tmat,
            int32_t* to_icer) {
  mirror({*n, tmat, icer}, segment(axis), {*n, to_tmat, to_icer});
}

void ncsrall(const int32_t* end, const double* row, const int32_t* code, const double* added_length, double* to_row,
             int32_t* to_code, int32_t* ier) {
  const Element given = element(row, code);
  *to_code = given.code;
  // The unchanged element is stored first, so the caller has a usable row even if the lengthening
  // fails.
  store(given, to_row);
  report(ier, [&] { store(lengthened(given, End{*end}, *added_length), to_row); });
}

void ncstrn(double* row1, const int32_t* code1, double* row2, const int32_t* code2, const double* crossing,
            const int32_t* corner) {
  Element first = element(row1, code1);
  Element second = element(row2, code2);
  // The crossing is six numbers: the point, then four more that are passed on in order. The corner
  // flag picks which part of each element survives.
  trim_at(first, second, {point(crossing), crossing[2], crossing[3], crossing[4], crossing[5]},
          is_true(*corner) ? Keep::first_before_second_after : Keep::first_after_second_before);
  store(first, row1);
  store(second, row2);
}

void ncst3t2(const double* reach, const double* row1, const int32_t* code1, const int32_t* ityp1, const double* row2,
             const int32_t* code2, const int32_t* ityp2, int32_t* count, double* to_tmat, int32_t* to_icer,
             int32_t* to_ityp, int32_t* ier) {
  *count = 0;
  report(ier, [&] {
    const auto corner = joined_by_lengthening({row1, *code1, *ityp1}, {row2, *code2, *ityp2}, *reach);
    // No corner within reach is not an error: the count stays 0 and nothing is written.
    if (!corner) return;
    SideTable out{2, to_tmat, to_icer, to_ityp};
    // The count is raised before it is used because table rows are numbered from 1; it ends at the
    // number of elements stored.
    for (const Element& e : *corner) out.set(++*count, e);
  });
}

void ncprel(const int32_t* /*unused*/, const double* row, const int32_t* code, const double* xy, const double* radius,
            double* to_row, int32_t* ends_near_point, int32_t* ier) {
  report(ier, [&] {
    const Element part = longer_part_at_foot(element(row, code), point(xy));
    // The flag below is 1 as soon as either end of this part is near the point.
    store(part, to_row);
    *ends_near_point = ends_near(part, point(xy), *radius).any() ? 1 : 0;
  });
}
