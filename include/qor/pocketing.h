/* High-speed pocketing. */
#ifndef QOR_POCKETING_H
#define QOR_POCKETING_H

#include "qor/api.h"

/* ---- Options and run control ---- */

/* A request is: nrhcia (once in a process), nrhsqit, nrhtoli, the options, nrhsgei or nrhsgeh, nrhsspi. There are 56
 * integer and 100 real options. IER: 228 an option is unset, 256 no such option. Yes and no are 1 and 2.
 * docs/pocketing.md lists the options and explains the result. */

/** Sets the contour table up for the engine; `created` is 0 when one existed. */
QOR_API void nrhcia(int32_t* created, int32_t* ier);
/** Ends the last run and unsets all options. IER: 228, with the work done, when that run was not cleaned up. The
 * clean-up's own errors are dropped, but for want of memory: 36, and the options stay until a call that succeeds. */
QOR_API void nrhsqit(int32_t* ier);
/** Cleans up after a run if integer option 1 is 1: its stacks, and the table too if integer option 22 is 1. */
QOR_API void nrhsemp(int32_t* ier);
/**
 * Unlocks the stack options and deletes their stacks, also when the run stored no contour or the table was deleted or
 * made anew since. IER: 91 one was not locked; 1 there is no table, after the stacks are gone.
 */
QOR_API void nrhsend(int32_t* ier);
/** Has the table retype the rows marked as spent, of which there are none. */
QOR_API void nrhnet(int32_t* ier);
/** Sets the tolerances from a scale; 10000 gives a point tolerance of 0.001. */
QOR_API void nrhtoli(const double* scale);

/** Unsets every option; the values stay. */
QOR_API void nrhsini(int32_t* ier);
/** Reads an integer option. The value is copied even when the option is unset. */
QOR_API void nrhrihs(const int32_t* option, int32_t* value, int32_t* ier);
/** Reads a real option in the same way. */
QOR_API void nrhrrhs(const int32_t* option, double* value, int32_t* ier);
/** Writes an integer option. IER: 89 it is locked. */
QOR_API void nrhwihs(const int32_t* option, const int32_t* value, int32_t* ier);
/** Writes a real option. */
QOR_API void nrhwrhs(const int32_t* option, const double* value, int32_t* ier);
/** Locks an integer option. IER: 89, after printing it, unless it is set. */
QOR_API void nrhpihs(const int32_t* option, int32_t* ier);
/** Unlocks and unsets an integer option. IER: 91, after printing it, unless it is locked. */
QOR_API void nrhuihs(const int32_t* option, int32_t* ier);
/** Prints all options. IER: 89 they have never been reset. */
QOR_API void nrhdum(int32_t* ier);
/** Prints one integer option. */
QOR_API void nrhdumi(const int32_t* option, int32_t* ier);
/** Prints one real option, an angle in degrees as well. */
QOR_API void nrhdumr(const int32_t* option, int32_t* ier);

/** Tool radius on the current level. IER: 256 the level is neither bottom nor standard. */
QOR_API void nrhsrec(double* radius, int32_t* ier);
/** Distance between regular passes on the current level; 0 on failure. */
QOR_API void nrhrdis(double* distance, int32_t* ier);
/** The side distance with a side finish, else the regular one; 0 on failure. IER: 226 bad option 17 or 19. */
QOR_API void nrhsrfi(double* distance, int32_t* ier);
/** Centre pass coefficient on the current level. */
QOR_API void nrhsrmi(double* coefficient, int32_t* ier);
/** TOL(1), but no more than a tenth of the tool radius; TOL(1) on failure. */
QOR_API void nrhrtol(double* tolerance, int32_t* ier);
/** Half the extra segment width, but at least a quarter of the distance of nrhsrfi; 0 on failure. */
QOR_API void nrhsmiw(double* width, int32_t* ier);
/** The two distances by which a trajectory is offset, its kind and that of its offsets. IER: 256 it never is. */
QOR_API void nrhsrof(const int32_t* trajectory, double* offset, int32_t* kind, int32_t* next_kind, int32_t* ier);
/** Integer option 6 when machining inward, the other sense when machining outward. */
QOR_API void nrhsscc(int32_t* sense, int32_t* ier);
/** The sense that a stored trajectory stands for, and its kind if that is 2, 7, 8 or 12, else 0. */
QOR_API void nrhsabd(const int32_t* trajectory, int32_t* kind, int32_t* direction, int32_t* ier);
/** 6 (finish) for a contour along a wall when there is a side finish, else 2 (cut). */
QOR_API void nrhstyc(const int32_t* plane, const int32_t* trajectory, int32_t* result_kind, int32_t* ier);

/** Publishes the imposed start point that fits the progression as the zero-depth point. */
QOR_API void nrhsinp(int32_t* ier);
/** Marks the first contour that holds the zero-depth point outside the contours of `inner` (0 for none). */
QOR_API void nrhstcp(const int32_t* contour, const int32_t* inner, int32_t* holds, int32_t* ier);
/** Whether a point lies in or on a contour, and outside the contours of `inner` (0 for none). */
QOR_API void nrhstcs(const double* point, const int32_t* contour, const int32_t* inner, int32_t* inside, int32_t* ier);
/** Publishes in integer option 45 the contour on which the tool ramps down, if options 38 and 39 are 1 and 2. */
QOR_API void nrhskr0(const int32_t* contour, const int32_t* inner, const double* point, int32_t* ier);

/* ---- Pocket input and trajectories ---- */

/* A trajectory is a contour of plane 1111 of the contour table. Lists of them pass as stacks of 4-byte numbers, or of
 * 8-byte records that begin with one. IER: 256 records of another size. */

/** Stores the pocket: a closed boundary, then its closed islands, with `counts` elements each. They are the limits of
 * the tool's centre and are cut themselves: a real 100 x 60 pocket for a tool of 10 is given as 90 x 50. The boundary
 * is turned counter-clockwise and the islands clockwise, in the caller's arrays too. Publishes integer option 10.
 * Islands should not cross each other; this is not checked.
 * A count of 0 gives a pocket of no contour, which nrhsspi refuses.
 * IER: 228 a negative count, an open or empty contour, an island that reaches outside the boundary or leaves no room
 * inside it, or integer option 4 or real option 38 unset; 31 a contour has no orientation;
 * 142 that contour is the only one and has two elements.
 * 228 also for an element code outside 1 to 5, before anything is stored. */
QOR_API void nrhsgei(const int32_t* contour_count, const int32_t* counts, double* tmat, int32_t* icer, int32_t* ier);
/** The same with an ITYP of 0 on a wall and 1 where the tool may cross, else 228. Of `total_count` contours, those
 * after the first `pocket_count` are stored counter-clockwise and are no part of the pocket: they are for a preset
 * first level (integer option 51). */
QOR_API void nrhsgeh(const int32_t* pocket_count, const int32_t* counts, double* tmat, int32_t* icer, int32_t* ityp,
                     const int32_t* total_count, int32_t* ier);
