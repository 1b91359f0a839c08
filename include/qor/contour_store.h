/* The contour store, the parameter store and the parallel-pass operation. */
#ifndef QOR_CONTOUR_STORE_H
#define QOR_CONTOUR_STORE_H

#include "qor/api.h"

/* ---- The contour store ----
 * Contours are numbered from 1 as they are stored, up to 32767; a number is not issued again until the store is opened
 * again. `closed` is 1 for a closed contour and 0 for an open one. IER: 8450 the store is not open, 36 no memory or no
 * number left. */

/** Opens the store on a plane, and drops what it held. IER: 8451 the axes span no plane. */
QOR_API int32_t gngain(const double* plane, int32_t* ier);
/** Deletes a contour, or closes the store for number 0. IER: 8120 no such number, 8103 deleted already. */
QOR_API int32_t gngade(const int32_t* number, int32_t* ier);
/** Stores a contour under the next number. IER: 228 an element code outside 1 to 5, 36. */
QOR_API void nocsto(const int32_t* closed, const int32_t* n, const int32_t* ityp, const double* tmat,
                    const int32_t* icer, int32_t* number, int32_t* ier);
/** Copies a contour into three new temporary arrays: ITYP, TMAT, ICER. IER: 1 no such number, 2 deleted, 3 no memory.
 */
QOR_API void nocinf(const int32_t* number, int32_t* closed, int32_t* n, int32_t* ityp, double* tmat, int32_t* icer,
                    int64_t* idx, int32_t* handles, int32_t* ier);
/** As nocinf, into work arrays in the order TMAT, ICER, ITYP. */
QOR_API void nocinf1(const int32_t* number, int32_t* closed, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
                     int64_t* idx, int32_t* handles, int32_t* ier);
/** Whether a contour is closed. IER: 1 no such number, 2 deleted. */
QOR_API void nocfer(const int32_t* number, int32_t* closed, int32_t* ier);
/** The state of the store; all 0, and `not_open` 1, when it is not open. */
QOR_API void nocont(double* plane, double* tolerance, int32_t* draw_mode, int32_t* last_number, int32_t* count,
                    int32_t* not_open);
/** Prints a contour (mode 1 elements, 2 record, 3 both) or, for number 0, the store (mode 10 everything, 11 elements,
 * 12 records, 13 both, 14 general data). Give level 0. The records of the store come as a table labelled "TZ;" with
 * their count, then a line for each: its number, and its words number, closed flag, 0 and position (0 once deleted). */
QOR_API void nocdbg(const int32_t* number, const int32_t* mode, const int32_t* level);

/* ---- Operations on stored contours ----
 * The results are stored, and their numbers come on a new stack that the caller deletes. IER: 8120 and 8103 a bad mode
 * or operand, 8273 the operation cannot be done. */

/** The union (1), intersection (2) or difference (3) of two closed, counter-clockwise contours. A hole runs the same
 * way as the contour around it. An empty result makes no stack. Where the geometry cannot be decided, B is grown by 2,
 * 3 and so on times the store's tolerance and the operation tried again, at most 10 times (then 8273); every piece of
 * each grown B is deleted at once, on failure too, so no number that a retry took stays in the store. The answer of a
 * grown B is taken only where every element of it starts and passes its middle within twice the point tolerance of A
 * or of B as stored; an answer that follows the grown B instead is not that of A and B, and gives 8273. A result
 * contour no wider than the point tolerance (two edges along each other) encloses nothing and is dropped. IER: 36 no
 * memory, passed on as it is; every other failure of the boolean gives 8273. */
QOR_API int32_t gngabo(const int32_t* a, const int32_t* b, const int32_t* operation, int32_t* count, int32_t* stack,
                       int32_t* ier);
/** The offset, to the left for a positive distance. Corners: 1 arcs, 2 segments where flat enough. An open contour
 * gives its valid offset, as ncgaof does. An offset that vanishes gives an empty stack. IER: 8274 all of an open offset
 * is rejected, 8290 a gap stays open. */
QOR_API int32_t gngaof(const int32_t* number, const double* distance, const int32_t* corners, int32_t* count,
                       int32_t* stack, int32_t* ier);
/** The pieces of a counter-clockwise contour on the left (1) or right (2) of an open one. Result 1 with IER 0 when
 * nothing is cut. */
QOR_API int32_t gngasp(const int32_t* closed, const int32_t* cutter, const int32_t* kept_side, int32_t* count,
                       int32_t* stack, int32_t* ier);
