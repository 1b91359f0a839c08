/*
 * Evaluates line and arc elements in closed form and builds measures of shapes from them. Nearly
 * everything goes through point_on, which turns a local parameter into a position; lengths, gaps,
 * turns, areas and distances take element ends or tangents and then add up or keep the extreme
 * over elements numbered from 1. Containment adds up the angles seen from the point, and
 * signed_distance joins it with the plain distance. The functions keep no state between calls.
 */
#include "support/measures.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor::test {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double angle_between(Point a, Point b) { return std::atan2(cross(a, b), dot(a, b)); }
Point direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

/// Unlike std::max it keeps a NaN, which must fail the test that measures it.
double worse(double a, double b) { return std::isnan(a) || a > b ? a : b; }

// The difference is brought into one turn from 0 to 2 pi and compared with the size of the sweep,
// so the direction of the arc does not matter. For an arc from 3 pi / 2 to 5 pi / 2 and angle 0,
// the difference -3 pi / 2 becomes pi / 2, which is within the sweep of pi.
bool spans(const Curve& arc, double angle) {
  const double past_lower_end = angle - std::min(arc.row[3], arc.row[4]);
  return past_lower_end - 2 * pi * std::floor(past_lower_end / (2 * pi)) <= std::abs(arc.sweep());
}

/// The angle through which the curve is seen to move from a point.
double angle_seen(const Curve& curve, Point eye) {
  const auto seen = [&](double from, double to) {
    return angle_between(point_on(curve, from) - eye, point_on(curve, to) - eye);
  };
  // A line, or an arc seen from outside its circle, moves through less than half a turn, so the
  // angle between its ends is unambiguous.
  if (!curve.is_arc() || distance(eye, curve.centre()) >= curve.radius()) return seen(0, 1);
  // From inside its circle an arc is only ever seen to move its own way.
  const double sense = curve.sweep() < 0 ? -1 : 1;
  // An angle against the sense of the arc stands for the rest of the turn: -pi / 2 on a
  // counter-clockwise arc means 3 pi / 2. The slack of 1e-9 keeps rounding noise about zero from
  // becoming a whole turn.
  const auto onwards = [&](double angle) { return sense * angle < -1e-9 ? angle + sense * 2 * pi : angle; };
  // The arc is taken in halves because the ends of a full circle coincide and would be seen as no
  // movement at all.
  return onwards(seen(0, 0.5)) + onwards(seen(0.5, 1));
}

// Rounds up so that no step exceeds `step`, and gives at least one so that callers can divide by
// the result: 2.5 over 1 gives 3.
int steps_over(double amount, double step) { return std::max(1, static_cast<int>(std::ceil(amount / step))); }

}  // namespace

Point point_on(const Curve& curve, double t) {
  if (curve.is_arc()) return curve.centre() + curve.radius() * direction(curve.row[3] + t * curve.sweep());
  // This form gives the stored end points exactly at 0 and 1, so gaps between lines carry no
  // rounding from here.
  return (1 - t) * Point{curve.row[0], curve.row[1]} + t * Point{curve.row[2], curve.row[3]};
}

Point tangent_on(const Curve& curve, double t) {
  // The tangent is the radius direction turned a quarter towards the sweep: at angle 0 it is (0,
  // 1) counter-clockwise and (0, -1) clockwise.
  if (curve.is_arc()) return direction(curve.row[3] + t * curve.sweep() + std::copysign(pi / 2, curve.sweep()));
  return 1 / length(curve) * (end_of(curve) - start_of(curve));
}

Point point_at(const Shape& shape, double w) {
  // The clamp lets the far end be addressed: with three elements, 4 becomes element 3 at parameter
  // 1, while 2.25 is element 2 at 0.25. The shape needs at least one element.
  const int number = std::clamp(static_cast<int>(w), 1, shape.n);
  return point_on(shape.element(number), w - number);
}

