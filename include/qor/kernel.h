/* The geometric kernel: elements, side tables, positions on them, and diagnostics. */
#ifndef QOR_KERNEL_H
#define QOR_KERNEL_H

#include "qor/api.h"

/* ---- Tolerances and elements ---- */

/* ---- Diagnostics ---- */

#endif
