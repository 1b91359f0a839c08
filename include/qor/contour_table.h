/* The contour table, operations on stored contours, polyline fitting, motion points and the contour file. */
#ifndef QOR_CONTOUR_TABLE_H
#define QOR_CONTOUR_TABLE_H

#include "qor/api.h"

/* ---- The contour table ----
 * A contour is found by its plane and its number, or by its row, counted from 1 as written. Attribute codes:
 *   of the table      2 row count, 4 tolerance (written once), 21 exists, 101 rows in a plane's first run
 *   of a row          5 closed, 6 plane, 7 number, 12 and 13 optional integers, 14 optional real, 20 generation,
 *                     100 element count, 1000 and up user integers, 2000 and up user reals
 *   of each element   10 TMAT, 11 ICER, 15 to 17 optional integers
 *   lists of reals    18 free, 19 link records (102 its length)
 * IER: 1 no table, 2 no such plane, 3 no such number, 4 row below 1, 5 row beyond the last, 6 bad code or negative
 * count, 7 no elements, 8 the attribute is undeclared, pending or written already. */

/** Starts an empty table in generation 1, in the place of any other. */
QOR_API void nrtcin(int32_t* ier);
/** Deletes the table. */
QOR_API void nrtcde(int32_t* ier);
/** Declares an optional attribute, 12 to 17, before the first row. */
QOR_API void nrtciu(const int32_t* code, int32_t* ier);
/**
 * Sets the number of user integers (code 1000) or user reals (2000) of a row, before the first row. IER: 6 also a count
 * of which a hundred rows would not fit in one work block: above 10,737,418 integers or 5,368,709 reals.
 */
QOR_API void nrtdgen(const int32_t* code, const int32_t* count, int32_t* ier);
/** Reads that number. */
QOR_API void nrtrgen(const int32_t* code, int32_t* count, int32_t* ier);
/** Status of an optional attribute: 1 usable, 2 filled with its default, 3 not declared. */
QOR_API void nrtriq(const int32_t* code, int32_t* status, int32_t* ier);
/** Does nothing but clear `ier`. */
QOR_API void nrtcdb(const void* a, const void* b, const void* c, int32_t* ier);
/** Does nothing. */
QOR_API void nrtidb(void);
/**
 * Opens a row for up to `n` elements. Then write scalars (6 before 7), lists of reals and element lists, and close it.
 */
QOR_API void nrtcal(const int32_t* n, int32_t* ier);
/**
 * Writes a scalar. A number (code 7) below 1 becomes minus the row number, with the warning 15. IER: 12 no plane yet.
 */
QOR_API void nrtcli(const int32_t* code, int32_t* ival, const double* rval, int32_t* ier);
/** Writes list 18 or 19, once, before the row's first element list. `ints` is not read. */
QOR_API void nrtclh(const int32_t* code, const int32_t* n, const int32_t* ints, const double* reals, int32_t* ier);
/** Writes an element list; the first one fixes the row's element count. IER: 19 a later one is longer. */
QOR_API void nrtcls(const int32_t* code, const int32_t* n, const int32_t* ints, const double* reals, int32_t* ier);
/** Closes the row, with 0 for the optional attributes not written. Codes 5, 6, 7, 10 and 11 are mandatory. IER: 8 a
 * mandatory one is missing, or the row is not linked (a number written before its plane), which is told before any
 * default is filled. */
QOR_API void nrtmaz(const int32_t* n, int32_t* ier);
/** Fills an optional attribute in state 4 with one value. IER: 13 the element count is not fixed yet. */
QOR_API void nrtcld(const int32_t* code, const int32_t* n, const int32_t* ival, const double* rval, int32_t* ier);
/** Exchanges an attribute's state: -1 undeclared, 0 declared, 1 written, 2 pending, 3 defaulted, 4 default pending. */
QOR_API void nrtcmi(const int32_t* code, const int32_t* new_state, int32_t* old_state, int32_t* ier);
/** Points the writers at an older row, or back again, and gives the row they pointed at. */
QOR_API void nrtcoc(const int32_t* row, int32_t* previous, int32_t* ier);
/** The row of a contour. */
QOR_API void nrtrin(const int32_t* plane, const int32_t* number, int32_t* row, int32_t* ier);
/** The first row of a plane. The rows of a plane form a ring, in the order of their writing. */
QOR_API void nrtrip(const int32_t* plane, int32_t* first, int32_t* ier);
/** The next row of the ring, and whether it is the last. */
QOR_API void nrtric(const int32_t* row, int32_t* next, int32_t* is_last, int32_t* ier);
/** The row before in the ring, the row itself for the first, and whether that is the first. */
QOR_API void nrtril(const int32_t* row, int32_t* previous, int32_t* is_first, int32_t* ier);
/** Moves the ring's cursor, which decides between rows that were given the same number. */
QOR_API void nrtcmj(const int32_t* row, int32_t* ier);
/** Reads a scalar of contour (key1, key2). Codes 6, 7 (both give plane and number) and 20 take a row as `key1`. */
QOR_API void nrtrig(const int32_t* code, const int32_t* key1, const int32_t* key2, int32_t* ival, double* rval,
                    int32_t* ier);
/** Copies a list into the caller's work array, which grows to twice the count when needed. A failure releases it. */
QOR_API void nrtris(const int32_t* plane, const int32_t* number, const int32_t* code, int32_t* count,
                    int32_t* integer_origin, double* real_origin, int64_t* index, int32_t* handle, int32_t* capacity,
                    int32_t* ier);
/** The same by row number. */
QOR_API void nrtrit(const int32_t* code, const int32_t* row, int32_t* count, int32_t* integer_origin,
                    double* real_origin, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier);
/** Rewrites an attribute of a stored contour, but not its keys. IER: 19 `count` is not the attribute's own. */
QOR_API void nrtmis(const int32_t* plane, const int32_t* number, const int32_t* code, const int32_t* count,
                    const int32_t* ints, const double* reals, int32_t* ier);
