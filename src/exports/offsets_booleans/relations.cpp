/*
 * Answers how two contours lie to each other (inside, crossing, touching, coincident, how near)
 * and which way a single one turns. The functions wrap the caller's count, rows and codes in
 * views, ask one library routine and write its answer to the outputs. Those without ier give no
 * sign of a failure: outputs not set beforehand then keep their old content. The order of the
 * sides matters, as the containment questions hand over the second side first and the others the
 * first.
 */
#include "offsets_booleans/contour_sets/relations.hpp"

#include "exports/door.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "offsets_booleans/contour_sets/rotation_sense.hpp"
#include "qor/offsets_booleans.h"

using namespace qor;
using namespace qor::door;
using namespace qor::offsets_booleans;

void rhccon(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
            const int32_t* icer_b, int32_t* result) {
  // 1 means that b lies inside a, not the reverse.
  guarded([&] { *result = lies_inside({*nb, tmat_b, icer_b}, {*na, tmat_a, icer_a}) ? 1 : 0; });
}

void rhintc(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
            const int32_t* icer_b, double* xpt, int32_t* result) {
  guarded([&] {
    const ElementIntersection found = first_intersection({*na, tmat_a, icer_a}, {*nb, tmat_b, icer_b});
    for (const IntersectionPoint& hit : found) {
      // Each hit takes four doubles and moves xpt on: two hits fill xpt[0] to xpt[7]. The caller
      // has to provide that room; without a hit nothing is written there.
      xpt = std::ranges::copy(std::array{hit.point.x, hit.point.y, hit.value1, hit.value2}, xpt).out;
    }
    *result = static_cast<int32_t>(found.kind);
  });
}

void noccon(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
            const int32_t* icer_b, int32_t* result) {
  guarded([&] { *result = static_cast<int32_t>(position_against({*nb, tmat_b, icer_b}, {*na, tmat_a, icer_a})); });
}

void noccon2(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
             const int32_t* icer_b, int32_t* result, int32_t* ier) {
  report(ier, [&] {
    const PositionScan scan = scan_position({*nb, tmat_b, icer_b}, {*na, tmat_a, icer_a});
    *result = static_cast<int32_t>(scan.position);
    // The position is stored even when the scan was undecided, and ier then marks it as such.
    // noccon has no such sign.
    return scan.undecided ? Error::undecidable : Error::none;
  });
}

void nocntc(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
            const int32_t* icer_b, int32_t* result) {
  guarded([&] { *result = static_cast<int32_t>(contact_between({*na, tmat_a, icer_a}, {*nb, tmat_b, icer_b})); });
}

void nocega(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
            const int32_t* icer_b, int32_t* result) {
  guarded([&] { *result = coincide({*na, tmat_a, icer_a}, {*nb, tmat_b, icer_b}) ? 1 : 0; });
}

void rhdist(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b, const int32_t* icer_a,
            const int32_t* icer_b, int32_t* element_a, int32_t* element_b, double* point_a, double* point_b,
            double* dist) {
  guarded([&] {
    // The outputs are written only after the search has ended, so a failure in it leaves them
    // untouched.
    const SideApproach nearest = closest_approach({*na, tmat_a, icer_a}, {*nb, tmat_b, icer_b});
    *element_a = nearest.first_element;
    *element_b = nearest.second_element;
    store(nearest.on_first, point_a);
    store(nearest.on_second, point_b);
    *dist = nearest.distance;
  });
}

void nmkdic(const double* limit, const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
            const int32_t* icer_a, const int32_t* icer_b, int32_t* found, int32_t* element_a, int32_t* element_b,
            double* point_a, double* point_b) {
  *found = *element_a = *element_b = 0;
  guarded([&] {
    const auto close = first_approach_within({*na, tmat_a, icer_a}, {*nb, tmat_b, icer_b}, *limit);
    // With nothing within the limit, found and the element numbers stay at the 0 set above and the
    // points are not written. A failure of the search looks the same.
    if (!close) return;
    *found = 1;
    *element_a = close->first_element;
    *element_b = close->second_element;
    store(close->on_first, point_a);
    store(close->on_second, point_b);
  });
}

void nmkkpb(const double* row_a, const double* row_b, const uint8_t* arc_flag_a, const uint8_t* arc_flag_b,
            double* dist, double* point_a, double* point_b) {
  // The kind of each element comes from a flag byte here, not from an ICER code.
  const Approach nearest = nearest_approach(element(row_a, arc_flag_a), element(row_b, arc_flag_b), tol(TOL_POINT));
  *dist = nearest.distance;
  store(nearest.on_first, point_a);
  store(nearest.on_second, point_b);
}

int32_t rhkonv(const int32_t* n, const double* tmat, const uint8_t* arc_flags, uint8_t* convex, uint8_t* arc_sense,
               uint8_t* counter_clockwise, int32_t* concave_count, int32_t* ier) {
  *concave_count = 0;
  return report(ier, [&] {
    const RotationSense sense = rotation_sense(SideView::with_arc_flags(*n, tmat, arc_flags));
    *counter_clockwise = logical_byte(sense.counter_clockwise);
    for (int i = 0; i < *n; ++i) {
      // is_convex counts the elements from 1, while the arrays and sweeps are indexed from 0.
      convex[i] = logical_byte(sense.is_convex(i + 1));
      if (!sense.is_convex(i + 1)) ++*concave_count;
      if (is_true(arc_flags[i])) arc_sense[i] = logical_byte(sense.sweeps[i] > 0);
      // The flag is turned round in a clockwise contour, so it tells an arc's sense relative to
      // the contour: a positive sweep gives true in a counter-clockwise contour and false in a
      // clockwise one.
      if (!sense.counter_clockwise) arc_sense[i] ^= logical_byte(true);
    }
  });
}

int32_t rhkdir(const int32_t* n, const double* tmat, const uint8_t* arc_flags, uint8_t* counter_clockwise,
               int32_t* ier) {
  // Gives the same sense as rhkonv without the data for each element. After a failure
  // counter_clockwise is not written, so ier has to be read first.
  return report(ier, [&] {
    *counter_clockwise = logical_byte(rotation_sense(SideView::with_arc_flags(*n, tmat, arc_flags)).counter_clockwise);
  });
}
