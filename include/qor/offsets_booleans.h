/* Offsets, booleans and the toolbox on contour sets. */
#ifndef QOR_OFFSETS_BOOLEANS_H
#define QOR_OFFSETS_BOOLEANS_H

#include "qor/api.h"

/* ---- Offsets of contours in plain arrays ---- */

/* ---- Offsets of growable sides and profiles ---- */

/* ---- Booleans ---- */

/* There is no operation code: the result keeps of each operand what lies on the left of the other. Two
 * counter-clockwise contours give their intersection, two clockwise ones their union, and a counter-clockwise one with
 * a clockwise one their difference. A contour that meets nothing is dropped when the number of the other operand's
 * contours round it, plus that operand's parity, is odd.
 * STATUS: 1 work memory, 2 geometry that cannot be decided, 3 empty result, 228 an element code outside 1 to 5. */

/** Replaces contour A, a growable side table, by its boolean with B, with both parities 0. NA becomes the size of the
 * first result contour. IER: 1 further contours follow it in the blocks, 2 undecided, 3 empty, 36, 228. */
QOR_API void ncbool(const int32_t* no_ityp_flag, const int32_t* nb, const double* tmat_b, const int32_t* icer_b,
                    const int32_t* ityp_b, int32_t* na, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                    int32_t* handles, int32_t* capacity, int32_t* ier);
/** Replaces the last contours of a set, FIRST to LAST, by their boolean with set B; undecided geometry is tried again
 * magnified. The blocks are bounds, ITYP, TMAT, ICER. The start is kept as the last zone boolean asked, and before any.
 */
QOR_API void rhbool(double* tmat, int32_t* icer, int32_t* ityp, int32_t* bounds, const int32_t* first, int32_t* last,
                    int32_t* handles, int64_t* idx, const int32_t* parity_a, const double* tmat_b,
                    const int32_t* icer_b, const int32_t* ityp_b, const int32_t* bounds_b, const int32_t* nc_b,
                    const int32_t* parity_b, int32_t* status);
/** Replaces set B, whose contours may be open, by the loops that they bound with the closed contour A, each on the
 * right of the other. The blocks are bounds, TMAT, ICER; SIZES receives their new lengths. */
QOR_API void rhbcoi(const int32_t* na, const double* tmat_a, const int32_t* icer_a, int32_t* nc_b, int32_t* bounds,
                    double* tmat, int32_t* icer, int64_t* idx, int32_t* sizes, int32_t* handles, int32_t* status);
/** As rhbcoi, with attributes. */
QOR_API void rhbco1(const int32_t* na, const double* tmat_a, const int32_t* icer_a, const int32_t* ityp_a,
                    int32_t* nc_b, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                    int32_t* sizes, int32_t* handles, int64_t* ityp_index, int32_t* ityp_capacity, int32_t* ityp_handle,
                    int32_t* status);

/* One boolean is rhbidc, rhbtdf, rhbiec, rhbecn (two sets only), rhbccp and rhbidc again. The routines below share the
 * engine's one state. Elements are numbered through A and on through B; NA is the last number of A. A record is a point
 * where the operands meet, with a position to arrive at and one to go on from; records are numbered from 1. */

/** Begins a boolean: mode 0 of two sets, 10 of a contour and a set, 20 of a contour and an open one. Any other mode
 * ends it. */
QOR_API void rhbidc(const int32_t* mode);
/** Numbers the elements of both operands. */
QOR_API void rhbtdf(const int32_t* bounds_a, const int32_t* nc_a, const int32_t* bounds_b, const int32_t* nc_b,
                    int32_t* status);
/** Finds the records, cleans them and applies the rules. */
QOR_API void rhbiec(const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_a, const int32_t* nc_a,
                    const double* tmat_b, const int32_t* icer_b, const int32_t* bounds_b, const int32_t* nc_b,
                    int32_t* status);
/** Keeps or drops the contours that meet nothing. STATUS: 1 no test point decides, 228 a contour without elements. */
QOR_API void rhbecn(const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_a, const int32_t* nc_a,
                    const int32_t* parity_a, const double* tmat_b, const int32_t* icer_b, const int32_t* bounds_b,
                    const int32_t* nc_b, const int32_t* parity_b, int32_t* status);
/** Assembles the result over A for two sets, else over B. The arrays must have room for the elements of both operands
 * and four more per record. */
QOR_API void rhbccp(double* tmat_a, int32_t* bounds_a, int32_t* nc_a, int32_t* icer_a, int32_t* ityp_a, double* tmat_b,
                    int32_t* bounds_b, int32_t* nc_b, int32_t* icer_b, int32_t* ityp_b, int32_t* status);

/* The steps of the search. */

/** Appends the records of one contour of A with one of B, each given by its own element numbers. */
QOR_API void rhbicc(const double* tmat_a, const int32_t* first_a, const int32_t* last_a, const int32_t* na,
                    const int32_t* icer_a, const double* tmat_b, const int32_t* first_b, const int32_t* last_b,
                    const int32_t* icer_b, int32_t* status);