/** The same for one scalar. */
QOR_API void nrtmig(const int32_t* plane, const int32_t* number, const int32_t* code, const int32_t* ival,
                    const double* rval, int32_t* ier);
/** Reverses a stored contour with the attributes of its elements. `mode` must be 1 (else 6). */
QOR_API void nrtciv(const int32_t* mode, const int32_t* plane, const int32_t* number, int32_t* ier);
/** Exchanges the numbers of two contours. */
QOR_API void nrtmnuc(const int32_t* plane, const int32_t* number1, const int32_t* number2, int32_t* ier);
/** Sets the generation; only its rows are found by plane and number. IER: 228 it was that one already. */
QOR_API void nrtmbas(const int32_t* generation, int32_t* former, int32_t* ier);
/** Frees the elements of a range of rows. `mode` must be 1 (else 10). */
QOR_API void nrtdcpq(const int32_t* mode, const int32_t* first_row, const int32_t* last_row, int32_t* ier);
/** Retypes the rows whose code 12 or 13 is `old_type` and frees their elements. A user integer matches no row. */
QOR_API void nrtdcta(const int32_t* code, const int32_t* old_type, const int32_t* new_type, int32_t* ier);

/* ---- Operations on stored contours ----
 * The table's error words pass. New rows have automatic numbers, which come in a work array of the caller's: `numbers`
 * is its origin, with `index`, `handle` and `capacity`. A result row that fails while the library writes it is
 * discarded, so the table takes new rows again; the rows stored before it stay. */

/**
 * Union (1), intersection (2) or difference (3) of two stored contours, each given with its sense (+1 counter-
 * clockwise). The results become rows of planes[0] that run as A does, the outer one first. options[0] (union) and
 * options[2] (difference): 1 always build, 2 not when the contours do not meet; options[1] is 0; options[3]: 1 B is in
 * A's plane, 2 in planes[1]. `relations`: B against A and A against B (0 outside, 1 inside, 2 crossing, 3 equal), then
 * the contact class. An A of up to three elements with a cusp, which crosses B but holds no vertex of it, counts as a
 * sliver and gives no result. Two contours are equal as nrtkbu takes them. IER: 30 crossing contours leave nothing,
 * 31, 302 operation, 311 option, 315 sense.
 */
QOR_API void nrtkbt(const int32_t* options, int32_t* planes, const int32_t* sense_a, const int32_t* number_a,
                    const int32_t* operation, const int32_t* sense_b, const int32_t* number_b, int32_t* count,
                    int32_t* numbers, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* relations,
                    int32_t* ier);
/**
 * The same for two contours one after the other in arrays: both clockwise for a union, both counter-clockwise for an
 * intersection, only A counter-clockwise for a difference. Their starts move. The result comes in four new work arrays,
 * which a failure releases; `count` includes the contours that the options leave unbuilt, `last` does not. Two
 * contours are equal when every element of the one with more elements overlaps an element of the other and their
 * lengths agree within 2 pi x TOL(2) for each element of both: a circle and its own half are not equal.
 */
QOR_API void nrtkbu(const int32_t* options, int32_t* first, int32_t* last, const int32_t* operation, const int32_t* na,
                    const int32_t* nb, double* tmat, int32_t* icer, int32_t* ityp, int32_t* count, int32_t* bounds,
                    int64_t* bounds_index, int32_t* bounds_handle, int32_t* bounds_capacity, int32_t* total,
                    double* result_tmat, int32_t* result_icer, int32_t* result_ityp, int64_t* idx, int32_t* handles,
                    int32_t* capacity, int32_t* relations, int32_t* ier);
/** As nrtkbu for contours of either sense, which are left reversed where needed. IER: 256 one is not closed. */
QOR_API void nrtkbiu(const int32_t* options, int32_t* first, int32_t* last, const int32_t* operation, const int32_t* na,
                     const int32_t* nb, double* tmat, int32_t* icer, int32_t* ityp, int32_t* count, int32_t* bounds,
                     int64_t* bounds_index, int32_t* bounds_handle, int32_t* bounds_capacity, int32_t* total,
                     double* result_tmat, int32_t* result_icer, int32_t* result_ityp, int64_t* idx, int32_t* handles,
                     int32_t* capacity, int32_t* relations, int32_t* ier);
/**
 * Where two contours in a growable side table meet twice at one vertex, cuts the elements back to the other contour.
 * `changed` counts the cuts. The tolerances are those of the tolerance table; `tolerances` is not read.
 */
QOR_API void nrtkbr(const double* tolerances, int32_t* na, int32_t* nb, double* tmat, int32_t* icer, int32_t* ityp,
                    int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* changed, int32_t* ier);
/**
 * The same for one side, from the pair's intersection records; it is their first side in mode 1 and their second in
 * mode 2. Adds to `changed`. IER: 311 mode.
 */
QOR_API void nrtkbl(const int32_t* mode, const double* tolerances, const int32_t* count, const double* records,
                    const void* work, const int32_t* n, double* tmat, int32_t* icer, const int32_t* other_n,
                    const double* other_tmat, const int32_t* other_icer, int32_t* changed, int32_t* ier);
/**
 * Stores a contour set as rows with link records. ITYP names each element's source: i of A, -j of B, or 0. `outer` is
 * the contour that holds another, or 0. IER: 313 negative total, and those of nrtcbv and nrtlbu.
 */
QOR_API void nrtlbt(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
                    const int32_t* sense_b, const int32_t* number_b, const double* value, const int32_t* nc,
                    const int32_t* bounds, const int32_t* total, const double* tmat, const int32_t* icer,
                    const int32_t* ityp, int32_t* count, int32_t* numbers, int64_t* index, int32_t* handle,
                    int32_t* capacity, int32_t* outer, int32_t* ier);
/**
 * Completes an open row that has its keys, with the attributes of its sources. IER: 228 ITYP beyond a source, 306 ITYP
 * below 0 in an offset, 314 an optional attribute is written already.
 */
