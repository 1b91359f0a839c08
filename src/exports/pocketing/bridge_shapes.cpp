/*
 * Adapts the geometry of pocket bridges to callers that hold points, element tables and contour
 * sets as raw arrays. Each entry wraps the arrays as views, runs its step inside report and writes
 * the answer back. The strip entries work on a side table borrowed from the caller's growable
 * blocks, while the simple bridge shapes are stored straight into the caller's arrays. Where an
 * output is set before report, or comes from a default-built result, it is defined after a failure
 * too.
 */
#include "pocketing/bridging/bridge_shapes.hpp"

#include "exports/door.hpp"
#include "exports/pocketing/level_door.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/aiming.hpp"
#include "pocketing/bridging/strip.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

namespace {

// nrkbcsi sets walk_ends before it starts, so an error and a step that finds no point both give 0;
// a point that was found gives 2.
enum StepStatus : int32_t { walk_ends = 0, walk_goes_on = 2 };

}  // namespace

void nrkbcro(const double* radius, const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* nc,
             const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c, double* dist, int32_t* inside,
             int32_t* number, double* foot, double* middle, int32_t* ier) {
  // Filled only when the whole computation succeeds. After a failure the outputs below report
  // receive the values of this default.
  ZoneApproach approach;
  report(ier, [&] {
    const ZoneApproach finished =
        approach_of_zone({*nr, tmat_r, icer_r}, callers_set(*nc, bounds_c, tmat_c, icer_c).elements(), *radius);
    approach = finished;
  });
  *dist = approach.foot.distance;
  *inside = approach.foot.inside ? 1 : 0;
  *number = approach.foot.element;
  store(approach.foot.point, foot);
  store(approach.middle, middle);
}

void nrkbcrl(const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const double* ray, const int32_t* ray_code,
             const double* radius, double* last_entry, double* first_exit, int32_t* ier) {
  ToolReach reach;
  report(ier, [&] {
    // When reach_along has no answer, value_or hands back the default reach. The outputs are then
    // the same as after a failure, and only ier tells the two cases apart.
    const ToolReach finished = reach_along(element(ray, ray_code), {*nr, tmat_r, icer_r}, *radius).value_or(reach);
    reach = finished;
  });
  store(reach.all_reached, last_entry);
  store(reach.first_left, first_exit);
}

void nrkbcrx(const int32_t* n, const double* tmat, const int32_t* icer, const double* ray, const int32_t* ray_code,
             double* hit, int32_t* ier) {
  // A ray that meets nothing is not an error: it stores a default Point as the hit.
  report(ier, [&] { store(first_hit(element(ray, ray_code), {*n, tmat, icer}).value_or(Point{}), hit); });
}

void nrkbdom(const int32_t* /*origin*/, const double* start, const double* reach, const double* half_width, int32_t* n,
             double* tmat, int32_t* icer, int32_t* ier) {
  report(ier, [&] {
    // The entry needs a name: an unnamed temporary would be destroyed before the next statement
    // runs.
    const TrailEntry trail{"NRKBDOM;"};
    *n = store(triangle_bridge(point(start), point(reach), *half_width), tmat, icer);
  });
}

void nrhsdom(const int32_t* mode, const double* start, const double* reach, int32_t* n, double* tmat, int32_t* icer,
             int32_t* ier) {
  *n = slot_elements;
  report(ier, [&] {
    // Both modes build the same slot; the mode is only checked. A refused mode leaves n at
    // slot_elements, set above, with tmat and icer unwritten.
    if (*mode != 1 && *mode != 2) fail(Error::bad_argument, "NRHSDOM;");
    *n = store(slot_bridge(point(start), point(reach)), tmat, icer);
  });
}

void nrkrecs(const int32_t* /*origin*/, const double* tolerance, const double* /*pass_distance*/, const double* radius,
             const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* n, const double* tmat,
             const int32_t* icer, int32_t* covered, int32_t* ier) {
  *covered = answer_code(false);
  // The answer was set to false beforehand, so an error cannot be read as covered.
  report(ier, [&] { *covered = answer_code(covers({*n, tmat, icer}, {*nr, tmat_r, icer_r}, *radius, *tolerance)); });
}

void nrkrecr(const double* start, const double* end, const int32_t* nr, const double* tmat_r, const int32_t* icer_r,
             const int32_t* n, double* tmat, int32_t* icer, int32_t* ier) {
  // The elements are turned in place. Their count n is read only, so the bridge keeps its number
  // of elements.
  report(ier, [&] { turn_towards_far_end({*n, tmat, icer}, {point(start), point(end)}, {*nr, tmat_r, icer_r}); });
}

