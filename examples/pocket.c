/* Computes the path of a 10 mm cutter through a pocket, prints what it is made of, and draws it in pocket.svg.
 *   pocket [contour file]
 * The first contour of the file is the boundary and the others are islands; all are limits of the tool's centre. */
#include <qor/qor.h>
#include <stdio.h>
#include <stdlib.h>

#include "support/picture.h"

#define PI 3.141592653589793
#define COUNT_OF(array) (sizeof(array) / sizeof(array)[0])
#define IN(value) (&(const int32_t){value})

enum { SEGMENT = 1, ARC = 2 };
enum { RESULT_OPTION = 15, TRAJECTORY_PLANE = 1111, LIST_TMAT = 10, LIST_ICER = 11 };

static const double tool_diameter = 10;

/* Contours end to end. The library turns them round where it has to, so they are not const. */
typedef struct {
  int32_t contour_count;
  int32_t* element_counts;
  double* tmat;
  int32_t* icer;
} Pocket;

static void check(int32_t ier, const char* routine) {
  if (ier == 0) return;
  fprintf(stderr, "%s failed with error %d\n", routine, (int)ier);
  exit(EXIT_FAILURE);
}

/* ---- The pocket ---- */

static Pocket reference_pocket(void) {
  static int32_t element_counts[] = {8, 2, 2};
  static int32_t icer[] = {SEGMENT, ARC, SEGMENT, ARC, SEGMENT, ARC, SEGMENT, ARC, ARC, ARC, ARC, ARC};
  static double tmat[] = {
      10, 5,  90, 5,  0,  90, 10, 5,  1.5 * PI, 2 * PI,   /* the boundary: bottom, */
      95, 10, 95, 50, 0,  90, 50, 5,  0,        0.5 * PI, /* right, */
      90, 55, 10, 55, 0,  10, 50, 5,  0.5 * PI, PI,       /* top */
      5,  50, 5,  10, 0,  10, 10, 5,  PI,       1.5 * PI, /* and left */
      30, 30, 13, 0,  PI, 30, 30, 13, PI,       2 * PI,   /* two round islands */
      70, 30, 11, 0,  PI, 70, 30, 11, PI,       2 * PI,
  };
  return (Pocket){COUNT_OF(element_counts), element_counts, tmat, icer};
}

/* The contours stay in the library's work memory until the program ends. */
static Pocket read_pocket(const char* path) {
  struct {
    int64_t handle, index, capacity, used;
  } blocks[4]; /* element counts, TMAT, ICER, and an integer for each element that is not needed here */
  static int32_t integers;
  static double reals;
  int32_t count = 0, ier = 0;
  double plane[9];
  parcont(path, &count, &integers, &reals, &integers, &integers, (int64_t*)blocks, plane, &ier);
  check(ier, "parcont");
  return (Pocket){count, qor_work_array(&integers, QOR_KIND_INT32, blocks[0].index),
                  qor_work_array(&reals, QOR_KIND_REAL, blocks[1].index),
                  qor_work_array(&integers, QOR_KIND_INT32, blocks[2].index)};
}

/* ---- The computation ---- */

/* Every option that a run reads has to be written for that run. */
static void write_options(void) {
  static const struct {
    int32_t number, value;
  } integers[] = {
      {1, 1},  {22, 1},          /* release everything when the run ends */
      {6, 2},  {8, 2},           /* counter-clockwise, from the border inwards */
      {38, 1}, {39, 1},          /* in one walk; 38 = 2 lifts the tool between the branches of the pocket */
      {17, 2}, {18, 1},          /* the first of the standard levels */
      {19, 1},                   /* with a side finish */
      {34, 0}, {35, 0},          /* no imposed start point */
      {4, 1},  {7, 1},           /* these two have to be 1 */
      {50, 0}, {51, 0}, {52, 0}, /* no floor under the step, */
      {53, 0}, {54, 0}, {55, 0}, /* and no contours computed beforehand */
  };
  const struct {
    int32_t number;
    double value;
  } reals[] = {
      {2, tool_diameter}, /* of the tool */
      {3, tool_diameter}, /* at which it cuts on this level */
      {25, 0.01},         /* machining tolerance */
      {26, 2},            /* distance between passes */
      {27, 0.5},          /* stock left for the side finish */
      {34, 0.5},          /* centre pass coefficient */
      {37, 1},            /* corner radius of the cuts */
      {38, 0},            /* corner radius of the finish */
      {39, 2},            /* width of a bridge to stock that a step leaves behind */
      {40, 0.5},          /* its overlap */
      {41, 0.1},          /* limit angle for corners of the cuts */
      {42, 0.1},          /* and of the finish */
      {43, PI},           /* amplitude of a lead arc */
      {44, 2},            /* its radius */
      {49, PI / 6},       /* angle of a link */
      {50, 1},            /* its radius */
      {51, 0.5},          /* its least length */
      {76, 2},            /* overlap of the finish */
      {83, 0},            /* floor of the step */
      {84, 0},            /* above 0 makes that floor a hard one */
  };
  const double plane[] = {0, 1, 0, 0, 0, 1, 0, 0, 0}; /* real options 5 to 13 */

  int32_t ier = 0;
  for (size_t i = 0; i < COUNT_OF(integers) && !ier; ++i) nrhwihs(&integers[i].number, &integers[i].value, &ier);
  for (size_t i = 0; i < COUNT_OF(reals) && !ier; ++i) nrhwrhs(&reals[i].number, &reals[i].value, &ier);
  for (int32_t i = 0; i < (int32_t)COUNT_OF(plane) && !ier; ++i) nrhwrhs(IN(5 + i), &plane[i], &ier);
  check(ier, "writing an option");
}

