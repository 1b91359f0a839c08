/*
 * Answers questions about one contour, such as whether it is joined or closed, which way it runs
 * and where it is convex, and can also simplify it in place. Each function wraps the caller's
 * element count, reals and codes in a view or table, calls the kernel and turns the answer into
 * integers or logical bytes. Functions with an ier argument run their kernel call inside report,
 * while the others give their result as the return value.
 */
#include "exports/door.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/contours/simplification.hpp"
#include "kernel/contours/vertex_angles.hpp"
#include "qor/kernel.h"

using namespace qor;
using namespace qor::door;

// The result is 0 for a joined contour and 1 for one that is not, the reverse of a truth value.
int32_t cnkjoi(const int32_t* closed, const int32_t* n, const double* tmat, const int32_t* icer, const double* gap) {
  return is_joined({*n, tmat, icer}, *closed != 0, *gap) ? 0 : 1;
}

void ncsafs(const int32_t* n, const double* tmat, const int32_t* icer, const double* gap, int32_t* closed,
            int32_t* ier) {
  report(ier, [&] { *closed = is_closed({*n, tmat, icer}, *gap) ? 1 : 0; });
}

// The gap goes both ways: a value below the point tolerance is raised to it, and the caller sees
// the raised value. The orientation and the closed flag are set before the kernel call, so both
// hold a value even if it fails.
void ncsori(const int32_t* n, const double* tmat, const int32_t* icer, double* gap, int32_t* orientation,
            int32_t* closed, int32_t* ier) {
  *gap = std::max(*gap, tol(TOL_POINT));
  *orientation = 0;
  *closed = *n > 1 ? 1 : 0;  // Only a closed side can fail to have an orientation.
  report(ier, [&] {
    const Orientation found = qor::orientation({*n, tmat, icer}, *gap);
    *orientation = static_cast<int32_t>(found.code);
    *closed = found.closed ? 1 : 0;
  });
}

int32_t ncsmwi(const int32_t* n, const double* tmat, const int32_t* icer, int32_t* ends, int32_t* ier) {
  return report(ier, [&] { *ends = static_cast<int32_t>(extension_long_ends({*n, tmat, icer})); });
}

int32_t cnkonv(const int32_t* n, double* tmat, const uint8_t* arc_flags, uint8_t* convex, uint8_t* arc_turns_along,
               uint8_t* counter_clockwise, int32_t* concave_count, int32_t* ier) {
  *concave_count = 0;
  return report(ier, [&] {
    // The table takes integer codes, so the byte flags are converted first. The vector is declared
    // before the table built on its data and so outlives it.
    std::vector<int32_t> codes = codes_of(*n, arc_flags);
    const SideTable contour{*n, tmat, codes.data()};
    const VertexTurns turns = vertex_turns(contour, tol(TOL_POINT));
    *counter_clockwise = logical_byte(turns.counter_clockwise);
    for (int i = 1; i <= contour.size(); ++i) {
      // Vertices count from 1 and the caller's arrays from 0, hence i - 1 throughout the loop.
      convex[i - 1] = logical_byte(turns.is_convex(i));
      if (!turns.is_convex(i)) ++*concave_count;
      if (contour[i].is_arc()) arc_turns_along[i - 1] = logical_byte(contour[i].arc().is_counter_clockwise());
      // On a clockwise contour the sense is turned over, so for an arc the byte tells whether it
      // turns the same way as the contour: a counter-clockwise arc there ends up false.
      if (!turns.counter_clockwise) arc_turns_along[i - 1] ^= logical_byte(true);
    }
  });
}

// Judges the turns with the coarse tolerance where cnkonv uses the point tolerance, so the two
// need not agree on a contour with very small steps.
int32_t cnkdir(const int32_t* n, double* tmat, const int32_t* icer, uint8_t* counter_clockwise, int32_t* ier) {
  const SideTable contour{*n, tmat, const_cast<int32_t*>(icer)};
  return report(ier,
                [&] { *counter_clockwise = logical_byte(vertex_turns(contour, tol(TOL_COARSE)).counter_clockwise); });
}

// The count is passed by pointer with the two arrays, so simplify works on the caller's own
// contour. The result is 0 when simplify returns true.
int32_t cnkntt(int32_t* n, double* tmat, int32_t* icer, const double* deviation) {
  BorrowedSide contour{n, tmat, icer};
  return simplify(contour, *deviation) ? 0 : 1;
}