QOR_API void nrtlbu(const int32_t* planes, const int32_t* number_a, const int32_t* type, const int32_t* number_b,
                    const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp, int32_t* ier);
/**
 * Checks a link record: result `index` of `count` of a boolean (type 1 to 3) or an offset (4, 5; no B, senses 0). IER:
 * 302 type, 304 index, 305 negative `extra_count`, 306 an offset has a B, 315 senses.
 */
QOR_API void nrtcbv(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
                    const int32_t* sense_b, const int32_t* number_b, const int32_t* count, const int32_t* index,
                    const int32_t* extra_count, int32_t* ier);
/**
 * Checks it and writes it as list 19 of the open row, in slots of 8 bytes: two planes, the type as int64_t, two senses,
 * two numbers, count and index, the value of an offset, and then the extras.
 */
QOR_API void nrtcbl(const int32_t* planes, const int32_t* sense_a, const int32_t* number_a, const int32_t* type,
                    const int32_t* sense_b, const int32_t* number_b, const double* value, const int32_t* count,
                    const int32_t* index, const int32_t* extra_count, const double* extras, int32_t* ier);

/**
 * Offsets a stored contour to its left into new rows, the outer one first; mode 2 reverses the others. `corner`: 1
 * arcs, 2 chords where they are close enough. filter[0]: 0 none; 1 or 2 thickens only the elements whose attribute
 * filter[1] is, or is not, filter[2], and then never by less than 0. IER: 303 mode, 310 corner.
 */
QOR_API void nrtkbo(const int32_t* mode, const int32_t* plane, const int32_t* number, const int32_t* corner,
                    const double* thickness, const int32_t* filter, const void* unused, int32_t* count,
                    int32_t* numbers, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier);
/**
 * Thickens the runs of a closed contour whose flags are 1, into a growable contour set. Its indexes and handles are in
 * the order bounds, ITYP, TMAT, ICER, its capacities bounds, elements. IER: 256 every element is flagged.
 */
QOR_API void nrtkbhe(const double* thickness, const double* tolerance, const int32_t* n, const double* tmat,
                     const int32_t* icer, const int32_t* ityp, const int32_t* flags, double* result_tmat,
                     int32_t* result_icer, int32_t* result_ityp, int32_t* bounds, int32_t* count, int64_t* idx,
                     int32_t* handles, int32_t* capacities, int32_t* ier);
/**
 * Combines such a set with the band round a run of elements; `changed` is 0 when they do not meet, or the band has no
 * width. An empty set receives the band, clockwise for a positive `half_width`. Of a band with holes that meets
 * nothing, only the holes are added (positive) or only the outline (negative).
 */
QOR_API void nrtkbhu(const double* half_width, const double* tolerance, const int32_t* n, const double* tmat,
                     const int32_t* icer, const int32_t* ityp, double* result_tmat, int32_t* result_icer,
                     int32_t* result_ityp, int32_t* bounds, int32_t* count, int32_t* changed, int64_t* idx,
                     int32_t* handles, int32_t* capacities, int32_t* ier);

/**
 * Compares two stored contours; `tolerance` must be at least 0.8 of the point tolerance. Mode 1: `d` the least
 * distance, `points` the two points, `results` their elements. Mode 2: `results` whether they share area and whether
 * they meet, `d` the ratio of their lengths. Mode 3: `d` the least distance of A to the left of B, at most the point
 * tolerance, with its `points`. Mode 4: `results` whether B lies in A, and A in B.
 */
QOR_API void nrtad2n(const int32_t* mode, const int32_t* planes, const int32_t* numbers, const double* tolerance,
                     double* d, double* points, int32_t* results, int32_t* ier);
/**
 * Samples A every `step` and lists the samples within `reach` + `margin` of B, or else the closest pair. A record is 7
 * slots: the kind as int64_t (0 sample, 4 closest pair), then x, y and W on A and on B. `descriptor` is the handle,
 * index, capacity and count of a temporary array. IER: 256 unless 0 < reach < step.
 */
QOR_API void nrtad2d(const double* reach, const double* step, const int32_t* planes, const int32_t* numbers,
                     const double* margin, double* origin, int64_t* descriptor, int32_t* ier);
/**
 * Mode 1: `reals` the length, results[0] whether it is closed. Mode 4: results[0] the orientation. Modes 2 and 3: x, y
 * and W of the middles of the longest segments or elements, in a new temporary array from the origin `reals`, of which
 * `results` gives the handle, index, capacity and count.
 */
QOR_API void nrtannu(const int32_t* mode, const int32_t* plane, const int32_t* number, int64_t* results, double* reals,
                     int32_t* ier);
/**
 * Intersects a side with a stored contour into a list as that of ncsint. Mode 1 takes all stored elements; mode 2 only
 * those whose attribute filter[0] is filter[1], and its W counts only them.
 */
QOR_API void nrtacin(const int32_t* mode, const int32_t* filter, const int32_t* n, const double* tmat,
                     const int32_t* icer, const int32_t* plane, const int32_t* number, int32_t* counts, double* records,
                     int32_t* flags, int64_t* blocks, int32_t* ier);
/** Copies the first run of elements whose code 15 is 1 into two new work arrays. IER: 256 there is none. */
QOR_API void nrtafp(const int32_t* plane, const int32_t* number, const double* gap, int32_t* n, double* tmat,
                    int32_t* icer, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* closed, int32_t* ier);
/**
 * Fills the zeros of code 15 from their neighbours. `result`: 1 all flags are 1, 0 none is, -1 the contour was stored
 * again for each run of 1s with that run alone flagged, and a new work array holds the numbers. The array grows to
 * the count of flagged elements before any row is stored: IER 36 then leaves no new row. A copy that fails while it is
 * written is discarded.
 */
QOR_API void nrtabsh(const int32_t* plane, const int32_t* number, int32_t* result, int32_t* count, int32_t* numbers,
                     int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier);
