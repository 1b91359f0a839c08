/* The contour table, operations on stored contours, polyline fitting, motion points and the contour file. */
#ifndef QOR_CONTOUR_TABLE_H
#define QOR_CONTOUR_TABLE_H

#include "qor/api.h"

/* ---- The contour table ---- */

/* ---- Operations on stored contours ---- */

/* ---- Tangent transitions ---- */

/* ---- Polyline fitting ---- */

/* ---- Labelled lines and the contour file ---- */

/* ---- Motion points and the analysis report ---- */

#endif