Point start_of(const Curve& curve) { return point_on(curve, 0); }
Point end_of(const Curve& curve) { return point_on(curve, 1); }
Point start_of(const Shape& shape) { return start_of(shape.element(1)); }
Point end_of(const Shape& shape) { return end_of(shape.element(shape.n)); }

double length(const Curve& curve) {
  return curve.is_arc() ? curve.radius() * std::abs(curve.sweep()) : distance(start_of(curve), end_of(curve));
}

double length(const Shape& shape) {
  double sum = 0;
  for (const Curve& curve : shape.elements()) sum += length(curve);
  return sum;
}

double length(const std::vector<Shape>& shapes) {
  double sum = 0;
  for (const Shape& shape : shapes) sum += length(shape);
  return sum;
}

double signed_area(const Shape& contour) {
  double twice = 0;
  for (const Curve& curve : contour.elements()) {
    // Twice the signed area of the triangle from the contour's start to the chord of this element;
    // triangles outside the contour cancel out.
    twice += cross(start_of(curve) - start_of(contour), end_of(curve) - start_of(contour));
    // Adds twice the area between chord and arc, signed by the sweep. A full unit circle has no
    // chord and gives 2 pi here, hence an area of pi.
    if (curve.is_arc()) twice += curve.radius() * curve.radius() * (curve.sweep() - std::sin(curve.sweep()));
  }
  return twice / 2;
}

double signed_area(const std::vector<Shape>& contours) {
  double sum = 0;
  for (const Shape& contour : contours) sum += signed_area(contour);
  return sum;
}

double largest_inner_gap(const Shape& shape) {
  double gap = 0;
  for (int i = 1; i < shape.n; ++i)
    gap = worse(gap, distance(end_of(shape.element(i)), start_of(shape.element(i + 1))));
  return gap;
}

double largest_gap(const Shape& contour) {
  // The empty case comes first because start_of and end_of need an element.
  return contour.n == 0 ? 0 : worse(largest_inner_gap(contour), distance(end_of(contour), start_of(contour)));
}

double turn_between(const Curve& before, const Curve& after) {
  return angle_between(tangent_on(before, 1), tangent_on(after, 0));
}

double largest_inner_turn(const Shape& shape) {
  double turn = 0;
  for (int i = 1; i < shape.n; ++i) turn = worse(turn, std::abs(turn_between(shape.element(i), shape.element(i + 1))));
  return turn;
}

double distance(Point a, Point b) { return std::sqrt(dot(a - b, a - b)); }

double distance(Point point, const Curve& curve) {
  if (curve.is_arc()) {
    const Point radial = point - curve.centre();
    // At the centre the angle is arbitrary, but both branches then give the radius.
    if (spans(curve, std::atan2(radial.y, radial.x))) return std::abs(distance(point, curve.centre()) - curve.radius());
    return std::min(distance(point, start_of(curve)), distance(point, end_of(curve)));
  }
  const Point along = end_of(curve) - start_of(curve);
  // A line without length would divide zero by zero, so its start is used. The clamp below handles
  // points beyond an end: for the line from (0, 0) to (10, 0) and the point (12, 3), 1.2 becomes
  // 1.
  const double t = along == Point{} ? 0 : dot(point - start_of(curve), along) / dot(along, along);
  return distance(point, point_on(curve, std::clamp(t, 0.0, 1.0)));
}

double distance(Point point, const Shape& shape) {
  // Stays infinite for an empty shape, and also for a NaN point, since std::min keeps its first
  // argument when the second is NaN.
  double nearest = infinity;
  for (int i = 1; i <= shape.n; ++i) {
    const Curve curve = shape.element(i);
    // An arc is never nearer than its full circle, so this bound spares the angle test.
    if (curve.is_arc() && std::abs(distance(point, curve.centre()) - curve.radius()) >= nearest) continue;
    nearest = std::min(nearest, distance(point, curve));
  }
  return nearest;
}

double distance(Point point, const std::vector<Shape>& shapes) {
  double nearest = infinity;
  for (const Shape& shape : shapes) nearest = std::min(nearest, distance(point, shape));
  return nearest;
}