/** An open contour with tangent segments at its start and end. Mode of each: 0 unbounded, 1 of the given length. */
QOR_API int32_t gngaex(const int32_t* number, const int32_t* modes, const double* lengths, int32_t* extended,
                       int32_t* ier);
/** Runs rhtrdo on a work set until no island is pending, and lists the pieces in a new work array. IER: 100, 136. */
QOR_API void cncdom(int32_t* nc, int32_t* bounds, int32_t* statuses, double* tmat, int32_t* icer, int64_t* idx,
                    int32_t* handles, int32_t* piece_count, int32_t* list, int64_t* list_index, int32_t* list_handle,
                    int32_t* ier);
/** As cncdom, with ITYP as a fifth block. */
QOR_API void cncdo1(int32_t* nc, int32_t* bounds, int32_t* statuses, double* tmat, int32_t* icer, int32_t* ityp,
                    int64_t* idx, int32_t* handles, int32_t* piece_count, int32_t* list, int64_t* list_index,
                    int32_t* list_handle, int32_t* ier);

/* ---- Questions about stored contours ----
 * IER: 10 a contour cannot be read or stored, 36 no memory (also while reading the store or a stack), 49 a contour
 * that must be closed is open. */

/** Stores the horizontal lines through the highest and the lowest point. */
QOR_API void nog001(const void* unused, const int32_t* closed, const void* unused_too, int32_t* top_line,
                    int32_t* bottom_line, int32_t* ier);
/** The first closed contour of a stack that has the point inside (0) or on it (1), or else the nearest (2). */
QOR_API void nog005(const int32_t* stack, const double* xy, int32_t* number, int32_t* whereabouts, double* distance,
                    int32_t* ier);
/** How two contours lie: 0 apart, 1 the other inside, 2 the first inside, 3 they meet. */
QOR_API void nog006(const int32_t* closed, const int32_t* other, int32_t* relation, int32_t* ier);
/** As nog006, but closed contours that touch in a point do not meet. */
QOR_API void nog006b(const int32_t* closed, const int32_t* other, int32_t* relation, int32_t* ier);
/** The extreme points: lower left, upper right, lower right, upper left. Each count is 1 or 2. */
QOR_API void nog007(const int32_t* closed, int32_t* lowest_count, int32_t* highest_count, double* points, int32_t* ier);
/** The crossings of a line with a contour: their count, and those nearest to and farthest from the line's start. */
QOR_API void nog010(const int32_t* line, const int32_t* contour, int32_t* count, double* nearest, double* farthest,
                    int32_t* ier);
/** The least distance between a contour and an open one, with the nearest point on each. */
QOR_API void nog404(const int32_t* contour, const int32_t* open, double* distance, double* on_contour, double* on_open,
                    int32_t* ier);

/* ---- Parameters ----
 * Class 1, the operation, has 39 integers and 37 reals; class 2, callers' arrays, 27 and 8; class 3, the tool, 5 and
 * 31. All are 0 until written. IER: 1 no such class or slot, 2 no such index. The parallel-pass operation reads:
 *
 *   class 1 integer 5   linking: 1 zig-zag, 2 one way, 4 one way within the overhang, else the centre line alone
 *   class 1 integer 6   1 re-plunge: passes end on the overhang contour, and bridge short gaps
 *   class 1 integer 8   corner mode of the passes' offsets for an operation class other than 1
 *   class 1 integer 19  pass mode: 1 the width of cut at the depth real 23, 2 at most real 22 apart,
 *                       3 (or any other) integer 21 passes
 *   class 1 real 2      stock, added to the tool's radius where it is to be clear of the part
 *   class 1 real 14     overhang: the share of the tool that hangs over the edge
 *   class 3 integer 1   kind: 8 conical, with cone angle real 13 and effective diameter real 26;
 *                       9 cuts with its flat only
 *   class 3 real 1, 19  diameter, corner radius
 *   slots 1 and 2       start and end point; flag 1 given, 0 not given, -1 free
 */

/** Writes an integer. An unknown class is ignored. */
QOR_API void noxwi4(const int32_t* parameter_class, const int32_t* index, const int32_t* value, int32_t* ier);
/** Writes a real. An unknown class is ignored. */
QOR_API void noxwr8(const int32_t* parameter_class, const int32_t* index, const double* value, int32_t* ier);
/** Writes geometry slot 1, 2 or 3. */
QOR_API void noxwgeo(const int32_t* slot, const int32_t* flag, const double* xy, int32_t* ier);
/** Reads an integer. */
QOR_API void noxri4(const int32_t* parameter_class, const int32_t* index, int32_t* value, int32_t* ier);
/** Reads a real. */
QOR_API void noxrr8(const int32_t* parameter_class, const int32_t* index, double* value, int32_t* ier);
/** Copies array 11 to 14 of class 2 into a new temporary array. It begins at integer key + (integer key + 4), and its
 * count is integer 8, 8, 10 or 9. IER: 3 no memory; `count` holds the array's count all the same. */