/** Stores each contour as a new trajectory and pushes its number, with `value` on a stack of 8-byte records. */
QOR_API void nrhstr2(const int32_t* count, const int32_t* bounds, const int32_t* flags, const double* tmat,
                     const int32_t* icer, const int32_t* value, const int32_t* stack, int32_t* ier);
/** Appends the trajectories of a stack to a growable contour set, with their flags as ITYP. */
QOR_API void nrhstr1(const int32_t* stack, int32_t* count, int32_t* element_count, int32_t* bounds, int32_t* ityp,
                     double* tmat, int32_t* icer, int32_t* handles, int64_t* idx, int32_t* capacities, int32_t* ier);
/** Stores the way between two W parameters, walked in `direction` 1 or -1, as a trajectory of the source's kind.
 * Mode 1 copies; mode 2 also removes small arcs as nrhssup does with the two reals of `cleaning`. */
QOR_API void nrhscop(const int32_t* mode, const int32_t* direction, const double* w, const double* cleaning,
                     const int32_t* plane, const int32_t* trajectory, int32_t* copy, int32_t* ier);
/** Stores the elements of two trajectories as one. */
QOR_API void nrhsctn(const int32_t* first, const int32_t* second, int32_t* joined, int32_t* ier);
/** Gives every element of a trajectory the flag 1 or 2. */
QOR_API void nrhslo1(const int32_t* flag, const int32_t* trajectory, int32_t* ier);
/** `result` is 2 when the trajectory is marked or has a group stack, else 1. */
QOR_API void nrhsloc(const int32_t* trajectory, int32_t* result, int32_t* ier);
/** Replaces each inner arc of this radius and at most this span by the corner of its neighbours. */
QOR_API void nrhssup(const double* span_limit, const double* radius, int32_t* n, double* tmat, int32_t* icer,
                     int32_t* ityp, int64_t* idx, int32_t* capacity, int32_t* handles, int32_t* ier);

/** Record `index` of a stack of trajectories, and their plane. IER: 256 beyond the last record. */
QOR_API void nrhsric(const int32_t* stack, const int32_t* index, int32_t* plane, int32_t* trajectory, int32_t* ier);
/** The same in machining order: from the last record backwards when machining outward. */
QOR_API void nrhsroc(const int32_t* stack, const int32_t* index, int32_t* plane, int32_t* trajectory, int32_t* ier);
/** The first integer of an 8-byte record. */
QOR_API void nrhsrie(const int32_t* stack, const int32_t* index, int32_t* key, int32_t* ier);
/** The same, counted from the last record. */
QOR_API void nrhsroe(const int32_t* stack, const int32_t* index, int32_t* key, int32_t* ier);
/** The stack of side finish contours and their number. */
QOR_API void nrhsanf(int32_t* stack, int32_t* count, int32_t* ier);
/** The group that encloses a group; 0 for an empty one. IER: 256 `groups` does not list it. */
QOR_API void nrhsape(const int32_t* groups, const int32_t* members, int32_t* enclosing, int32_t* ier);
/** Whether the first key of `probe` is a key of `stack`. IER: 256 the mode is not 1, or `probe` is empty. */
QOR_API void nrhsece(const int32_t* mode, const int32_t* probe, const int32_t* stack, int32_t* found, int32_t* ier);
/** Whether the first key of `probe` is a member of one of the groups. */
QOR_API void nrhsecm(const int32_t* probe, const int32_t* groups, int32_t* found, int32_t* ier);
/** Puts the records of `front` before those of `stack`. */
QOR_API void nrhsefu(const int32_t* front, const int32_t* stack, int32_t* ier);
/** The position of the first group that holds a trajectory; 0 without groups. IER: 256 none does. */
QOR_API void nrhsrce(const int32_t* trajectory, const int32_t* groups, int32_t* position, int32_t* ier);

/* ---- The computation ---- */

/* The result is the stack of integer option 15: one record {trajectory, kind} for each trajectory, in machining order.
 * Kinds: 1 approach, 2 cut, 3 return, 4 retract, 5 link, 6 finish. The elements are in the contour table, on plane
 * 1111. The path may jump between groups and after a retract: the caller lifts the tool there. Lead arcs (kinds 1 and
 * 4) are shortened at walls but not verified. The ITYP of an element is 2 on a link, on the way from a start point and
 * on the cut of a contour whose attribute 1006 is set, such as a focus; elsewhere it is 1. */

/** Computes the path for the pocket of integer option 10. IER: 228 no pocket was given or an option is unset; 89 the
 * run has had its computation; 256, 741, 742 as nrhsenk, where an unset option can also end as 742. */
QOR_API void nrhsspi(int32_t* ier);
/** The second stage alone, on the groups of nrhsenk; `results` is the handle of integer option 15. */
QOR_API void nrhskoc(const int32_t* groups, int32_t* results, int32_t* ier);

/* ---- Nested levels, islands and groups ---- */

/* An `offset` is two distances, applied one after the other; positive is to the left, into the pocket. A stack of
 * groups has 8-byte records {stack of members, stack of the enclosing group or 0}; a stack of pending contours has
 * {trajectory, position of the group it came from}. */

/** Stage 1: offsets the pocket of integer option 10 into nested contours, and publishes the stacks of the run, those
 * of the groups (option 11) and the foci (option 14) among them. IER: 256 a pass distance or tool radius not above
 * TOL(2), or a tool radius that is not finite or above a million times the diagonal of the boundary's box (then before
 * anything is published); 741, 742 no step, however small, gives a level. */
QOR_API void nrhsenk(const int32_t* native_contours, int32_t* groups, int32_t* foci, int32_t* ier);
/** Pops a pending contour and offsets it into `chain` for as long as each level is one contour; pieces become pending
 * under `group_position`. `empty` is 1 when nothing was pending, else 0. A level that must be tried again at a smaller
 * step fails with 256 when the tool radius is not above TOL(2): every level would then leave stock. */
QOR_API void nrhsoff(const int32_t* pending, const int32_t* islands, const int32_t* group_position,
                     const int32_t* unused, const int32_t* chain, int32_t* enclosing_position, int32_t* empty,
                     int32_t* ier);
/** Makes one level. `step` is 1 when it needs a smaller step, `end` 1 when the chain ends at this contour, `stop` 1
 * when an island was merged or the start point reached; else each is 2. Only a level that was made is tested for the
 * start point. IER: 23 the contour runs clockwise. */
QOR_API void nrhstex(const int32_t* contour, const int32_t* unused, const int32_t* islands, int32_t* first,
                     const int32_t* results, int32_t* count, int32_t* step, int32_t* end, int32_t* stop, int32_t* ier);
/** Stretches the results of a level over what they would leave uncut. `step` is 1 when they cannot be, else 2. */
QOR_API void nrhsbec(const int32_t* contour, const int32_t* islands, int32_t* first, const int32_t* results,
                     int32_t* count, int32_t* step, int32_t* ier);
/** Gives kind 12 and a group stack to each result that touches a contour of `terminal` (0 for none). */
QOR_API void nrhswcs(const int32_t* results, const int32_t* terminal, int32_t* ier);
/** Hangs each trajectory of `kept` (0 for none) under the result it belongs to, and deletes `kept`. */
QOR_API void nrhswrp(const int32_t* results, int32_t* kept, int32_t* ier);