/**
 * Mode 1: `d` the distance of the point `input`, `reals` x, y and W of its foot. Mode 3: the point at the W `input`.
 * Modes 2, 5, 6: the tangent there, at a corner (`integer` 1) the bisector, the one before, the one after. Mode 4:
 * `integer` -1 the point is inside, 0 on the contour, 1 outside.
 */
QOR_API void nrtprpt(const int32_t* mode, const double* input, const int32_t* plane, const int32_t* number, double* d,
                     int32_t* integer, double* reals, int32_t* ier);
/** The nearest of `n` stored contours; the later of two that are as near. `mode` must be 1 (else 228). */
QOR_API void nrtkbfo(const int32_t* mode, const int32_t* plane, const double* xy, const int32_t* n,
                     const int32_t* numbers, int32_t* nearest, int32_t* ier);
/** The distance to a stored contour, and code 15 of its nearest element. */
QOR_API void nrtproj(const int32_t* plane, const int32_t* number, const double* xy, double* d, int32_t* value,
                     int32_t* ier);
/**
 * Stores a huge rectangle on the left of the line x, y, dx, dy. `mode` must be 1. IER: 256 also for a null direction.
 * A row that fails while it is written is discarded.
 */
QOR_API void nrtkdpl(const int32_t* mode, const int32_t* plane, const double* line, int32_t* number, int32_t* ier);

/* ---- Tangent transitions ---- */

/**
 * The unit tangents of a side before and after W, and their bisector; those that do not exist are not written. `kind`:
 * 1 end of an open side, 2 its start, 3 inside, 4 cusp. IER: 1 W before the start, 2 beyond the end.
 */
QOR_API void nrttdt(const double* w, const int32_t* n, const double* tmat, const int32_t* icer, double* before,
                    double* after, double* bisector, int32_t* corner, int32_t* kind, int32_t* ier);
/**
 * Two tangent arcs from A to B, with unit tangents there, whose centres lie on a line through the guide point. They
 * turn by less than a full turn in mode 1 and by more in mode 2. A clockwise arc has a negative radius (see nrttft).
 * `tolerances`: length, angle, least curvature. IER: 220 to 223 an arc degenerates, 224 mode, 225 there are none.
 */
QOR_API void nrttxt(const int32_t* mode, const double* a, const double* tangent_a, const double* b,
                    const double* tangent_b, const double* guide, const double* tolerances, int32_t* count,
                    double* tmat, int32_t* icer, int32_t* ier);
/**
 * As nrttxt in mode 1; but between equal tangents the elements meet in the middle, and are segments when nearly
 * straight.
 */
QOR_API void nrtttp(const double* a, const double* tangent_a, const double* b, const double* tangent_b,
                    const double* guide, const double* tolerances, int32_t* count, double* tmat, int32_t* icer,
                    int32_t* ier);
/**
 * That biarc in normal form, if it follows the span of the `m` points within `deviation`. `ends` and `tangents` hold
 * those of A and then of B. Mode 1 gives the mean and spread of the deviations, mode 2 zeros. IER: 230 kinds (give 3,
 * 3), 233 span, 239 mode.
 */
QOR_API void nrttt32(const int32_t* mode, const int32_t* span, const double* ends, const int32_t* kinds,
                     const double* tangents, const double* guide, const int32_t* m, const double* xy,
                     const double* deviation, const double* tolerances, int32_t* count, double* tmat, int32_t* icer,
                     int32_t* point_numbers, int32_t* ok, double* statistics, int32_t* ier);
/** The best such transition between two W of a fitted contour, whose elements start at the points `start_points`. */
QOR_API void nrtl4m(const double* w, const int32_t* n, const double* tmat, const int32_t* icer,
                    const int32_t* start_points, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, int32_t* count, double* result_tmat, int32_t* result_icer,
                    int32_t* point_numbers, int32_t* ok, int32_t* ier);

/* ---- Polyline fitting ----
 * Most callers need nrtlis2 alone; the other routines are its stages. They work on a closed string of `m` points, in
 * which point 1 follows point m, and a span runs forwards from one point number to another. `deviation` is the fitting
 * tolerance and `tolerances` holds the internal length tolerance, the angle tolerance and the least curvature.
 *
 * Per point: the record type (1 polyline, 3 closing run); the tangent code (0 none, 1 after, 2 before, 3 both, 6 a
 * corner) with a pair of angles; and a kind before and after it (1 straight, 2 curved, 3 and 4 the same with a mark, 0
 * inside a straight run, -1 the end of one). A fitted side grows in four work arrays: TMAT, ICER, and the record type
 * and the number of each element's start point. Statistics are a mean and a standard deviation in mode 1, and zeros in
 * mode 2. IER: 224 bad mode, 227 a step other than 1 and -1, 233 a bad span. Arguments named `unused` are not read. */

/**
 * Fits `count` points with segments and arcs, into three new work arrays that the caller releases; ITYP is the number
 * of each element's start point. `fit_tolerances`: the deviation allowed, and half the height of the stair steps to
 * merge. The last point of a `closed` (1) polyline repeats its first. IER: 256 a bad flag, fewer than 2 points, ends
 * that do not suit the flag; 202 too few points; 203 points nearly coincide; 210 nothing bends, yet one segment will
 * not do; 228 the deviation is not positive, or the fit would miss a point; 228 or 256 an end of an open polyline is no
 * vertex of the fit, which can happen where its steps are shorter than twice the deviation; the words of the stages.
 */
QOR_API void nrtlis2(const int32_t* count, const double* xy, const double* fit_tolerances, const int32_t* closed,
                     int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles,
                     int32_t* ier);
/**
 * Fits the point sets of a buffer in turn, from word info[5] on, as closed strings. The new fitted side holds the last.
 */
QOR_API void nrtlis(const void* unused1, const int32_t* set_count, const double* buffer, const void* unused2,
                    const void* unused3, const double* fit_tolerances, int32_t* info, int32_t* n, double* tmat,
                    int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity,
                    int32_t* ier);