QOR_API void noxrm4(const int32_t* parameter_class, const int32_t* key, int32_t* count, int32_t* origin, int64_t* index,
                    int32_t* handle, int32_t* ier);
/** Reads a geometry slot. */
QOR_API void noxrgeo(const int32_t* slot, int32_t* flag, double* xy, int32_t* ier);
/** The tool's diameter and flat radius, and the distance between passes that the pass mode asks for. IER: 37. */
QOR_API void nog020(double* diameter, double* flat_radius, double* pass_distance, int32_t* ier);
/** The width of cut at a depth. Both cosines are 0 for an upright cylinder. IER: 1 bad angles or a negative depth. */
QOR_API void nog021(const double* axis_cosine, const double* flat_radius, const double* corner_radius,
                    const double* flank_cosine, const double* depth, double* width, int32_t* ier);

/* ---- Parallel passes ----
 * A path comes in four new temporary arrays: TMAT and ICER of all its moves, the element count of each move, and its
 * kind (2 a piece of a pass, 3 a link). The caller releases them; a failure leaves none. IER: 4 a piece without
 * direction, 10 a contour cannot be read or made, 23 the start or end point is out of reach, 35 a stack failed or a
 * result is missing, 36 no memory or too many passes, 37 the pass distance is not positive, 50 the domain falls apart.
 */

/** Horizontal passes over the face within a closed contour, which is left counter-clockwise. Sets the tolerance scale
 * to 10000, and leaves the contour store closed. An element code outside 1 to 5 gives 228 before anything is read. */
QOR_API void nutm100f(const int32_t* n, double* tmat, int32_t* icer, int32_t* move_count, double* path_tmat,
                      int32_t* path_icer, int32_t* sizes, int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier);
/** The path of an open stored domain: that contour. */
QOR_API void nutm101f(const int32_t* domain, int32_t* move_count, double* path_tmat, int32_t* path_icer, int32_t* sizes,
                      int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier);
/** The path over a closed stored domain. */
QOR_API void nutm110f(const int32_t* domain, const int32_t* unused, int32_t* move_count, double* path_tmat,
                      int32_t* path_icer, int32_t* sizes, int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier);

/** The machining domain of the first contour of `parts`, as the first record of a new stack. */
QOR_API void nutd100(const int32_t* parts, const double* tool_diameter, int32_t* domain_stack, int32_t* ier);
/** The overhang contour, united with the piece of the limit contour in which the passes begin. Moves the start point to
 * that corner, and may replace the overhang contour by a slightly larger one. */
QOR_API void nutd104(int32_t* overhang, const int32_t* limit, int32_t* domain, int32_t* ier);
/** Stores the single pass along the middle of a part, from where the tool is `allowance` clear of it. */
QOR_API void nog101(const void* unused, const int32_t* part, const void* unused_too, const double* allowance,
                    int32_t* line, int32_t* ier);

/** The first pass of a domain as an unbounded line, and the spacing of the passes. IER: 39 a class other than 1. */
QOR_API void nutm111f(const int32_t* operation_class, const int32_t* domain, int32_t* parity, int32_t* base_line,
                      double* distance, int32_t* count, int32_t* ier);
/** Stores the segment of nutm017. */
QOR_API void nutm122(const int32_t* domain, int32_t* line, int32_t* ier);
/** The extremity of the domain nearest to the start point, and a point 1 further along the first pass. */
QOR_API void nutm017(const int32_t* domain, double* start, double* end, int32_t* ier);
/** The distance between two lines; for a class other than 1, measured from their starts. */
QOR_API void nutm010(const int32_t* operation_class, const int32_t* top_line, const int32_t* bottom_line, double* width,
                     int32_t* ier);
/** Divides a width into passes. With `parity` 0, zig-zag adds one where the last would end on the wrong side. */
QOR_API void nutm011(const int32_t* operation_class, const int32_t* domain, const int32_t* top_line,
                     const int32_t* bottom_line, const double* width, const int32_t* parity, double* distance,
                     int32_t* count, int32_t* ier);
/** Two codes that are equal when the first and the last pass are to run the same way. */
QOR_API void nutm012(const int32_t* domain, int32_t* first_direction, int32_t* last_direction, int32_t* ier);