/** Offsets a trajectory twice, cleaning as it goes, and pushes the new trajectories. `count` is the number of contours
 * after the first offset, or 0 when nothing is left. */
QOR_API void nrhsof1(const int32_t* trajectory, const double* offset, int32_t* count, const int32_t* results,
                     int32_t* ier);
/** The same with the results smoothed. */
QOR_API void nrhsof2(const int32_t* trajectory, const double* offset, int32_t* count, const int32_t* results,
                     int32_t* ier);
/** Offsets a contour set into a new growable one, combining loops that meet. A mode other than 0 asks the offset
 * engine for its mode 11. */
QOR_API void nrhsofm(const int32_t* mode, const double* distance, const double* tolerance, const int32_t* count,
                     const int32_t* bounds, const int32_t* ityp, const double* tmat, const int32_t* icer,
                     int32_t* out_count, int32_t* out_bounds, int32_t* out_ityp, double* out_tmat, int32_t* out_icer,
                     int64_t* idx, int32_t* handles, int32_t* capacities, int32_t* ier);
/** Offsets into the empty stack `results`, shrinking the first distance until something is left. `flag` is 2 when a
 * result touches or holds an island, else 1. Does nothing without islands. IER: 256 nothing is ever left. */
QOR_API void nrhsoa(const int32_t* trajectory, const double* offset, const int32_t* islands, const int32_t* results,
                    int32_t* flag, int32_t* ier);

/** Merges the islands that a level reaches into its results; the mode must be 2. With a side finish the grown islands
 * that were merged go on the empty stack `unions`. `merged` is 1 when any was, else 2. IER: 256 the union of a grown
 * island with the others leaves nothing. */
QOR_API void nrhsilo(const int32_t* mode, const int32_t* contour, const int32_t* islands, int32_t* last,
                     const int32_t* results, int32_t* count, const int32_t* unions, int32_t* merged, int32_t* ier);
/** Puts a finish contour of kind 8 for each island ahead of those on `finish`. */
QOR_API void nrhsoil(const int32_t* islands, const int32_t* groups, const int32_t* finish, int32_t* ier);
/** Pops the copies of an island: the outer one goes on `finish` in mode 1 and is dropped in mode 2, the others go
 * into the groups. */
QOR_API void nrhsoir(const int32_t* mode, const int32_t* copies, const int32_t* groups, const int32_t* finish,
                     int32_t* ier);
/** Puts a trajectory at the head of the last group whose first contour it holds, or else in a new group. */
QOR_API void nrhsoii(const int32_t* trajectory, const int32_t* groups, int32_t* ier);

/** Appends a group. `members` is a stack in modes 1 and 4 and a trajectory in modes 2 and 5; `enclosing` is a position
 * in modes 1 and 2 and a handle in modes 4 and 5. Mode 1 marks every member, mode 4 only the one machined first. */
QOR_API void nrhsens(const int32_t* mode, const int32_t* members, const int32_t* enclosing, const int32_t* groups,
                     int32_t* ier);
/** Makes a group of each pending contour that is marked or has a group stack, and takes it off the stack. */
QOR_API void nrhseni(const int32_t* pending, const int32_t* groups, int32_t* ier);
/** Whether `focus` hangs under the last member of a group. */
QOR_API void nrhserp(const int32_t* members, const int32_t* focus, int32_t* found, int32_t* ier);
/** Takes the side finish contours out of a chain. IER: 23 asks for another call, with a chain that is not empty. */
QOR_API void nrhsepf(const int32_t* native_contours, const int32_t* unused, const int32_t* chain, const int32_t* finish,
                     const int32_t* last_pass, int32_t* ier);
/** Pushes a trajectory of kind 7 for the wall of each piece: the wall itself, or the part of a side finish contour
 * along it when real option 38 is above TOL(2). */
QOR_API void nrhsreh(const int32_t* count, const int32_t* pieces, const int32_t* side_finish, const int32_t* last_pass,
                     int32_t* ier);
/** Takes the longest trajectory from under each contour onto a new stack, 0 when there is none; the others get
 * kind 11. */
QOR_API void nrhsrrp(const int32_t* contours, int32_t* kept, int32_t* ier);
/** Puts one group for each side finish contour at the head of `ordered`; mode 2 reverses the other groups. */
QOR_API void nrhsafp(const int32_t* mode, const int32_t* groups, const int32_t* ordered, int32_t* ier);

/** Searches how deep a contour can be offset before it gets narrower than the tool recovers. The depth is refined no
 * finer than the larger of TOL(2) and the working tolerance. IER: 23 it is narrow already or splits, 256 its step is
 * not above TOL(2), or no scale was given. */
QOR_API void nrhskfr(const int32_t* start, const int32_t* islands, int32_t* reached, double* depth, int32_t* ier);
/** The search itself. `status`: 0 it converged, 1 an offset split or merged an island, and `work` holds its results,
 * 2 the start is narrow. IER: 142 the copy of a native contour leaves nothing. */
QOR_API void nrhsmai(const int32_t* start, const int32_t* islands, int32_t* reached, double* depth, int32_t* status,
                     const int32_t* work, int32_t* ier);
/** The step of the search from a trajectory, and the kind of its offsets. */
QOR_API void nrhsmao(const int32_t* trajectory, const int32_t* unused, double* offset, int32_t* next_kind,
                     int32_t* ier);
/** `narrow` is 1 when an offset by the recovery radius leaves nothing, else 2. */
QOR_API void nrhsarv(const int32_t* trajectory, int32_t* narrow, double* recovery_radius, int32_t* ier);

/* ---- Bridging of residual zones ---- */

/* A residual zone is what two successive levels leave uncut; a bridge stretches the later level to reach it. A is the
 * level that was offset, B that contour followed by its islands, C the next level and R a residual zone. `radius` is
 * that of the tool. Parameters named `plane`, and `pass_distance` but in nrkvaln, are not read. */

/** Bridges the residual zones of one offset step. `bridged` is 1 when the contours returned in new work arrays (bounds,
 * TMAT, ICER) replace the next level, else 2; the caller releases them either way. `origin` is 1 or 2 (wide triangles)
 * to stretch the next level, -1 the domain. IER: 256 another origin, 32 as nrkrmvn, 30 no next level. */
QOR_API void nrkvaln(const double* pass_distance, const double* plane, const int32_t* offset_mode,
                     const double* tolerance, const int32_t* islands, const int32_t* tags, const double* domain_offset,
                     const double* radius, const int32_t* origin, int32_t* na, const int32_t* bounds_a,
                     const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_b, const double* tmat_b,
                     const int32_t* icer_b, const int32_t* nc, const int32_t* bounds_c, const double* tmat_c,
                     const int32_t* icer_c, int32_t* caps, int32_t* bridged, int32_t* nw, int32_t* bounds, double* tmat,
                     int32_t* icer, int64_t* idx, int32_t* handles, double* proposed_distance, int32_t* ier);
