/* High-speed pocketing. */
#ifndef QOR_POCKETING_H
#define QOR_POCKETING_H

#include "qor/api.h"

/* ---- Options and run control ---- */

/* ---- Pocket input and trajectories ---- */

/* ---- The computation ---- */

/* ---- Nested levels, islands and groups ---- */

/* ---- Bridging of residual zones ---- */

/* ---- Foci and characteristic points ---- */

/* ---- Rays, ordering and departure points ---- */

/* ---- Ordered contours and approaches ---- */

/* ---- Passes ---- */

/* ---- Links and collision tests ---- */

/* ---- Side finish ---- */

/* ---- Checks and dumps ---- */

#endif
