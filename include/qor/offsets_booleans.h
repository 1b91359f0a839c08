/* Offsets, booleans and the toolbox on contour sets. */
#ifndef QOR_OFFSETS_BOOLEANS_H
#define QOR_OFFSETS_BOOLEANS_H

#include "qor/api.h"

/* ---- Offsets of contours in plain arrays ---- */

/* ---- Offsets of growable sides and profiles ---- */

/* ---- Booleans ---- */

/* ---- Zones with islands ---- */

/* ---- Relations between contours ---- */

/* ---- Queries and edits of contour sets ---- */

/* ---- Growable contour sets and cleaning ---- */

#endif
