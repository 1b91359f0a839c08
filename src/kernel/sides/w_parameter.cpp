/*
 * Translates between W parameters and positions on elements, and measures a side at such
 * positions. A W out of range makes `position_at` fail, while `walking_position` records the
 * misuse and returns nothing. Points, tangents and curvatures go through `position_at`, so they
 * share its rule that a joint belongs to the element after it; code that needs the element before
 * has to step back itself.
 */
#include "kernel/sides/w_parameter.hpp"

#include <limits>

#include "kernel/misuse.hpp"

namespace qor::inline kernel {
namespace {

// Written as a negation so that a NaN counts as before the start and never reaches the cast to
// int.
bool is_before_start(double w) { return !(w >= 1 - w_epsilon); }
bool is_beyond_end(int size, double w) { return w > size + (1 + w_epsilon); }

/// For a W in range.
SidePosition split(int size, double w) {
  // Truncation can give 0 for a W just below 1, and size + 1 at the end of the side. For a size of
  // 3, W 4 becomes the end of element 3.
  const int element = static_cast<int>(w);
  if (element == 0) return {1, 0};
  if (size >= 1 && element > size) return {size, 1};
  return {element, w - element};
}

bool is_at_end(double t) { return std::abs(t - 1) < w_epsilon; }

TurnShape shape_of(double turn, double tolerance) {
  if (turn > tolerance) return TurnShape::left;
  return turn < -tolerance ? TurnShape::right : TurnShape::straight;
}

std::optional<TurnShape> bend_at(SideView side, double w) {
  const std::optional<double> curvature = curvature_at(side, w);
  return curvature ? std::optional{shape_of(*curvature, tol(TOL_POINT_SQ))} : std::nullopt;
}

}  // namespace

SidePosition position_at(int size, double w) {
  if (is_before_start(w)) fail(w_error::before_start, "LHJJAS  ");
  if (size < 1 || is_beyond_end(size, w)) fail(w_error::beyond_end, "LHJJAS  ");
  const auto [element, t] = split(size, w);
  // A W a hair below 3 on a side of 4 becomes the start of element 3. Only the end of the whole
  // side keeps a fraction of 1.
  if (is_at_end(t) && element < size) return {element + 1, 0};
  return {element, t < w_epsilon ? 0 : t};
}

std::optional<SidePosition> walking_position(int size, double w, std::optional<Sense> sense) {
  if (is_before_start(w)) record_misuse();
  // Without a known size the bound stays below the largest int, so that `element + 1` further down
  // cannot overflow.
  if (is_before_start(w) || is_beyond_end(size >= 1 ? size : std::numeric_limits<int>::max() - 2, w)) {
    record_misuse();
    return std::nullopt;
  }
  const auto [element, t] = split(size, w);
  // The sense picks the element at a joint: W 3 walks forwards from the start of element 3, but
  // backwards from the end of element 2. Without a sense the plain split is returned.
  if (sense == Sense::forwards && is_at_end(t) && (element < size || size == unknown_size))
    return SidePosition{element + 1, 0};
  if (sense == Sense::backwards && t < w_epsilon && element >= 2) return SidePosition{element - 1, 1};
  return SidePosition{element, t};
}

// For an arc `value` is an angle, otherwise it is the fraction itself. On element 2 with an arc
// from 0 to 90 degrees, 45 gives 2.5 and -10 gives 2. An angle past the end is not drawn back.
double unchecked_w_of(SideView side, int element, double value) {
  double t = value;
  if (!side[element].is_segment()) {
    const Arc arc = side[element].arc();
    if (std::abs(value - arc.start_angle) < tol(TOL_ANGLE)) return element;
    if (std::abs(value - arc.end_angle) < tol(TOL_ANGLE)) return element + 1.0;
    t = (value - arc.start_angle) / arc.sweep();
    if (t < -w_epsilon) return element;
  }
  if (element + t < 1) error_trail().record(w_error::before_start, "NCJWON;");
  return std::max(element + t, 1.0);
}

double w_of(SideView side, int element, double value) {
  if (element < 1) fail(w_error::before_start, "NCJWON;");
  if (element > side.size()) fail(w_error::beyond_end, "NCJWON;");
  const double w = unchecked_w_of(side, element, value);
  // Called only for its range check, which fails for a W past the end of the side.
  position_at(side.size(), w);
  return w;
}

Point point_at(SideView side, double w) {
  const auto [element, t] = position_at(side.size(), w);
  return point_at(side[element], t);
}

Vec2 tangent_at(SideView side, double w, Sense sense) {
  const double dead_end = sense == Sense::forwards ? side.end_w() : 1;
  if (std::abs(w - dead_end) < tol(TOL_POINT)) fail(Error::bad_value);
  SidePosition at = failing_as(Error::bad_value, [&] { return position_at(side.size(), w); });
  // `position_at` has put a joint at the start of the later element, but the tangent backwards
  // belongs to the earlier one.
  if (sense == Sense::backwards && at.t < tol(TOL_POINT) && at.element > 1) at = {at.element - 1, 1};
  return tangent_at(side[at.element], at.t, sense);
}

std::optional<double> curvature_at(SideView side, double w) {
  const Element element = side[position_at(side.size(), w).element];
  if (element.is_segment()) return 0;
  const Arc arc = element.arc();
  if (arc.radius < tol(TOL_POINT)) return std::nullopt;
  // Positive for a counter-clockwise arc. At a joint this is the curvature of the element after
  // it.
  return (arc.sweep() < 0 ? -1 : 1) / arc.radius;
}

double length_between(SideView side, SidePosition from, SidePosition to) {
  if (std::min(from.element, to.element) < 1 || std::max(from.element, to.element) > side.size()) return 0;
  const auto part = [&](SidePosition at, End end) { return length_between(side[at.element], end, at.t).value_or(0); };
  // Within one element, the rest after `to` is taken from the rest after `from`: with 8 and 3
  // left, the length is 5. This expects `from` not to lie after `to`.
  double sum = part(from, End::end) + (from.element == to.element ? -part(to, End::end) : part(to, End::start));
  for (int i = from.element + 1; i < to.element; ++i) sum += length(side[i]);
  return sum;
}

// For an empty side the end falls on element 0, which gives a length of 0.
double length(SideView side) { return length_between(side, {1, 0}, {side.size(), 1}); }

std::optional<TurnShape> turn_shape_at(SideView side, double w) {
  if (std::abs(w - 1) <= w_epsilon || std::abs(w - side.end_w()) <= w_epsilon) return TurnShape::end_of_side;
  const auto [element, t] = position_at(side.size(), w);
  if (t > w_epsilon && std::abs(t - 1) > w_epsilon) return bend_at(side, w);

  // The backward tangent points back along the side, so it is negated to give the direction of
  // arrival.
  const Vec2 arriving = -tangent_at(side, w, Sense::backwards);
  const TurnShape corner = shape_of(cross(arriving, tangent_at(side, w)), tol(TOL_POINT));
  if (corner != TurnShape::straight) return corner;

  // Without a corner the bends on either side decide. A whole W selects the element of that
  // number, and `element` is at least 2 here because the start of the side has already returned.
  const std::optional<TurnShape> before = bend_at(side, element - 1);
  const std::optional<TurnShape> after = bend_at(side, element);
  if (!before || !after) return std::nullopt;
  if (before == TurnShape::right && after == TurnShape::left) return TurnShape::right_then_left;
  if (before == TurnShape::left && after == TurnShape::right) return TurnShape::left_then_right;
  // A straight element yields to its neighbour, so a segment running smoothly into a left arc
  // counts as left.
  return before == TurnShape::straight ? after : before;
}

}  // namespace qor::inline kernel
