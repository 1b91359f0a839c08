/* Work memory, record stacks and the error trail: what a caller needs to pass blocks and to read results. */
#ifndef QOR_PLATFORM_H
#define QOR_PLATFORM_H

#include "qor/api.h"

/** Returns 1. */
QOR_API int32_t TELMOR_ZEB2_INTERNAL_QORMfg2DBooleanBase(void);

/* ---- Work arrays ----
 * A block is held as a handle and reached from an origin, any variable of the element type: its element k is origin
 * element index + k - 1. The block lies outside the origin, so reach it through qor_work_array, never by indexing. */

enum { QOR_KIND_BYTE = 0, QOR_KIND_INT32 = 2, QOR_KIND_REAL = 3, QOR_KIND_TEXT80 = -80 };

/** Takes a block (handle 0) or grows one, keeping its contents; the index may change. A block never shrinks. */
QOR_API int32_t altes(const void* origin, const int32_t* kind, const int32_t* count, int64_t* index, int32_t* handle);
/** As altes, with 64-bit arguments. */
QOR_API int32_t altes8(const void* origin, const int64_t* kind, const int64_t* count, int64_t* index, int64_t* handle);
/** Releases a block of any family and sets the handle to 0; handle 0 is harmless. */
QOR_API void detes(int32_t* handle);
/** As detes, with a 64-bit handle. */
QOR_API void detes8(int64_t* handle);
/** The first element of a work array, until its next growth. Null for an unknown kind. */
QOR_API void* qor_work_array(const void* origin, int32_t kind, int64_t index);

/* ---- Temporary arrays ----
 * The same blocks and handles, with an index that is one lower: element k is origin element index + k. */

/** Takes (handle 0) or grows an array of integers. */
QOR_API int32_t giali4(const int32_t* origin, const int32_t* count, int32_t* handle, int64_t* index, int32_t* ier);
/** Takes or grows an array of reals. */
QOR_API int32_t gialr8(const double* origin, const int32_t* count, int32_t* handle, int64_t* index, int32_t* ier);
/** Takes or grows an array of bytes. */
QOR_API int32_t giall1(const uint8_t* origin, const int32_t* count, int32_t* handle, int64_t* index, int32_t* ier);
/** Releases a block of any family and sets the handle to 0. IER: 199 the handle is neither live nor 0. */
QOR_API int32_t giares(int32_t* handle, int32_t* ier);
/** The first element of a temporary array, until its next growth. Null for an unknown kind. */
QOR_API void* qor_temporary_array(const void* origin, int32_t kind, int64_t index);

/* ---- Record stacks ----
 * Records are numbered from 1 as pushed. IER: 199 no such stack, 196 no such record, 195 bad record size, 36. */

/** Makes an empty stack. */
QOR_API int32_t gusini(const int32_t* record_bytes, int32_t* stack, int32_t* ier);
/** Pushes a copy of a record and gives the new count. */
QOR_API int32_t guspus(const int32_t* stack, const void* record, int32_t* count, int32_t* ier);
/** Reads a record. */
QOR_API int32_t gusrea(const int32_t* stack, const int32_t* number, void* record, int32_t* ier);
/** Gives the record size and the count. */
QOR_API int32_t gusinf(const int32_t* stack, int32_t* record_bytes, int32_t* count, int32_t* ier);
/** Removes the last record. An empty stack is no error: `was_empty` becomes 1. */
QOR_API int32_t guspop(const int32_t* stack, void* record, int32_t* was_empty, int32_t* ier);
/** Removes every record. */
QOR_API int32_t gusemp(const int32_t* stack, int32_t* ier);
/** Deletes a stack and sets the handle to 0; handle 0 is harmless. */
QOR_API int32_t gusend(int32_t* stack, int32_t* ier);
/** Replaces a record; give 1 for `record_count`. Result: 1 no such stack, 2 no such record. */
QOR_API int32_t modpil(const int32_t* stack, const int32_t* number, const void* record, int32_t record_count);

/* ---- The error trail ----
 * The names of the routines that failures and warnings passed through. It keeps the newest 256 records. */

enum { QOR_TRAIL_NAME_SIZE = 10 };

/** Records an error word that is not 0 under a name of up to 9 characters, ended by blanks or ";". */
QOR_API void bftier(const int32_t* ier, const char* name, int32_t name_length);
/** How many records the trail holds. */
QOR_API int32_t qor_trail_size(void);
/** The error word of a record, 1 being the oldest, and its name ended by a NUL; 0 and "" when there is no such record.
 */
QOR_API int32_t qor_trail_record(int32_t number, char name[QOR_TRAIL_NAME_SIZE]);
/** Empties the trail. */
QOR_API void qor_trail_clear(void);

#endif
