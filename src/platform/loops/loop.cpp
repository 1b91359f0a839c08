/*
 * Describes points of segments and arcs by a local parameter, 0 at the start and 1 at the end, and
 * derives distances from it. Area sums signed contributions element by element, and enclosure sums
 * the angles seen from the point. The sign of an arc's sweep carries its direction through these
 * sums.
 */
#include "platform/loops/loop.hpp"

#include <algorithm>
#include <cmath>

namespace qor::inline platform {
namespace {

/// The angle through which an element is seen to move from a point.
double angle_seen(const LoopElement& element, Point eye) {
  const auto seen = [&](Point from, Point to) { return angle_between(from - eye, to - eye); };
  if (!element.is_arc() || distance(eye, element.centre()) >= element.radius())
    return seen(element.start(), element.end());

  // From inside its circle an arc is only ever seen to move its own way, possibly by more than half a turn.
  constexpr double rounding = 1e-9;
  const double turn = std::copysign(two_pi, element.sweep());
  // Adds a full turn to an angle seen against the arc's direction: for a counter-clockwise arc,
  // -170 degrees becomes 190. Angles within rounding of 0 stay as they are.
  const auto onwards = [&](double angle) { return angle * turn < -rounding ? angle + turn : angle; };
  const Point middle = element.at(0.5);
  // Going by way of the middle keeps a full circle from vanishing: from its centre the two halves
  // give half a turn each, whereas start to end would give 0.
  return onwards(seen(element.start(), middle)) + onwards(seen(middle, element.end()));
}

}  // namespace

bool LoopElement::is_finite() const {
  return std::ranges::all_of(row, [](double value) { return std::isfinite(value); });
}

Point LoopElement::at(double t) const {
  if (is_arc()) return centre() + radius() * direction_at(start_angle() + t * sweep());
  const Point from{row[0], row[1]};
  return from + t * (Point{row[2], row[3]} - from);
}

Vec2 LoopElement::tangent_at(double t) const {
  if (!is_arc()) return unit(end() - start());
  return std::copysign(1.0, sweep()) * left_normal(direction_at(start_angle() + t * sweep()));
}

double LoopElement::length() const { return is_arc() ? std::abs(radius() * sweep()) : distance(start(), end()); }

double LoopElement::parameter_of(Point point) const {
  // Without length there is no direction or sweep to divide by below.
  if (length() == 0) return 0;
  if (!is_arc()) return dot(point - start(), end() - start()) / squared_distance(start(), end());
  const double turned = std::copysign(1.0, sweep()) * (angle_of(point - centre()) - start_angle());
  // Brings the angle turned since the start into one turn, then scales it by the sweep. With start
  // angle 0 and sweep -pi/2, a point at -pi/4 gives 0.5 and one at pi gives 2.
  return (turned - two_pi * std::floor(turned / two_pi)) / std::abs(sweep());
}

double LoopElement::distance_to(Point point) const {
  const double t = parameter_of(point);
  if (t >= 0 && t <= 1) return distance(point, at(t));
  return std::min(distance(point, start()), distance(point, end()));
}

double signed_area(const Loop& loop) {
  if (loop.empty()) return 0;
  // Triangles from a point of the loop itself, so that no digits are lost far from the origin.
  const Point apex = loop.front().start();
  double twice_area = 0;
  double perimeter = 0;
  Vec2 previous_end;
  for (const LoopElement& element : loop) {
    const Vec2 start = element.start() - apex;
    const Vec2 end = element.end() - apex;
    // The first term closes a gap before this element with a straight line. A gap after the last
    // element leads to the apex and adds no area.
    twice_area += cross(previous_end, start) + cross(start, end);
    // Adds twice the area between arc and chord, signed like the sweep: a half turn of radius 2
    // adds 4 pi.
    if (element.is_arc()) twice_area += squared(element.radius()) * (element.sweep() - std::sin(element.sweep()));
    perimeter += element.length();
    previous_end = end;
  }
  constexpr double rounding = 1e-15;
  // The threshold grows with the distance from the origin too, because the coordinates' own
  // rounding does.
  return std::abs(twice_area) <= rounding * perimeter * (perimeter + norm(apex)) ? 0 : twice_area / 2;
}

int orientation_sign(const Loop& loop) {
  const double area = signed_area(loop);
  return (area > 0) - (area < 0);
}

bool encloses(const Loop& loop, Point point) {
  double angle = 0;
  for (const LoopElement& element : loop) angle += angle_seen(element, point);
  // For a closed loop the sum is near 0 outside and near a full turn inside, with either sign, so
  // half a turn separates the two.
  return std::abs(angle) > pi;
}

}  // namespace qor::inline platform
