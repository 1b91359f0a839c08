/* A first call: offsets a half disc inwards by 5 and prints the elements of the result. */
#include <qor/qor.h>
#include <stdio.h>

int main(void) {
  /* A segment (code 1) is x1, y1, x2, y2, 0. An arc (code 2) is its centre, its radius, its start and end angles. */
  const double tmat[] = {-30, 0, 30, 0, 0, 0, 0, 30, 0, 3.141592653589793};
  const int32_t icer[] = {1, 2}, bounds[] = {0, 2}, contour = 1, round_corners = 1;
  double scale = 10000, distance = 5, chord_tolerance = 0.01, reals;
  int32_t pieces, integers, handles[3] = {0}, ier;
  int64_t idx[3];

  cnitol(&scale); /* points closer than 0.001 coincide */
  nmoff1(&distance, NULL, &round_corners, &chord_tolerance, &contour, bounds, tmat, icer, &pieces, &integers, &reals,
         &integers, idx, handles, &ier);
  if (ier != 0) return 1;

  /* The result lies in three blocks of work memory: bounds, rows and codes. */
  const int32_t* ends = qor_work_array(&integers, QOR_KIND_INT32, idx[0]);
  const double* row = qor_work_array(&reals, QOR_KIND_REAL, idx[1]);
  for (int i = 0; i < ends[pieces]; ++i, row += 5) printf("%g %g %g %g %g\n", row[0], row[1], row[2], row[3], row[4]);
  for (int k = 0; k < 3; ++k) detes(&handles[k]);
}
