/* Takes, grows, reads and releases a block, a temporary array and a stack, refuses what cannot be had, and writes and
 * reads a contour file, as an optimised C program outside the project would. */
#include <qor/qor.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The calls under test stand inside the condition, so this has to be a function: unlike assert, it
   still evaluates them when NDEBUG is defined. */
static void require(int holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "Failed: %s\n", what);
  exit(EXIT_FAILURE);
}

static void use_a_block(void) {
  const int32_t kind = QOR_KIND_REAL, few = 10, many = 100000;
  /* Holds no data itself. Its address is the base from which the index counts, so the same origin
     must go to the routine and to the lookup. */
  double origin[1] = {0};
  int64_t index = 0;
  int32_t handle = 0;

  require(altes(origin, &kind, &few, &index, &handle) == 0, "taking a block");
  double* reals = qor_work_array(origin, kind, index);
  for (int k = 0; k < few; ++k) reals[k] = k + 0.5;

  require(altes(origin, &kind, &many, &index, &handle) == 0, "growing the block");
  /* Growing may move the block and change the index, so the old pointer must not be used any more. */
  reals = qor_work_array(origin, kind, index);
  reals[many - 1] = 1;
  for (int k = 0; k < few; ++k) require(reals[k] == k + 0.5, "reading the grown block");

  {
    /* Eight bytes times this count wraps round to a small size; the other cannot be had. */
    const int64_t wide_kind = QOR_KIND_REAL, wrapping = ((int64_t)1 << 61) + 1, huge = (int64_t)1 << 45;
    /* The altes8 routine takes 64-bit arguments, so it gets wider copies. The originals stay for
       the comparison and the release. */
    int64_t wide_handle = handle, wide_index = index;
    /* Eight times 2^61 + 1 is 2^64 + 8, which leaves 8 in 64 bits. */
    require(altes8(origin, &wide_kind, &wrapping, &wide_index, &wide_handle) == 1, "refusing a count that wraps");
    /* Eight times 2^45 is 2^48 bytes, or 256 TiB. */
    require(altes8(origin, &wide_kind, &huge, &wide_index, &wide_handle) == 1, "refusing a count out of reach");
    require(wide_handle == handle && wide_index == index, "keeping the handle and the index");
    /* Reads through the pointer fetched before the refusals, so the block must be neither moved
       nor released by them. */
    for (int k = 0; k < few; ++k) require(reals[k] == k + 0.5, "keeping the refused block");
  }

  detes(&handle);
  require(handle == 0, "releasing the block");
}

static void use_a_temporary(void) {
  const int32_t few = 3;
  /* Starts at -1, so that the check for 0 fails if the routine leaves the error word alone. */
  int32_t origin[1] = {0}, handle = 0, ier = -1;
  int64_t index = 0;
  require(giali4(origin, &few, &handle, &index, &ier) == 0 && ier == 0, "taking a temporary array");
  int32_t* integers = qor_temporary_array(origin, QOR_KIND_INT32, index);
  for (int k = 0; k < few; ++k) integers[k] = k;
  require(giares(&handle, &ier) == 0 && handle == 0, "releasing the temporary array");
}

static void use_a_stack(void) {
  const int32_t record_bytes = sizeof(int32_t), many = 1000;
  int32_t stack = 0, count = 0, ier = 0;

  require(gusini(&record_bytes, &stack, &ier) == 0, "making a stack");
  /* The largest square is 1,000,000, well within 32 bits. */
  for (int32_t k = 1; k <= many; ++k) {
    const int32_t square = k * k;
    require(guspus(&stack, &square, &count, &ier) == 0 && count == k, "pushing a record");
  }
  /* Records are read by position from 1 and stay on the stack, so the pop below still finds the
     last one. */
  for (int32_t k = 1; k <= many; ++k) {
    int32_t record = 0;
    require(gusrea(&stack, &k, &record, &ier) == 0 && record == k * k, "reading a record");
  }
  {
    /* Deleting sets the handle to 0, so the old value is saved first and put back to try a second
       deletion. */
    const int32_t dead = stack;
    int32_t record = 0, was_empty = 0;
    require(guspop(&stack, &record, &was_empty, &ier) == 0 && record == many * many && was_empty == 0, "popping");
    require(gusend(&stack, &ier) == 0 && stack == 0, "deleting the stack");
    stack = dead;
    require(gusend(&stack, &ier) == 1 && ier == 199, "refusing a deleted stack");
  }
}

/* C needs constant expressions for the sizes of static arrays, which enumerators are and const
   integers are not. */
enum { FILE_LINES = 42, LINE_LENGTH = 79, ELEMENTS = 4, PLANE_REALS = 9 };