void nrkbcol(const int32_t* nx, const double* tmat_x, const int32_t* icer_x, const int32_t* n, const double* tmat,
             const int32_t* icer, int32_t* clear, int32_t* ier) {
  // The answer is the negation of the collision test: a bridge that collides gives the false code.
  // Nothing is preset, so after an error clear keeps its old value.
  report(ier, [&] {
    const TrailEntry trail{"NRKBCOL;"};
    *clear = answer_code(!bridge_collides({*n, tmat, icer}, {*nx, tmat_x, icer_x}));
  });
}

void nrkbvin(const int32_t* nr, const double* tmat_r, const int32_t* icer_r, const int32_t* nw, const int32_t* bounds,
             const int32_t* /*ityp*/, const double* tmat, const int32_t* icer, int32_t* encloses, int32_t* ier) {
  // This answer is a plain 1 or 0 and does not go through answer_code as the one in nrkbcol does.
  report(ier, [&] { *encloses = encloses_any({*nr, tmat_r, icer_r}, callers_set(*nw, bounds, tmat, icer)) ? 1 : 0; });
}

void nrkbcst(const double* corner_radius, const double* tolerance, const double* radius, const double* far_end,
             const double* foot, const int32_t* na, const int32_t* bounds_a, const double* tmat_a,
             const int32_t* icer_a, const int32_t* islands, const int32_t* bounds_b, const double* tmat_b,
             const int32_t* icer_b, const int32_t* nc, const int32_t* bounds_c, const double* tmat_c,
             const int32_t* icer_c, const int32_t* nr, const double* tmat_r, const int32_t* icer_r, int32_t* n,
             double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* cap, int32_t* ier) {
  report(ier, [&] {
    // The index, handle and capacity arrays go along because growing the strip may move its
    // blocks; afterwards the caller has to find the elements through idx again.
    GrowableSideTable strip = borrow_side(n, tmat, icer, ityp, idx, handles, cap);
    // The level comes in as three contour sets, a, b and c, and islands is the number of contours
    // in set b.
    lay_strip(
        {point(far_end), point(foot)}, {*nr, tmat_r, icer_r},
        callers_level(*na, bounds_a, tmat_a, icer_a, *islands, bounds_b, tmat_b, icer_b, *nc, bounds_c, tmat_c, icer_c),
        *radius, {*corner_radius, *tolerance}, strip);
  });
}

void nrkbcsb(const int32_t* mode, const double* corner_radius, const double* tolerance, const double* step,
             const double* start, const double* foot, const int32_t* nc, const int32_t* bounds_c, const double* tmat_c,
             const int32_t* icer_c, const int32_t* nr, const double* tmat_r, const int32_t* icer_r, int32_t* n,
             double* tmat, int32_t* icer, int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* cap, int32_t* ier) {
  report(ier, [&] {
    GrowableSideTable strip = borrow_side(n, tmat, icer, ityp, idx, handles, cap);
    // The walk sees set c as one run of elements, without the bounds that divide it into contours.
    const SideView next_level = callers_set(*nc, bounds_c, tmat_c, icer_c).elements();
    walk_strip({Channel{*mode}, {*nr, tmat_r, icer_r}, {point(start), point(foot)}, *step, next_level},
               {*corner_radius, *tolerance}, strip);
  });
}

void nrkbcsi(const int32_t* number, const double* here, const double* step, const double* /*heading*/,
             const double* /*start*/, const double* foot, const int32_t* nr, const double* tmat_r,
             const int32_t* icer_r, double* next, int32_t* status, double* direction, int32_t* ier) {
  *status = walk_ends;
  report(ier, [&] {
    // Copied out first, so a caller may pass one array as both here and next: the direction below
    // is still measured from the old point.
    const Point from = point(here);
    const std::optional<Point> found = step_along_channel(*number, from, *step, point(foot), {*nr, tmat_r, icer_r});
    // Finding no point ends the walk without an error: status stays walk_ends, and next and
    // direction keep their old values.
    if (!found) return;
    *status = walk_goes_on;
    store(*found, next);
    // The direction is that of the step just made, scaled to length 1: a step from (0, 0) to (3,
    // 4) gives (0.6, 0.8).
    store(unit(*found - from), direction);
  });
}

void nrkbcsr(const double* corner_radius, const double* tolerance, int32_t* n, double* tmat, int32_t* icer,
             int32_t* ityp, int64_t* idx, int32_t* handles, int32_t* cap, int32_t* ier) {
  report(ier, [&] {
    // One table is both input and result: it holds the caller's path on entry and the band on
    // return, so n and the blocks may differ afterwards.
    GrowableSideTable path = borrow_side(n, tmat, icer, ityp, idx, handles, cap);
    widen_into_band(path, {*corner_radius, *tolerance});
  });
}
