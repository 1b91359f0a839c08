/* High-speed pocketing. */
#ifndef QOR_POCKETING_H
#define QOR_POCKETING_H

#include "qor/api.h"

/* ---- Options and run control ---- */

/* ---- Pocket input and trajectories ---- */

/* ---- The computation ---- */

/* ---- Nested levels, islands and groups ---- */

/* ---- Bridging of residual zones ---- */

/* ---- Foci and characteristic points ---- */

/* A focus is a contour whose next offset vanishes. These stacks have 8-byte records, and an item takes several:
 *   focus                 {trajectory, 0}, depth
 *   centre point          {focus, 0}, x, y
 *   characteristic point  {boundary, focus}, {type, side}, x, y, W on the boundary, x, y, W on the focus
 * A stack of the wrong record size gives 256 unless said otherwise. */

/** Pushes a focus on the stack of integer option 14 and on `level_foci`. */
QOR_API void nrhsfka(const int32_t* trajectory, const double* depth, const void* unused, const int32_t* level_foci,
                     int32_t* ier);
/** Pushes each focus of `level_foci` on `level_contours`, and gives it a group stack that holds itself alone. */
QOR_API void nrhsfks(const int32_t* level_contours, const int32_t* level_foci, int32_t* ier);
/** Makes the group stack of a marked trajectory hold itself alone. IER: 256 it held more than one. */
QOR_API void nrhsfrc(const int32_t* trajectory, int32_t* ier);
/** Removes the foci that meet a contour of another group, but for those at depth 0. IER: 256 no focus. */
QOR_API void nrhsmfy(const int32_t* groups, const int32_t* foci, int32_t* ier);
/** `rejected` is 1 when the focus meets a contour of another length in a group that does not end at it, else 2. */
QOR_API void nrhsafy(const int32_t* focus, const int32_t* groups, int32_t* rejected, int32_t* ier);
/** `related` is 1 or 2. Mode 1: the trajectory is, meets or nests with the group's first contour. Mode 2: it meets a
 * contour of the group whose length differs from its own. */
QOR_API void nrhsaec(const int32_t* mode, const int32_t* group, const int32_t* trajectory, int32_t* related,
                     int32_t* ier);
/** Fills the empty stack `centres` with the mean of each focus's characteristic points, kept within the focus. */
QOR_API void nrhsfoc(const int32_t* points, const int32_t* centres, int32_t* ier);
/** Adds a centre point for every focus that has none. */
QOR_API void nrhsfoe(const int32_t* foci, const int32_t* centres, int32_t* ier);
/** Adds the centre point of one focus from its contour, or for kind 12 from the nearest centre point. */
QOR_API void nrhsfkb(const int32_t* focus, const int32_t* foci, const int32_t* centres, int32_t* ier);
/** Moves the foci listed in `keys` (0 for none) to the front (mode 1) or the back (mode 2). IER: 228 bad mode. */
QOR_API void nrhsftr(const int32_t* mode, const int32_t* foci, const int32_t* keys, int32_t* ier);
/** Fills the empty stack `points` with the places where the boundary is nearest to each focus. */
QOR_API void nrhskpt(const int32_t* native_contours, const int32_t* foci, const int32_t* points, int32_t* ier);
/** The same with a given tolerance and sampling step. IER: 256 unless 0 < tolerance < step. */
QOR_API void nrhsrpt(const double* tolerance, const double* step, const int32_t* native_contours, const int32_t* foci,
                     const int32_t* points, int32_t* ier);
/** Reads one characteristic point; positions are x, y, W. IER: 228 bad index, record size or side. */
QOR_API void nrhsrcp(const int32_t* points, const int32_t* index, int32_t* type, int32_t* boundary, int32_t* focus,
                     double* on_boundary, double* on_focus, int32_t* ier);
/** The trajectories of kind 12 on a new stack, which the caller deletes; handle 0 when there is none. */
QOR_API void nrhsrcs(const int32_t* trajectories, int32_t* collected, int32_t* ier);