/**
 * Appends a record of points to a temporary array. `state`: its handle, index, capacity and the words used. IER: 256 a
 * type other than 1 and 3, or a record number below 1.
 */
QOR_API void nrpttco(const int32_t* type, const int32_t* record_number, const int32_t* count, const double* xy,
                     double* origin, int64_t* state, int32_t* ier);
/**
 * Reads the point set at word `position`, which must lie within the buffer (nothing checks it), into ten work arrays,
 * less repeated points and stair steps, and classifies it; a word of `angles` holds two floats. A failure releases the
 * arrays. IER: 202 too few points, 203 two records meet in a repeated point, 206 no records, 207 bad length, 235 and
 * 237 a point has attributes.
 *
 * A set is 8-byte words, each a real or a pair of integers: (set number, its length in words) (record count, 0) and two
 * tags, then records as nrpttco appends them; the last point of each is not read. `info` receives the second tag, the
 * set number, the second tag less 1, the first tag and the point count.
 */
QOR_API void nrtdpf(const int32_t* position, const double* buffer, const double* curvature_limit,
                    const double* stair_distance, int32_t* info, int32_t* m, double* xy, int32_t* point_types,
                    int32_t* tangent_codes, double* angles, int32_t* kinds_before, int32_t* kinds_after,
                    double* curvatures_before, double* curvatures_after, int32_t* first_attributes,
                    int32_t* second_attributes, int64_t* idx, int32_t* handles, int32_t* capacity,
                    int32_t* position_after, int32_t* ier);
/** Merges the stair steps of a string in place. IER: 202 fewer than 3 points. */
QOR_API void nrtkmed(int32_t* m, double* xy, int32_t* point_types, int32_t* tangent_codes, float* angles,
                     int32_t* kinds_before, int32_t* kinds_after, const double* stair_distance, int32_t* ier);
/** Whether a point and the next form a stair step, and then their middle. IER: 202, 239 no such point. */
QOR_API void nrtkmea(const int32_t* m, const int32_t* number, const double* xy, const int32_t* point_types,
                     const double* stair_distance, int32_t* merge, double* middle, int32_t* ier);
/** Classifies every point as nrtkcu does in mode 0. IER: 202 fewer than 3 points, 203, 235. */
QOR_API void nrtkci(const int32_t* m, const double* xy, const int32_t* tangent_codes, const float* angles,
                    const double* curvature_limit, int32_t* kinds_before, int32_t* kinds_after,
                    double* curvatures_before, double* curvatures_after, int32_t* ier);
/** Classifies one point: by nrtkct on a side with a tangent, by nrtkcs when it has none. Mode 0 forgives 216. */
QOR_API void nrtkcu(const int32_t* mode, const double* previous, const double* p, const double* next,
                    const int32_t* tangent_code, const double* tangent_before, const double* tangent_after,
                    const double* curvature_limit, int32_t* kind_before, int32_t* kind_after, double* curvature_before,
                    double* curvature_after, double* centre_before, double* centre_after, int32_t* ier);
/**
 * The circle through three points: its curvature, positive to the left, and in mode 1 (not 0) its centre. `kind` 0
 * becomes 1 or 2, and 1 becomes 3 or 4. IER: 203 two points coincide, 216 they turn back, 235 any other kind.
 */
QOR_API void nrtkcs(const int32_t* mode, const double* a, const double* b, const double* c,
                    const double* curvature_limit, int32_t* kind, double* curvature, double* centre, int32_t* ier);
/** The same for the circle with a unit tangent at `p` that passes through `q`. */
QOR_API void nrtkct(const int32_t* mode, const double* p, const double* tangent, const double* q,
                    const double* curvature_limit, int32_t* kind, double* curvature, double* centre, int32_t* ier);
/** The unit tangent at a point, from the points `reach` steps behind and ahead. IER: 236 reach 0, 203, 216. */
QOR_API void nrtkti(const int32_t* m, const double* xy, const int32_t* number, const int32_t* reach, double* tangent,
                    int32_t* ier);
/** Counts the points of a span: mode 0 without its ends, 1 and 2 with one of them, 3 with both. */
QOR_API void nrtkp2(const int32_t* mode, const int32_t* m, const int32_t* first, const int32_t* last, int32_t* count,
                    int32_t* ier);
/** The nearest point of the segment x1, y1, x2, y2, and whether it is a perpendicular foot. */
QOR_API void nrtdis(const double* p, const double* ends, double* squared_distance, double* foot, uint8_t* inside,
                    int32_t* ier);
/** The two consecutive points of the span between which `p` lies. */
QOR_API void nrtapk(const int32_t* span, const double* p, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, int32_t* step, int32_t* ier);
/** Marks the straight runs of a classified string, with corners where a chord would stray. IER: 210 nothing bends. */
QOR_API void nrtepa(const void* unused1, const int32_t* m, const double* xy, const double* deviation,
                    const int32_t* point_types, int32_t* tangent_codes, float* angles, int32_t* kinds_before,
                    int32_t* kinds_after, const void* unused2, const void* unused3, int32_t* ier);
/**
 * The `end` of the longest chord from `first`, up to `last`, that keeps its points within `deviation` - `margin`. IER:
 * 228 the margin is not positive.
 */
QOR_API void nrtepv(const int32_t* mode, const int32_t* m, const double* xy, const double* deviation,
                    const double* margin, const int32_t* first, const int32_t* last, int32_t* end, int32_t* whole,
                    double* statistics, int32_t* ier);
/** Joins the straight runs that one chord fits. */
QOR_API void nrteps(const int32_t* m, const double* xy, const double* deviation, const double* tolerances,
                    const int32_t* point_types, int32_t* kinds_before, int32_t* kinds_after, int32_t* ier);
/** The same for one run: mode 1 forwards, 2 both ways. IER: 239 mode, 233 it has no end marks. */
QOR_API void nrtepi(const int32_t* mode, const int32_t* run, const int32_t* m, const double* xy,
                    const double* deviation, const double* tolerances, const int32_t* point_types,
                    int32_t* kinds_before, int32_t* kinds_after, int32_t* new_run, int32_t* changed, int32_t* ier);