/** Mode 1 makes the working domain in new work arrays (bounds, ITYP, TMAT, ICER). Mode 2 joins the zones R to it;
 * `bridged` is 2 when one of them cannot be joined, else 1. While integer option 48 is 1, the preset trajectory
 * `islands` + 2 takes the place of A and the preset hosts that of the islands. IER: 256 bad mode or origin. */
QOR_API void nrkbcrd(const int32_t* mode, const int32_t* origin, const double* tolerance, const double* pass_distance,
                     const double* radius, const int32_t* na, const int32_t* bounds_a, const double* tmat_a,
                     const int32_t* icer_a, const int32_t* nc, const int32_t* bounds_c, const double* tmat_c,
                     const int32_t* icer_c, const int32_t* islands, const int32_t* bounds_b, const double* tmat_b,
                     const int32_t* icer_b, const int32_t* nr, const int32_t* bounds_r, const double* tmat_r,
                     const int32_t* icer_r, int32_t* first, int32_t* nw, int32_t* bounds, int32_t* ityp, double* tmat,
                     int32_t* icer, int64_t* idx, int32_t* handles, int32_t* caps, int32_t* bridged, int32_t* ier);
/** The residual zones, in new work arrays (bounds, TMAT, ICER); `none_left` is 1 or 2. Taken out are the islands that
 * the tags name (mode 1), the first `islands` contours of B (2) or all islands (3). IER: 33 there are zones, which are
 * returned, but no next level; 32 the domain vanishes and integer option 1 is 1; 31 the booleans keep failing; 228 a
 * zone stays open. */
QOR_API void nrkrmvn(const int32_t* mode, const double* domain_offset, const double* radius, const double* plane,
                     const int32_t* offset_mode, const double* tolerance, const int32_t* islands, const int32_t* tags,
                     const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a, const int32_t* bounds_b,
                     const double* tmat_b, const int32_t* icer_b, const int32_t* nc, const int32_t* bounds_c,
                     const double* tmat_c, const int32_t* icer_c, int32_t* nr, int32_t* bounds, double* tmat,
                     int32_t* icer, int64_t* idx, int32_t* handles, int32_t* none_left, int32_t* ier);
/** Joins one zone R to the working domain of nrkbcrd; `bridged` is 1 or 2. IER: 256 A is not one contour; the word of
 * a union that leaves the domain without a contour. */
QOR_API void nrkbcru(const int32_t* origin, const double* tolerance, const double* pass_distance, const double* radius,
                     const int32_t* na, const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a,
                     const int32_t* nc, const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c,
                     const int32_t* islands, const int32_t* bounds_b, const double* tmat_b, const int32_t* icer_b,
                     const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* first, int32_t* nw,
                     int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles,
                     int32_t* caps, int32_t* bridged, int32_t* ier);
/** As nrkbcru; while integer option 48 is 1, the bridge keeps clear of the set E instead of the islands. */
QOR_API void nrkbcru2(const int32_t* origin, const double* tolerance, const double* pass_distance, const double* radius,
                      const int32_t* na, const int32_t* bounds_a, const double* tmat_a, const int32_t* icer_a,
                      const int32_t* nc, const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c,
                      const int32_t* islands, const int32_t* bounds_b, const double* tmat_b, const int32_t* icer_b,
                      const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* first, int32_t* nw,
                      int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles,
                      int32_t* caps, int32_t* bridged, const int32_t* ne, const int32_t* bounds_e, const double* tmat_e,
                      const int32_t* icer_e, int32_t* ier);
/** Unites the zone R, with its corners rounded unless `rounding` is 0, and a slot with the working contour through
 * `start`. `joined` is 2 for a clockwise zone, else 1. IER: 256 no such contour, or no single union. */
QOR_API void nrkbcra(const double* start, const int32_t* nr, const double* tmat_r, const int32_t* icer_r, int32_t* nw,
                     int32_t* bounds, int32_t* ityp, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles,
                     int32_t* caps, int32_t* joined, const int32_t* rounding, int32_t* ier);
/** The element middle of R that is nearest to the set C, and its foot there. Only arcs count when one has `radius`.
 * IER: 23 C is empty. */
QOR_API void nrkbcro(const double* radius, const int32_t* nr, const double* tmat_r, const int32_t* icer_r,
                     const int32_t* nc, const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c,
                     double* dist, int32_t* inside, int32_t* number, double* foot, double* middle, int32_t* ier);
/** Where a ray last enters, and first leaves, one of the circles round the vertices of R; (0, 0) when it meets none. */
QOR_API void nrkbcrl(const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const double* ray,
                     const int32_t* ray_code, const double* radius, double* last_entry, double* first_exit,
                     int32_t* ier);
/** Where a ray first meets a contour; (0, 0) when it does not. */
QOR_API void nrkbcrx(const int32_t* n, const double* tmat, const int32_t* icer, const double* ray,
                     const int32_t* ray_code, double* hit, int32_t* ier);
