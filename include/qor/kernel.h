/* The geometric kernel: elements, side tables, positions on them, and diagnostics. */
#ifndef QOR_KERNEL_H
#define QOR_KERNEL_H

#include "qor/api.h"

/* ---- Tolerances and elements ---- */

/* An element is one TMAT row with its ICER code or its arc flag. END is 1 for the start and 2 for the end. The local
 * parameter t is 0 at the start and 1 at the end. */

/** Sets all tolerances from a scale. At 10000, points within 0.001 coincide. Call it before anything else. */
QOR_API void cnitol(const double* scale);
/** As cnitol, and keeps `spare` in entry 14. */
QOR_API void cnitol1(const double* scale, const double* spare);
/** Tolerance 1 to 20: 1 coarse length, 2 point, 3 infinite length, 4 point squared, 5 angle. */
QOR_API double cntol(const int32_t* number);
/** Leaves the mark of a misuse on the error trail. */
QOR_API void cngver(const int32_t* ier);
/** Does nothing: a place for a breakpoint. */
QOR_API void cngverc(const int32_t* ier);
/** The start or end point of an element. */
QOR_API void cnsex0(const double* row, const uint8_t* arc_flag, const int32_t* end, double* xy);
/** As cnsex0, of element i, which must lie within the caller's arrays: nothing checks it. */
QOR_API void cnsex1(const double* tmat, const uint8_t* arc_flags, const int32_t* i, const int32_t* end, double* xy);
/** As cnsex0, with a code. */
QOR_API void cnsex2(const double* row, const int32_t* code, const int32_t* end, double* xy);
/** As cnsex2, of element i. */
QOR_API void cnsex3(const double* tmat, const int32_t* icer, const int32_t* i, const int32_t* end, double* xy);
/** The mid point of an element. */
QOR_API void cnsexm(const double* row, const int32_t* code, double* xy);
/** The point at t, which may lie outside 0 to 1. */
QOR_API void cnspa0(const double* row, const uint8_t* arc_flag, const double* t, double* xy);
/** As cnspa0, on element i. */
QOR_API void cnspa1(const double* tmat, const uint8_t* arc_flags, const int32_t* i, const double* t, double* xy);
/** As cnspa0, with a code. */
QOR_API void cnspa2(const double* row, const int32_t* code, const double* t, double* xy);
/** As cnspa2, on element i. */
QOR_API void cnspa3(const double* tmat, const int32_t* icer, const int32_t* i, const double* t, double* xy);
/** The same as cnspa2. */
QOR_API void ncsxpt(const double* row, const int32_t* code, const double* t, double* xy);
/** The length of an element. */
QOR_API void cnlen0(const double* row, const uint8_t* arc_flag, double* length);
/** As cnlen0, with a code. */
QOR_API void cnlen1(const double* row, const int32_t* code, double* length);
/** The length between one end and the point at t; not written for a t outside 0 to 1. */
QOR_API void cnlon0(const double* row, const uint8_t* arc_flag, const double* t, const int32_t* end, double* length);
/** As cnlon0, with a code. */
QOR_API void cnlon1(const double* row, const int32_t* code, const double* t, const int32_t* end, double* length);
/** The unit tangent at t, reversed when `forwards` is even. */
QOR_API void ncstan(const double* row, const int32_t* code, const double* t, const int32_t* forwards, double* tangent);
/** A tangent segment of length TOL(3) that leaves the point at t (`forwards` odd) or arrives at it. */
QOR_API void ncsxtr(const double* row, const int32_t* code, const double* t, const int32_t* forwards,
                    double* extension);
/** The part before t (`keep_start` odd) or after it. */
QOR_API void ncsrel(const double* row, const int32_t* code, const double* t, const int32_t* keep_start, double* part);
/** 0 when the angle lies between A1 and A2 within the tolerance, else 1. Adds 2 pi to it where that is needed. */
QOR_API int32_t cnkfis(double* angle, const double* a1, const double* a2, const double* tolerance);
/** Moves one end of an arc to a point, unless its radius or the new chord is below `least_size`. */
QOR_API void cnkcep(double* row, const double* xy, const int32_t* end, const double* least_size);
/** The centre and radius of the circle through three points. IER: 23 they are too close or in line. */
QOR_API void equid5(const double* xs, const double* ys, const double* least_sine, const double* least_distance,
                    double* circle, int32_t* ok, int32_t* ier);
