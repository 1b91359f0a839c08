/*
 * Computes the signed turn at each vertex of a closed contour and the sense in which the whole
 * contour runs. `turn_at` first fits arc ends to adjoining segments, which changes the contour's
 * rows, and then measures the angle between the directions at the joint. `settle_reversals` needs
 * all turns, so it runs after them, and the sum of turns and sweeps decides the sense last. Entry
 * i, counted from 1, belongs to the joint where element i ends.
 */
#include "kernel/contours/vertex_angles.hpp"

#include "kernel/elements/projection.hpp"
#include "platform/error.hpp"

namespace qor::inline kernel {
namespace {

struct Turn {
  double angle = 0;
  /// Where two segments double back, the sign of the angle is mere rounding. This is the vertex that settles it.
  int settled_by = 0;
};

double angle_tolerance(const Arc& arc, double joint_tolerance) {
  // For small radii the arctangent keeps the tolerance from growing past a quarter turn: with a
  // joint tolerance equal to the radius it is pi / 4.
  return arc.radius > 10 * joint_tolerance ? joint_tolerance / arc.radius : std::atan2(joint_tolerance, arc.radius);
}

int sense_of(const Arc& arc) { return arc.sweep() < 0 ? -1 : 1; }

/// Gives one end of arc `i` the angle of `joint`.
void snap_arc(SideTable contour, int i, End end, Point joint, double joint_tolerance) {
  Arc arc = contour[i].arc();
  if (arc.radius < tol(TOL_POINT)) return;
  const double tolerance = angle_tolerance(arc, joint_tolerance);
  double& own = end == End::start ? arc.start_angle : arc.end_angle;
  double angle = angle_of(joint - arc.centre);
  if (angle < -tolerance) angle += two_pi;
  // Stored angles can lie a turn higher: a joint at 0.5 pi becomes 2.5 pi to match a stored 2.5
  // pi. If that does not match either, the arc misses the joint and the call fails.
  if (std::abs(own - angle) >= tolerance) angle += two_pi;
  if (!(std::abs(own - angle) <= tolerance)) fail(Error::undecidable);
  own = angle;
  contour.set_row(i, arc);
}

Vec2 direction_at_end(const Element& element, End end) {
  if (!element.is_arc()) return element.segment().direction();
  const Arc arc = element.arc();
  return arc.tangent_at_angle(end == End::start ? arc.start_angle : arc.end_angle);
}

Turn turn_at(SideTable contour, int i, double joint_tolerance) {
  const int j = contour.next(i);
  if (!contour[i].is_arc() && contour[j].is_arc())
    snap_arc(contour, j, End::start, end_point(contour[i]), joint_tolerance);
  if (contour[i].is_arc() && !contour[j].is_arc())
    snap_arc(contour, i, End::end, start_point(contour[j]), joint_tolerance);
  // Read only now, because the fitting above may have changed an arc's angles.
  const Element before = contour[i];
  const Element after = contour[j];
  Turn turn{angle_between(direction_at_end(before, End::end), direction_at_end(after, End::start))};

  if (!before.is_arc() && !after.is_arc()) {
    // If the segment back is the shorter one, its far end settles the sign, else the start of the
    // segment out. After 0 to 10, a return to 4 picks the former and a return to -3 the latter.
    if (std::abs(std::abs(turn.angle) - pi) < tol(TOL_TANGENT_BREAK))
      turn.settled_by = nearest_point(end_point(after), before).inside ? j : contour.previous(i);
    return turn;
  }
  // At a cusp the contour turns against its arcs.
  const Arc arc = (before.is_arc() ? before : after).arc();
  const int sense = sense_of(arc);
  const bool arcs_agree = !after.is_arc() || sense_of(after.arc()) == sense;
  // For a counter-clockwise arc a turn near pi becomes one near -pi.
  if (arcs_agree && std::abs(sense * turn.angle - pi) < angle_tolerance(arc, joint_tolerance))
    turn.angle -= sense * two_pi;
  return turn;
}

/// A spike turns against the vertex at its foot.
void settle_reversals(std::vector<Turn>& turns) {
  for (Turn& turn : turns) {
    if (turn.settled_by == 0) continue;
    const Turn& foot = turns[turn.settled_by - 1];
    // The assignment also clears `settled_by`, so a later reversal may rely on this turn.
    if (foot.settled_by == 0 && foot.angle * turn.angle > 0) turn = {-turn.angle};
  }
}

}  // namespace

bool VertexTurns::is_convex(int vertex) const {
  const double angle = angles[vertex - 1];
  // A vertex without a noticeable turn counts as convex in either sense.
  return std::abs(angle) <= tol(TOL_ANGLE) || (angle > 0) == counter_clockwise;
}

VertexTurns vertex_turns(SideTable contour, double joint_tolerance) {
  std::vector<Turn> turns;
  for (int i = 1; i <= contour.size(); ++i) turns.push_back(turn_at(contour, i, joint_tolerance));
  settle_reversals(turns);

  VertexTurns result;
  double total = 0;
  for (int i = 1; i <= contour.size(); ++i) {
    result.angles.push_back(turns[i - 1].angle);
    total += turns[i - 1].angle + (contour[i].is_arc() ? contour[i].arc().sweep() : 0);
  }
  // A simple loop turns once in all: a counter-clockwise square has 4 x pi / 2 = 2 pi. A figure of
  // eight sums to 0 and fails, as does an empty contour.
  if (!(std::abs(std::abs(total) - two_pi) < tol(TOL_ANGLE))) fail(Error::undecidable);
  result.counter_clockwise = total > 0;
  return result;
}

}  // namespace qor::inline kernel
