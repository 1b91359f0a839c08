/*
 * Builds contours element by element, transforms them and converts them to and from flat arrays.
 * The pen, the transforms and the array readers all append through Shape::add, which keeps five
 * reals, one code and one attribute per element. Element numbers count from 1 and array places
 * from 0, hence the i - 1 beside element(i). Arcs given by a sweep pass through arc_from_angle,
 * which brings their angles into range, while arc stores what it is given.
 */
#include "support/shape.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "support/measures.hpp"

namespace qor::test {
namespace {

// Shifts both angles by whole turns until the lower one lies from 0 up to 2 pi, and leaves the
// sweep as it is. A start of -pi / 2 with a sweep of pi becomes 1.5 pi to 2.5 pi; a start of 0
// with a sweep of -pi / 2 becomes 2 pi to 1.5 pi.
Curve arc_from_angle(Point centre, double radius, double start_angle, double sweep) {
  const double lower_angle = std::min(start_angle, start_angle + sweep);
  start_angle -= 2 * pi * std::floor(lower_angle / (2 * pi));
  return arc(centre, radius, start_angle, start_angle + sweep);
}

Curve arc_from_point(Point centre, Point from, double sweep) {
  return arc_from_angle(centre, distance(centre, from), std::atan2(from.y - centre.y, from.x - centre.x), sweep);
}

/// Scales, turns and shifts, in that order.
Shape moved(const Shape& shape, double factor, double angle, Point shift) {
  const auto move = [&](Point p) {
    return factor *
               Point{p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)} +
           shift;
  };
  Shape result;
  for (int i = 1; i <= shape.n; ++i) {
    const Curve old = shape.element(i);
    // Without a turn the angles are copied as stored, so shifting and scaling do not alter them. A
    // turn may carry them out of range, so a turned arc goes through arc_from_angle.
    Curve curve = !old.is_arc() ? segment(move(start_of(old)), move(end_of(old)))
                  : angle == 0
                      ? arc(move(old.centre()), factor * old.radius(), old.row[3], old.row[4])
                      : arc_from_angle(move(old.centre()), factor * old.radius(), old.row[3] + angle, old.sweep());
    // segment and arc set code 1 or 2, so an element of code 3 or 4 would lose its code without
    // this.
    curve.code = old.code;
    result.add(curve, shape.ityp[i - 1]);
  }
  return result;
}

}  // namespace

Curve segment(Point from, Point to) { return {{from.x, from.y, to.x, to.y, 0}, 1}; }

Curve arc(Point centre, double radius, double start_angle, double end_angle) {
  return {{centre.x, centre.y, radius, start_angle, end_angle}, 2};
}

Curve arc_between(Point from, Point to, double sweep) {
  if (sweep == 0) return segment(from, to);
  // The centre lies on the chord's perpendicular bisector, half the chord over tan(sweep / 2) to
  // its left. From (0, 0) to (10, 0) with a sweep of pi / 2 that is (5, 0) + 0.5 * (0, 10) = (5,
  // 5). Between pi and 2 pi the tangent is negative and the centre falls on the right.
  const Point left_of_chord{from.y - to.y, to.x - from.x};
  return arc_from_point(0.5 * (from + to) + 0.5 / std::tan(sweep / 2) * left_of_chord, from, sweep);
}

Curve Shape::element(int number) const {
  Curve curve{.code = icer.at(number - 1)};
  std::copy_n(&tmat.at(5 * (number - 1)), 5, curve.row.begin());
  return curve;
}

std::vector<Curve> Shape::elements() const {
  std::vector<Curve> curves;
  for (int i = 1; i <= n; ++i) curves.push_back(element(i));
  return curves;
}

Shape& Shape::add(const Curve& curve) { return add(curve, n + 1); }

Shape& Shape::add(const Curve& curve, int32_t attribute) {
  // Drops the spare room that with_room may have left, so that the new row lands straight after
  // row n. With n = 2 and room for 10, tmat shrinks from 50 reals to 10 and then grows to 15.
  tmat.resize(5 * n);
  icer.resize(n);
  ityp.resize(n);
  tmat.insert(tmat.end(), curve.row.begin(), curve.row.end());
  icer.push_back(curve.code);
  ityp.push_back(attribute);
  ++n;
  return *this;
}

Shape Shape::with_room(int capacity) const {
  Shape roomy = *this;
  capacity = std::max(capacity, n);
  roomy.tmat.resize(5 * capacity);
  roomy.icer.resize(capacity);
  roomy.ityp.resize(capacity);
  return roomy;
}

Shape shape_of(const std::vector<Curve>& curves) {
  Shape shape;
  for (const Curve& curve : curves) shape.add(curve);
  return shape;
}

Shape shape_of(int count, const double* tmat, const int32_t* icer, const int32_t* ityp) {
  Shape shape;
  for (int i = 0; i < count; ++i) {
    Curve curve{.code = icer[i]};
    std::copy_n(tmat + 5 * i, 5, curve.row.begin());
    shape.add(curve, ityp ? ityp[i] : i + 1);
  }
  return shape;
}

