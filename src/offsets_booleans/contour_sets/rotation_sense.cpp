#include "offsets_booleans/contour_sets/rotation_sense.hpp"

#include "platform/error.hpp"

namespace qor::offsets_booleans {
namespace {

/// How an element arrives at a vertex or leaves it.
struct Passage {
  Vec2 tangent;
  double sense = 0;  ///< of an arc: 1 counter-clockwise, -1 clockwise
  double angle = 0;  ///< on an arc
  double angle_tolerance = 0;
};

/// Up to this many times TOL_POINT, a radius is too small to turn that length into an angle.
constexpr double least_radius_ratio = 1000;

double angle_tolerance_on(const Arc& arc) {
  return arc.radius > least_radius_ratio * tol(TOL_POINT) ? tol(TOL_POINT) / arc.radius : tol(TOL_POINT);
}

/// The angle of a segment's end on the arc beside it, within half a turn of the arc's own `angle` at that joint.
double joint_angle(const Arc& arc, double angle, Point joint) {
  if (arc.radius < tol(TOL_POINT)) return angle;
  const double miss = std::remainder(angle_of(joint - arc.centre) - angle, two_pi);
  if (std::abs(miss) > angle_tolerance_on(arc) && distance(joint, arc.point_at_angle(angle)) >= tol(TOL_COARSE)) {
    fail(Error::undecidable);
  }
  return angle + miss;
}

Passage passage(const Element& element, End end, const Element& neighbour) {
  if (!element.is_arc()) return {element.segment().direction()};

  const Arc arc = element.arc();
  const double tolerance = angle_tolerance_on(arc);
  double angle = end == End::start ? arc.start_angle : arc.end_angle;
  bool clockwise = arc.sweep() < 0;
  if (!neighbour.is_arc()) {
    angle = joint_angle(arc, angle, end == End::start ? end_point(neighbour) : start_point(neighbour));
    clockwise = (end == End::start ? arc.end_angle - angle : angle - arc.start_angle) < tolerance;
  }
  const double sense = clockwise ? -1 : 1;
  return {sense * left_normal(direction_at(angle)), sense, angle, tolerance};
}

double snapped(double value) {
  if (std::abs(value) < tol(TOL_PARAM)) return 0;
  return std::abs(value - 1) < tol(TOL_PARAM) ? 1 : value;
}

/// A cusp beside an arc turns against that arc.
double turn_between(const Passage& in, const Passage& out) {
  const double turn = std::atan2(snapped(cross(in.tangent, out.tangent)), snapped(dot(in.tangent, out.tangent)));
  const Passage& arc = in.sense != 0 ? in : out;
  const bool is_cusp = in.sense * out.sense >= 0 && std::abs(arc.sense * turn - pi) < arc.angle_tolerance;
  return is_cusp ? turn - arc.sense * two_pi : turn;
}

}  // namespace

RotationSense rotation_sense(SideView contour) {
  RotationSense result;
  double total = 0;
  for (int i = 1; i <= contour.size(); ++i) {
    const Element before = contour[i];
    const Element after = contour[contour.next(i)];
    const Passage in = passage(before, End::end, after);
    const Passage out = passage(after, End::start, before);
    result.angles.push_back(turn_between(in, out));
    result.sweeps.push_back(before.is_arc() ? in.angle - before.arc().start_angle : 0);
    total += result.angles.back() + result.sweeps.back();
    if (after.is_arc()) total += after.arc().start_angle - out.angle;
  }

  const auto turns_by = [&](double angle) { return std::abs(std::abs(total) - angle) < tol(TOL_ANGLE); };
  if (!turns_by(two_pi) && !turns_by(four_pi)) fail(Error::undecidable);
  result.counter_clockwise = total > 0;
  return result;
}

}  // namespace qor::offsets_booleans