/** The arc through the start and end of one arc and the end of the next. 1 when they cannot be merged. */
QOR_API int32_t cnkntc(const double* first, const double* second, double* merged);
/** In n records sorted on one field, the first whose field is not below the key, or n + 1. A field outside 1 to the
 * record size writes nothing and leaves the kernel's mark of misuse on the error trail. */
QOR_API void dici4(const int32_t* table, const int32_t* record_size, const int32_t* n, const int32_t* field,
                   const int32_t* key, int32_t* found);
/** As dici4, among reals. */
QOR_API void dicr8(const double* table, const int32_t* record_size, const int32_t* n, const int32_t* field,
                   const double* key, int32_t* found);
/** The remainder with the sign of the value; the value itself for a period below 1e-7. */
QOR_API double dmod2(const double* value, const double* period);

/* ---- Distances and projections ---- */

/* INSIDE tells a perpendicular foot from the nearer end. A foot record is X, Y, the unit tangent, and the local
 * parameter on a segment or the angle on an arc. */

/** The nearest point of a segment. */
QOR_API void cnkbdd(const double* xy, const double* row, double* distance, double* foot, uint8_t* inside);
/** The nearest point of an arc. */
QOR_API void cnkbcd(const double* xy, const double* row, double* distance, double* foot, uint8_t* inside);
/** As cnkbcd, with the angle of the point. */
QOR_API void cnkbc1(const double* xy, const double* row, double* distance, double* foot, double* angle,
                    uint8_t* inside);
/** The distance to a segment, positive on its right. 1 when it is the plain distance to an end. */
QOR_API int32_t cnkptd(const double* xy, const double* row, double* distance);
/** Projects on a segment. For a foot outside it, mode 0 gives nothing, 1 the start, 2 the end, 3 the nearer end. */
QOR_API void lhppd(const double* xy, const double* row, const int32_t* mode, double* distance, double* foot,
                   uint8_t* inside);
/** As lhppd, with a foot record. */
QOR_API void lhppd1(const double* xy, const double* row, const int32_t* mode, double* distance, double* record,
                    uint8_t* inside);
/** As lhppd, on an arc. */
QOR_API void lhppc(const double* xy, const double* row, const int32_t* mode, double* distance, double* foot,
                   uint8_t* inside);
/** As lhppc, with a foot record. */
QOR_API void lhppc1(const double* xy, const double* row, const int32_t* mode, double* distance, double* record,
                    uint8_t* inside);
/** Which ends lie within the radius of the point: 1 the start, 2 the end, 3 both. */
QOR_API void cnptex(const double* row, const int32_t* code, const double* xy, const double* radius, int32_t* ends);
/** The nearest approach of two elements, their end points and crossings aside. */
QOR_API void bcnkpb(const double* row1, const double* row2, const uint8_t* arc_flag1, const uint8_t* arc_flag2,
                    double* distance, double* on_first, double* on_second);
/** The distance to a side; 1000 to an empty one. */
QOR_API void cnptsd(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, double* distance);
/** 1 when some element lies nearer than the limit. */
QOR_API int32_t cnptsk(const double* limit, const double* xy, const int32_t* n, const double* tmat,
                       const int32_t* icer);
/** 1 when the point lies inside the triangle of two consecutive joining segments. */
QOR_API int32_t cnptsc(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer);
/** The nearest element of one contour of a set, by its number in the set; 0 for an empty contour. The set comes
 * without its count, so contour k must lie within the caller's bounds; k < 1, or bounds of k that go down or claim
 * more than 429496729 elements, write nothing and leave the kernel's mark of misuse. */
QOR_API void cnkpro(const double* xy, const int32_t* contour, const int32_t* bounds, const double* tmat,
                    const uint8_t* arc_flags, double* foot, double* distance, int32_t* number);
/** As cnkpro, with codes. */
QOR_API void cnkpr1(const double* xy, const int32_t* contour, const int32_t* bounds, const double* tmat,
                    const int32_t* icer, double* foot, double* distance, int32_t* number);