/* ---- Rays, ordering and departure points ---- */

/* A ray runs from the boundary to a focus, and the contours between are entered where it crosses them. It takes ten
 * 8-byte records: {boundary, focus}; x, y, W on the boundary; x, y, W on the focus; {type, priority}; {span, 0};
 * distance. Types: 0 none, 1 inner, 2 border. Priorities: 0 none, 1 free, 2 imposed. Positions are x, y, W. */

/** Casts the rays of the run on a new stack, which the caller deletes, after a failure too. */
QOR_API void nrhsray(int32_t* rays, int32_t* ier);
/** Pushes the ray of the characteristic point nearest to the constrained start point. IER: 228 no candidate. */
QOR_API void nrhsrai(const int32_t* points, const int32_t* rays, int32_t* ier);
/** Adds the ray of a run of characteristic points, or lets it replace a lesser ray of the same focus. */
QOR_API void nrhsra1(const int32_t* points, const int32_t* first, const int32_t* last, const int32_t* rays,
                     int32_t* ier);
/** The ray of a run of characteristic points. IER: 228 bad index, or a point of a type that starts no such run. */
QOR_API void nrhsrar(const int32_t* points, const int32_t* first, const int32_t* last, int32_t* boundary,
                     int32_t* focus, double* on_boundary, double* on_focus, int32_t* type, int32_t* priority,
                     int32_t* span, double* distance, int32_t* ier);
/** The ray through the inner (mode 1) or border (mode 2) start point, when that lies on or between the lines b1-a1 and
 * b2-a2 and ranks above `threshold`, or with it and within `distance`. Otherwise type and priority are 0. */
QOR_API void nrhsrap(const int32_t* mode, const int32_t* threshold, const int32_t* boundary, const int32_t* focus,
                     const double* a1, const double* b1, const double* a2, const double* b2, double* on_boundary,
                     double* on_focus, int32_t* type, int32_t* priority, double* distance, int32_t* ier);
/** The ray through a point, and the distance to its focus end (mode 1) or boundary end (modes 2 and 3). */
QOR_API void nrhsraf(const int32_t* mode, const int32_t* boundary, const int32_t* focus, const double* point,
                     double* on_boundary, double* on_focus, double* distance, int32_t* ier);
/** Where the right-hand normal of `contour` at `position` first meets `target`. IER: 228 mode not 1, 256 nowhere. */
QOR_API void nrhsnor(const int32_t* mode, const int32_t* contour, const double* position, const int32_t* target,
                     double* crossing, int32_t* ier);
/** Gives a ray to each focus without one, and lists these on a new stack that the caller deletes (0 for none). */
QOR_API void nrhsrae(const int32_t* centres, const int32_t* rays, int32_t* served_foci, int32_t* ier);
/** Makes one ray the inner ray when an inner point is constrained. IER: 256 no ray can be. */
QOR_API void nrhsrav(const int32_t* rays, int32_t* ier);
/** Keeps the best inner and the best border ray, in front, and takes type and priority from the others. */
QOR_API void nrhsrtc(const int32_t* rays, int32_t* ier);
/** Makes one ray the border ray when none has a type. */
QOR_API void nrhsrbi(const int32_t* rays, int32_t* ier);
/** Lists the foci of the border rays, then of the inner rays, on a new stack that the caller deletes, and writes the
 * first into integer option 44. IER: 256 no ray has a type. */
QOR_API void nrhsrab(const int32_t* rays, int32_t* typed_foci, int32_t* ier);

/** Puts the groups on `ordered` in machining order, the side finish groups first. IER: 256 no group. */
QOR_API void nrhsord(const int32_t* groups, const int32_t* ordered, const int32_t* centres, int32_t* ier);
/** Orders the groups focus by focus; mode 1 outwards, 2 inwards. */
QOR_API void nrhsofy(const int32_t* groups, const int32_t* foci, const int32_t* ordered, const int32_t* mode,
                     const int32_t* centres, int32_t* ier);
