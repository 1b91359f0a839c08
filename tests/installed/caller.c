/* Takes, grows, reads and releases a block and a stack, as an optimised C program outside the project would. */
#include <qor/qor.h>
#include <stdio.h>
#include <stdlib.h>

static void require(int holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "Failed: %s\n", what);
  exit(EXIT_FAILURE);
}

static void use_a_block(void) {
  const int32_t kind = QOR_KIND_REAL, few = 10, many = 100000;
  double origin[1] = {0};
  int64_t index = 0;
  int32_t handle = 0;

  require(altes(origin, &kind, &few, &index, &handle) == 0, "taking a block");
  double* reals = qor_work_array(origin, kind, index);
  for (int k = 0; k < few; ++k) reals[k] = k + 0.5;

  require(altes(origin, &kind, &many, &index, &handle) == 0, "growing the block");
  reals = qor_work_array(origin, kind, index);
  reals[many - 1] = 1;
  for (int k = 0; k < few; ++k) require(reals[k] == k + 0.5, "reading the grown block");

  detes(&handle);
  require(handle == 0, "releasing the block");
}

static void use_a_stack(void) {
  const int32_t record_bytes = sizeof(int32_t), many = 1000;
  int32_t stack = 0, count = 0, ier = 0;

  require(gusini(&record_bytes, &stack, &ier) == 0, "making a stack");
  for (int32_t k = 1; k <= many; ++k) {
    const int32_t square = k * k;
    require(guspus(&stack, &square, &count, &ier) == 0 && count == k, "pushing a record");
  }
  for (int32_t k = 1; k <= many; ++k) {
    int32_t record = 0;
    require(gusrea(&stack, &k, &record, &ier) == 0 && record == k * k, "reading a record");
  }
  require(gusend(&stack, &ier) == 0 && stack == 0, "deleting the stack");
}

int main(void) {
  require(TELMOR_ZEB2_INTERNAL_QORMfg2DBooleanBase() == 1, "the marker");
  use_a_block();
  use_a_stack();
  puts("The installed library works.");
  return EXIT_SUCCESS;
}
