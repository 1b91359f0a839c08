/* The geometric kernel: elements, side tables, positions on them, and diagnostics. */
#ifndef QOR_KERNEL_H
#define QOR_KERNEL_H

#include "qor/api.h"

/* ---- Tolerances and elements ---- */

/* ---- Diagnostics ---- */

/* The trace prints on standard output while its level is not 0. A routine's name is 8 characters, blank-padded or
 * ended by a NUL. The library knows the names of its own traced routines and of those announced with ngzent1; any
 * other is "INCONNUE". */

/** Sets the trace level: 0 silent, 1 to 4 alike. IER: 90008 another level; otherwise left as it was. */
QOR_API int32_t ngzmod(const int32_t* level, int32_t* ier);
/** As ngzmod, but clears IER first. */
QOR_API int32_t ngzmod1(const int32_t* level, int32_t* ier);
/** Gives the trace level. */
QOR_API void ngzchkm(int32_t* level);
/** Stores the saved level. One that differs from the trace level switches entries and exits off at the next exit. */
QOR_API void ngzcdbg(const int32_t* level);
/** Gives the level that applies to a routine, which is the trace level. */
QOR_API void ngzidbg(const char* routine, int32_t* level);
/** Gives the trace level in both; if it differs from the saved level, the trace is switched off and the flag is 0. */
QOR_API void ngzddbg(int32_t* print_flag, int32_t* level);
/** Announces the entry of a routine whose name is not known. */
QOR_API void ngzent(void);
/** Announces the entry of a named routine. */
QOR_API void ngzent1(const char* routine);
/** Announces the exit of the routine entered last, with its time in microseconds and its error word. */
QOR_API void ngzexit(const int32_t* ier);
/** The name of the routine entered last: 8 characters and a NUL, valid until the next call. */
QOR_API const char* getcal(void);
/** The name of the routine that called that one. */
QOR_API const char* getccl(void);

/* Labelled prints, silent at level 0. A label is cut to 16 characters; a negative length takes 16 as they stand. */

/** Prints an integer. */
QOR_API void ngzi4(const char* label, const int32_t* value, int32_t label_length);
/** Prints integers, one a line. */
QOR_API void ngzi4a(const char* label, const int32_t* values, const int32_t* count, int32_t label_length);
/** Prints a real with 10 decimals. */
QOR_API void ngzr8(const char* label, const double* value, int32_t label_length);
/** Prints reals, one a line. */
QOR_API void ngzr8a(const char* label, const double* values, const int32_t* count, int32_t label_length);
/** Prints a message. */
QOR_API void ngzmsg(const char* message, int32_t message_length);
/** Prints up to 1024 characters of a text, 52 a line. */
QOR_API void ngzchr(const char* label, const char* characters, int32_t label_length, int32_t text_length);
/** Describes a side under its whole label. Mode 1 shows TS, 2 also ID, 3 also IP, 4 also IP1. In modes 11 to 14 the
 *  four arrays are origins, and `anchors` holds their indexes. */
QOR_API void ngzdmp(const char* label, const int32_t* mode, const int32_t* n, const double* ts, const int32_t* id,
                    const int32_t* ip, const int32_t* ip1, const int64_t* anchors, int32_t label_length);
/** Prints a stack of texts of up to 512 bytes under its whole label. */
QOR_API void ngzstkc(const char* label, const int32_t* stack, int32_t label_length);
/** Prints a stack of integers of 2 or 4 bytes. */
QOR_API void ngzstki(const char* label, const int32_t* stack, int32_t label_length);
/** Prints a stack of reals of 4 or 8 bytes. */
QOR_API void ngzstkr(const char* label, const int32_t* stack, int32_t label_length);

/** Replaces record k of a stack; `record_bytes` is not read. IER: 199 no such stack, 256 no such record. */
QOR_API int32_t ngukcel(const int32_t* stack, const int32_t* k, const int32_t* record_bytes, const void* record,
                        int32_t* ier);
/** Removes record k of a stack, if it has one. The result is always 0. IER: 199 no such stack. */
QOR_API int32_t ngukpel(const int32_t* stack, const int32_t* k, int32_t* ier);

/** Shows the points of a stack of reals, x and y in turn. IER: 256 other records, 196 a coordinate is missing. */
QOR_API void ncvpipt(const void* unused, const int32_t* stack, const void* also_unused, int32_t* ier);
/** Shows one point. */
QOR_API void ncvuipt(const void* unused, const double* xy, const void* also_unused, int32_t* ier);
/** The display that points are shown on. It draws nothing and sets IER to 0. */
QOR_API void nrhdsti(const int32_t* mode, const int32_t* option, const double* xy, int32_t* ier);

/* Contour dumps and the memory watch print whatever the trace level. */

/** Prints a contour, one value a line, under a name of 8 characters. A negative n leaves 256 on the error trail. */
QOR_API void cnbflc(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const char* name);
/** As cnbflc, with its own name in the warning for a null plane and on the error trail. */
QOR_API void cnvflc(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const char* name);
/** As cnbflc, with one more integer for each element. */
QOR_API void cnbflch(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer,
                     const int32_t* ityp, const char* name);
/** Prints a lathe contour, and writes it to a new file LacetNLHWISU_<name><k>.NGKX in the directory TMPDIR. */
QOR_API void lhwisu(const int32_t* n, const double* tmat, const int32_t* icer, const char* name);
/** Watches 8 bytes, which must outlive every later call of adddum. */
QOR_API void addwri(const void* watched);
/** Prints whether the watched bytes have changed. */
QOR_API void adddum(void);

#endif