/** Focus `index`, counted from the end of the stack; `last` is 1 for the last to be taken, else 2. */
QOR_API void nrhsomf(const int32_t* index, const int32_t* foci, int32_t* focus, int32_t* last, int32_t* ier);
/** Replaces `focus` and the `position` of its group by the nearest focus whose group is not yet ordered. */
QOR_API void nrhsom2(const int32_t* index, const int32_t* foci, int32_t* focus, int32_t* last, const int32_t* groups,
                     const int32_t* ordered, const int32_t* centres, int32_t* position, const int32_t* mode,
                     int32_t* ier);
/** Orders the groups from a focus outwards, up to one that is ordered. IER: 257 no group ends at the focus. */
QOR_API void nrhsotf(const int32_t* focus, const int32_t* groups, const int32_t* ordered, int32_t* ier);
/** The same from the group at `position`; in mode 1 it stops below a group that still has a branch to order. */
QOR_API void nrhsot2(const int32_t* focus, const int32_t* groups, const int32_t* ordered, const int32_t* position,
                     const int32_t* mode, int32_t* ier);
/** `carries` is 1 when the group's last contour holds the constrained zero-depth point, else 2. */
QOR_API void nrhsoti(const int32_t* group, int32_t* carries, int32_t* ier);
/** With the ordered-contours method, moves the group that holds the zero-depth point to the end. */
QOR_API void nrhspof(const int32_t* ordered, int32_t* ier);
/** Marks the group's last contour as the place of the zero-depth point when outward machining starts at this focus. */
QOR_API void nrhsapu(const int32_t* group, const int32_t* focus, int32_t* ier);

/** Gives every contour of the ordered groups its departure point (attribute 1005). IER: 257 no ray crosses one. */
QOR_API void nrhsref(const int32_t* ordered, const int32_t* rays, int32_t* ier);
/** The departure point of contour `index` of a group, counted from the innermost; `more` is 1 after the last, else 2.
 * A lone top-level contour that no ray crosses departs from its start. IER: 256 another ray than `ray_in` crosses. */
QOR_API void nrhsdep(const int32_t* group, const int32_t* enclosing, const int32_t* index, const int32_t* rays,
                     const int32_t* ray_in, int32_t* ray_out, int32_t* more, int32_t* ier);
/** The first ray, from `ray_in` on and round the stack, that crosses a contour, and where. IER: 257 none. */
QOR_API void nrhsrac(const int32_t* contour, const int32_t* rays, const int32_t* ray_in, int32_t* ray_out,
                     double* crossing, int32_t* ier);
/** Records on the innermost contour of the enclosing group where a group is attached (attribute 1008). */
QOR_API void nrhsmat(const int32_t* mode, const int32_t* group, const int32_t* enclosing, const int32_t* rays,
                     const int32_t* ray, const double* departure, int32_t* ier);
/** How many attachments a contour has, and how many of them the passes have followed. */
QOR_API void nrhsara(const int32_t* contour, int32_t* followed, int32_t* total, int32_t* ier);
/** Sorts attachments, once, as the tool meets them from `position`; a first one within `distance` goes last. */
QOR_API void nrhstra(const double* position, const double* distance, const int32_t* attachments, int32_t* ier);
/** Pushes the first ray that crosses a contour on `output`. IER: 257 none. */
QOR_API void nrhsfby(const int32_t* contour, const int32_t* rays, const int32_t* output, int32_t* ier);
/** The group contour whose ray crossing is nearest to `target`, and the foot of that crossing on it. Order 1 tries the
 * last (`end` 1) or first (2) contour of each group, order 2 all. `flag` is 2 for a single group. IER: 257 none. */