/** Projects on a side; mode 1 takes the last of the elements that are equally near. FLAGS: whether the foot is inside
 *  its element, and how many are as near. IER: 23 empty side. */
QOR_API int32_t lhjpda(const int32_t* mode, const double* xy, const int32_t* n, const double* tmat, const int32_t* icer,
                       double* distance, int32_t* number, double* record, int32_t* flags, int32_t* ier);
/** Whether the point lies to the left (-1) or right (+1) of a side, with the nearest element and its direction. IER: 20
 *  on the side, off a vertex or as near to several elements, 23 empty side. */
QOR_API int32_t ncjplr(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* hand,
                       int32_t* number, double* angle, int32_t* ier);
/** Whether the point is inside (-1), on (0) or outside (+1) a closed contour. 1 when that is undecided. */
QOR_API int32_t cnpcon(const double* xy, const int32_t* n, const double* tmat, const uint8_t* arc_flags,
                       int32_t* position);
/** As cnpcon, with codes. */
QOR_API int32_t cnpco1(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* position);
/** As cnpco1, retrying with the point shifted a little. IER: 31 still undecided. */
QOR_API void cnpconi(const double* xy, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* position,
                     int32_t* ier);
/** How many of the top and the bottom of its circle an arc passes, and the height of one. Of both, mode 0 gives the
 *  top, 1 the bottom when the arc ends higher than it starts, 2 the top then. */
QOR_API void bcntgt(const double* row, const int32_t* mode, double* y, int32_t* count);
/** Four extreme points: lowest left, highest right, lowest right, highest left. A place is an arc's number, or for a
 *  vertex (element before) x multiplier + (element after); the multiplier must exceed n. */
QOR_API void bcnkbe(const int32_t* n, const double* tmat, const uint8_t* arc_flags, const int32_t* multiplier,
                    int32_t* low_count, int32_t* high_count, double* points, int32_t* places);

/* ---- Intersections ---- */

/* Two elements meet in NPT = 0, 1 or 2 points, or overlap between two (NPT = 3). A point is X, Y and its value on
 * each element: the local parameter on a segment, the angle on an arc. The normalised forms add both local parameters.
 * Give room for two points. Of two arcs of one circle that meet at both ends of the first, and overlap at one or both,
 * the overlap at the first's end is given, or else two of the common points. */

/** The points, in their order along the first element. */
QOR_API void cnkint(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
                    int32_t* npt);
/** As cnkint, but two segments are met as in cnkin4. */
QOR_API void cnkinu(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
                    int32_t* npt);
/** The normalised form of cnkint: six reals a point. */
QOR_API void cnkinp(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
                    int32_t* npt);
/** The normalised form of cnkinu. */
QOR_API void cnkinv(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
                    int32_t* npt);
/** Only the ends of either element that lie on the other. */
QOR_API void cnkinr(const double* row1, const double* row2, const int32_t* code1, const int32_t* code2, double* points,
                    int32_t* npt);
/** Two segments. 1 for a near miss, which cnkint passes on to cnkinr. */
QOR_API int32_t cnkin1(const double* row1, const double* row2, double* points, int32_t* npt);
/** As cnkin1, with parameters of exactly 0 and 1 within TOL(2) of an end. */
QOR_API int32_t cnkin4(const double* row1, const double* row2, double* points, int32_t* npt);
/** Two arcs. 1 when their circles meet elsewhere. One result holds one overlap: two arcs of one circle that share a
 *  stretch at each end of the first give only the stretch that reaches the first arc's end (two points where that
 *  stretch is a point: there, and the far end of the other stretch); a full circle against an arc that runs across
 *  the circle's start gives the arc's two ends as an overlap, and such an arc against the circle an overlap of no
 *  length at the circle's start. ncsint and ncsin2 part an arc there and give every shared stretch. */
QOR_API int32_t cnkin2(const double* row1, const double* row2, double* points, int32_t* npt);
/** An arc and a segment. 1 when the circle and the line meet elsewhere. */
QOR_API int32_t cnkin3(const double* arc_row, const double* segment_row, double* points, int32_t* npt);
/** The first segment extended forwards and the second extended backwards. */
QOR_API void lhkin1(const double* row1, const double* row2, double* points, int32_t* npt);