Pen& Pen::move_to(Point to) {
  position_ = to;
  return *this;
}

Pen& Pen::line_to(Point to) { return arc_to(to, 0); }

Pen& Pen::arc_to(Point to, double sweep) {
  shape_.add(arc_between(position_, to, sweep));
  return move_to(to);
}

Pen& Pen::arc_around(Point centre, double sweep) {
  const Curve curve = arc_from_point(centre, position_, sweep);
  shape_.add(curve);
  return move_to(end_of(curve));
}

Shape Pen::close() {
  // The tolerance keeps a rounding error at the last point from adding a tiny extra segment. The
  // segment goes into the pen's own shape, so a second call adds nothing.
  if (distance(position_, start_) > 1e-9) line_to(start_);
  return shape_;
}

Curve reversed(const Curve& curve) {
  const auto& [a, b, c, d, e] = curve.row;
  return curve.is_arc() ? Curve{{a, b, c, e, d}, curve.code} : Curve{{c, d, a, b, e}, curve.code};
}

Shape reversed(const Shape& shape) {
  Shape result;
  for (int i = shape.n; i >= 1; --i) result.add(reversed(shape.element(i)), shape.ityp[i - 1]);
  return result;
}

Shape translated(const Shape& shape, Point shift) { return moved(shape, 1, 0, shift); }
Shape scaled(const Shape& shape, double factor) { return moved(shape, factor, 0, {}); }
Shape turned(const Shape& shape, double angle) { return moved(shape, 1, angle, {}); }
Shape turned(const Shape& shape, double angle, Point centre) {
  return translated(turned(translated(shape, Point{} - centre), angle), centre);
}

Shape subdivided(const Shape& shape, int parts) {
  Shape result;
  for (const Curve& whole : shape.elements()) {
    for (int k = 0; k < parts; ++k) {
      // Both limits come from k / parts, so a piece ends where the next one begins: with 4 parts,
      // piece 1 runs from 0.25 to 0.5. The pieces are numbered afresh and do not keep the
      // attribute of the whole.
      const double from = static_cast<double>(k) / parts;
      const double to = static_cast<double>(k + 1) / parts;
      result.add(whole.is_arc() ? arc(whole.centre(), whole.radius(), whole.row[3] + from * whole.sweep(),
                                      whole.row[3] + to * whole.sweep())
                                : segment(point_on(whole, from), point_on(whole, to)));
    }
  }
  return result;
}

Shape starting_at(const Shape& shape, int number) {
  Shape result;
  for (int k = 0; k < shape.n; ++k) {
    // Wraps past the last element: with 4 elements and number 3, i runs 2, 3, 0, 1. Attributes
    // travel with their elements.
    const int i = (number - 1 + k) % shape.n;
    result.add(shape.element(i + 1), shape.ityp[i]);
  }
  return result;
}

std::vector<Shape> every_rotation(const Shape& shape) {
  std::vector<Shape> rotations;
  for (int i = 1; i <= shape.n; ++i) rotations.push_back(starting_at(shape, i));
  return rotations;
}

ShapeSet set_of(const std::vector<Shape>& contours) {
  ShapeSet set;
  for (const Shape& contour : contours) {
    for (int i = 1; i <= contour.n; ++i) set.add(contour.element(i), contour.ityp[i - 1]);
    // bounds already holds the leading 0, so contours of 2 and 3 elements give 0, 2, 5. An empty
    // contour repeats the bound before it.
    set.bounds.push_back(set.n);
    ++set.count;
  }
  return set;
}

std::vector<Shape> split(const ShapeSet& set) {
  return split(set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), set.ityp.data());
}

std::vector<Shape> split(int count, const int32_t* bounds, const double* tmat, const int32_t* icer,
                         const int32_t* ityp) {
  std::vector<Shape> contours;
  for (int k = 0; k < count; ++k) {
    const int first = bounds[k];
    // Reads one bound past k, so bounds must hold count + 1 entries. Without ityp each contour is
    // numbered from 1 again.
    contours.push_back(shape_of(bounds[k + 1] - first, tmat + 5 * first, icer + first, ityp ? ityp + first : nullptr));
  }
  return contours;
}

std::ostream& operator<<(std::ostream& out, Point point) {
  const auto precision = out.precision(10);
  out << '{' << point.x << ", " << point.y << '}';
  out.precision(precision);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Curve& curve) {
  if (!curve.is_arc()) return out << "segment(" << start_of(curve) << ", " << end_of(curve) << ')';
  const auto precision = out.precision(10);
  out << "arc(" << curve.centre() << ", " << curve.radius() << ", " << curve.row[3] << ", " << curve.row[4] << ')';
  out.precision(precision);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
  constexpr int most_shown = 24;
  out << shape.n << " elements:";
  for (int i = 1; i <= std::min(shape.n, most_shown); ++i) out << "\n  " << shape.element(i) << ',';
  return out << (shape.n > most_shown ? " ..." : "");
}

}  // namespace qor::test
