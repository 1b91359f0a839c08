/*
 * Measures contours and writes them as SVG through a stream the caller holds between calls.
 * picture_open fits the view to a frame and leaves a group open, picture_draw adds one path to it
 * per call, and picture_close ends the group and reports failure. An element's code decides how
 * its reals are read.
 */
#include "picture.h"

#include <math.h>

enum { ROW_SIZE = 5, PICTURE_WIDTH = 1000, FRAME_SAMPLES = 32 };

static const double least_gap = 0.01;

typedef struct {
  double x, y;
} Point;

/* A segment is x1, y1, x2, y2; an arc is its centre, its radius, and its start and end angles. */
static const double* row_of(Elements elements, int32_t i) { return elements.tmat + (size_t)ROW_SIZE * i; }
static int is_arc(Elements elements, int32_t i) { return elements.icer[i] >= 2 && elements.icer[i] <= 4; }

/* t runs from 0 at the start to 1 at the end; an arc whose end angle is the smaller runs
   clockwise. */
static Point point_at(Elements elements, int32_t i, double t) {
  const double* row = row_of(elements, i);
  if (!is_arc(elements, i)) return (Point){row[0] + t * (row[2] - row[0]), row[1] + t * (row[3] - row[1])};
  const double angle = row[3] + t * (row[4] - row[3]);
  return (Point){row[0] + row[2] * cos(angle), row[1] + row[2] * sin(angle)};
}

double length_of(Elements elements) {
  double length = 0;
  for (int32_t i = 0; i < elements.count; ++i) {
    const double* row = row_of(elements, i);
    length += is_arc(elements, i) ? row[2] * fabs(row[4] - row[3]) : hypot(row[2] - row[0], row[3] - row[1]);
  }
  return length;
}

FILE* picture_open(const char* path, Elements frame, double margin) {
  Point low = {HUGE_VAL, HUGE_VAL}, high = {-HUGE_VAL, -HUGE_VAL};
  for (int32_t i = 0; i < frame.count; ++i) {
    /* Points between the ends let a bulging arc widen the box; k reaches 32 so that t = 1 counts
       too. */
    for (int k = 0; k <= FRAME_SAMPLES; ++k) {
      const Point p = point_at(frame, i, (double)k / FRAME_SAMPLES);
      low = (Point){fmin(low.x, p.x - margin), fmin(low.y, p.y - margin)};
      high = (Point){fmax(high.x, p.x + margin), fmax(high.y, p.y + margin)};
    }
  }
  FILE* picture = fopen(path, "w");
  if (!picture) return NULL;
  const double width = high.x - low.x, height = high.y - low.y;
  /* The group below negates y, so the top edge is -high.y: with y from -10 to 30 the view starts
     at -30 and is 40 high. */
  fprintf(picture, "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%.0f' viewBox='%g %g %g %g'>\n",
          PICTURE_WIDTH, PICTURE_WIDTH * height / width, low.x, -high.y, width, height);
  fputs("<g transform='scale(1 -1)' fill-rule='evenodd' stroke-linecap='round' stroke-linejoin='round'>\n", picture);
  return picture;
}

/* In two halves, since SVG cannot draw a full circle as one arc. */
static void draw_arc(FILE* picture, Elements elements, int32_t i) {
  const double* row = row_of(elements, i);
  for (int half = 1; half <= 2; ++half) {
    const Point to = point_at(elements, i, half / 2.0);
    /* Half of an arc of up to one turn spans at most pi, so the large-arc flag stays 0. */
    fprintf(picture, "A%.4f %.4f 0 0 %d %.4f %.4f", row[2], row[2], row[4] > row[3], to.x, to.y);
  }
}

void picture_draw(FILE* picture, Elements elements, const char* fill, const char* stroke, double stroke_width) {
  fprintf(picture, "<path fill='%s' stroke='%s' stroke-width='%g' d='", fill, stroke, stroke_width);
  /* An infinite pen makes the first gap infinite, so the path opens with a move. */
  Point pen = {HUGE_VAL, HUGE_VAL};
  for (int32_t i = 0; i < elements.count; ++i) {
    const Point start = point_at(elements, i, 0);
    if (hypot(start.x - pen.x, start.y - pen.y) > least_gap) fprintf(picture, "M%.4f %.4f", start.x, start.y);
    pen = point_at(elements, i, 1);
    if (is_arc(elements, i)) {
      draw_arc(picture, elements, i);
    } else {
      fprintf(picture, "L%.4f %.4f", pen.x, pen.y);
    }
  }
  fputs("'/>\n", picture);
}

int picture_close(FILE* picture) {
  fputs("</g>\n</svg>\n", picture);
  /* Read before fclose, which ends the stream's life and can itself fail while flushing. */
  const int failed = ferror(picture);
  return fclose(picture) != 0 || failed;
}
