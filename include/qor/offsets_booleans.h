/* Offsets, booleans and the toolbox on contour sets. */
#ifndef QOR_OFFSETS_BOOLEANS_H
#define QOR_OFFSETS_BOOLEANS_H

#include "qor/api.h"

/* Every routine here that takes a contour set refuses, before it reads an element, bounds that go below 0 or below the
 * one before, and more elements than a block can hold (429496729): with 256 unless its comment gives another word.
 * Those that read the elements refuse codes outside 1 to 5, with 228 unless their comment gives another word. */

/* ---- Offsets of contours in plain arrays ---- */

/* A positive distance moves an element to the left of its direction of travel. An offset gives code 3 to an arc that
 * collapsed, 4 to a rounding arc and 5 to a joining segment. Corner flag 1 rounds every outer corner. With any other,
 * a segment stands for an arc lower than the chord tolerance, and 2 also keeps the result out of the triangles that
 * joining segments make. Pieces come in three work arrays that the caller releases: `idx` and `handles` hold the
 * bounds (from entry 0), TMAT and ICER, in that order. */

/** Offsets closed contour k of a set into pieces of codes 1 and 2, in new blocks. Of a counter-clockwise contour only
 * such pieces are kept. Raises the chord tolerance to TOL(2). Contour k must lie within the caller's arrays. A kept
 * piece that comes nearer the contour than the distance anywhere between two crossings of the raw offset is rebuilt
 * from the valid stretches of that offset. IER: as rhoffc, 256 k < 1 or bounds up to k that go down; then there are no
 * blocks, and the result is 1 but for 31. */
QOR_API int32_t nmoff1(const double* distance, const void* unread, const int32_t* corner_flag, double* chord_tolerance,
                       const int32_t* k, const int32_t* bounds, const double* tmat, const int32_t* icer, int32_t* count,
                       int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles,
                       int32_t* ier);
/** Offsets every contour of a set, without clean-up: codes 4 and 5 stay. The pieces of contour k are numbers table[k -
 * 1] + 1 to table[k]. IER and result as nmoff1, with 256 for bounds that go down; the pieces made before a failure
 * stay, the table does not. */
QOR_API int32_t nmoffc(const double* distance, const void* unread, const int32_t* corner_flag,
                       const double* chord_tolerance, const int32_t* count, const int32_t* bounds, const double* tmat,
                       const int32_t* icer, int32_t* count_out, int32_t* bounds_out, double* tmat_out,
                       int32_t* icer_out, int64_t* idx, int32_t* handles, int32_t* table, int64_t* table_index,
                       int32_t* table_handle, int32_t* ier);
/** Offsets a contour of codes 1 and 2 into its valid pieces of two or more elements. May start the contour at another
 * element. Open (closed = 0), its ends and pieces are trimmed as noctro trims them, and a valid piece may have one
 * element. IER: 228 an element code outside 1 to 5, 31 an element has no offset or the cutting stalls from every
 * start, 36. */
QOR_API void rhoffc(const void* unread, const int32_t* corner_flag, const double* distance,
                    const double* chord_tolerance, const int32_t* closed, const int32_t* n, double* tmat, int32_t* icer,
                    int32_t* count, int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int64_t* idx,
                    int32_t* handles, int32_t* ier);
/** As rhoffc, but chooses a valid start for the remaining loops after each piece. */
QOR_API void rhoff2(const void* unread, const int32_t* corner_flag, const double* distance,
                    const double* chord_tolerance, const int32_t* closed, const int32_t* n, double* tmat, int32_t* icer,
                    int32_t* count, int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int64_t* idx,
                    int32_t* handles, int32_t* ier);
/** Offsets one element. Status: 0 done, 1 the arc shrank to a point, 2 it turned over; nothing is written for 3 a
 * segment without length and 4 a code other than 1 and 2. */
QOR_API void cnprl(const double* row, const int32_t* code, const double* distance, double* result, int32_t* status);
/** Offsets every element. Result 1 at the first that has no offset. */
QOR_API int32_t cnsior(const double* distance, const int32_t* n, const double* tmat, const int32_t* icer,
                       double* tmat_out, int32_t* icer_out);