/** A clockwise triangle with its apex at `start` + `reach` and its base `half_width` behind `start`. */
QOR_API void nrkbdom(const int32_t* origin, const double* start, const double* reach, const double* half_width,
                     int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** A clockwise slot of 4 elements along `reach`, of the radius of real option 37 and the overlap of real option 40.
 * IER: 256 the mode is neither 1 nor 2, which are alike. */
QOR_API void nrhsdom(const int32_t* mode, const double* start, const double* reach, int32_t* n, double* tmat,
                     int32_t* icer, int32_t* ier);
/** `covered` is 1 when a clockwise bridge, grown by `radius`, holds every vertex of R, else 2. IER: 256 more than 6
 * elements, 31 undecidable. */
QOR_API void nrkrecs(const int32_t* origin, const double* tolerance, const double* pass_distance, const double* radius,
                     const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* n,
                     const double* tmat, const int32_t* icer, int32_t* covered, int32_t* ier);
/** Turns a bridge from `start` to `end` about `start`, towards the farthest vertex of R. IER: 256 more than 6 elements.
 */
QOR_API void nrkrecr(const double* start, const double* end, const int32_t* nr, const double* tmat_r,
                     const int32_t* icer_r, const int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** `clear` is 1 when a bridge meets the obstacle X in one point at most, else 2. */
QOR_API void nrkbcol(const int32_t* nx, const double* tmat_x, const int32_t* icer_x, const int32_t* n,
                     const double* tmat, const int32_t* icer, int32_t* clear, int32_t* ier);
/** `encloses` is 1 when a contour of the set lies inside R, else 0. */
QOR_API void nrkbvin(const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* nw,
                     const int32_t* bounds, const int32_t* ityp, const double* tmat, const int32_t* icer,
                     int32_t* encloses, int32_t* ier);
/** Lays a band along the zone R, from near `far_end` to `foot` on the next level, in a growable side table. IER: 228
 * the points coincide, 256 the walk loses its way. */
QOR_API void nrkbcst(const double* corner_radius, const double* tolerance, const double* radius, const double* far_end,
                     const double* foot, const int32_t* na, const int32_t* bounds_a, const double* tmat_a,
                     const int32_t* icer_a, const int32_t* islands, const int32_t* bounds_b, const double* tmat_b,
                     const int32_t* icer_b, const int32_t* nc, const int32_t* bounds_c, const double* tmat_c,
                     const int32_t* icer_c, const int32_t* nr, const double* tmat_r, const int32_t* icer_r, int32_t* n,
                     double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* cap,
                     int32_t* ier);
/** The band along the middle of the channel that the side R bounds. The last step, from F on into the next level, is
 * left out where it fails, as it does on a straight stretch of that level. IER: 23 (mode 1) or 256 (mode 2) no first
 * step; 256 the walk loses its way or takes more than 200 steps. */
QOR_API void nrkbcsb(const int32_t* mode, const double* corner_radius, const double* tolerance, const double* step,
                     const double* start, const double* foot, const int32_t* nc, const int32_t* bounds_c,
                     const double* tmat_c, const int32_t* icer_c, const int32_t* nr, const double* tmat_r,
                     const int32_t* icer_r, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                     int32_t* handles, int32_t* cap, int32_t* ier);
/** Step `number` of that walk. `status` is 2 with a next point and the unit vector to it, or 0 when the walk ends. IER:
 * 256 the walls give no next point. */
QOR_API void nrkbcsi(const int32_t* number, const double* here, const double* step, const double* heading,
                     const double* start, const double* foot, const int32_t* nr, const double* tmat_r,
                     const int32_t* icer_r, double* next, int32_t* status, double* direction, int32_t* ier);
/** Replaces a path by the clockwise band round it, of half-width `corner_radius` or else TOL(1). IER: 228 a degenerate
 * path, 256 the band is not one contour. */
QOR_API void nrkbcsr(const double* corner_radius, const double* tolerance, int32_t* n, double* tmat, int32_t* icer,
                     int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* cap, int32_t* ier);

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

/** Casts the rays of the run on a new stack, which the caller deletes, after a failure too. IER: 228 no characteristic
 * point. */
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
/** The departure point of contour `index` of a group, counted from the innermost; `last` is 1 for the outermost,
 * else 2. A lone top-level contour that no ray crosses departs from its start. IER: 256 another ray than `ray_in`
 * crosses. */
QOR_API void nrhsdep(const int32_t* group, const int32_t* enclosing, const int32_t* index, const int32_t* rays,
                     const int32_t* ray_in, int32_t* ray_out, int32_t* last, int32_t* ier);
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

/* A position is x, y and the W on its contour. `plane` is 1111, where every trajectory lies; another gives 2. */

/** Links the contours of every ordered group but those of the side finish, and gives each group its approach and its
 * retract. A group with a sharp link is linked again with real options 49 and 51 at 0. A loop link that reaches the
 * next contour before its link point is refused and sought again with half the link radius, then with none. */
QOR_API void nrhsfle(const int32_t* ordered, int32_t* ier);
/** Links contour `k` of a group with the next. `status` is 1 when there is no next, else 2. IER: 1337 the link was
 * made, but at a tenth of the transition angle or less. */
QOR_API void nrhsflu(const int32_t* group, const int32_t* group_value, const int32_t* k, int32_t* status, int32_t* ier);
/** Gives the contour of a linked group that is machined first its ramp, and the last one its lead-out. A group of one
 * contour gets both at its link point, which moves to the foot of the characteristic point shared with the marked
 * contour where it does not lie on that contour. */
QOR_API void nrhsflx(const int32_t* group_index, const int32_t* group, int32_t* ier);
/** With a side finish, sets attribute 1001 on the way onto the last contour of a group if that is a finish contour. */
QOR_API void nrhssyo(const int32_t* group, int32_t* ier);
/** Appends the approach, the cuts, the links and the retract of every group, from the last group to the first. */
QOR_API void nrhskot(const int32_t* ordered, const int32_t* results, int32_t* ier);
/** Appends the cut from an imposed border point to the run's first contour. `made` is 1 if there is one, else 2. */
QOR_API void nrhsktp(const int32_t* contour, const int32_t* results, int32_t* made, int32_t* ier);
/** Appends the approach of a contour (kind 1), or its cut (2) or finish (6) and the link after it; nothing for 5. */
QOR_API void nrhsktr(const int32_t* kind, const int32_t* plane, const int32_t* contour, const int32_t* results,
                     int32_t* ier);
/** A circle of radius real option 44 tangent at `w`, cut back to half of what is free of walls. Mode 1 leaves, 2
 * arrives; 3 and 4 do the same, but take the other tangent of a corner when the arc ends outside the pocket, and then
 * become 1 and 2. Every crossing at the point of tangency is passed over: at a corner the circle meets both elements
 * there, and the second of them would cut the arc down to nothing. */
QOR_API void nrhskcq(int32_t* mode, const int32_t* plane, const int32_t* contour, const double* w, int32_t* arc,
                     int32_t* ier);
/** As nrhskcq. */
QOR_API void nrhskrt(int32_t* mode, const int32_t* plane, const int32_t* contour, const double* w, int32_t* arc,
                     int32_t* ier);
/** Appends lead-in, finish and lead-out for each contour, which is reversed in the table if the sense asks for it. */
QOR_API void nrhsofo(const int32_t* contours, const int32_t* results, int32_t* ier);
/** A copy of a closed contour that starts at `w` and runs in the sense of machining. */
QOR_API void nrhskrs(const int32_t* contour, const double* w, int32_t* copy, int32_t* ier);
/** An arc off a contour at `position` and a segment on to the point `target`. Sense 2 leaves along the contour, 1
 * against it. */
QOR_API void nrhspti(const int32_t* plane, const double* radius, const double* position, const int32_t* contour,
                     const double* target, const int32_t* sense, int32_t* trajectory, int32_t* ier);
/** The segment from `start` through its foot on a contour and on by `distance`, to `end`. When `start` is that close
 * already, `segment` is 0 and `end` is `start`. */
QOR_API void nrhskdt(const double* start, const int32_t* contour, const double* distance, int32_t* segment, double* end,
                     int32_t* ier);
/** Along a contour from `position` to the foot of `target`, then off it as nrhspti does. */
QOR_API void nrhskpk(const double* position, const int32_t* contour, const double* radius, const int32_t* sense,
                     const double* target, int32_t* trajectory, int32_t* ier);
/** The way from `position` to a start point, round whatever is in between. Mode 1: the point that the contour holds,
 * unless the contour is better entered at `given`; 2: the zero-depth point; 3: `given`. `flag` is always 0; `made` is 1
 * or 2. IER: 256 no way round. */
QOR_API void nrhskpp(const int32_t* mode, const int32_t* contour, const int32_t* sense, const double* given,
                     const double* position, int32_t* trajectory, int32_t* flag, double* start, int32_t* constraint,
                     int32_t* made, int32_t* ier);
/** The position ahead at which a contour leaves the circle that a transition takes up about `position`. IER: 256 there
 * is none, or real option 49 is a right angle or more. */
QOR_API void nrhskdv(const int32_t* contour, const double* position, double* crossing, int32_t* ier);

/* ---- Passes ---- */

/* With integer option 38 = 1 a group and all groups within it are walked depth first, and each step is a row of the
 * pass table. The way back along a pass is its mirror; one of the two is machined. Positions are x, y, W.
 * Header words: 1 pass count, 2 stack of the passes whose mirrors are pending, 3 start pass.
 * Integer fields, -1 until written:
 *   1 kind (1 inner point, 2 border point, 3 trajectory, 4 next-pass point)    2 follows (1 attachments, 2 embedding,
 *   3 transition)    3 trajectory    4 direction (1 reversed, 2 as built)    5 reversible (1 yes, 2 no)
 *   6 orientation (1 outward, 2 inward)    7 sense (2 towards higher W)    8 machined (1 yes, 2 no)
 *   9 role (1 mirror, 2 source)    10 mirror    11 source    12, 13 start and end group    14, 15 index in them
 *   16, 17 start and end contour    18 next step, as field 2    19 branch group    20 constraint
 * Real fields: 1 to 3 start, 4 to 6 end, 7 and 8 where a point pass comes from.
 * A bad pass, field or word number gives 228, and so does a step that reads an unwritten field. */

/** The method of passes with its side finish, appended to `results`. IER: 228 `ordered` is no stack of groups, 256 it
 * is empty. */
QOR_API void nrhsorf(const int32_t* ordered, const int32_t* results, int32_t* ier);

/** Makes an empty table with a new pending stack; the pending stack of a table that is still there is deleted. */
QOR_API void nrhsipa(int32_t* ier);
/** Makes an empty table without a pending stack; the former one is not deleted. */
QOR_API void nrhspin(int32_t* ier);
/** Appends a pass. IER: 228 the passes were released, or the count was changed. */
QOR_API void nrhspal(int32_t* pass, int32_t* ier);
/** Releases the passes. */
QOR_API void nrhspde(int32_t* ier);
/** Releases the passes and deletes the pending stack. */
QOR_API void nrhsdpa(int32_t* ier);
/** Reads an integer field. IER: 228 also when the value, which is given all the same, is negative and no trajectory. */
QOR_API void nrhspri(const int32_t* pass, const int32_t* field, int32_t* value, int32_t* ier);
/** Reads a real field. */
QOR_API void nrhsprr(const int32_t* pass, const int32_t* field, double* value, int32_t* ier);
/** Reads a header word. */
QOR_API void nrhspru(const int32_t* word, int32_t* value, int32_t* ier);
/** Writes an integer field. */
QOR_API void nrhspwi(const int32_t* pass, const int32_t* field, const int32_t* value, int32_t* ier);
/** Writes a real field. */
QOR_API void nrhspwr(const int32_t* pass, const int32_t* field, const double* value, int32_t* ier);
/** Writes a header word. IER: 228 also for a count of passes that the table does not hold. */
QOR_API void nrhspwu(const int32_t* word, const int32_t* value, int32_t* ier);
/** The pass after `pass`, or 1 after the last. IER: 256 beyond the last. */
QOR_API void nrhsrpn(const int32_t* pass, int32_t* next, int32_t* ier);
/** Prints the table, with a warning where a pass does not start at the end of the one before. */
QOR_API void nrhsdbp(int32_t* ier);

/** The whole walk from the group at a position of integer option 11, and the trajectories of its passes. */
QOR_API void nrhspad(const int32_t* group_position, int32_t* ier);
/** Lays the border point pass to the first contour of the group at a position of integer option 11. */
QOR_API void nrhspbo(const int32_t* group_position, int32_t* ier);
/** The same for a stack of contours. IER: 256 it is empty. */
QOR_API void nrhsppa(const int32_t* group, int32_t* ier);
/** The pass from which the walk goes on: the last, or the one before a last point pass. IER: 256 mode not 1. */
QOR_API void nrhspji(const int32_t* mode, int32_t* pass, int32_t* ier);
/** The next step of the walk, coded as field 2, and its heading: 1 back, 2 onward. */
QOR_API void nrhspqn(int32_t* step, int32_t* heading, int32_t* ier);
/** Takes a step; `over` is 1 when the walk has ended, else 2. */
QOR_API void nrhspap(const int32_t* step, const int32_t* heading, int32_t* over, int32_t* ier);
/** Lays a junction when the step comes back from the last branch of a contour. */
QOR_API void nrhspjo(const int32_t* step, const int32_t* heading, int32_t* ier);
/** Lays the pass from the last attachment of a contour to where the walk came onto it; a short one is not machined. */
QOR_API void nrhspjc(int32_t* ier);
/** Lays the pass along the contour to one of its attachments; `over` as for nrhspap. */
QOR_API void nrhspsa(const int32_t* entry, int32_t* over, int32_t* ier);
/** Lays the pass round the contour. IER: 256 it has no departure point. */
QOR_API void nrhspte(int32_t* ier);
/** Lays the transition to the next contour of the group, or to the first of the group attached here. */
QOR_API void nrhsptr(int32_t* ier);
/** Lays the mirror of a pass. IER: 256 it is not reversible. */
QOR_API void nrhspam(const int32_t* source, int32_t* ier);
/** Counts the next attachment of the current contour as followed; `is_new` is 2 when none was left, else 1. */
QOR_API void nrhspna(int32_t* entry, int32_t* is_new, int32_t* ier);
/** Adds the arrival of a point pass (`start_group` 0) to the attachments of a contour, unless one lies within `reach`
 * behind it; `added` is 1 or 2. */
QOR_API void nrhspai(const int32_t* start_group, const int32_t* contour, const double* position, const double* reach,
                     const int32_t* attachments, int32_t* added, int32_t* ier);
/** Lays a next-pass point when the last pass ends on the contour that holds the imposed start point. */
QOR_API void nrhscpt(int32_t* ier);
/** Gives every pass along a contour its trajectory, and every mirror that of its source. */
QOR_API void nrhsprt(int32_t* ier);
/** The link from a position on one contour to another. `moved` is 1 when it starts at `start_used` instead, else 2. A
 * loop link that reaches `to` before its link point is refused and sought again with half the radius, then none. */
QOR_API void nrhsptk(const double* start, const int32_t* from, const int32_t* to, double* arrival, int32_t* trajectory,
                     int32_t* moved, double* start_used, int32_t* ier);

/** Marks every pass as not machined. */
QOR_API void nrhspnu(int32_t* ier);
/** For outward machining, nrhspiv and then nrhspif. */
QOR_API void nrhspou(int32_t* ier);
/** Reverses the order of the passes. */
QOR_API void nrhspiv(int32_t* ier);
/** Turns each pass round after nrhspiv; sources and mirrors exchange their roles. */
QOR_API void nrhspif(int32_t* ier);
/** Chooses the start pass. Without a fitting point pass, mode 1 takes pass 1 and mode 2 the first reversible pass that
 * runs as the machining does. IER: 256 there is none. */
QOR_API void nrhspib(const int32_t* mode, int32_t* start, int32_t* ier);
/** Marks the passes to be machined, once round the table from the start pass. */
QOR_API void nrhspel(int32_t* ier);
/** Whether a pass is to be machined, given the values of integer options 39 and 8; `stop` is 1 when it is already. */
QOR_API void nrhspau(const int32_t* pass, const int32_t* choice, const int32_t* progression, int32_t* machined,
                     int32_t* stop, int32_t* ier);

/** Appends the marked table to `results`, but for a link at its very end. */
QOR_API void nrhspkt(const int32_t* results, int32_t* ier);
/** Appends one pass. `last` is the last pass dealt with; `stop` is 1 when the start pass was reached, else 2. */
QOR_API void nrhspku(const int32_t* pass, const int32_t* results, int32_t* last, int32_t* stop, int32_t* ier);
/** Appends a machined trajectory pass, after an approach when `results` is empty. */
QOR_API void nrhspk1(const int32_t* pass, const int32_t* results, int32_t* ier);
/** Appends the way from the imposed point of a reversed point pass. */
QOR_API void nrhspk2(const int32_t* pass, const int32_t* results, int32_t* ier);
/** Appends one link over the passes from `pass` on that are not machined; outputs as for nrhspku. */
QOR_API void nrhspk3(const int32_t* pass, const int32_t* results, int32_t* last, int32_t* stop, int32_t* ier);
/** With integer options 42 = 3 and 39 = 2, appends the ramp about the zero-depth point and the way to pass `first`. */
QOR_API void nrhspkn(const int32_t* start, const int32_t* results, int32_t* first, int32_t* ier);
/** Begins empty results with an approach round the contour of a trajectory pass. */
QOR_API void nrhspdr(const int32_t* start, const int32_t* results, int32_t* ier);
/** When inward machining starts with a point pass, appends the way from an imposed point to pass `first`. */
QOR_API void nrhspki(const int32_t* start, const int32_t* results, int32_t* first, int32_t* ier);
/** The two positions of the first characteristic point whose boundary (mode 1) or focus (mode 2) is `contour`, on a new
 * stack that the caller deletes. IER: 256 there is none. */
QOR_API void nrhspkr(const int32_t* mode, const int32_t* contour, int32_t* positions, int32_t* ier);

/* ---- Links and collision tests ---- */

/* A `link` is a new stack of four 8-byte records, which the caller deletes: {from, to}, the W on `from`, the W on `to`,
 * {trajectory, 0}. `start` and `end` are positions where a contour is named for them. `sense` and `progression` are
 * coded as integer options 6 and 8; with `progression` 1 the finished link is turned round. `moved` is 1 when the link
 * starts at `final_start` and not where it was asked to, else 2. `plane` is 1111; another gives 2. */

/** As nrhugob, and once more from the angle 0 when the link runs into the boundary or an island. */
QOR_API void nrhugob2(const int32_t* plane, double* radius, const double* start, const double* angle,
                      const double* least_length, const int32_t* from, const int32_t* to, const int32_t* sense,
                      const int32_t* progression, int32_t* link, double* gap, int32_t* moved, double* final_angle,
                      double* final_start, int32_t* ier);
/** An arc off `from` at `start`, a straight part that leans by about `angle` from the way to the link point of `to`,
 * and an arc onto `to`; failing that, the link of nrhugtg. `radius` is reduced by TOL(2), and further where the
 * contours are close. `gap` is the distance from `start` to `to`. Once an attempt of the search moves the start, the
 * later ones start there too, and `moved` stays 1. IER: 228 nothing fits. */
QOR_API void nrhugob(const int32_t* plane, double* radius, const double* start, const double* angle,
                     const double* least_length, const int32_t* from, const int32_t* to, const int32_t* sense,
                     const int32_t* progression, int32_t* link, double* gap, int32_t* moved, double* final_angle,
                     double* final_start, int32_t* ier);
/** One attempt of nrhugob: at most four elements, and the W on `from` and on `to`. A `cache` of 0 becomes a stack for
 * further attempts, which the caller deletes. IER: 1 the link overshoots, 2 it falls short or has no room. */
QOR_API void nrhugoo(const int32_t* plane, const double* radius, double* start, const double* angle,
                     const double* least_length, const int32_t* from, const int32_t* to, const int32_t* sense,
                     const int32_t* progression, double* w, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp,
                     double* gap, int32_t* cache, int32_t* moved, int32_t* ier);
/** `result` is 1 when `end`, seen from the point `start`, is level with the link point of the contour or beyond it,
 * else 2. */
QOR_API void nrhugcp(const int32_t* plane, const int32_t* contour, const double* start, const double* end,
                     const int32_t* sense, const int32_t* progression, int32_t* result, int32_t* ier);
/** `result` is 2 when `p` is beyond `reach` of the one contour that attribute 1006 hangs under this one, else 1. */
QOR_API void nrhugvp(const int32_t* plane, const int32_t* contour, const double* p, const double* reach,
                     int32_t* result, int32_t* ier);
/** An arc off `from` and a segment that just touches `to`. IER: 228 there is no such line close by. */
QOR_API void nrhugtg(const int32_t* plane, const double* radius, const double* start, const int32_t* from,
                     const int32_t* to, const int32_t* sense, const int32_t* progression, int32_t* link, int32_t* ier);
/** A U-turn with arcs of radius real option 50 between two positions, or one segment where they do not fit; nrhsvtr
 * verifies it into `results`. `final_start` is `end` for a single segment. */
QOR_API void nrhsrtr(const int32_t* kind, const int32_t* from, const int32_t* sense, const double* start,
                     const int32_t* to, const double* end, const int32_t* results, int32_t* link, double* final_start,
                     int32_t* moved, int32_t* ier);
/** The link of nrhsrtr to the link point of `to`, or failing that to the foot of `start`; no result is pushed. */
QOR_API void nrhugrb(const double* start, const int32_t* from, const int32_t* sense, const int32_t* to, int32_t* link,
                     int32_t* moved, double* final_start, int32_t* ier);
/** Starts a growable side table with an arc off a contour and an endless ray that leans by `angle` from its left
 * normal. `end_w` is 2. IER: 256 the arc does not fit, or the angle is a right one or more. */
QOR_API void nrhuutg(const int32_t* plane, const double* radius, const double* start, const double* angle,
                     const int32_t* contour, const int32_t* sense, int32_t* n, double* tmat, int32_t* icer,
                     int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* capacity, double* end_w, int32_t* ier);
/** Cuts that ray where it reaches `target`, though not below `least_length`, and splits it in halves. Mode 1 goes on by
 * `extension` and gives 256 when the path crosses the boundary or an island, or ends beyond one, by more than real
 * option 25; mode 2 does neither. A path may touch a wall, or stop on one where the target runs along it. Where the
 * arc reaches the target first, mode 1 stops the arc there and checks it; mode 2 keeps the whole arc. */
QOR_API void nrhuutr(const int32_t* mode, const int32_t* plane, const int32_t* target, const double* extension,
                     const double* least_length, int32_t* n, double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx,
                     int32_t* handles, int32_t* capacity, int32_t* ier);
/** An arc from `start` to `joint`, left out when it has no radius, and a segment to `end`. `turn` is 1 (left) or -1 and
 * is the sign of the radius, here and in nrhug6p. IER: 256 the radii disagree. */
QOR_API void nrhugpt(const int32_t* turn, const double* start, const double* centre, const double* joint,
                     const double* end, int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** An arc, a straight part in two halves, and an arc that turns the other way. Without a radius the joints move to the
 * ends. IER: 1 the straight part is no longer than `least_length`, 256 the radii disagree. */
QOR_API void nrhug6p(const int32_t* turn, const double* start, const double* first_centre, double* first_joint,
                     double* second_joint, const double* second_centre, const double* end, const double* least_length,
                     int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** Two arcs between positions on two contours, tangent to both; mode 2 runs against them. */
QOR_API void nrhug3p(const int32_t* mode, const double* start, const double* end, const int32_t* plane,
                     const int32_t* from, const int32_t* to, int32_t* n, double* tmat, int32_t* icer, int32_t* ier);
/** The left offset of the part of a contour beside `position`, on which the centres of tangent arcs lie. `side` is 2
 * for a counter-clockwise contour, 1 for a clockwise one. A cut that leaves nothing, or cannot be decided, is made
 * again farther off, up to ten times. IER: 3 nothing lies there, 31 ten cuts failed, 256 the offset vanishes. */
QOR_API void nrhugbo(const int32_t* plane, const int32_t* side, const int32_t* contour, const double* distance,
                     const double* position, int32_t* centres, int32_t* ier);
/** The same beside the foot of a point; it takes 0.99 of the distance when the offset vanishes. */
QOR_API void nrhugbo2(const int32_t* plane, const int32_t* side, const int32_t* contour, const double* distance,
                      const double* p, int32_t* centres, int32_t* ier);
/** Moves a position that is not on a circle to the nearest place where its contour meets that circle. */
QOR_API void nrhsvxf(const double* centre, const double* start, const double* radius, const int32_t* plane,
                     const int32_t* contour, int32_t* moved, double* final_start, int32_t* ier);
/** Appends a link as kind 2, 3 or 5 (else 228); as a retract when it leads nowhere, as a return when it joins a finish
 * contour. One that collides gives way to a retract and a ramp when integer option 38 is 2, else to a bypass. IER: 256
 * there is no way round. */
QOR_API void nrhsvtr(const int32_t* kind, const int32_t* link, const int32_t* results, int32_t* ier);
/** `result` is 2 for a retract and for a short link between two cuts, which need no collision test; else 1. */
QOR_API void nrhsvtl(const int32_t* link, int32_t* result, int32_t* ier);
/** `result` is 1 when a trajectory runs into a contour, else 2. Mode 1 allows a single contact; mode 2 allows it only
 * at an end, but looks only at walls. */
QOR_API void nrhsvtu(const int32_t* mode, const int32_t* trajectory, const int32_t* contour, int32_t* result,
                     int32_t* ier);
/** The first contour of the pocket that a trajectory runs into: the boundary in mode 2, the islands in mode 1. */
QOR_API void nrhsvti(const int32_t* trajectory, int32_t* result, int32_t* hit, int32_t* ier);
/** The same with both modes on every contour. */
QOR_API void nrhsvtc(const int32_t* trajectory, int32_t* result, int32_t* hit, int32_t* ier);
/** A trajectory with the same ends that goes the shorter way round a contour of the pocket. IER: 256 no room. */
QOR_API void nrhsvtb(const int32_t* trajectory, const int32_t* obstacle, int32_t* detour, int32_t* ier);
/** `result` is 1 when the stretch between the start (`which` 1) or the end (2) of a trajectory and its nearest crossing
 * lies outside (`side` 1) or inside (2) the contour; else 2. The crossings are x, y and both W, in order. */
QOR_API void nrhsvtp(const int32_t* which, const int32_t* trajectory, const int32_t* side, const int32_t* contour,
                     const int32_t* count, const double* crossings, const double* start, const double* end,
                     int32_t* result, int32_t* ier);
/** Closes a trajectory by a way back that runs far from the work; `mode` is 1. IER: 256 it is closed, or in the way. */
QOR_API void nrhskfe(const int32_t* mode, const int32_t* plane, const int32_t* open, int32_t* closed, int32_t* ier);
/** In a list of pairs of records {trajectory, any} and distance, replaces the first trajectory that meets this one by
 * the union of the two, its inner corners rounded, at the smaller distance. `merged` is 1 or 2. IER: 256 the union is
 * not one contour. */
QOR_API void nrhsfu1(const int32_t* trajectory, const double* distance, const int32_t* list, int32_t* count,
                     int32_t* merged, int32_t* ier);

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
/** Gives each finish contour an entry from the passes (attribute 1004) and a lead-out (attribute 1003). Each entry
 * keeps clear of the boundary and the islands, and leans less and less until it does. IER: 256 a kind other than 7 and
 * 8, or no transition clears them down to an angle of -1.5; 257 no ray crosses. */
QOR_API void nrhstfp(const int32_t* finish_contours, const int32_t* rays, const int32_t* centres, const int32_t* groups,
                     int32_t* ier);
/** Fills the empty stack `rays` with the ray to an island's finish contour from the nearest centre point or group. */
QOR_API void nrhsfcm(const int32_t* finish_contour, const int32_t* centres, const int32_t* rays, int32_t* ier);
/** The stack of the first top-level group, or when that is empty of the group in it nearest to a trajectory. */
QOR_API void nrhsfcx(const int32_t* trajectory, const int32_t* groups, int32_t* group, int32_t* ier);
/** `clear` is 1 when the first ray of the stack meets each of the contours at most once, else 2. */
QOR_API void nrhsvrc(const int32_t* rays, const int32_t* contours, int32_t* clear, int32_t* ier);

/* ---- Checks and dumps ---- */

/** Dumps a trajectory (mode 2), a stack of foci (3), a result (4) or else a stack of trajectories under a `name` of up
 * to 8 characters. A result is listed and probed first, at the starts of its elements only. IER: 256 a collision after
 * its first trajectory, or an element that is flagged neither 1 nor 2. */
QOR_API void nrhsven(const int32_t* mode, const int32_t* data, const char* name, int32_t* ier, int32_t name_length);
/** `negligible` is 1 when there are several foci and the trajectory is tiny or within real option 37 of another; else
 * 2. */
QOR_API void nrhsvfp(const int32_t* trajectory, const int32_t* foci, int32_t* negligible, int32_t* ier);
/** The first contour of the pocket for which nrhccol finds a trespass, or 0. */
QOR_API void nrhpcol(const int32_t* kind, const int32_t* trajectory, int32_t* found, int32_t* contour, int32_t* ier);
/** `found` is 1 when an element of a cut or a link (kinds 2 and 5) starts on the wrong side of the contour, else 2. */
QOR_API void nrhccol(const int32_t* kind, const int32_t* trajectory, const int32_t* contour, int32_t* found,
                     int32_t* ier);
/** `found` is 1 when `p` is strictly outside the contour if that is the boundary, or else strictly inside it; else 2.
 * */
QOR_API void nrhdcol(const double* p, const int32_t* contour, int32_t* found, int32_t* ier);

#endif
