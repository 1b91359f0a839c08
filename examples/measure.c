/* Measures a plate with rounded corners: its length, its direction of travel, and where three points lie. */
#include <qor/qor.h>
#include <stdio.h>
#include <stdlib.h>

enum { SEGMENT = 1, ARC = 2, ELEMENT_COUNT = 8 };

static const double quarter = 1.5707963267948966;

int main(void) {
  /* A segment is x1, y1, x2, y2, 0. An arc is its centre, its radius, and its start and end angles. */
  const double tmat[ELEMENT_COUNT][5] = {
      {10, 0, 90, 0, 0},     {90, 10, 10, 3 * quarter, 4 * quarter},  // bottom
      {100, 10, 100, 50, 0}, {90, 50, 10, 0, quarter},                // right
      {90, 60, 10, 60, 0},   {10, 50, 10, quarter, 2 * quarter},      // top
      {0, 50, 0, 10, 0},     {10, 10, 10, 2 * quarter, 3 * quarter},  // left
  };
  const int32_t icer[ELEMENT_COUNT] = {SEGMENT, ARC, SEGMENT, ARC, SEGMENT, ARC, SEGMENT, ARC};
  const int32_t n = ELEMENT_COUNT;
  int32_t ier = 0;

  /* At this scale, points within 0.001 of each other are the same. */
  const double scale = 10000;
  cnitol(&scale);

  const int32_t first = 1;
  const double start = 0, end = 1;
  double length = 0;
  cnleng(tmat[0], icer, &n, &first, &start, &n, &end, &length);
  printf("A plate of 100 by 60 with corners of radius 10 measures %.6f around.\n", length);

  double gap = 0.001;
  int32_t orientation = 0, closed = 0;
  ncsori(&n, tmat[0], icer, &gap, &orientation, &closed, &ier);
  if (ier != 0) return EXIT_FAILURE;
  printf("It is %s and runs %s.\n", closed ? "closed" : "open", orientation > 0 ? "counter-clockwise" : "clockwise");

  const double points[][2] = {{50, 30}, {100, 30}, {1, 1}};
  for (size_t k = 0; k < sizeof points / sizeof *points; ++k) {
    int32_t position = 0;
    cnpconi(points[k], &n, tmat[0], icer, &position, &ier);
    if (ier != 0) return EXIT_FAILURE;
    printf("(%g, %g) lies %s it.\n", points[k][0], points[k][1], position < 0 ? "inside" : position ? "outside" : "on");
  }
  return EXIT_SUCCESS;
}