/** Mode 1 removes the dropped records, 2 links those of each contour into a cycle, 0 does both and lowers the hit
 * counts. */
QOR_API void rhbnti(const int32_t* mode);
/** Drops the records at vertices that have no twin. */
QOR_API void rhbeti(void);
/** Joins overlaps that continue each other. STATUS: 1 an end is missing, 2 done, with records inside an overlap. */
QOR_API void rhbtet(int32_t* status);
/** Leaves one record of those at each vertex. */
QOR_API void rhbeec(int32_t* result);
/** Of two records of one meeting, MODE 0 drops one, and any other mode joins their overlaps. MODE becomes 0 done, 1
 * apart, 2 or 3 not neighbours on the first or second contour, 4 not the joint of two overlaps. */
QOR_API void rhbpif(const int32_t* record, const int32_t* other, int32_t* mode);
/** Makes every arrival at a vertex the end of an element, and every departure a start. */
QOR_API void rhbeln(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b,
                    const int32_t* icer_b);
/** The record at the other end of an overlap. STATUS: 1 others lie between the two, 2 there is none. */
QOR_API void rhbrfp(const int32_t* record, int32_t* partner, int32_t* status);
/** The element after ELEMENT round its contour when NEIGHBOUR is 1 on entry, else the one before. */
QOR_API void rhbrsp(const int32_t* element, int32_t* neighbour);
/** Adds to PARITY, modulo 2, the number of contours round a point; 2 when undecided. Unless IS_POINT, the point is
 * given as centre, radius and angle. */
QOR_API void rhbicf(const double* where, const int32_t* is_point, const double* tmat, const int32_t* icer,
                    const int32_t* bounds, const int32_t* nc, int32_t* parity);
/** The point of an element at local parameter T. */
QOR_API void rhbcpe(const double* row, const int32_t* code, const double* t, double* xy);

/* The steps of the rules. The local elements of a record are four rows and codes: the arriving and the leaving piece of
 * its first contour, then of its second. Pieces are coded 1 arriving, 2 leaving, 3 both. */

/** Applies the rules for two sets to all records. */
QOR_API void rhbtli(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b,
                    const int32_t* icer_b, int32_t* status);
/** Applies the rules for a contour and a set to all records. STATUS: 1 undecided. */
QOR_API void rhbotl(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b,
                    const int32_t* icer_b, int32_t* status);
/** Pairs each record that leads onto A with one that leads off it. STATUS: 1 one is left alone. */
QOR_API void rhboci(int32_t* status);
/** The local elements of a record that lies inside (0), at the start (1) or at the end (2) of each element. VERTEX_2 -1
 * gives the second element whole, as the third. */
QOR_API void rhbcar(const double* tmat_a, const int32_t* icer_a, const int32_t* na, const double* tmat_b,
                    const int32_t* icer_b, const int32_t* record, const int32_t* vertex_1, const int32_t* vertex_2,
                    double* rows, int32_t* codes);
/** Moves the end (CUT -1) or the start (1) of an element to a record's place on its first (SIDE 0) or second contour.
 */
QOR_API void rhbctm(const double* row, const int32_t* code, const int32_t* record, const int32_t* cut,
                    const int32_t* side, double* cut_row);
/** Which of the listed pieces, COUNT of the first contour and then COUNT of the second, lie on the left of the other
 * contour. STATUS: 1 undecided, 1033 the contours coincide on both sides of the point. */
QOR_API void rhbnci(const double* rows, const int32_t* codes, const int32_t* pieces, const int32_t* count,
                    int32_t* left, int32_t* status);
/** Compares two curvatures; close ones of arcs by their radii. */
QOR_API void rhbncir(const double* curvature_1, const int32_t* code_1, const double* curvature_2, const int32_t* code_2,
                     const double* tolerance, double* difference, int32_t* equal);
/** Whether the third local element, which starts (END 1) or ends (2) at the point, lies on the left of the first two.
 * STATUS: 1 undecided. */
QOR_API void rhbvve(const double* rows, const int32_t* codes, const int32_t* end, int32_t* on_left, int32_t* status);
/** The rule for a crossing of two sets, from the two results of rhbnci. */
QOR_API void rhbrt1(const int32_t* record, const int32_t* left, int32_t* status);
/** The rule for an overlap of two sets, from the sums over its ends. STATUS: 1 no such case. */
QOR_API void rhbrt2(const int32_t* start, const int32_t* end, const int32_t* left, int32_t* status);
/** The rule for a crossing of a contour and a set, from the pieces of the second contour that lie on the left. */
QOR_API void rhbrt3(const int32_t* record, const int32_t* left);
/** The same where one piece alone counts. */
QOR_API void rhbrt4(const int32_t* record, const int32_t* piece, const int32_t* left);

/* The steps of the assembly, which add to the engine's result. Those without STATUS give 1 for a failure. */

