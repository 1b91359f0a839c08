/*
 * QORMfg2DBooleanBase: the planar geometry of machining.
 *
 * - Every argument is passed by reference, but for the length of a text, which follows all others by value.
 * - Elements, contours and records are numbered from 1.
 * - `ier` is the error word: 0 on success. Routines that return int32_t give 1 on failure unless they say otherwise.
 *   Shared words: 23 no solution, 30 empty result, 31 undecidable geometry, 36 no memory, 142 nothing left, 197 offset
 *   vanished, 199 a service failed, 228 bad count or unset value, 256 bad argument.
 * - Set the tolerances (cnitol) before any geometry, and call from one thread at a time.
 */
#ifndef QOR_QOR_H
#define QOR_QOR_H

#include "qor/contour_store.h"
#include "qor/contour_table.h"
#include "qor/kernel.h"
#include "qor/offsets_booleans.h"
#include "qor/platform.h"
#include "qor/pocketing.h"

#endif