/* Gives the stack of results. */
static int32_t compute(Pocket pocket) {
  int32_t created = 0, results = 0, ier = 0;
  nrhcia(&created, &ier); /* once in a process; all that follows, once for each pocket */
  check(ier, "nrhcia");
  nrhsqit(&ier);
  check(ier, "nrhsqit");
  nrhtoli(&(const double){10000}); /* points closer than 0.001 coincide */
  write_options();
  nrhsgei(&pocket.contour_count, pocket.element_counts, pocket.tmat, pocket.icer, &ier);
  check(ier, "nrhsgei");
  nrhsspi(&ier);
  check(ier, "nrhsspi");
  nrhrihs(IN(RESULT_OPTION), &results, &ier);
  check(ier, "nrhrihs");
  return results;
}

/* ---- The result ---- */

/* A work array that the library fills and grows. */
typedef struct {
  int64_t index;
  int32_t handle, capacity;
} Block;

static Elements read_trajectory(int32_t trajectory, Block* tmat, Block* icer) {
  static int32_t integers;
  static double reals;
  int32_t count = 0, ier = 0;
  nrtris(IN(TRAJECTORY_PLANE), &trajectory, IN(LIST_TMAT), &count, &integers, &reals, &tmat->index, &tmat->handle,
         &tmat->capacity, &ier);
  check(ier, "nrtris");
  nrtris(IN(TRAJECTORY_PLANE), &trajectory, IN(LIST_ICER), &count, &integers, &reals, &icer->index, &icer->handle,
         &icer->capacity, &ier);
  check(ier, "nrtris");
  return (Elements){count, qor_work_array(&reals, QOR_KIND_REAL, tmat->index),
                    qor_work_array(&integers, QOR_KIND_INT32, icer->index)};
}

static void report(int32_t results, FILE* picture) {
  struct {
    const char* name;
    const char* colour;
    double width;
    int count;
    double length;
  } kinds[] = {
      {"approach", "#7fd17f", 0.6, 0, 0}, {"cut", "#1f5fbf", 0.2, 0, 0},   {"return", "#e69f00", 0.2, 0, 0},
      {"retract", "#d63fa6", 0.2, 0, 0},  {"link", "#d62728", 0.25, 0, 0}, {"finish", "#4b2582", 0.2, 0, 0},
  };
  Block tmat = {0}, icer = {0};
  int32_t record_bytes = 0, count = 0, ier = 0;
  gusinf(&results, &record_bytes, &count, &ier);
  for (int32_t i = 1; i <= count; ++i) {
    struct {
      int32_t trajectory, kind;
    } record;
    gusrea(&results, &i, &record, &ier);
    check(ier, "gusrea");
    const Elements elements = read_trajectory(record.trajectory, &tmat, &icer);
    const int k = record.kind - 1;
    kinds[k].count += 1;
    kinds[k].length += length_of(elements);
    picture_draw(picture, elements, "none", kinds[k].colour, kinds[k].width);
  }
  detes(&tmat.handle);
  detes(&icer.handle);

  printf("%-10s %5s %10s\n", "kind", "count", "length");
  for (size_t k = 0; k < COUNT_OF(kinds); ++k)
    printf("%-10s %5d %10.2f\n", kinds[k].name, kinds[k].count, kinds[k].length);
}

int main(int argc, char** argv) {
  const Pocket pocket = argc > 1 ? read_pocket(argv[1]) : reference_pocket();
  const int32_t results = compute(pocket);

  Elements outline = {0, pocket.tmat, pocket.icer};
  for (int32_t i = 0; i < pocket.contour_count; ++i) outline.count += pocket.element_counts[i];
  FILE* picture = picture_open("pocket.svg", outline, 0.7 * tool_diameter);
  if (!picture) {
    perror("pocket.svg");
    return EXIT_FAILURE;
  }
  picture_draw(picture, outline, "#e8ebef", "#e8ebef", tool_diameter); /* all that the tool clears */
  report(results, picture);
  if (picture_close(picture) != 0) {
    perror("pocket.svg");
    return EXIT_FAILURE;
  }
  puts("The path is drawn in pocket.svg.");

  int32_t ier = 0;
  nrhsqit(&ier); /* releases the run */
  return ier == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
