/* A libFuzzer target for the operations on stored contours: the bytes choose two closed contours, an open one and a run
 * of offsets, booleans, splits, extensions and deletions. Every call must end in an error word or in results that can
 * be read back, and closing the store must leave no block. Run it with scripts/fuzz store_operations. */
#include <qor/qor.h>
#include <stdint.h>
#include <stdlib.h>

#include "fuzz_input.h"

enum { MOST_CALLS = 12 };

static void store_contour(int32_t closed, int32_t n, double tmat[][5], const int32_t* icer) {
  int32_t ityp[MOST_ELEMENTS] = {0};
  int32_t number = 0, ier = 0;
  nocsto(&closed, &n, ityp, tmat[0], icer, &number, &ier);
}

/* Reads every contour on a result stack, then deletes the stack. */
static void take_results(int32_t stack) {
  int32_t bytes = 0, count = 0, ier = 0;
  if (stack == 0) return;
  if (gusinf(&stack, &bytes, &count, &ier) != 0 || bytes != 4) abort();
  for (int32_t k = 1; k <= count; ++k) {
    int32_t number = 0, closed = 0, n = 0, handles[3] = {0};
    int64_t indexes[3] = {0};
    static double reals;
    static int32_t integers;
    if (gusrea(&stack, &k, &number, &ier) != 0) abort();
    nocinf(&number, &closed, &n, &integers, &reals, &integers, indexes, handles, &ier);
    if (ier != 0) abort(); /* a result that cannot be read */
    for (int j = 0; j < 3; ++j) giares(&handles[j], &ier);
  }
  gusend(&stack, &ier);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes = {data, size};
  const double plane[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
  int32_t ier = 0;
  cnitol(&(const double){10000});
  gngain(plane, &ier);

  for (int k = 0; k < 2; ++k) {
    double tmat[MOST_ELEMENTS][5] = {{0}};
    int32_t icer[MOST_ELEMENTS] = {0};
    const int32_t n = take(&bytes) % 16 == 0 ? make_raw_contour(&bytes, tmat, icer) : make_contour(&bytes, tmat, icer);
    store_contour(1, n, tmat, icer);
  }
  double line[2][5] = {{150 * unit(&bytes), 150 * unit(&bytes), 150 * unit(&bytes), 150 * unit(&bytes), 0},
                       {0, 0, 150 * unit(&bytes), 150 * unit(&bytes), 0}};
  line[1][0] = line[0][2];
  line[1][1] = line[0][3];
  store_contour(0, 1 + (int32_t)(take(&bytes) % 2), line, (const int32_t[]){1, 1});

  for (int call = 0; call < MOST_CALLS && bytes.size > 0; ++call) {
    int32_t last = 0, count = 0, not_open = 0, stack = 0, number = 0;
    double store_plane[9], tolerance = 0;
    nocont(store_plane, &tolerance, &count, &last, &count, &not_open);
    const int32_t a = (int32_t)(take(&bytes) % (unsigned)(last + 2)) - 1;
    const int32_t b = (int32_t)(take(&bytes) % (unsigned)(last + 2)) - 1;
    const int32_t mode = (int32_t)(take(&bytes) % 5) - 1;
    switch (take(&bytes) % 5) {
      case 0: {
        const double distance = 30 * unit(&bytes);
        gngaof(&a, &distance, &mode, &count, &stack, &ier);
        break;
      }
      case 1: gngabo(&a, &b, &mode, &count, &stack, &ier); break;
      case 2: gngasp(&a, &b, &mode, &count, &stack, &ier); break;
      case 3: {
        const int32_t modes[2] = {(int32_t)(take(&bytes) % 3), (int32_t)(take(&bytes) % 3)};
        const double lengths[2] = {40 * unit(&bytes), 40 * unit(&bytes)};
        gngaex(&a, modes, lengths, &number, &ier);
        break;
      }
      default: gngade(&a, &ier); break;
    }
    if (ier != 0 && stack != 0) abort(); /* a failure leaves no stack */
    take_results(stack);
  }
  const int32_t whole_store = 0;
  gngade(&whole_store, &ier);
  return 0;
}