QOR_API void nrhsrfp(const int32_t* order, const int32_t* target, const int32_t* end, const int32_t* rays,
                     const int32_t* groups, int32_t* found, double* foot, int32_t* flag, int32_t* ier);
/** Prints a stack of rays. IER: 228 at the first value that a ray cannot have. */
QOR_API void nrhsrad(const int32_t* rays, int32_t* ier);

/* ---- Ordered contours and approaches ---- */

/* ---- Passes ---- */

/* ---- Links and collision tests ---- */

/* ---- Side finish ---- */

/** Appends the side finish of the pass method to `results`, starting where they end. IER: 228 bad record size. */
QOR_API void nrhsifi(const int32_t* finish_contours, const int32_t* results, int32_t* ier);
/** Chains the finish contours by nearest neighbour from `start`, and machines the chain out and back. */
QOR_API void nrhsift(const double* start, const int32_t* finish_contours, const int32_t* results, int32_t* ier);
/** Takes from `remaining` the contour nearest to `start` (mode 1) or to `previous` (mode 2) and attaches it there.
 * `last` is 1 when none remains, else 2. */
QOR_API void nrhsiut(const int32_t* mode, const double* start, const int32_t* previous, int32_t* count,
                     int32_t* remaining, int32_t* chosen, int32_t* last, int32_t* ier);
/** Records that a finish contour is entered at the foot of a point. */
QOR_API void nrhsiep(const int32_t* contour, const double* point, int32_t* ier);
/** Attaches two finish contours to each other at `points`: x, y on the first, then x, y on the second. */
QOR_API void nrhsiet(const int32_t* first, const int32_t* second, const double* points, int32_t* ier);
/** The positions (x, y, W) half the overlap before and after the foot of a point; sense 2 is that of increasing W. */
QOR_API void nrhsikd(const int32_t* contour, const double* point, const int32_t* sense, const double* overlap,
                     double* before, double* after, int32_t* ier);
/** Reads the attachment of `contour` to `other` (0 for its entry), and how many it has. IER: 256 no such one. */
QOR_API void nrhsira(const int32_t* contour, const int32_t* other, double* before, double* after, int32_t* count,
                     int32_t* ier);
/** Machines a chain of attached contours from `start`, leaving back to `start` (mode 1) or by a lead arc (mode 2). */
QOR_API void nrhsikt(const int32_t* mode, const double* start, const int32_t* count, const int32_t* chain,
                     const int32_t* results, int32_t* ier);
/** Appends the cut along a finish contour from its attachment to `previous` to its attachment to `next`. */
QOR_API void nrhsisu(const int32_t* sense, const int32_t* contour, const int32_t* previous, const int32_t* next,
                     const int32_t* results, int32_t* ier);
/** Appends the link between two attached finish contours. */
QOR_API void nrhsitr(const int32_t* from, const int32_t* to, const int32_t* results, int32_t* ier);
/** Gives each finish contour an entry from the passes (attribute 1004) and a lead-out (attribute 1003). IER: 256 a kind
 * other than 7 and 8, or no transition; 257 no ray crosses. */
QOR_API void nrhstfp(const int32_t* finish_contours, const int32_t* rays, const int32_t* centres, const int32_t* groups,
                     int32_t* ier);
/** Fills the empty stack `rays` with the ray to an island's finish contour from the nearest centre point or group. */
QOR_API void nrhsfcm(const int32_t* finish_contour, const int32_t* centres, const int32_t* rays, int32_t* ier);
/** The stack of the first top-level group, or when that is empty of the group in it nearest to a trajectory. */
QOR_API void nrhsfcx(const int32_t* trajectory, const int32_t* groups, int32_t* group, int32_t* ier);
/** `clear` is 1 when the first ray of the stack meets each of the contours at most once, else 2. */
QOR_API void nrhsvrc(const int32_t* rays, const int32_t* contours, int32_t* clear, int32_t* ier);

/* ---- Checks and dumps ---- */

#endif