double signed_distance(Point point, const Shape& contour) {
  return contains(contour, point) ? distance(point, contour) : -distance(point, contour);
}

double deviation(const Shape& a, const Shape& b, double step) {
  // Both directions are needed: if `a` is only a part of `b`, every sample of `a` lies on `b` and
  // only the second loop finds the rest.
  double farthest = 0;
  for (const Point point : samples(a, step)) farthest = worse(farthest, distance(point, b));
  for (const Point point : samples(b, step)) farthest = worse(farthest, distance(point, a));
  return farthest;
}

int winding_number(const Shape& contour, Point point) {
  double angle = 0;
  for (int i = 1; i <= contour.n; ++i) angle += angle_seen(contour.element(i), point);
  // Round a closed contour the angles add up to whole turns, so rounding only removes numerical
  // error. A point on the contour itself has no definite answer.
  return static_cast<int>(std::lround(angle / (2 * pi)));
}

bool contains(const Shape& contour, Point point) { return winding_number(contour, point) != 0; }

bool contains(const std::vector<Shape>& contours, Point point) {
  return std::ranges::count_if(contours, [&](const Shape& contour) { return contains(contour, point); }) % 2 == 1;
}

std::vector<Point> samples(const Curve& curve, double step) {
  std::vector<Point> points;
  const int steps = steps_over(length(curve), step);
  for (int k = 0; k <= steps; ++k) points.push_back(point_on(curve, static_cast<double>(k) / steps));
  return points;
}

std::vector<Point> samples(const Shape& shape, double step) {
  std::vector<Point> points;
  for (const Curve& curve : shape.elements())
    for (const Point point : samples(curve, step)) points.push_back(point);
  return points;
}

std::vector<Point> flattened(const Shape& shape, double tolerance) {
  if (shape.n == 0) return {};
  std::vector<Point> points{start_of(shape)};
  for (const Curve& curve : shape.elements()) {
    const bool bends = curve.is_arc() && curve.radius() > tolerance;
    // A chord over the angle s strays radius * (1 - cos(s / 2)) from its arc, which is solved here
    // for s. Radius 10 and tolerance 0.1 allow about 0.283 a step, so a half circle takes 12. The
    // tolerance must be positive.
    const int steps = bends ? steps_over(std::abs(curve.sweep()), 2 * std::acos(1 - tolerance / curve.radius())) : 1;
    for (int k = 1; k <= steps; ++k) points.push_back(point_on(curve, static_cast<double>(k) / steps));
  }
  return points;
}

Extent extent_of(const std::vector<Shape>& shapes) {
  // Starts inside out so that the first point sets both corners. Without any elements it stays so,
  // and grid_over then gives no points.
  Extent extent{{infinity, infinity}, {-infinity, -infinity}};
  const auto include = [&](Point p) {
    extent.low = {std::min(extent.low.x, p.x), std::min(extent.low.y, p.y)};
    extent.high = {std::max(extent.high.x, p.x), std::max(extent.high.y, p.y)};
  };
  for (const Shape& shape : shapes) {
    for (const Curve& curve : shape.elements()) {
      include(start_of(curve));
      include(end_of(curve));
      // An arc is extreme either at its ends or where it crosses an axis direction from its
      // centre: the upper half circle gets its top from pi / 2 alone.
      for (const double angle : {0.0, pi / 2, pi, 3 * pi / 2})
        if (curve.is_arc() && spans(curve, angle)) include(curve.centre() + curve.radius() * direction(angle));
    }
  }
  return extent;
}

std::vector<Point> grid_over(Extent extent, double step, double margin) {
  std::vector<Point> points;
  // The step must be positive, or the loops do not end. From 0 to 2 by 1 without a margin, y takes
  // 0.382 and 1.382.
  for (double y = extent.low.y - margin + 0.382 * step; y < extent.high.y + margin; y += step)
    for (double x = extent.low.x - margin + 0.414 * step; x < extent.high.x + margin; x += step)
      points.push_back({x, y});
  return points;
}

}  // namespace qor::test
