/* Pictures of contours and tool paths, as SVG files with y upwards. */
#ifndef EXAMPLES_PICTURE_H
#define EXAMPLES_PICTURE_H

#include <stdint.h>
#include <stdio.h>

/* Elements as the library takes and gives them: five reals and one code for each. */
typedef struct {
  int32_t count;
  const double* tmat;
  const int32_t* icer;
} Elements;

double length_of(Elements elements);

/* Begins a picture that shows `frame` with `margin` all round it. Null when the file cannot be written. */
FILE* picture_open(const char* path, Elements frame, double margin);
/* Colours are those of SVG, or "none". Elements that do not join begin a new contour; one within another is a hole. */
void picture_draw(FILE* picture, Elements elements, const char* fill, const char* stroke, double stroke_width);
/* 0 when the whole picture was written. */
int picture_close(FILE* picture);

#endif
