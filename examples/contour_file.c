/* Fits points along a triangle into lines, writes the triangle and a circle to a contour file, and reads the file back,
 * once as written and once with a carriage return before every line end. */
#include <qor/qor.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PI 3.141592653589793
#define POINT_COUNT 49 /* every 0.5 along the 24 of the triangle's sides, and the first point again */
#define MOST_ELEMENTS 8

static const char* const path = "contours.txt";

static void check(int32_t ier, const char* routine) {
  if (ier == 0) return;
  fprintf(stderr, "%s failed with error %d\n", routine, (int)ier);
  exit(EXIT_FAILURE);
}

/* Points every 0.5 from (0, 0) to (8, 0), (0, 6) and back. */
static void triangle_points(double* xy) {
  static const double corners[] = {0, 0, 8, 0, 0, 6, 0, 0};
  static const int steps[] = {16, 20, 12};
  int k = 0;
  for (int side = 0; side < 3; ++side) {
    const double* from = corners + 2 * side;
    for (int step = 0; step < steps[side]; ++step, ++k) {
      xy[2 * k] = from[0] + (from[2] - from[0]) * step / steps[side];
      xy[2 * k + 1] = from[1] + (from[3] - from[1]) * step / steps[side];
    }
  }
  xy[2 * k] = xy[2 * k + 1] = 0;
}

/* The number of lines and the widths of the widest and narrowest, a carriage return before the line end left out. */
static void measure_lines(void) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) check(199, "fopen");
  int lines = 0, width = 0, widest = 0, narrowest = 1000;
  for (int c = fgetc(file); c != EOF; c = fgetc(file)) {
    if (c == '\r') continue;
    if (c != '\n') {
      ++width;
      continue;
    }
    ++lines;
    if (width > widest) widest = width;
    if (width < narrowest) narrowest = width;
    width = 0;
  }
  fclose(file);
  printf("%d lines of %d to %d characters\n", lines, narrowest, widest);
}

static void add_carriage_returns(void) {
  static char text[1 << 16];
  FILE* file = fopen(path, "rb");
  if (file == NULL) check(199, "fopen");
  const size_t size = fread(text, 1, sizeof text, file);
  fclose(file);
  file = fopen(path, "wb");
  if (file == NULL) check(199, "fopen");
  for (size_t i = 0; i < size; ++i) {
    if (text[i] == '\n') fputc('\r', file);
    fputc(text[i], file);
  }
  fclose(file);
}

/* Reads the file and prints what it holds. */
static void read_back(void) {
  int32_t count, integers, ier;
  int64_t blocks[16]; /* handle, index, capacity and count used of each of four work arrays */
  double reals, plane[9];
  parcont(path, &count, &integers, &reals, &integers, &integers, blocks, plane, &ier);
  check(ier, "parcont");

  const int32_t* element_counts = qor_work_array(&integers, QOR_KIND_INT32, blocks[1]);
  const double* row = qor_work_array(&reals, QOR_KIND_REAL, blocks[5]);
  const int32_t* icer = qor_work_array(&integers, QOR_KIND_INT32, blocks[9]);
  for (int k = 0; k < count; ++k) {
    printf("contour %d of %d elements\n", k + 1, (int)element_counts[k]);
    for (int i = 0; i < element_counts[k]; ++i, row += 5, ++icer) {
      printf("  %d: %.8g %.8g %.8g %.8g %.8g\n", (int)*icer, row[0], row[1], row[2], row[3], row[4]);
    }
  }
  printf("plane %.8g %.8g %.8g %.8g %.8g %.8g %.8g %.8g %.8g\n", plane[0], plane[1], plane[2], plane[3], plane[4],
         plane[5], plane[6], plane[7], plane[8]);
  for (int k = 0; k < 16; k += 4) detes8(&blocks[k]);
}

int main(void) {
  double scale = 10000, xy[2 * POINT_COUNT];
  cnitol(&scale);

  /* The fitting tolerance, and how near stair steps must be to be merged: none here. */
  const double fitting[] = {0.01, 0};
  const int32_t point_count = POINT_COUNT, closed = 1;
  int32_t n, integers, handles[3] = {0}, ier;
  int64_t idx[3];
  double reals;
  triangle_points(xy);
  nrtlis2(&point_count, xy, fitting, &closed, &n, &reals, &integers, &integers, idx, handles, &ier);
  check(ier, "nrtlis2");
  if (n > MOST_ELEMENTS - 1) check(-1, "nrtlis2");

  /* The fitted elements, then a circle as one arc, whose reals need all eight digits of a line. */
  double tmat[5 * MOST_ELEMENTS];
  int32_t icer[MOST_ELEMENTS];
  memcpy(tmat, qor_work_array(&reals, QOR_KIND_REAL, idx[0]), sizeof(double) * 5 * (size_t)n);
  memcpy(icer, qor_work_array(&integers, QOR_KIND_INT32, idx[1]), sizeof(int32_t) * (size_t)n);
  const int32_t* first_points = qor_work_array(&integers, QOR_KIND_INT32, idx[2]);
  for (int i = 0; i < n; ++i) printf("fitted element %d starts at point %d\n", i + 1, (int)first_points[i]);
  for (int k = 0; k < 3; ++k) detes(&handles[k]);
  const double circle[] = {PI, 2.0 / 3, 1.0 / 7, 0, 2 * PI};
  memcpy(tmat + 5 * n, circle, sizeof circle);
  icer[n] = 2;

  const int32_t counts[] = {n, 1};
  const double plane[] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
  partab((const int32_t[]){2}, counts, tmat, icer, plane, path, &ier);
  check(ier, "partab");
  measure_lines();
  read_back();

  add_carriage_returns();
  measure_lines();
  read_back();
  remove(path);
}