/* The counts must add up to ELEMENTS: the first contour has three elements and the second one. */
static const int32_t element_counts[] = {3, 1};
static const int32_t icer[ELEMENTS] = {1, 2, 5, 2};
static const double tmat[5 * ELEMENTS] = {
    1e-5 / 3, -2.0 / 3, 1e9 / 7, 0,       0,        /* small and large reals take the form with an exponent */
    1,        2,        3,       1.0 / 7, 22.0 / 7, /* an arc */
    -1e-120,  4e200,    0.1,     1e8,     0,        /* exponents of three digits, and the ends of the fixed form */
    -4,       5,        6,       2,       1,        /* the second contour */
};
static const double plane[PLANE_REALS] = {100.0 / 3, 1, 0, 0, 0, 0.6, 0, 0, 0.8};

static int agree_to_8_digits(const double* read, const double* written, int count) {
  for (int k = 0; k < count; ++k) {
    /* The error is relative, so that 1e-120 and 4e200 are judged alike. A written 0 allows no
       division and is compared directly. */
    const double error = written[k] == 0 ? read[k] : read[k] / written[k] - 1;
    /* Half a unit in the eighth digit is at most 5e-8 of the value. Comparing squares needs no
       absolute value, and the negated form also rejects a NaN. */
    if (!(error * error <= 5e-8 * 5e-8)) return 0;
  }
  return 1;
}

static void read_the_contours_back(const char* path) {
  int32_t integers = 0, count = 0, ier = 0;
  double reals = 0, plane_read[PLANE_REALS];
  int64_t groups[4][4]; /* handle, index, capacity and number used of each block */

  /* The indexes of the integer blocks count from the address of integers and those of the real
     block from reals, so the lookups below have to use the same variables. */
  parcont(path, &count, &integers, &reals, &integers, &integers, (int64_t*)groups, plane_read, &ier);
  require(ier == 0 && count == 2 && groups[2][3] == ELEMENTS, "reading the file");
  require(!memcmp(qor_work_array(&integers, QOR_KIND_INT32, groups[0][1]), element_counts, sizeof element_counts),
          "the element counts");
  require(agree_to_8_digits(qor_work_array(&reals, QOR_KIND_REAL, groups[1][1]), tmat, 5 * ELEMENTS), "the reals");
  require(!memcmp(qor_work_array(&integers, QOR_KIND_INT32, groups[2][1]), icer, sizeof icer), "the codes");
  require(agree_to_8_digits(plane_read, plane, PLANE_REALS), "the plane");
  /* All four blocks are released, also the one that is not compared, because this function runs
     twice. */
  for (int k = 0; k < 4; ++k) detes8(&groups[k][0]);
}

static void use_a_contour_file(const char* path) {
  const int32_t count = 2;
  int32_t ier = 0;
  partab(&count, element_counts, tmat, icer, plane, path, &ier);
  require(ier == 0, "writing the file");
  read_the_contours_back(path);

  char lines[FILE_LINES][LINE_LENGTH + 1];
  FILE* file = fopen(path, "rb");
  /* The file must be exactly 42 lines of 80 bytes, 3360 in all: fread needs that many, and the EOF
     after them rules out more. */
  require(file && fread(lines, sizeof lines, 1, file) == 1 && fgetc(file) == EOF, "the size of the file");
  /* Reopening closes the reading stream and empties the file, whose text is by now held in lines.
     Binary mode keeps the line ends as they are written. */
  file = freopen(path, "wb", file);
  require(file != NULL, "rewriting the file with carriage returns");
  for (int k = 0; k < FILE_LINES; ++k) {
    require(lines[k][LINE_LENGTH] == '\n', "the length of a line");
    /* The lines have no terminating zero, so the precision of 79 is what stops the output before
       the newline. */
    fprintf(file, "%.*s\r\n", LINE_LENGTH, lines[k]);
  }
  /* Closing writes out what is still buffered, which has to happen before the file is read again. */
  fclose(file);
  read_the_contours_back(path);
  remove(path);
}

int main(int argc, char** argv) {
  char path[FILENAME_MAX];
  /* The test of argc comes first, as argv[0] may be used only if there is one. A path too long for
     the buffer is noticed because snprintf returns the full length it needed. */
  require(argc > 0 && snprintf(path, sizeof path, "%s.contours", argv[0]) < FILENAME_MAX, "a path beside the program");

  require(TELMOR_ZEB2_INTERNAL_QORMfg2DBooleanBase() == 1, "the marker");
  use_a_block();
  use_a_temporary();
  use_a_stack();
  use_a_contour_file(path);
  puts("The installed library works.");
  return EXIT_SUCCESS;
}