/** Joins the corners of an offset in blocks TMAT, ICER, ITYP. Mode: units 0 open, tens 0 with ITYP. Result 1 for want
 * of memory. */
QOR_API int32_t cncont(const int32_t* corner_flag, const double* distance, const double* chord_tolerance,
                       const int32_t* corner_mode, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                       int32_t* handles, int32_t* n);
/** Starts a raw offset, which has room for one more element, at a valid point. IER: 30 there is none, 36. */
QOR_API void rhptro(const int32_t* corner_flag, const double* distance, const int32_t* closed, const int32_t* n_source,
                    const double* tmat_source, const int32_t* icer_source, int32_t* n, double* tmat, int32_t* icer,
                    int32_t* ier);
/** As rhptro, with ITYP. */
QOR_API void rhptr1(const int32_t* corner_flag, const double* distance, const int32_t* closed, const int32_t* n_source,
                    const double* tmat_source, const int32_t* icer_source, const void* unread, int32_t* n, double* tmat,
                    int32_t* icer, int32_t* ityp, int32_t* ier);
/** Starts the loops left by a cutting pass at an element that looks valid, if there is one. IER: 36. */
QOR_API void rhptro2(const double* distance, const int32_t* n_source, const double* tmat_source,
                     const int32_t* icer_source, const int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** As rhptro2, with ITYP. */
QOR_API void rhptro3(const double* distance, const int32_t* n_source, const double* tmat_source,
                     const int32_t* icer_source, const void* unread, const int32_t* n, double* tmat, int32_t* icer,
                     int32_t* ityp, int32_t* ier);
/** Reduces a raw offset to its first piece, and moves its loops and the rest, m elements, to the buffer. That has four
 * words for TMAT and four for ICER: handle, index, capacity, used (reals for TMAT). IER: 228 n < 0, 36. */
QOR_API void cntrok(int32_t* n, double* tmat, int32_t* icer, int32_t* m, double* tmat_loops, int32_t* icer_loops,
                    int64_t* buffer, int32_t* ier);
/** As cntrok, with ITYP as a third block. Cuts at crossings in the order of the elements and drops collapsed arcs. */
QOR_API void cntro1(int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* m, double* tmat_loops,
                    int32_t* icer_loops, int32_t* ityp_loops, int64_t* buffer, int32_t* ier);
/** Deletes collapsed arcs and the elements that meet the others in fewer than two points. */
QOR_API void cntrnet(const void* unread1, const void* unread2, const void* unread3, const void* unread4, int32_t* n,
                     double* tmat, int32_t* icer);
/** As cntrnet, with ITYP. */
QOR_API void cntrnet1(const void* unread1, const void* unread2, const void* unread3, const void* unread4, int32_t* n,
                      double* tmat, int32_t* ityp, int32_t* icer);
/** Judges a piece cut from a raw offset. Result: 0 keep, 1 reject. */
QOR_API int32_t cnptru(const int32_t* corner_flag, const double* distance, const double* chord_tolerance,
                       const int32_t* closed, const int32_t* n_source, const double* tmat_source,
                       const int32_t* icer_source, const int32_t* n_raw, const double* tmat_raw,
                       const int32_t* icer_raw, const int32_t* n_piece, const double* tmat_piece,
                       const int32_t* icer_piece);

/* ---- Offsets of growable sides and profiles ---- */

/** Offsets closed contour k of a set into pieces of codes 1 and 2, in blocks as for nmoff1 (handles 0 or live). Mode: a
 * corner flag, 1 or 2, keeps the pieces that run the contour's way; plus 10 those no longer than it; plus 20 all. A
 * clockwise contour has a clockwise piece first, also with 20. As for nmoff1, a piece that comes too near the contour
 * between two crossings is rebuilt. IER: 256 bad mode, k < 1 or bounds up to k that go down, 228 an element code
 * outside 1 to 5, 197 no element has an offset, 23 the cutting stalls or a rebuilt piece cannot be made good, 36; the
 * blocks are then released. */
QOR_API void nroff1(const double* distance, const void* unread, const int32_t* mode, const double* tolerance,
                    const int32_t* k, const int32_t* bounds, const double* tmat, const int32_t* icer, int32_t* count,
                    int32_t* bounds_out, double* tmat_out, int32_t* icer_out, int64_t* idx, int32_t* handles,
                    int32_t* ier);
/** Offsets an open or closed profile into pieces with attributes; the mode is a corner flag. `result` receives four
 * words for each of the bounds, TMAT, ICER and ITYP: handle, index, capacity, used. An open profile gives its valid
 * offset as noctro cuts it, where only joining segments may come closer, by the tolerance; a piece of it with fewer
 * than four elements is dropped only when it starts and ends on a larger one. IER: 8228 n < 1 or an element code
 * outside 1 to 5, 8120 bad mode, 8273 no offset, 8274 all of an open offset is rejected, 8290 a gap stays open, 36. */
QOR_API void ncgaof(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* mode,
                    const double* distance, const double* tolerance, int32_t* count, int32_t* bounds_out,
                    double* tmat_out, int32_t* icer_out, int32_t* ityp_out, int64_t* result, int32_t* ier);
/** As ncgaof with rounded corners, but a closed profile is first made clockwise in place (mode 2: it is already), so
 * that a positive distance grows it. The enclosing piece comes first. IER also: 256 no orientation, 228 an open
 * piece. */
QOR_API void ncgaiof(const int32_t* mode, const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
                     const double* distance, int32_t* count, int32_t* bounds_out, double* tmat_out, int32_t* icer_out,
                     int32_t* ityp_out, int64_t* result, int32_t* ier);
/** Writes the parallel of a side to a growable table. Options: the corner flag; 0 open, 1 must be closed, else closed
 * if its ends meet; options 3 and 5 of nccont. An open side keeps to its valid offset, as noctro cuts it. IER: 1 the
 * offset vanishes, 2 not closed, 30 nothing is left, or the valid offset of an open side is no single piece, and the
 * table is then empty, 36. */
QOR_API void ncsparc(const int32_t* options, const double* distance, const int32_t* n_source, const double* tmat_source,
                     const int32_t* icer_source, const int32_t* ityp_source, int32_t* n, double* tmat, int32_t* icer,
                     int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** As ncsparc, in place. Corner flag 2 extends the corners to a point. */
QOR_API void ncspar(const int32_t* options, const double* distance, int32_t* n, double* tmat, int32_t* icer,
                    int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** As ncspar, by a table as for ncsthk. An open side is held to its valid offset only when the table moves every
 * element by one distance and shifts none. IER also: 228 a closed side with corner flag 1, 256 as ncsthk. */
QOR_API void lhspar(const int32_t* options, const int32_t* thickness_options, const double* table,
                    const double* directions, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                    int32_t* handles, int32_t* capacity, int32_t* ier);
/** Offsets and shifts every element in place. Options: the rows used (0 the first, 1 row ITYP, 2 the first plus row
 * ITYP + 1) and what a row holds (0 a distance, 1 two shifts along the directions, 2 all three). IER: 197 nothing is
 * left, 256 an unknown layout or an ITYP below the first row. */
QOR_API int32_t ncsthk(const int32_t* options, const double* table, const double* directions, int32_t* n, double* tmat,
                       int32_t* icer, int32_t* ityp, int32_t* ier);
/** Joins the corners of an offset side. Options: the corner flag; 1 closed; minus the attribute of inserted elements
 * (1: no ITYP); 1 close tiny gaps by moving ends; 1 with corner flag 2 lengthens segments in place; 1 extend corners to
 * a point. IER: 36. */
QOR_API int32_t nccont(const int32_t* options, const double* distance, const double* chord_tolerance, int32_t* n,
                       double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity,
                       int32_t* ier);
/** Replaces a raw offset by its valid pieces. `idx`, `handles` and `sizes` hold TMAT (sized in reals), ICER, ITYP and
 * the bounds, which are made here. Of an open one, every stretch between crossings with itself and with the rest of
 * the source's outline is judged, not one point of a piece: what comes closer than the distance less 10 TOL(2) is cut
 * out, what the cutting lost is taken up again, and pieces that go on from one another become one. IER: 1 no valid
 * point, 23 the cutting stalls, 24 all of an open offset is rejected, 36. */
QOR_API void noctro(const int32_t* n_source, const double* tmat_source, const int32_t* icer_source, const void* unread,
                    const double* distance, const int32_t* closed, const int32_t* corner_flag, int32_t* n, double* tmat,
                    int32_t* icer, int32_t* ityp, int32_t* bounds, int32_t* count, int64_t* idx, int32_t* handles,
                    int32_t* sizes, int32_t* ier);
/** Judges a piece cut from a raw offset. Verdict: 0 keep, 1 reject, 2 too short. */
QOR_API void noctru(const int32_t* corner_flag, const double* distance, const int32_t* closed, const int32_t* n_source,
                    const double* tmat_source, const int32_t* icer_source, const int32_t* n_raw, const double* tmat_raw,
                    const int32_t* icer_raw, const int32_t* n_piece, const double* tmat_piece,
                    const int32_t* icer_piece, int32_t* verdict);
/** Trims the ends of an open raw offset where they come too close to the source, at the first point, coming in from
 * the end, beyond which it is valid: where it crosses itself or the rest of the source's outline (the offset of its
 * other face and the circles about its ends), never at its own far end. IER: 1 nothing valid, and n is 0. */
QOR_API void noctrv(const double* distance, const int32_t* unread1, const int32_t* n_source, const double* tmat_source,
                    const int32_t* icer_source, const void* unread2, int32_t* n, double* tmat, int32_t* icer,
                    int32_t* ityp, int32_t* cut, int32_t* ier);
/** As noctrv for one end: 1 the start, 2 the end. The face of the offset is that on which the raw offset starts. */
QOR_API void noctr1(const int32_t* end, const double* distance, const double* tolerance, const int32_t* n_source,
                    const double* tmat_source, const int32_t* icer_source, const void* unread, int32_t* n, double* tmat,
                    int32_t* icer, int32_t* ityp, int32_t* cut, int32_t* ier);
/** Coming in from `end`, the first valid point on the circle of the distance about an end of the source, on whichever
 * element it lies, not only on the first that meets the circle. IER: 1 none. */
QOR_API void noctr2(const int32_t* source_end, const int32_t* end, const double* distance, const double* tolerance,
                    const int32_t* n_source, const double* tmat_source, const int32_t* icer_source, const void* unread1,
                    const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* unread2, int32_t* element,
                    double* xy, int32_t* ier);
/** Coming in from `end`, the first valid point where the raw offset crosses itself. IER: 1 none. */
QOR_API void noctr3(const int32_t* end, const double* distance, const double* tolerance, const int32_t* n_source,
                    const double* tmat_source, const int32_t* icer_source, const void* unread1, const int32_t* n,
                    const double* tmat, const int32_t* icer, const int32_t* unread2, int32_t* element, double* xy,
                    int32_t* ier);
/** Flag 1 when each end of the raw offset is too close to the source's other end only, so that none is trimmed. */
QOR_API void noctr4(const double* distance, const double* tolerance, const int32_t* n_source, const double* tmat_source,
                    const int32_t* icer_source, const int32_t* n, const double* tmat, const int32_t* icer,
                    int32_t* flag);
/** Starts a closed offset side at a valid crossing and deletes the loop through its old start. IER: 197 none, 36. */
QOR_API int32_t lhsptr(const void* unread1, const double* distance, const int32_t* n_source, const double* tmat_source,
                       const int32_t* icer_source, const void* unread2, int32_t* n, double* tmat, int32_t* icer,
                       int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** Removes the loops of a side. Options, each on when 1: mark cuts (10 x code + 2 at its end + 1 at its start); closed;
 * no ITYP; drop collapsed arcs at open ends too. IER: 30 nothing is left. */
QOR_API int32_t nctron(const int32_t* options, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier);
/** As nctron with options 1, 0, 0, 1, keeping a fourth array in step. */
QOR_API int32_t nctrox(double* tmat, int32_t* icer, int32_t* ityp, int32_t* fourth, int32_t* n, int32_t* ier);
/** Trims the last and first element of each contour at their crossing, and fills the gaps whose square lies between the
 * two limits. `idx` holds TMAT, ICER, ITYP and the bounds. IER: 256 no contour, 36. */
QOR_API void nctro2(const int32_t* no_ityp_flag, int32_t* n, const double* least_squared_gap,
                    const double* most_squared_gap, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                    int32_t* handles, int32_t* capacity, const uint8_t* closing_gap_only, int32_t* bounds,
                    const int32_t* count, int32_t* ier);
/** Deletes the elements no longer than TOL(2) and snaps the ends again. IER: 228 a mode other than 1, 1 a gap
 * remains. */
QOR_API void nrhsne1(const int32_t* mode, const int32_t* count, int32_t* element_counts, double* tmat, int32_t* icer,
                     int32_t* ityp, int32_t* changed, int32_t* ier);
/** Exchanges contours a and b of a set; `has_ityp` is 1 when there is an ITYP. IER: 256 no such contour, 36. */
QOR_API void ncpecon(const int32_t* has_ityp, const int32_t* a, const int32_t* b, const int32_t* count, int32_t* bounds,
                     double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier);

/* ---- Booleans ---- */

/* There is no operation code: the result keeps of each operand what lies on the left of the other. Two
 * counter-clockwise contours give their intersection, two clockwise ones their union, and a counter-clockwise one with
 * a clockwise one their difference. A contour that meets nothing is dropped when the number of the other operand's
 * contours round it, plus that operand's parity, is odd.
 * STATUS: 1 work memory, 2 geometry that cannot be decided, 3 empty result, 228 an element code outside 1 to 5. */

/** Replaces contour A, a growable side table, by its boolean with B, with both parities 0. NA becomes the size of the
 * first result contour. IER: 1 further contours follow it in the blocks, 2 undecided, 3 empty, 36, 228 an element code
 * outside 1 to 5 in A, B or the result. */
QOR_API void ncbool(const int32_t* no_ityp_flag, const int32_t* nb, const double* tmat_b, const int32_t* icer_b,
                    const int32_t* ityp_b, int32_t* na, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                    int32_t* handles, int32_t* capacity, int32_t* ier);
/** Replaces the last contours of a set, FIRST to LAST, by their boolean with set B; undecided geometry is tried again
 * magnified. The blocks are bounds, ITYP, TMAT, ICER. It follows the zone's start point, and gives 2 when that is
 * lost, until ncbool or a zone boolean turns that off. */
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

/** Appends the records of one contour of A with one of B, each given by its own element numbers, which must lie within
 * the NA elements of A and those that the engine numbered after them for B; else status 256. */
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
 * last and first of its contour (0 unless it passes there). They come without the count of the side, so they must lie
 * within the caller's arrays; a first element below 1, or any number below 0 or above 429496729, gives result 1. */
QOR_API int32_t rhbsce(const double* tmat, const int32_t* icer, const int32_t* ityp, const int32_t* piece,
                       const double* first_row, const double* last_row, const int32_t* first_code,
                       const int32_t* last_code, const int32_t* first_attribute, const int32_t* last_attribute,
                       const int32_t* opens_contour);
/** Stores whole elements FIRST to LAST, which must lie within the caller's arrays (as for rhbsce); OPENS_CONTOUR 1
 * begins a contour with them. */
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
 * zone less clockwise islands. Each island is combined with the zone, never with the other islands, so islands must
 * not overlap one another. An empty zone becomes a copy of the islands. The blocks are bounds, ITYP, TMAT, ICER.
 * With KEEP_START 0, START_CONTOUR is the contour that holds the start of what the empty zone was given. IER: 30 empty
 * result, 31 undecided or an element code outside 1 to 5, 36; the zone is then unchanged. 256 FIRST beyond LAST + 1,
 * or bounds of the set or the islands that go down, before anything is read. */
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

/** 1 when contour B lies inside contour A, else 0. The first vertex of B that is not on A decides. */
QOR_API void rhccon(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                    const int32_t* icer_a, const int32_t* icer_b, int32_t* result);
/** How the first pair of elements meets: 0 none does, 1 or 2 points, 3 overlap. xpt takes up to two records of 4 reals.
 */
QOR_API void rhintc(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                    const int32_t* icer_a, const int32_t* icer_b, double* xpt, int32_t* result);
/** Where the vertices of B lie against A: 0 outside, 1 inside or on it, 2 on both sides, -1 B is empty. */
QOR_API void noccon(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                    const int32_t* icer_a, const int32_t* icer_b, int32_t* result);
/** As noccon. IER: 31 a vertex cannot be located. */
QOR_API void noccon2(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                     const int32_t* icer_a, const int32_t* icer_b, int32_t* result, int32_t* ier);
/** Contacts between pairs of elements: 0 at most one point, 1 several, 2 a pair crosses twice, 3 a pair overlaps. */
QOR_API void nocntc(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                    const int32_t* icer_a, const int32_t* icer_b, int32_t* result);
/** 1 when every element of the contour with more elements overlaps one of the other, else 0. */
QOR_API void nocega(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                    const int32_t* icer_a, const int32_t* icer_b, int32_t* result);
/** The least distance between two sides that do not cross, with its elements and points; all 0 for an empty side. */
QOR_API void rhdist(const int32_t* na, const int32_t* nb, const double* tmat_a, const double* tmat_b,
                    const int32_t* icer_a, const int32_t* icer_b, int32_t* element_a, int32_t* element_b,
                    double* point_a, double* point_b, double* dist);
/** The first pair of elements closer than limit; found is 1 or 0. */
QOR_API void nmkdic(const double* limit, const int32_t* na, const int32_t* nb, const double* tmat_a,
                    const double* tmat_b, const int32_t* icer_a, const int32_t* icer_b, int32_t* found,
                    int32_t* element_a, int32_t* element_b, double* point_a, double* point_b);
/** As bcnkpb, but a later candidate must be nearer by more than TOL(2). */
QOR_API void nmkkpb(const double* row_a, const double* row_b, const uint8_t* arc_flag_a, const uint8_t* arc_flag_b,
                    double* dist, double* point_a, double* point_b);
/** The sense of a closed contour, which vertices are convex, which arcs turn with it, and how many vertices are
 * concave. IER: 31 undecidable. */
QOR_API int32_t rhkonv(const int32_t* n, const double* tmat, const uint8_t* arc_flags, uint8_t* convex,
                       uint8_t* arc_sense, uint8_t* counter_clockwise, int32_t* concave_count, int32_t* ier);
/** As rhkonv, for the sense alone. */
QOR_API int32_t rhkdir(const int32_t* n, const double* tmat, const uint8_t* arc_flags, uint8_t* counter_clockwise,
                       int32_t* ier);

/* ---- Queries and edits of contour sets ---- */

/** The least distance from a point to a side; TOL(3) for an empty one. */
QOR_API void nmkdis(const double* p, const int32_t* n, const double* tmat, const int32_t* icer, double* dist);
/** As nmkdis, with the foot on the first of the nearest elements. */
QOR_API void nmkdi1(const double* p, const int32_t* n, const double* tmat, const int32_t* icer, double* dist,
                    double* foot);
/** As nmkdi1, with the element's number; of elements as near within TOL(2), the later is taken. */
QOR_API void nmkdi2(const double* p, const int32_t* n, const double* tmat, const int32_t* icer, double* dist,
                    double* foot, int32_t* number);
/** The length of a side from w1 forwards to w2, and the point at a fraction of it. IER: 256 an argument is out of
 * range, or that of ncwcob. */
QOR_API void nrconac(const int32_t* n, const double* tmat, const int32_t* icer, const double* w1, const double* w2,
                     const double* fraction, double* len, double* p, int32_t* ier);
/** The foot of a point on contour k, and its element in the set; moved is 1 when it was taken off a spike. IER: 228 no
 * such contour, or an empty one. */
QOR_API void nmk0bcq(const int32_t* nc, const int32_t* bounds, const double* tmat, const int32_t* icer,
                     const int32_t* k, const double* p, double* foot, int32_t* number, int32_t* moved, int32_t* ier);
/** Appends a record of 3 reals (four int16, then the point) to a list in a work array whose capacity counts reals. IER:
 * 36, the block then being released. */
QOR_API int32_t nmksto(const int16_t* contour, const int16_t* kind, const int16_t* side, const int16_t* tag,
                       const double* p, int32_t* count, double* records, int64_t* index, int32_t* handle,
                       int32_t* capacity, int32_t* ier);
/** Appends the foot of a point on contour k as a record of kind 2. The set lies in work arrays (bounds, TMAT, ICER).
 * IER: 228 as nmk0bcq, 36 as nmksto and with the result 1. */
QOR_API int32_t nmk002(const int32_t* mode, const int16_t* tag, const double* p, const int16_t* k, const int32_t* nc,
                       const int32_t* bounds, const double* tmat, const int32_t* icer, const int32_t* idx,
                       const void* unused, int32_t* count, double* records, int64_t* index, int32_t* handle,
                       int32_t* capacity, int32_t* ier);
/** From the fourth last record backwards, moves each point to the foot of the next on its own contour, which must be in
 * the set: the set comes without its count, so nothing checks it. Stops at a contour number below 1. */
QOR_API void nmk005(const void* unused1, const void* unused2, const int32_t* bounds, const double* tmat,
                    const int32_t* icer, const int32_t* idx, const void* unused3, const int32_t* count, double* records,
                    const int32_t* index);
/** Makes a closed contour in work arrays (TMAT, ICER) start at a point: at a vertex within radius of it, or at a new
 * one. IER: 36, the blocks then being released. */
QOR_API int32_t nmkins(const double* p, const double* radius, int32_t* n, double* tmat, int32_t* icer, int64_t* idx,
                       int32_t* handles, int32_t* ier);
/** As nmkins, but the contour keeps its start. */
QOR_API int32_t nmkint(const double* p, const double* radius, int32_t* n, double* tmat, int32_t* icer, int64_t* idx,
                       int32_t* handles, int32_t* ier);
/** Makes element k + 1 of a closed contour the first. IER: 36. */
QOR_API void nocdec(const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, const int32_t* k, int32_t* ier);
/** Starts each contour at its first element that meets nothing of the other. moved: 1 for A plus 2 for B. IER: 36. */
QOR_API void nocori(const int32_t* na, const int32_t* nb, double* tmat_a, int32_t* icer_a, int32_t* ityp_a,
                    double* tmat_b, int32_t* icer_b, int32_t* ityp_b, int32_t* moved, int32_t* ier);
/** Fills the zeros of ITYP from their neighbours: mode 1 only a lone zero between equal values, other modes runs too.
 */
QOR_API void noctyp(const int32_t* mode, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* ityp);
/** Snaps the joints of a closed contour. status: 0 done, 1 stopped at an inner gap above limit, 2 at the closing one.
 */
QOR_API void rhbou3(const int32_t* n, double* tmat, const int32_t* icer, const double* limit, int32_t* status);
/** Closes the gaps of a closed contour by lengthening its elements. IER: 8290 a gap other than the closing one exceeds
 * limit. */
QOR_API int32_t nocbou(const int32_t* n, double* tmat, int32_t* icer, const double* limit, int32_t* ier);
/** Deletes contour k. IER: 256 no such contour; 36 it is not the last, and is empty or has only empty ones after it. */
QOR_API void nocdel(const int32_t* k, int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp,
                    int32_t* ier);
/** Deletes the first contour of the set that repeats the given one; k is its number, or 0. IER: as nocdel. */
QOR_API void nocnec(const int32_t* n, const double* given_tmat, const int32_t* given_icer, const void* unused,
                    int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int32_t* k, int32_t* ier);
/** Deletes every contour that has a contact, by nocntc, with an earlier one. */
QOR_API void nrcnec(int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* deleted, int32_t* ier);
/** Removes the elements up to TOL(2) / 10 in size; changed is 1 or 0. A contour may get a new start, or end empty.
 * IER: 36. */
QOR_API void nocnet(const int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int32_t* ityp, int32_t* changed,
                    int32_t* ier);

/* ---- Growable contour sets and cleaning ---- */

/** Appends a contour, with attributes 0, to a growable set: blocks in the order bounds, ITYP, TMAT, ICER, and caps in
 * bounds and in elements, all 0 for a new set. IER: 36. */
QOR_API void nrkbarb(const int32_t* n, const double* new_tmat, const int32_t* new_icer, int32_t* nc, int32_t* bounds,
                     int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps,
                     int32_t* ier);
/** As nrkbarb, but the contour becomes the first. */
QOR_API void nrkbarf(const int32_t* n, const double* new_tmat, const int32_t* new_icer, int32_t* nc, int32_t* bounds,
                     int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps,
                     int32_t* ier);
/** As nrkbarb; mode 1 copies the attributes and mode 2 zeroes them. IER: 256 another mode, 36. */
QOR_API void nrkbarh(const int32_t* mode, const int32_t* n, const double* new_tmat, const int32_t* new_icer,
                     const int32_t* new_ityp, int32_t* nc, int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer,
                     int64_t* idx, int32_t* handles, int32_t* caps, int32_t* ier);
/** flag is 1 when a joint of a closed contour is wider than limit, else 0. */
QOR_API void nrkana(const int32_t* n, const double* tmat, const int32_t* icer, const double* limit, int32_t* flag);
/** As nrkana, over a whole set. Bounds that go down leave FLAG unwritten. */
QOR_API void nrkanz(const int32_t* nc, const int32_t* bounds, const double* tmat, const int32_t* icer,
                    const double* limit, int32_t* flag);
/** Merges collinear segments and arcs of one circle, and makes chords of arcs flatter than tolerance; n may become 0.
 * closed: 0 open, 1 closed, 2 closed and the last element may always merge with the first. IER: 31. */
QOR_API void nrkntt(int32_t* n, double* tmat, int32_t* icer, const double* tolerance, const int32_t* closed,
                    int32_t* ier);
/** As nrkntt, but an arc is flat below a tenth of the tolerance, or a half-span of 0.002. */
QOR_API void nrkntt2(int32_t* n, double* tmat, int32_t* icer, const double* tolerance, const int32_t* closed,
                     int32_t* ier);
/** Simplifies and joins every contour, and drops those that vanish or turn over. Mode 1 also drops those shorter than
 * least_length near another; mode 2 does not simplify contours of arcs alone. IER: 142 none is left, 1 a gap stays
 * open, 31, 36. */
QOR_API void nrknet(const int32_t* mode, const double* least_length, int32_t* nc, int32_t* bounds, double* tmat,
                    int32_t* icer, const double* tolerance, int32_t* ier);
/** As nrknet, simplifying as nrkntt2 does. */
QOR_API void nrknet2(const int32_t* mode, const double* least_length, int32_t* nc, int32_t* bounds, double* tmat,
                     int32_t* icer, const double* tolerance, int32_t* ier);
/** Takes the islands (pocket contours 2 to np) that meet or enclose a domain out of it, grown by clearance, into new
 * work arrays (bounds, TMAT, ICER). A positive mark leaves an island out; a merged one gets a negative mark. IER: 30
 * the last domain was swallowed and the others are returned; 31 an island has no offset. The result is 1 when nothing
 * is returned. */
QOR_API int32_t nrkilo(const double* clearance, const void* unused1, const void* unused2, const int32_t* corner_mode,
                       const double* step, const void* unused3, const int32_t* np, const int32_t* pocket_bounds,
                       const double* pocket_tmat, const int32_t* pocket_icer, const int32_t* nd,
                       const int32_t* domain_bounds, const double* domain_tmat, const int32_t* domain_icer,
                       int32_t* marks, int32_t* nc, int32_t* bounds, double* tmat, int32_t* icer, int64_t* idx,
                       int32_t* handles, int32_t* ier);
/** Takes one grown island out of a zone in work arrays (bounds, ITYP, TMAT, ICER) that was made from domain k. A bay
 * that the growth closes off gives back what the zone held inside it. IER: 31 the island has no offset, or a bay of
 * it comes nearer the island than the clearance less half the step; 30 the zone vanished; 1138 it did so but for the
 * bays of the island: the NZ contours that the zone had are left first, covered by the island, and what the bays gave
 * back follows them; 256 no such domain. */
QOR_API void nrkilof(const double* clearance, const void* unused, const int32_t* corner_mode, const double* step,
                     const int32_t* n, const double* island_tmat, const int32_t* island_icer, int32_t* nz,
                     int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles,
                     const int32_t* nd, const int32_t* domain_bounds, const double* domain_tmat,
                     const int32_t* domain_icer, const int32_t* k, int32_t* ier);
/** Prints every contour of a set as cnvflc does, under a name of up to 8 characters. */
QOR_API void rhvfla(const int32_t* nc, const int32_t* bounds, const double* tmat, const int32_t* icer, const char* name,
                    int32_t name_length);

#endif
