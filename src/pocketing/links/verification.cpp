/*
 * Settles which moves a laid link becomes and pushes them on the result stack. verify_link fixes
 * the kind, then asks obstacle_of for something in the way. A clear piece is accepted as it is; a
 * blocked one gives way to a retract and a ramp, or to its bypass.
 */
#include "pocketing/links/verification.hpp"

#include "platform/error_trail.hpp"
#include "pocketing/links/bypass.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/trajectories/results.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

void accept(Trajectory piece, TrajectoryKind kind, ResultStack results) {
  const bool is_idle = kind == TrajectoryKind::return_move || kind == TrajectoryKind::retract;
  piece.set_attribute(TrajectoryAttribute::entry_link, verified_mark);
  push_move(piece, kind, results, is_idle ? FLAG_PLAIN : FLAG_MARKED);
}

bool is_ordered() { return options().method() == Method::ordered_contours; }

/// Even a link that is spared the collision test must not cut through a wall.
Trajectory obstacle_of(const Link& link) {
  // A null trajectory stands for nothing hit, so the wall test runs both when the collision test
  // is spared and when it finds nothing.
  Trajectory hit;
  if (needs_collision_test(link)) hit = is_ordered() ? first_collision(link.piece) : first_strict_collision(link.piece);
  return hit ? hit : first_gouged(link.piece);
}

/// Leaves the first contour and ramps down on the second.
void jump_over(const Link& link, ResultStack results) {
  push_move(retract_arc(link.from, link.from_w), TrajectoryKind::retract, results);

  const Trajectory ramp = restart_at(link.to, link.to_w);
  refill(link.to.has_group_stack() ? link.to.group() : new_run_stack<TrajectoryStack>(), {ramp});
  push_move(ramp, TrajectoryKind::approach, results);
}

}  // namespace

void check_link_kind(TrajectoryKind kind) {
  if (kind != TrajectoryKind::cut && kind != TrajectoryKind::return_move && kind != TrajectoryKind::link) {
    fail(Error::bad_value);
  }
}

void verify_link(TrajectoryKind kind, const Link& link, ResultStack results) {
  const TrailEntry trail{"NRHSVTR;"};
  check_link_kind(kind);
  if (!link.to) return accept(link.piece, TrajectoryKind::retract, results);
  // Changed before the push, so that a cut joining a finish contour is accepted with the plain
  // flags of a return.
  if (joins_finish(link)) kind = TrajectoryKind::return_move;

  const Trajectory obstacle = obstacle_of(link);
  if (!obstacle) {
    accept(link.piece, kind, results);
  } else if (is_ordered() && link.from) {
    // The retract needs a contour to leave, so a link without a first one is bypassed even when
    // contours are ordered.
    jump_over(link, results);
  } else {
    accept(bypass_all(link.piece, obstacle).link, kind, results);
  }
}

}  // namespace qor::pocketing
