/* What the fuzzers make of their bytes: values in a range, and contours. */
#ifndef QOR_FUZZ_INPUT_H
#define QOR_FUZZ_INPUT_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#define MOST_ELEMENTS 24

typedef struct {
  const uint8_t* data;
  size_t size;
} Bytes;

/* Gives 0 once the bytes run out, so a short input still yields a whole contour: with none left,
   make_contour returns three segments of no length. */
static inline unsigned take(Bytes* bytes) {
  if (bytes->size == 0) return 0;
  --bytes->size;
  return *bytes->data++;
}

/* A value from -1 to 1 in steps of 1/127. */
static inline double unit(Bytes* bytes) { return ((int)take(bytes) - 128) / 127.0; }

static inline double raw_real(Bytes* bytes) {
  double value = 0;
  uint8_t eight[8];
  for (int k = 0; k < 8; ++k) eight[k] = (uint8_t)take(bytes);
  memcpy(&value, eight, sizeof value);
  return value;
}

/* A polygon whose edges bulge into arcs. */
static inline int32_t make_contour(Bytes* bytes, double tmat[][5], int32_t* icer) {
  /* From 3 to 24 vertices, which just fits the arrays. */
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
    /* A chord of 0 would divide by zero below, and a tiny bulge would send the centre very far
       away. */
    if (kind % 3 != 0 || fabs(bulge) < 1e-3 || chord == 0) {
      const double segment[5] = {p[0], p[1], q[0], q[1], 0};
      memcpy(tmat[k], segment, sizeof segment);
      icer[k] = 1;
      continue;
    }
    const double sweep = 4 * atan(bulge);
    /* Signed, so the centre lies left of the chord for a counter-clockwise arc and right for a
       clockwise one. From (0, 0) to (2, 0) with bulge 0.5 it is 0.75: centre (1, 0.75), radius
       1.25. */
    const double centre_way = chord / 2 / tan(sweep / 2);
    const double cx = (p[0] + q[0]) / 2 - dy / chord * centre_way;
    const double cy = (p[1] + q[1]) / 2 + dx / chord * centre_way;
    double start = atan2(p[1] - cy, p[0] - cx);
    if (start < 0) start += 2 * 3.141592653589793;
    /* Keeps the end angle of a clockwise arc from going negative: start 1 with sweep -2 becomes
       7.28 to 5.28. */
    if (start + sweep < 0) start += 2 * 3.141592653589793;
    const double arc[5] = {cx, cy, hypot(p[0] - cx, p[1] - cy), start, start + sweep};
    memcpy(tmat[k], arc, sizeof arc);
    icer[k] = 2;
  }
  return n;
}

/* Reals and codes as they come. */
static inline int32_t make_raw_contour(Bytes* bytes, double tmat[][5], int32_t* icer) {
  /* From -1 to 6, so that counts of no elements and below are tried too. */
  const int32_t n = (int32_t)(take(bytes) % 8) - 1;
  for (int32_t k = 0; k < MOST_ELEMENTS && k <= n; ++k) {
    for (int j = 0; j < 5; ++j) tmat[k][j] = raw_real(bytes);
    icer[k] = (int32_t)(take(bytes) % 8) - 1;
  }
  return n;
}

#endif
