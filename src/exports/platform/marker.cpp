/*
 * Answers 1 on each call and touches no state.
 */
#include "qor/platform.h"

int32_t TELMOR_ZEB2_INTERNAL_QORMfg2DBooleanBase() { return 1; }
