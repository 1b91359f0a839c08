/* Faces a plate with zig-zag passes of a 10 mm cutter, prints what the path is made of, and draws it in
 * parallel_passes.svg. */
#include <qor/qor.h>
#include <stdio.h>
#include <stdlib.h>

#include "support/picture.h"

#define PI 3.141592653589793
#define IN(value) (&(const int32_t){value})

enum { SEGMENT = 1, ARC = 2, ELEMENT_COUNT = 6 };
enum { OPERATION = 1, TOOL = 3 };
enum { START_POINT = 1, END_POINT = 2 };
enum { PASS = 2, LINK = 3 };

static const double tool_diameter = 10;

/* Parameters keep their values until they are written again; all others are 0. */
static void write_parameters(void) {
  int32_t ier = 0;
  noxwr8(IN(TOOL), IN(1), &tool_diameter, &ier);
  noxwi4(IN(OPERATION), IN(5), IN(1), &ier);                 /* zig-zag */
  noxwi4(IN(OPERATION), IN(19), IN(2), &ier);                /* passes by their distance, */
  noxwr8(IN(OPERATION), IN(22), &(const double){7}, &ier);   /* which is at most 7 */
  noxwr8(IN(OPERATION), IN(14), &(const double){0.5}, &ier); /* the first and the last pass run along the edge */
  noxwr8(IN(OPERATION), IN(2), &(const double){2}, &ier);    /* the tool turns 2 clear of the plate */
  noxwgeo(IN(START_POINT), IN(1), (const double[]){0, 0}, &ier);
  noxwgeo(IN(END_POINT), IN(1), (const double[]){100, 60}, &ier);
}

static void report(int32_t move_count, Elements path, const int32_t* sizes, const int32_t* kinds, FILE* picture) {
  struct {
    const char* name;
    const char* colour;
    int count;
    double length;
  } totals[] = {[PASS] = {"pass", "#1f5fbf", 0, 0}, [LINK] = {"link", "#d62728", 0, 0}};

  Elements move = path;
  for (int32_t i = 0; i < move_count; ++i) {
    move.count = sizes[i];
    totals[kinds[i]].count += 1;
    totals[kinds[i]].length += length_of(move);
    picture_draw(picture, move, "none", totals[kinds[i]].colour, 0.3);
    move.tmat += 5 * move.count;
    move.icer += move.count;
  }

  printf("%-10s %5s %10s\n", "kind", "count", "length");
  for (int k = PASS; k <= LINK; ++k) printf("%-10s %5d %10.2f\n", totals[k].name, totals[k].count, totals[k].length);
}

int main(void) {
  /* The library turns a clockwise contour round, so it is not const. */
  double tmat[ELEMENT_COUNT][5] = {
      {0, 0, 100, 0, 0},   {100, 0, 100, 40, 0},          {80, 40, 20, 0, PI / 2},
      {80, 60, 30, 60, 0}, {0, 60, 30, 2 * PI, 1.5 * PI}, {0, 30, 0, 0, 0},
  };
  int32_t icer[ELEMENT_COUNT] = {SEGMENT, SEGMENT, ARC, SEGMENT, ARC, SEGMENT};
  const Elements plate = {ELEMENT_COUNT, tmat[0], icer};

  /* The path comes in four temporary arrays: TMAT, ICER, and the size and the kind of each move. */
  static double reals;
  static int32_t integers;
  int32_t move_count = 0, handles[4], ier = 0;
  int64_t indexes[4];
  write_parameters();
  nutm100f(&plate.count, tmat[0], icer, &move_count, &reals, &integers, &integers, &integers, handles, indexes, &ier);
  if (ier != 0) {
    fprintf(stderr, "nutm100f failed with error %d\n", (int)ier);
    return EXIT_FAILURE;
  }
  const Elements path = {0, qor_temporary_array(&reals, QOR_KIND_REAL, indexes[0]),
                         qor_temporary_array(&integers, QOR_KIND_INT32, indexes[1])};
  const int32_t* sizes = qor_temporary_array(&integers, QOR_KIND_INT32, indexes[2]);
  const int32_t* kinds = qor_temporary_array(&integers, QOR_KIND_INT32, indexes[3]);

  FILE* picture = picture_open("parallel_passes.svg", plate, tool_diameter);
  if (picture) {
    picture_draw(picture, plate, "#e8ebef", "none", 0);
    report(move_count, path, sizes, kinds, picture);
  }
  for (int k = 0; k < 4; ++k) giares(&handles[k], &ier);
  if (!picture || picture_close(picture) != 0) {
    perror("parallel_passes.svg");
    return EXIT_FAILURE;
  }
  puts("The path is drawn in parallel_passes.svg.");
  return EXIT_SUCCESS;
}
