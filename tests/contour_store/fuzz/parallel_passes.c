/* A libFuzzer target for the parallel-pass operation: the bytes choose the parameters and a closed contour of segments
 * and arcs (or, now and then, raw reals and codes), and the operation must end in an error word or a path, with every
 * block released and the next call sound. Build it against the library compiled with
 * -fsanitize=address,undefined,fuzzer-no-link, e.g.
 *   clang -g -fsanitize=fuzzer,address,undefined -Iinclude -c parallel_passes.c
 *   clang++ -fsanitize=fuzzer,address,undefined parallel_passes.o <the library's objects>
 * and run it with a corpus folder. A case that fails belongs, once mended, in mistakes_test.cpp beside the others. */
#include <math.h>
#include <qor/qor.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#define MOST_ELEMENTS 24

typedef struct {
  const uint8_t* data;
  size_t size;
} Bytes;

static unsigned take(Bytes* bytes) {
  if (bytes->size == 0) return 0;
  --bytes->size;
  return *bytes->data++;
}

/* A value from -1 to 1 in steps of 1/127. */
static double unit(Bytes* bytes) { return ((int)take(bytes) - 128) / 127.0; }

static double raw_real(Bytes* bytes) {
  double value = 0;
  uint8_t eight[8];
  for (int k = 0; k < 8; ++k) eight[k] = (uint8_t)take(bytes);
  memcpy(&value, eight, sizeof value);
  return value;
}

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

/* A polygon whose edges bulge into arcs. */
static int32_t make_contour(Bytes* bytes, double tmat[][5], int32_t* icer) {
  const int32_t n = 3 + (int32_t)(take(bytes) % (MOST_ELEMENTS - 2));
  double points[MOST_ELEMENTS][2];
  for (int32_t k = 0; k < n; ++k) {
    points[k][0] = 100 * unit(bytes);
    points[k][1] = 100 * unit(bytes);
  }
  for (int32_t k = 0; k < n; ++k) {
    const double* p = points[k];
    const double* q = points[(k + 1) % n];
    const unsigned kind = take(bytes);
    const double bulge = 0.95 * unit(bytes);
    const double dx = q[0] - p[0], dy = q[1] - p[1], chord = hypot(dx, dy);
    if (kind % 3 != 0 || fabs(bulge) < 1e-3 || chord == 0) {
      const double segment[5] = {p[0], p[1], q[0], q[1], 0};
      memcpy(tmat[k], segment, sizeof segment);
      icer[k] = 1;
      continue;
    }
    const double sweep = 4 * atan(bulge);
    const double centre_way = chord / 2 / tan(sweep / 2);
    const double cx = (p[0] + q[0]) / 2 - dy / chord * centre_way;
    const double cy = (p[1] + q[1]) / 2 + dx / chord * centre_way;
    double start = atan2(p[1] - cy, p[0] - cx);
    if (start < 0) start += 2 * 3.141592653589793;
    if (start + sweep < 0) start += 2 * 3.141592653589793;
    const double arc[5] = {cx, cy, hypot(p[0] - cx, p[1] - cy), start, start + sweep};
    memcpy(tmat[k], arc, sizeof arc);
    icer[k] = 2;
  }
  return n;
}

/* Reals and codes as they come. */
static int32_t make_raw_contour(Bytes* bytes, double tmat[][5], int32_t* icer) {
  const int32_t n = (int32_t)(take(bytes) % 8) - 1;
  for (int32_t k = 0; k < MOST_ELEMENTS && k <= n; ++k) {
    for (int j = 0; j < 5; ++j) tmat[k][j] = raw_real(bytes);
    icer[k] = (int32_t)(take(bytes) % 8) - 1;
  }
  return n;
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