/** Stores every closed chain of records. STATUS: 1 one does not close or work memory, 228. */
QOR_API void rhbcci(const double* tmat_a, const int32_t* bounds_a, const int32_t* nc_a, const int32_t* icer_a,
                    const int32_t* ityp_a, const double* tmat_b, const int32_t* bounds_b, const int32_t* nc_b,
                    const int32_t* icer_b, const int32_t* ityp_b, int32_t* status);
/** Stores the way from the start of an open B to its end. */
QOR_API void rhbcco(const double* tmat_a, const int32_t* na, const int32_t* icer_a, const double* tmat_b,
                    const int32_t* nb, const int32_t* icer_b, int32_t* status);
/** The first record that arrives after position W round its contour; 0 when there is none or it is used. */
QOR_API void rhbrps(const double* w, int32_t* record);
/** Stores the chain that was followed last as a contour. */
QOR_API int32_t rhbscp(const double* tmat_a, const int32_t* bounds_a, const int32_t* nc_a, const int32_t* icer_a,
                       const int32_t* ityp_a, const double* tmat_b, const int32_t* bounds_b, const int32_t* nc_b,
                       const int32_t* icer_b, const int32_t* ityp_b);
/** Stores a piece with its cut end elements. PIECE is its first element, its last (0 for one element only), and the
 * last and first of its contour (0 unless it passes there). */
QOR_API int32_t rhbsce(const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* piece,
                       const double* first_row, const double* last_row, const int32_t* first_code,
                       const int32_t* last_code, const int32_t* first_attribute, const int32_t* last_attribute,
                       const int32_t* opens_contour);
/** Stores whole elements; OPENS_CONTOUR 1 begins a contour with them. */
QOR_API int32_t rhbspc(const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* first,
                       const int32_t* last, const int32_t* opens_contour);
/** Stores the contours that meet nothing and have been kept. */
QOR_API int32_t rhbcni(const double* tmat_a, const int32_t* bounds_a, const int32_t* nc_a, const int32_t* icer_a,
                       const int32_t* ityp_a, const double* tmat_b, const int32_t* bounds_b, const int32_t* nc_b,
                       const int32_t* icer_b, const int32_t* ityp_b);
/** Follows the start of a zone: STEP 1 after the search, 2 before the rules, 3 after them, 4 after the assembly.
 * STATUS: 2 it is lost. */
QOR_API void rhplus(const double* tmat, const int32_t* icer, const int32_t* step, int32_t* status);

/* ---- Zones with islands ---- */

/** Replaces the zone, the last contours FIRST to LAST of a set, by its boolean with the islands: a counter-clockwise
 * zone less clockwise islands. An empty zone becomes a copy of the islands. The blocks are bounds, ITYP, TMAT, ICER.
 * With KEEP_START 0, START_CONTOUR is the contour that holds the start of what the empty zone was given. IER: 30 empty
 * result, 31 undecided, 36; the zone is then unchanged. */
QOR_API void rhcizu(int32_t* bounds, const int32_t* first, int32_t* last, int32_t* ityp, double* tmat, int32_t* icer,
                    int64_t* idx, int32_t* handles, const int32_t* island_bounds, const int32_t* island_count,
                    const int32_t* island_attribute, const double* island_tmat, const int32_t* island_icer,
                    const int32_t* keep_start, int32_t* start_contour, int32_t* ier);
/** As rhcizu, with an attribute for each element of the islands. */
QOR_API void rhciz1(int32_t* bounds, const int32_t* first, int32_t* last, int32_t* ityp, double* tmat, int32_t* icer,
                    int64_t* idx, int32_t* handles, const int32_t* island_bounds, const int32_t* island_count,
                    const int32_t* island_ityp, const double* island_tmat, const int32_t* island_icer,
                    const int32_t* keep_start, int32_t* start_contour, int32_t* ier);
/** One pass of a split: cuts the contour of list entry 1 by the next group of the PENDING islands that end the list,
 * appends the pieces to the set and lists them in the islands' place. STATUSES holds three words a contour, the third
 * its state. The blocks are bounds, statuses, TMAT, ICER. IER: 100 islands meet (state 123) or their boolean failed
 * (124), 136 work memory, 256 the list does not fit the set. */
QOR_API void rhtrdo(const int32_t* length, int32_t* pending, int32_t* list, int32_t* list_capacity, int64_t* list_index,
                    int32_t* list_handle, int32_t* piece_count, int32_t* nc, int32_t* bounds, int32_t* statuses,
                    double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* ier);
/** As rhtrdo, with attributes in a fifth block. */
QOR_API void rhtrd1(const int32_t* length, int32_t* pending, int32_t* list, int32_t* list_capacity, int64_t* list_index,
                    int32_t* list_handle, int32_t* piece_count, int32_t* nc, int32_t* bounds, int32_t* statuses,
                    double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* ier);

/* ---- Relations between contours ---- */

/* ---- Queries and edits of contour sets ---- */

/* ---- Growable contour sets and cleaning ---- */

#endif