/** Builds the passes, on five new stacks: the ends of all pieces, and for each pass the count of pieces so far. Other
 * classes than 1 clip each pass as nutm113 does and list its contour number; class 4 ends at the base line. */
QOR_API void nutm112(const int32_t* operation_class, const int32_t* domain, const int32_t* base_line,
                     const double* distance, const int32_t* count, int32_t* passes, int32_t* start_x, int32_t* start_y,
                     int32_t* end_x, int32_t* end_y, int32_t* ier);
/** Pushes the ends of the pieces of a stored pass that lie in a domain. `outermost` is 1 for the first and last pass.
 * An inner pass must start outside the domain: what lies inside is told by counting crossings from its start, so a
 * pass that starts inside is trimmed wrongly (the passes of nutm112 start about 1e5 outside). Where an inner pass runs
 * along the domain's contour within the tolerance, only overlaps that follow each other make one meeting; a crossing
 * beside them keeps its own verdict, so a pass just below a flat top with round corners crosses into the top. A stretch
 * along the contour that the pass reaches from outside and leaves to the outside is a piece of its own. Whether the
 * pass goes in or out at a meeting is told by the side of the domain on which it runs halfway to the next record, so a
 * crossing recorded on both elements at a vertex counts once. Where a ray from that point cannot tell its side, points
 * 3 x TOL(2) above and below it decide when they agree; where neither tells, or the point lies on the contour, the
 * meeting's own crossing or contact does. */
QOR_API void nutm119(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* pass,
                     const int32_t* outermost, int32_t* piece_count, const int32_t* start_x, const int32_t* start_y,
                     const int32_t* end_x, const int32_t* end_y, int32_t* ier);
/** Whether a contact (x, y, W on the domain, W on the pass) of an outermost pass bounds a piece: 1, or else -1. A W
 * that lies within the tolerance of a vertex is judged at that vertex, by the elements that meet there. */
QOR_API void nutm125(const int32_t* n, const double* tmat, const int32_t* icer, const int32_t* pass_n,
                     const double* pass_tmat, const int32_t* pass_icer, const double* record, int32_t* verdict);
/** Stores a pass between its first and last crossing with the elements of a domain whose ITYP is not 1 or 3. */
QOR_API void nutm113(const int32_t* n, const int32_t* ityp, const double* tmat, const int32_t* icer,
                     const int32_t* pass, int32_t* clipped, double* start, double* end, int32_t* ier);
/** Cuts a pass at two points, in place, and stores the stretch between them. */
QOR_API void nutm116(const int32_t* n, int32_t* ityp, double* tmat, int32_t* icer, const double* start,
                     const double* end, int32_t* stretch, int32_t* ier);

/** The path made of the pieces of nutm112. */
QOR_API void nutm120f(const int32_t* domain, const int32_t* passes, const int32_t* start_x, const int32_t* start_y,
                      const int32_t* end_x, const int32_t* end_y, int32_t* move_count, double* path_tmat,
                      int32_t* path_icer, int32_t* sizes, int32_t* kinds, int32_t* handles, int64_t* idx, int32_t* ier);
/** Pushes the ends of the pieces of one pass on `x` and `y`, in machining order. A failure deletes those two stacks. */
QOR_API void nutm121(const int32_t* is_odd, const int32_t* linking, const int32_t* replunge, const int32_t* pass,
                     const int32_t* passes, const int32_t* start_x, const int32_t* start_y, const int32_t* end_x,
                     const int32_t* end_y, int32_t* x, int32_t* y, int32_t* ier);
/** The vector from `end` towards `start` that is as long as the tool's radius and the stock. */
QOR_API void nutm123(const double* start, const double* end, double* vector, int32_t* ier);
/** Appends the link of nutm151 to a path that is held in two temporary arrays, TMAT and ICER. */
QOR_API void nutm150f(const int32_t* domain, const double* from, const double* to, const double* previous_start,
                      const double* next_end, int32_t* path_n, double* path_tmat, int32_t* path_icer, int32_t* handles,
                      int64_t* idx, int32_t* capacity, int32_t* ier);
/** The way along a domain's contour between two passes that does not run back over the first, in two new work arrays.
 */
QOR_API void nutm151(const int32_t* n, const double* tmat, const int32_t* icer, const double* from, const double* to,
                     const double* previous_start, const double* next_end, const double* plane, int32_t* link_n,
                     double* link_tmat, int32_t* link_icer, int64_t* idx, int32_t* handles, int32_t* ier);

#endif
