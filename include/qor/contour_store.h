/* The contour store, the parameter store and the parallel-pass operation. */
#ifndef QOR_CONTOUR_STORE_H
#define QOR_CONTOUR_STORE_H

#include "qor/api.h"

/* ---- The contour store ---- */

/* ---- Parameters ---- */

/* ---- Parallel passes ---- */

#endif