/* Two sides meet in a list of records X, Y, W1, W2, each with a flag: 0 a point, +k and -k the ends of overlap k.
 * COUNTS: records, points, overlaps. BLOCKS: the indexes, the handles and the capacities of the block of reals and the
 * block of flags. Start with all of them 0, and release both blocks with detes8. */

/** Appends the intersections of two sides to the list. IER: 36. */
QOR_API int32_t ncsint(const int32_t* n1, const double* tmat1, const int32_t* icer1, const int32_t* n2,
                       const double* tmat2, const int32_t* icer2, int32_t* counts, double* records, int32_t* flags,
                       int64_t* blocks, int32_t* ier);
/** As ncsint; an even `filter` keeps repeated hits and those just beyond an element. */
QOR_API int32_t ncsin2(const int32_t* n1, const double* tmat1, const int32_t* icer1, const int32_t* n2,
                       const double* tmat2, const int32_t* icer2, const int32_t* filter, int32_t* counts,
                       double* records, int32_t* flags, int64_t* blocks, int32_t* ier);
/** Fills the list for two portions, each between two W within its side. A negative W asks for a tangent extension at
 *  that end, whose hits have W = -1 before the start and -2 beyond the end. A portion that is only a vertex (both W
 *  equal) has both of its extensions along the element that ends there, since the side may have none after it.
 *  IER: 36. */
QOR_API int32_t ncwint(const double* w1, const double* tmat1, const int32_t* icer1, const double* w2,
                       const double* tmat2, const int32_t* icer2, int32_t* counts, double* records, int32_t* flags,
                       int64_t* blocks, int32_t* ier);
/** Sorts records by W1 (key 1), W2 (2), the reverse (-1, -2) or distance from a point (0); merges those that coincide,
 *  overlap ends aside; keeps at most `limit`. */
QOR_API void ncscls(const int32_t* key, const double* reference, const int32_t* limit, int32_t* count, double* records,
                    int32_t* flags);
/** As ncscls, merging only when `merge` is odd. */
QOR_API void ncscl2(const int32_t* key, const double* reference, const int32_t* limit, const int32_t* merge,
                    int32_t* count, double* records, int32_t* flags);
/** K when side 2 crosses side 1 at the meeting that takes the first K records, -K when it touches, 0 when they do not
 *  meet there. An overlap must be closed within the list, and the elements that the records name must lie within the
 *  caller's arrays: nothing checks them. */
QOR_API void ncsvin(const int32_t* n1, const double* tmat1, const int32_t* icer1, const int32_t* n2,
                    const double* tmat2, const int32_t* icer2, const double* records, const int32_t* flags,
                    int32_t* result);

/* ---- Side tables ---- */

/* A NoItypFlag of -1 says that there is no ITYP array. A range is the first and the last element. A growable side
 * is its count, the origins of its blocks, their indexes and handles, and its capacity; it starts with all of these 0,
 * and every routine that grows it can give IER 36. */