/**
 * The segment from `a` to `b` against a span with two points or more inside. `result`: 3 it follows them, 1 only some,
 * 2 some, with a parallel step, 0 none. `indexes` and `points`: the start, the end of the last parallel step, the last
 * that passed. IER: 203 it has no length, 233 also when `a` is off the first step.
 */
QOR_API void nrtepe(const int32_t* mode, const int32_t* step, const int32_t* span, const int32_t* m, const double* xy,
                    const double* deviation, const double* tolerances, const double* a, const double* b,
                    int32_t* indexes, int32_t* result, double* statistics, double* points, int32_t* ier);
/** Appends elements to a fitted side, less those too small to matter. */
QOR_API void nrtdii(const int32_t* count, const double* new_tmat, const int32_t* new_icer, const int32_t* new_types,
                    const int32_t* new_numbers, int32_t* n, double* tmat, int32_t* icer, int32_t* types,
                    int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** The same, if they continue it. IER: 238 they would leave a gap. */
QOR_API void nrtdin(const int32_t* count, const double* new_tmat, const int32_t* new_icer, const int32_t* new_types,
                    const int32_t* new_numbers, int32_t* n, double* tmat, int32_t* icer, int32_t* types,
                    int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/**
 * Makes a new fitted side of a string with marked runs, and links it. IER: 202 fewer than 4 points, 203 the last
 * repeats the first, 228 a tolerance is not positive.
 */
QOR_API void nrtdpe(const void* unused1, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, const int32_t* point_types, int32_t* tangent_codes, float* angles,
                    const int32_t* kinds_before, const int32_t* kinds_after, const void* unused2, const void* unused3,
                    int32_t* n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx,
                    int32_t* handles, int32_t* capacity, int32_t* ier);
/** Refills a fitted side with the chain of longest chords over a span. None passes from one record into the next. */
QOR_API void nrtbtr(const void* unused, const int32_t* span, const int32_t* m, const double* xy,
                    const double* deviation, const double* tolerances, const int32_t* point_types, int32_t* n,
                    double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles,
                    int32_t* capacity, int32_t* ier);
/** The segment of a straight run, whose end points get their tangents. IER: 202 fewer than 4 points. */
QOR_API void nrtdps(const int32_t* run, const int32_t* m, const double* xy, const void* unused,
                    const double* tolerances, const int32_t* point_types, int32_t* tangent_codes, float* angles,
                    int32_t* count, double* tmat, int32_t* icer, int32_t* type, int32_t* number, int32_t* ier);
/**
 * Replaces each run of short elements by a transition between the middles of its long neighbours. `score` is the new
 * element count as a percentage of the old. A transition that would leave a point of the string farther than the
 * deviation from the contour is refused, as if none had been found: where the string doubles back, the stretch that
 * its ends lie on may not hold all the points that it replaces.
 */
QOR_API void nrtliq(const void* unused1, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, const void* unused2, const void* unused3, const void* unused4,
                    const void* unused5, const void* unused6, const void* unused7, const void* unused8, int32_t* n,
                    double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles,
                    int32_t* capacity, double* score, int32_t* ier);
/** The same for stretches of 3 to 5 elements, from the end of the longest elements first. A transition that would
 * leave a point farther than the deviation is refused here too, and the stretch is shortened. */
QOR_API void nrtlip(const void* unused1, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, const void* unused2, const void* unused3, const void* unused4,
                    const void* unused5, const void* unused6, const void* unused7, const void* unused8, int32_t* n,
                    double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles,
                    int32_t* capacity, double* score, int32_t* ier);
/**
 * Takes the six work arrays of a linking pass. Flags: 0 pending, 1 long or done, 2 given up. Cut states: 0 untouched, 1
 * the end is replaced, 2 the start, 3 both, 4 all of it.
 */
QOR_API void nrtlin(const int32_t* n, const double* tmat, const int32_t* icer, double* lengths, int32_t* flags,
                    int32_t* piece_counts, int32_t* piece_starts, double* kept_ranges, int32_t* cut_states,
                    int64_t* idx, int32_t* handles, int32_t* count, int32_t* ier);
/** Flags the long elements with 1 and the short ones with 0. IER: 3 none is long. */
QOR_API void nrtrec(const int32_t* n, const int32_t* m, const int32_t* numbers, const double* lengths,
                    const double* deviation, const double* tolerances, int32_t* flags, int32_t* any_short,
                    int32_t* ier);
/** The first pending element. IER: 1 there are no elements. */
QOR_API void nrtrsp(const int32_t* n, const int32_t* flags, int32_t* found, int32_t* element, int32_t* ier);
/** The longest pending element; the later of two that are as long. */
QOR_API void nrtrsd(const int32_t* n, const double* lengths, const int32_t* flags, int32_t* found, int32_t* element,
                    int32_t* ier);
/** The W of the middles of the long elements on both sides of a short one, if they can still be linked. */
QOR_API void nrtreb(const int32_t* n, const int32_t* element, const int32_t* flags, const void* unused,
                    const int32_t* cut_states, double* range, int32_t* ok, int32_t* ier);
/** The element after the stretch that follows `anchor` until it is longer than the limit or has `most_elements`. */
QOR_API void nrtlsc(const int32_t* n, const int32_t* anchor, const double* length_limit, const int32_t* most_elements,
                    const double* lengths, int32_t* stop, int32_t* ier);
/** Shrinks a stretch to untouched elements of one record type; `ok` when 3 or more lie between `anchor` and `stop`. */
QOR_API void nrtrsc(const int32_t* n, const int32_t* anchor, const int32_t* last, const void* unused,
                    const int32_t* types, const int32_t* cut_states, int32_t* ok, int32_t* stop, int32_t* ier);
/** As nrtl4m, and copies the range to `w`. */
QOR_API void nrtlsm(const double* range, const int32_t* n, const double* tmat, const int32_t* icer,
                    const int32_t* numbers, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, double* w, int32_t* count, double* new_tmat, int32_t* new_icer,
                    int32_t* new_numbers, int32_t* ok, int32_t* ier);
/**
 * Plans a transition between two W, and appends it to the fitted side of pieces. IER: 1 that end of an element is cut
 * already, 2 two cuts overlap, 4 an element between is cut.
 */
QOR_API void nrtrmp(const int32_t* n, const double* w, const int32_t* count, const double* new_tmat,
                    const int32_t* new_icer, const int32_t* new_types, const int32_t* new_numbers,
                    int32_t* piece_counts, int32_t* piece_starts, double* kept_ranges, int32_t* cut_states,
                    int32_t* pieces_n, double* tmat, int32_t* icer, int32_t* types, int32_t* numbers, int64_t* idx,
                    int32_t* handles, int32_t* capacity, int32_t* ier);
/** Rebuilds a fitted side as planned. `missing`: some element was left with point number 0. */
QOR_API void nrtrmf(const int32_t* piece_counts, const int32_t* piece_starts, const double* kept_ranges,
                    const int32_t* cut_states, const void* unused, const double* piece_tmat, const int32_t* piece_icer,
                    const int32_t* piece_types, const int32_t* piece_numbers, int32_t* n, double* tmat, int32_t* icer,
                    int32_t* types, int32_t* numbers, int64_t* idx, int32_t* handles, int32_t* capacity,
                    int32_t* missing, int32_t* ier);
/** Fills in the point numbers that are 0. IER: 239 all are. */
QOR_API void nrtlik(const int32_t* m, const double* xy, const double* deviation, const double* tolerances,
                    const int32_t* n, const double* tmat, const int32_t* icer, int32_t* numbers, int32_t* ier);
/**
 * Makes a table row of a constructed element, whose radius is negative when it turns clockwise. An arc without span
 * becomes a segment. `tolerances`: length and angle.
 */
QOR_API void nrttft(const int32_t* code, const double* row, const double* tolerances, int32_t* new_code,
                    double* new_row, int32_t* ier);
/** `p` against the chord of a span: 1 within the deviation, 0 beyond it, 2 just at it. */
QOR_API void nrtvpk(const double* p, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, const int32_t* span, int32_t* result, int32_t* ier);
/** Whether an element passes near the middle point of a span. */
QOR_API void nrtec2(const int32_t* span, const double* row, const int32_t* code, const int32_t* m, const double* xy,
                    const double* deviation, const double* tolerances, int32_t* ok, int32_t* ier);
/**
 * The chord from `p` to `q` against a constructed arc. `result`: 1 it is close; 2 close, with the arc's summit over it
 * at angles[0]; 0 it runs the wrong way or `p` is too far; 4 `q` is; 5 the summit is, between angles[1] and angles[2].
 * IER: 217 a degenerate chord, 218 a deviation below the length tolerance, 226 the summit is only just too far.
 */
QOR_API void nrtecv(const int32_t* mode, const double* constructed_arc, const double* deviation, const double* p,
                    const double* q, const double* tolerances, int32_t* result, double* angles,
                    double* largest_deviation, int32_t* ier);
/**
 * Every step of a span against a circle. `result`: 3 all pass, 1 only the first few, 0 none; 4 and 2 the same when some
 * step passed under a summit. `indexes` and `angles`: the start, the last summit, the last point that passed.
 */
QOR_API void nrteca(const int32_t* mode, const int32_t* step, const int32_t* span, const int32_t* m, const double* xy,
                    const double* deviation, const double* tolerances, const double* signed_radius,
                    const double* centre, int32_t* indexes, int32_t* result, double* angles, double* statistics,
                    int32_t* ier);
/**
 * The same for a constructed element from A to B (`ends`); `result` is 3 whenever all pass. The row is an arc, unless
 * it is A, B and 0. IER: 233 also when A or B is off its step.
 */
QOR_API void nrtect(const int32_t* mode, const int32_t* step, const int32_t* span, const double* ends,
                    const double* row, const int32_t* m, const double* xy, const double* deviation,
                    const double* tolerances, int32_t* indexes, int32_t* result, double* angles, double* statistics,
                    int32_t* ier);

/* ---- Labelled lines and the contour file ----
 * A line has 80 characters: a value in columns 1 to 16, reals to 8 digits, and a label in 17 to 46. The block of a
 * contour is its mode, its element count, and for each element its number, ICER, five reals and, in mode 1, an integer
 * IPAR. A file is the contour count, the blocks, and the nine reals of a plane. Paths end with a NUL.
 * IER of the readers: 2 not a number, 3 a line is missing, too short or longer than 98 characters, 5 element out of
 * order, 6 code not 1 to 5, 7 a segment's fifth real is not 0, 8 bad mode, 228 negative element count, 36. */

/** Pushes an integer line on a stack of 80-byte records; nothing for stack 0. A ";" ends the label. */
QOR_API void nrtl2i4(const int32_t* value, const char* label, const int32_t* stack, int32_t* ier, int32_t label_length);
/** Pushes a real line likewise. */
QOR_API void nrtl2r8(const double* value, const char* label, const int32_t* stack, int32_t* ier, int32_t label_length);
/** Pushes the block of a contour; for stack 0, on a new stack that the caller deletes. Returns 0. IER: 1 bad mode. */
QOR_API int32_t nrtltf2(const int32_t* mode, const int32_t* n, const double* tmat, const int32_t* icer,
                        const int32_t* ipar, int32_t* stack, int32_t* ier);
/** Reads an integer line. Blanks in the value are ignored. */
QOR_API void nrtudi4(const char* line, int32_t* value, char* label, int32_t* ier, int32_t line_length,
                     int32_t label_length);
/** Reads a real line. Without a decimal point, the last 8 digits are the decimals. */
QOR_API void nrtudr8(const char* line, double* value, char* label, int32_t* ier, int32_t line_length,
                     int32_t label_length);
/**
 * Reads a block into a growable side table whose third column is IPAR, 0 in mode 0. `lines_length` is the length of
 * all the lines together, beyond which nothing is read; or 80, when the caller answers for their number.
 */
QOR_API void nrtuns(const char* lines, int32_t* mode, int32_t* n, double* tmat, int32_t* icer, int32_t* ipar,
                    int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* lines_read, int32_t* ier,
                    int32_t lines_length);
/**
 * Reads a contour count and the blocks into new work arrays, given by their origins. `descriptors` receives handle,
 * index, capacity and number used for each of the four; the caller releases them with detes8. There is no IPAR array
 * unless a contour has mode 1, and none at all after a failure. `lines_length` as in nrtuns. IER: also 256 no contour.
 */
QOR_API void nrntrg1(const char* lines, int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer,
                     int32_t* ipar, int64_t* descriptors, int32_t* lines_read, int32_t* ier, int32_t lines_length);
/** Reads a contour file, with either line ending, as nrntrg1 does. IER: also 199 the file cannot be read. */
QOR_API void parcont(const char* path, int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer,
                     int32_t* ipar, int64_t* descriptors, double* plane, int32_t* ier);
/** Writes a contour file in mode 0; none for an empty path. IER: 199 the file cannot be written. */
QOR_API void partab(const int32_t* count, const int32_t* element_counts, const double* tmat, const int32_t* icer,
                    const double* plane, const char* path, int32_t* ier);
/** As partab, in mode 0 or 1. IER: also 228 bad mode. */
QOR_API void partabh(const int32_t* count, const int32_t* element_counts, const double* tmat, const int32_t* icer,
                     const int32_t* ipar, const int32_t* mode, const double* plane, const char* path, int32_t* ier);

/* ---- Motion points and the analysis report ----
 * Points are appended, three reals each, to a work array given as origin, count of points, index and handle. A frame F
 * of nine reals carries (x, y) to (F2 x + F3 y, F5 x + F6 y, F8 x + F9 y): its origin takes no part. In mode 1 the
 * maximum step does not apply. */

/**
 * Sets the chordal tolerance and the maximum step, at first 0.01 and 1e10. IER: 228 one is not positive. Limits so fine
 * that an element would need more points than one work block holds (some 178 million) make bcnkce1 and bcnkde1 refuse
 * that element before they append a point.
 */
QOR_API void qor_set_motion_limits(const double* chordal_tolerance, const double* maximum_step, int32_t* ier);
/**
 * Appends the points of an arc, both ends included; none when it is shorter than TOL(2). Result 1: the array cannot
 * grow, or the arc cannot be walked (a value is not finite, or the limits are too fine). The points so far are kept.
 * Also result 1, with no point appended: the arc spans more than a full turn (beyond TOL(5)), or the array, with the
 * fewest points that the limits allow, would not fit in one work block.
 */
QOR_API int32_t bcnkce1(const double* frame, const double* row, const void* unused, const int32_t* mode, double* xyz,
                        int32_t* count, int64_t* index, int32_t* handle);
/** The same for a segment X1, Y1, X2, Y2, whose fewest points are its length over the maximum step. */
QOR_API int32_t bcnkde1(const double* frame, const double* row, const void* unused, const int32_t* mode, double* xyz,
                        int32_t* count, int64_t* index, int32_t* handle);

/* The same walk, one step at a time. These work on the curve that was started last, here or by the two above. */

enum {
  QOR_CURVE_LINE = 246,  /* record: a unit direction and an origin, in space; the parameter is a length */
  QOR_CURVE_CIRCLE = 248 /* record: 0, XC, YC, R, 0, A1, A2, placed by the frame; the parameter is an angle */
};

/** Starts a walk between two parameters and gives its first point. IER: 256 curve code, 228 an end is not finite. */
QOR_API int32_t bcndtm(const int32_t* curve_code, const double* record, const double* frame, const double* start,
                       const double* end, const int32_t* mode, double* xyz, int32_t* arrived, int32_t* ier);
/** Takes a step and gives its point; `arrived` is 1 at the end, where the walk stays. IER: 228 limits too fine. */
QOR_API int32_t bcndt1(double* xyz, int32_t* arrived, int32_t* ier);
/** Takes a step likewise and gives its parameter. */
QOR_API int32_t bcnext1(double* parameter, int32_t* ier);
/**
 * Tests the chord from the current point to a parameter. Status: 0 good, 1 too long, 2 too far from the curve, 3 it
 * could be longer. The measure is its length for status 1, else its deviation.
 */
QOR_API void bcntst1(const double* parameter, int32_t* status, double* measure);
/** The point of the curve at a parameter. */
QOR_API void bcnwpt1(const double* parameter, double* xyz);
/** The tangent there, towards rising parameters. */
QOR_API void mnptan1(const double* parameter, double* tangent);
/** A parameter of the curve as element and local parameter. A line or a circle is one element: 1 and the same. */
QOR_API void bcnsaw1(const double* parameter, int32_t* element, double* local_parameter);
/** The way back. */
QOR_API void bcnwsa1(const int32_t* element, const double* local_parameter, double* parameter);
/** The parameter at which a step has to stop: the end of the walk. */
QOR_API void bcnimp1(double* target);
/** Appends the current point. Result 1: the array cannot grow. */
QOR_API int32_t bcnpt01(double* xyz, int32_t* count, int64_t* index, int32_t* handle);
/** As bcnpt01. */
QOR_API int32_t bcntbb1(double* xyz, int32_t* count, int64_t* index, int32_t* handle);

/**
 * Prints an analysis of a contour. Six options, each on when 1: everything, element data, gaps, sharp angles, local
 * shape, origin numbers. The last is cleared unless `has_origins` is 1; gaps and sharp angles are cleared after 1000
 * messages. A ";" ends the title.
 */
QOR_API void nrtans(int32_t* options, const int32_t* has_origins, const int32_t* n, const double* tmat,
                    const int32_t* icer, const int32_t* origins, const char* title, int32_t title_length);

#endif
