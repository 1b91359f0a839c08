/* A libFuzzer target for the parallel-pass operation: the bytes choose the parameters and a closed contour of segments
 * and arcs (or, now and then, raw reals and codes), and the operation must end in an error word or a path, with every
 * block released and the next call sound. Run it with scripts/fuzz parallel_passes. A case that fails belongs, once
 * mended, in tests/contour_store/mistakes_test.cpp beside the others. */
#include <math.h>
#include <qor/qor.h>
#include <stdint.h>
#include <stdlib.h>

#include "fuzz_input.h"

static void write_integer(int32_t parameter_class, int32_t index, int32_t value) {
  int32_t ier = 0;
  noxwi4(&parameter_class, &index, &value, &ier);
}

static void write_real(int32_t parameter_class, int32_t index, double value) {
  int32_t ier = 0;
  noxwr8(&parameter_class, &index, &value, &ier);
}

static void write_parameters(Bytes* bytes) {
  const int32_t flags[] = {-1, 0, 1, 2};
  write_integer(1, 5, (int32_t)(take(bytes) % 6));
  write_integer(1, 6, (int32_t)(take(bytes) % 2));
  write_integer(1, 19, (int32_t)(take(bytes) % 4));
  write_integer(1, 21, (int32_t)take(bytes) - 8);
  write_real(1, 22, 20 * fabs(unit(bytes)));
  write_real(1, 23, 5 * unit(bytes));
  write_real(1, 14, 1.5 * unit(bytes));
  write_real(1, 2, 3 * unit(bytes));
  const int32_t kinds[] = {1, 8, 9};
  write_integer(3, 1, kinds[take(bytes) % 3]);
  write_real(3, 1, 30 * fabs(unit(bytes)));
  write_real(3, 19, 8 * fabs(unit(bytes)));
  write_real(3, 13, 1.6 * fabs(unit(bytes)));
  write_real(3, 26, 30 * fabs(unit(bytes)));
  for (int32_t slot = 1; slot <= 2; ++slot) {
    int32_t ier = 0;
    const double xy[2] = {150 * unit(bytes), 150 * unit(bytes)};
    noxwgeo(&slot, &flags[take(bytes) % 4], xy, &ier);
  }
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes = {data, size};
  cnitol(&(const double){10000});
  write_parameters(&bytes);
  double tmat[MOST_ELEMENTS][5] = {{0}};
  int32_t icer[MOST_ELEMENTS] = {0};
  const int32_t n = take(&bytes) % 16 == 0 ? make_raw_contour(&bytes, tmat, icer) : make_contour(&bytes, tmat, icer);

  static double reals;
  static int32_t integers;
  int32_t move_count = 0, handles[4] = {0}, ier = 0, status = 0;
  int64_t indexes[4] = {0};
  nutm100f(&n, tmat[0], icer, &move_count, &reals, &integers, &integers, &integers, handles, indexes, &ier);
  if (ier == 0) {
    const int32_t* sizes = qor_temporary_array(&integers, QOR_KIND_INT32, indexes[2]);
    int64_t elements = 0;
    for (int32_t k = 0; k < move_count; ++k) elements += sizes[k];
    const double* path = qor_temporary_array(&reals, QOR_KIND_REAL, indexes[0]);
    for (int64_t k = 0; k < 5 * elements; ++k) {
      if (!isfinite(path[k])) abort();
    }
    for (int k = 0; k < 4; ++k) giares(&handles[k], &status);
  } else {
    for (int k = 0; k < 4; ++k) {
      if (handles[k] != 0 && giares(&handles[k], &status) == 0) abort(); /* a failure leaves no array */
    }
  }
  return 0;
}