/** Raises the capacity, in steps of 20, to hold `needed` elements. */
QOR_API int32_t ncsalc(const int32_t* no_ityp_flag, const int32_t* needed, double* tmat, int32_t* icer, int32_t* ityp,
                       int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** As ncsalc, with a fourth array. */
QOR_API int32_t ncsal1(const int32_t* needed, double* tmat, int32_t* icer, int32_t* ityp, int32_t* fourth, int64_t* idx,
                       int32_t* handles, int32_t* capacity, int32_t* ier);
/** Copies n elements; the arrays may overlap. */
QOR_API void ncscop(const int32_t* no_ityp_flag, const int32_t* n, const double* tmat, const int32_t* icer,
                    const int32_t* ityp, double* to_tmat, int32_t* to_icer, int32_t* to_ityp);
/** As ncscop, with a fourth array. */
QOR_API void ncsco1(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* ityp,
                    const int32_t* fourth, double* to_tmat, int32_t* to_icer, int32_t* to_ityp, int32_t* to_fourth);
/** Deletes a range of elements. */
QOR_API void ncsdel(const int32_t* no_ityp_flag, const int32_t* range, int32_t* n, double* tmat, int32_t* icer,
                    int32_t* ityp);
/** As ncsdel, with a fourth array. */
QOR_API void ncsdl1(const int32_t* range, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* fourth);
/** Inserts elements before element `position`, less the degenerate ones. IER: 256 no such position. */
QOR_API int32_t ncsins(const int32_t* no_ityp_flag, const int32_t* count, const double* new_tmat,
                       const int32_t* new_icer, const int32_t* new_ityp, const int32_t* position, int32_t* n,
                       double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity,
                       int32_t* ier);
/** As ncsins, with a fourth array. */
QOR_API int32_t ncsin1(const int32_t* count, const double* new_tmat, const int32_t* new_icer, const int32_t* new_ityp,
                       const int32_t* new_fourth, const int32_t* position, int32_t* n, double* tmat, int32_t* icer,
                       int32_t* ityp, int32_t* fourth, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** Replaces a range by new elements, less the degenerate ones. IER: 256 no such range. */
QOR_API int32_t ncsrmp(const int32_t* no_ityp_flag, const int32_t* count, const double* new_tmat,
                       const int32_t* new_icer, const int32_t* new_ityp, const int32_t* range, int32_t* n, double* tmat,
                       int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** Reverses a side in place. */
QOR_API void ncsinv(const int32_t* no_ityp_flag, const int32_t* n, double* tmat, int32_t* icer, int32_t* ityp);
/** Reverses a side with arc flags in place. 1 for want of memory. */
QOR_API int32_t cnkori(const int32_t* n, double* tmat, uint8_t* arc_flags);
/** As cnkori, with codes. */
QOR_API int32_t cnkor1(const int32_t* n, double* tmat, int32_t* icer);
/** Makes element k + 1 the first; nothing for a k outside 0 to n. 1 for want of memory. */
QOR_API int32_t cnkdlc(const int32_t* n, double* tmat, int32_t* icer, const int32_t* k);
/** Keeps the elements longer than TOL(2). */
QOR_API void ncsnet(const int32_t* no_ityp_flag, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier);
/** Keeps the elements at least TOL(2) long. IER: 142 none is left, 256 a code outside 1 to 5. */
QOR_API void cnknet(int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** Adds tangent segments: mode 1 at the start, 2 at the end, 3 at both; -1, -2 and 0 the same with length TOL(3).
 *  Attribute -1 says that there is no ITYP, 0 copies the neighbour's. IER: 228 empty side. */
QOR_API void ncsext(const int32_t* attribute, const int32_t* mode, const double* added_length, int32_t* n, double* tmat,
                    int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** Reduces an open side with gaps to its longer continuous part. */
QOR_API void ncstci(const int32_t* no_ityp_flag, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int32_t* ier);

/* ---- Contours ---- */

/** 0 when each element ends within `gap` of the next one's start (the last and the first too, if closed), else 1. */
QOR_API int32_t cnkjoi(const int32_t* closed, const int32_t* n, const double* tmat, const int32_t* icer,
                       const double* gap);
/** Whether the ends of a side lie within `gap` of each other. IER: 228 empty side. */
QOR_API void ncsafs(const int32_t* n, const double* tmat, const int32_t* icer, const double* gap, int32_t* closed,
                    int32_t* ier);
/** +1 counter-clockwise, -1 clockwise, 0 open; `gap` is raised to TOL(2). One element never counts as closed: give a
 *  circle as two arcs. IER: 31 closed without area, 228 empty side. */
QOR_API void ncsori(const int32_t* n, const double* tmat, const int32_t* icer, double* gap, int32_t* orientation,
                    int32_t* closed, int32_t* ier);
/** Which end elements are as long as a tangent extension: 1 the first, 2 the last, 3 both, 4 the only one at both its
 *  ends. IER: 1 empty side. */
QOR_API int32_t ncsmwi(const int32_t* n, const double* tmat, const int32_t* icer, int32_t* ends, int32_t* ier);
/** The orientation of a closed contour, its convex vertices (vertex i ends element i) and the arcs that turn as it
 *  does. Snaps the angles of arcs to the segments beside them. IER: 31 it does not make one turn. */
QOR_API int32_t cnkonv(const int32_t* n, double* tmat, const uint8_t* arc_flags, uint8_t* convex,
                       uint8_t* arc_turns_along, uint8_t* counter_clockwise, int32_t* concave_count, int32_t* ier);
/** The orientation alone, with joints accepted within TOL(1). */
QOR_API int32_t cnkdir(const int32_t* n, double* tmat, const int32_t* icer, uint8_t* counter_clockwise, int32_t* ier);
/** Merges runs of elements that are one within the deviation, and straightens flat arcs. 1 when it meets a degenerate
 *  element, and then the contour is lost. */
QOR_API int32_t cnkntt(int32_t* n, double* tmat, int32_t* icer, const double* deviation);

/* ---- Motions and edits of elements ---- */

/* The output arrays may be the input arrays. */

/** Translates a side. */
QOR_API void ncstra(const double* tmat, const int32_t* icer, const int32_t* n, const double* shift, double* to_tmat,
                    int32_t* to_icer);
/** Translates a side by `distance` times a vector. */
QOR_API void lhprl(const double* tmat, const double* direction, const int32_t* icer, const double* distance,
                   double* to_tmat, const int32_t* n);
/** Turns a side counter-clockwise about a point. */
QOR_API void ncsrot(const double* tmat, const int32_t* icer, const int32_t* n, const double* degrees,
                    const double* centre, double* to_tmat, int32_t* to_icer);
/** Mirrors a side in the line through two points. */
QOR_API void ncssym(const int32_t* n, const double* tmat, const int32_t* icer, const double* axis, double* to_tmat,
                    int32_t* to_icer);
/** Lengthens an element at one end. IER: 256 bad END, a segment without length, or an arc beyond a full turn. */
QOR_API void ncsrall(const int32_t* end, const double* row, const int32_t* code, const double* added_length,
                     double* to_row, int32_t* to_code, int32_t* ier);
/** Cuts two elements at a point of cnkinp. An odd `corner` keeps the first before it and the second after it, an even
 *  one the other parts. */
QOR_API void ncstrn(double* row1, const int32_t* code1, double* row2, const int32_t* code2, const double* crossing,
                    const int32_t* corner);
/** Lengthens two elements by `reach` and trims them to a corner; the count is 2, or 0 when they do not meet. IER: as
 *  ncsrall. */
QOR_API void ncst3t2(const double* reach, const double* row1, const int32_t* code1, const int32_t* ityp1,
                     const double* row2, const int32_t* code2, const int32_t* ityp2, int32_t* count, double* to_tmat,
                     int32_t* to_icer, int32_t* to_ityp, int32_t* ier);
/** The longer of the parts into which the foot of a point cuts an element, and whether it ends within the radius of the
 *  point. */
QOR_API void ncprel(const int32_t* unused, const double* row, const int32_t* code, const double* xy,
                    const double* radius, double* to_row, int32_t* ends_near_point, int32_t* ier);

/* ---- Positions and portions ---- */

/* W is an element number plus a local parameter, from 1 to n + 1. A W out of range gives IER 1 before the start and 2
 * beyond the end. */

/** The element and local parameter at W; a vertex starts the element after it. */
QOR_API int32_t lhjjas(const int32_t* n, const double* w, int32_t* number, double* t, int32_t* ier);
/** As lhjjas; a vertex belongs to the element ahead in direction +1 or -1. A W out of range writes nothing. */
QOR_API void ncswrc(const int32_t* direction, const int32_t* n, const double* w, int32_t* number, double* t);
/** The W of a local parameter on a segment or of an angle on an arc. */
QOR_API int32_t ncjwon(const int32_t* number, const double* value, const int32_t* n, const double* tmat,
                       const int32_t* icer, double* w, int32_t* ier);
/** The point at W. */
QOR_API int32_t ncwxpt(const int32_t* n, const double* tmat, const int32_t* icer, const double* w, double* xy,
                       int32_t* ier);
/** The unit tangent of the way on from W, backwards when `forwards` is even. IER: 228 there is no way on. */
QOR_API int32_t ncwtan(const int32_t* n, const double* tmat, const int32_t* icer, const double* w,
                       const int32_t* forwards, double* tangent, int32_t* ier);
/** The curvature at W, positive to the left. On an arc of radius below TOL(2): that radius, and result 1. */
QOR_API int32_t lhjroc(const int32_t* n, const double* tmat, const int32_t* icer, const double* w, double* curvature,
                       int32_t* ier);
/** The turn at W: 0 none, 1 left, 2 right, 3 an end of the side, 4 right then left, 5 left then right. Result 1 on an
 *  arc of radius below TOL(2). */
QOR_API int32_t lhjwcv(const double* w, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* shape,
                       int32_t* ier);
/** The length forwards between two positions, each an element and a local parameter. */
QOR_API void cnleng(const double* tmat, const int32_t* icer, const int32_t* n, const int32_t* from,
                    const double* from_t, const int32_t* to, const double* to_t, double* length);
/** Cuts a side down to the portion from W(1) to W(2), which is empty unless W(2) lies beyond W(1). A W out of range
 *  changes nothing. */
QOR_API void ncwrel(const int32_t* no_ityp_flag, const double* w, int32_t* n, double* tmat, int32_t* icer,
                    int32_t* ityp);
/** As ncwrel on a growable side. Mode 2 or -2 wraps round the start of a closed side; a negative mode has no ITYP. The
 *  result is always 0. */
QOR_API int32_t ncwrelb(const int32_t* mode, const double* w, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
                        int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** Appends the portion between two W, in either order, to a growable side. */
QOR_API int32_t ncwcop(const int32_t* no_ityp_flag, const double* w, const int32_t* n, const double* tmat,
                       const int32_t* icer, const int32_t* ityp, int32_t* to_n, double* to_tmat, int32_t* to_icer,
                       int32_t* to_ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** Copies the way from W(1) to W(2) in direction +1 or -1, round the start of a closed side; `keep_direction` 0 turns
 *  the copy to run as the source. TOLERANCES: the closing gap, and that of W. IER: 1 bad direction, 2 the way wraps an
 *  open side, 3 it is empty, 4 a tolerance is not positive. */
QOR_API int32_t ncwcob(const int32_t* no_ityp_flag, const int32_t* keep_direction, const int32_t* direction,
                       const double* w, const double* tolerances, const int32_t* n, const double* tmat,
                       const int32_t* icer, const int32_t* ityp, int32_t* to_n, double* to_tmat, int32_t* to_icer,
                       int32_t* to_ityp, int64_t* idx, int32_t* handles, int32_t* capacity, int32_t* ier);
/** A new block of W values at most `step` apart: every vertex, but not the end. IER: 256 the step is not positive, 36
 *  too many. */
QOR_API void ncwiaho(const double* step, const int32_t* n, const double* tmat, const int32_t* icer, int32_t* count,
                     double* origin, int64_t* index, int32_t* handle, int32_t* capacity, int32_t* ier);

/* ---- Diagnostics ---- */

/* The trace prints on standard output while its level is not 0. A routine's name is a text of up to 8 characters, with
 * its length last. The library knows the names of its own traced routines and of those announced with ngzent1; any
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
QOR_API void ngzidbg(const char* routine, int32_t* level, int32_t routine_length);
/** Gives the trace level in both; if it differs from the saved level, the trace is switched off and the flag is 0. */
QOR_API void ngzddbg(int32_t* print_flag, int32_t* level);
/** Announces the entry of a routine whose name is not known. */
QOR_API void ngzent(void);
/** Announces the entry of a named routine. */
QOR_API void ngzent1(const char* routine, int32_t routine_length);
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

/** Prints a contour, one value a line, under a name of up to 8 characters. A negative n leaves 256 on the error trail.
 */
QOR_API void cnbflc(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const char* name,
                    int32_t name_length);
/** As cnbflc, with its own name in the warning for a null plane and on the error trail. */
QOR_API void cnvflc(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer, const char* name,
                    int32_t name_length);
/** As cnbflc, with one more integer for each element. */
QOR_API void cnbflch(const double* plane, const int32_t* n, const double* tmat, const int32_t* icer,
                     const int32_t* ityp, const char* name, int32_t name_length);
/** Prints a lathe contour, and writes it to a new file LacetNLHWISU_<name><k>.NGKX in the directory TMPDIR. */
QOR_API void lhwisu(const int32_t* n, const double* tmat, const int32_t* icer, const char* name, int32_t name_length);
/** Watches 8 bytes, which must outlive every later call of adddum. */
QOR_API void addwri(const void* watched);
/** Prints whether the watched bytes have changed. */
QOR_API void adddum(void);

#endif
