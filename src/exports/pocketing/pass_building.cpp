/*
 * Builds the passes of a pocket in the shared pass_table(), either in one call or step by step
 * under the caller's control. For the stepwise way, nrhspbo begins a walk, nrhspqn proposes a step
 * and a heading, and the caller hands that pair back to nrhspjo and nrhspap. Further routines lay
 * single passes such as junctions, transitions and mirrors, or visit attachments, and nrhsprt
 * builds the cut trajectories from the table. Only nrhspai and nrhsptk work without the table:
 * they take their contours and points from the arguments.
 */
#include "exports/door.hpp"
#include "pocketing/passes/attachment_visits.hpp"
#include "pocketing/passes/laying.hpp"
#include "pocketing/passes/pass_trajectories.hpp"
#include "pocketing/passes/walk.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhspad(const int32_t* group_position, int32_t* ier) {
  report(ier, [&] { lay_passes(pass_table(), *group_position); });
}

void nrhspbo(const int32_t* group_position, int32_t* ier) {
  report(ier, [&] { begin_walk(pass_table(), *group_position); });
}

void nrhsppa(const int32_t* group, int32_t* ier) {
  report(ier, [&] { lay_border_point(pass_table(), TrajectoryStack{*group}); });
}

void nrhspji(const int32_t* mode, int32_t* pass, int32_t* ier) {
  // Mode 1 is the one accepted value. With another mode the routine fails before pass is written,
  // so pass keeps its old content.
  report(ier, [&] {
    if (*mode != 1) fail(Error::bad_argument, "NRHSPJI;");
    *pass = current_pass(pass_table());
  });
}

void nrhspqn(int32_t* step, int32_t* heading, int32_t* ier) {
  report(ier, [&] {
    // The step leaves as two plain integers, from which nrhspjo and nrhspap rebuild the same pair.
    // A caller has to keep the two together and pass them in the same order.
    const WalkStep next = next_step(pass_table());
    *step = static_cast<int32_t>(next.following);
    *heading = static_cast<int32_t>(next.heading);
  });
}

void nrhspap(const int32_t* step, const int32_t* heading, int32_t* over, int32_t* ier) {
  *over = answer_code(false);
  // The result of take_step is negated: true from it means the walk goes on, so over is false. A
  // failure also leaves over false, so a loop that runs until over is true must check ier as well.
  report(ier, [&] { *over = answer_code(!take_step(pass_table(), {Following{*step}, Heading{*heading}})); });
}

void nrhspjo(const int32_t* step, const int32_t* heading, int32_t* ier) {
  report(ier, [&] { join_if_needed(pass_table(), {Following{*step}, Heading{*heading}}); });
}

void nrhspjc(int32_t* ier) {
  report(ier, [] { lay_junction(pass_table()); });
}

void nrhspsa(const int32_t* entry, int32_t* over, int32_t* ier) {
  *over = answer_code(false);
  // Negated in the same way as in nrhspap: over becomes true when lay_attachment_pass returns
  // false.
  report(ier, [&] { *over = answer_code(!lay_attachment_pass(pass_table(), *entry)); });
}

void nrhspte(int32_t* ier) {
  report(ier, [] { lay_embedding_pass(pass_table()); });
}

void nrhsptr(int32_t* ier) {
  report(ier, [] { lay_transition(pass_table()); });
}

void nrhspam(const int32_t* source, int32_t* ier) {
  report(ier, [&] { lay_mirror(pass_table(), *source); });
}

void nrhspna(int32_t* entry, int32_t* is_new, int32_t* ier) {
  report(ier, [&] {
    // One visit supplies both outputs, so entry and is_new belong together. If the visit fails,
    // neither is written.
    const AttachmentVisit visit = visit_next_attachment(pass_table());
    *entry = visit.entry;
    *is_new = answer_code(visit.is_new);
  });
}

// The position is read as a PointRecord and not as a bare point, so the array must hold as many
// reals as from_reals takes.
void nrhspai(const int32_t* start_group, const int32_t* contour, const double* position, const double* reach,
             const int32_t* attachments, int32_t* added, int32_t* ier) {
  *added = answer_code(false);
  report(ier, [&] {
    *added = answer_code(attach_arrival(TrajectoryStack{*start_group}, Trajectory{*contour},
                                        PointRecord::from_reals(position), *reach, AttachmentStack{*attachments}));
  });
}

void nrhscpt(int32_t* ier) {
  report(ier, [] { lay_next_pass_point(pass_table()); });
}

void nrhsprt(int32_t* ier) {
  report(ier, [] { build_cut_trajectories(pass_table()); });
}

void nrhsptk(const double* start, const int32_t* from, const int32_t* to, double* arrival, int32_t* trajectory,
             int32_t* moved, double* start_used, int32_t* ier) {
  // The start is read before the outputs are cleared. In the other order it would be lost whenever
  // a caller passes one array as both start and start_used.
  const PointRecord asked = PointRecord::from_reals(start);
  // A default record, trajectory 0 and a false answer make up the result after a failure.
  PointRecord{}.to_reals(arrival);
  PointRecord{}.to_reals(start_used);
  *trajectory = 0;
  *moved = answer_code(false);
  report(ier, [&] {
    const MadeLink made = transition_link(Trajectory{*from}, asked, Trajectory{*to});
    // The arrival is computed from the far end of the link, that is, from its target contour and
    // the parameter on it.
    position_on(made.link.to, made.link.to_w).to_reals(arrival);
    *trajectory = made.link.piece.number();
    *moved = answer_code(made.start_moved);
    // The start the link really uses is returned beside the moved flag, because it may differ from
    // the one asked for.
    made.start.to_reals(start_used);
  });
}
