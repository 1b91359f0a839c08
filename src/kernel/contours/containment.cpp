#include "kernel/contours/containment.hpp"

#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::inline kernel {
namespace {

/// A ray from a point towards increasing x. Each end of an element lies at level +1 above the ray's line, -1 below it
/// or 0 on it, so a full crossing counts 2 and a vertex on the line splits that between its elements.
class Ray {
 public:
  Ray(Point origin, SideView contour) : p_{origin}, contour_{contour} {}

  std::optional<PointPosition> cast() {
    if (contour_.empty()) return PointPosition::outside;
    const int first_level = level_of(start_point(contour_));
    int level = first_level;
    for (int i = 1; i <= contour_.size(); ++i) {
      const Element element = contour_[i];
      const int end_level = i == contour_.size() ? first_level : level_of(end_point(element));
      if (element.is_arc() ? touches(element.arc(), level, end_level) : touches(element.segment(), level, end_level))
        return PointPosition::on_contour;
      level = end_level;
    }
    if (ahead_ == 0 || behind_ == 0) return PointPosition::outside;
    return std::abs(ahead_) == 2 ? std::optional{PointPosition::inside} : std::nullopt;
  }

 private:
  int level_of(Point q) const { return q.y > p_.y + tolerance_ ? 1 : q.y < p_.y - tolerance_ ? -1 : 0; }

  void count_crossing(double x, int halves) {
    if (p_.x <= x) {
      ahead_ += halves;
    } else {
      ++behind_;
    }
  }

  /// Whether the point lies on the element; if not, its crossings have been counted.
  bool touches(const Segment& segment, int from, int to) {
    const auto [start, end] = segment;
    if (from == to) {
      if (from != 0) return false;
      const auto [left, right] = std::minmax(start.x, end.x);
      if (p_.x > left) ++behind_;
      return left - tolerance_ < p_.x && p_.x < right + tolerance_;
    }
    const bool is_half = from == 0 || to == 0;
    const double x = from == 0 ? start.x
                     : to == 0 ? end.x
                               : start.x + (end.x - start.x) * (p_.y - start.y) / (end.y - start.y);
    count_crossing(x, from - to);
    const double miss = std::abs(p_.x - x);
    if (miss < tolerance_) return true;
    return (is_half || miss < 10 * tolerance_) && std::abs(signed_distance(p_, segment).distance) < tolerance_;
  }

  bool touches(const Arc& arc, int previous_level, int to) {
    const Vec2 offset = p_ - arc.centre;
    if (std::abs(norm(offset) - arc.radius) < tolerance_ && passes(arc, angle_of(offset))) return true;
    const int from = level_of(arc.start());
    ahead_ += previous_level - from;
    if (std::abs(offset.y) < arc.radius) {
      count_secant_crossings(arc, from, to);
    } else if (std::abs(offset.y) <= arc.radius + tolerance_ &&
               passes(arc, offset.y >= arc.radius ? pi / 2 : 3 * pi / 2)) {
      count_crossing(arc.centre.x, from - to);
    }
    return false;
  }

  void count_secant_crossings(const Arc& arc, int from, int to) {
    const double rise = distance(p_, arc.centre) < tolerance_ ? 0 : p_.y - arc.centre.y;
    const double half_chord = std::sqrt(squared(arc.radius) - squared(rise));
    const double left = arc.centre.x - half_chord;
    const double right = arc.centre.x + half_chord;
    const bool at_left = passes(arc, std::atan2(rise, -half_chord));
    const bool at_right = passes(arc, std::atan2(rise, half_chord));
    if (!at_left && !at_right) return;
    if (at_left != at_right || right - left < tolerance_) return count_crossing(at_left ? left : right, from - to);

    if (p_.x > left) ++behind_;
    if (p_.x < left) {
      ahead_ += from - to;
    } else if (p_.x <= right) {
      ahead_ += halves_at_right(arc, from, to);
    }
  }

  /// For an arc that crosses the line on both sides of the point.
  int halves_at_right(const Arc& arc, int from, int to) const {
    if (contour_.size() == 1) return 2;
    const bool ends_on_ray = (to == 0 && arc.end().x > p_.x) || (from == 0 && arc.start().x > p_.x);
    return (ends_on_ray ? 1 : 2) * (arc.is_counter_clockwise() ? -1 : 1);
  }

  static bool passes(const Arc& arc, double angle) {
    return match_angle(angle, arc, angular_tolerance(arc.radius)).on_arc;
  }

  Point p_;
  SideView contour_;
  double tolerance_ = tol(TOL_POINT);
  int ahead_ = 0;   // signed half crossings of the ray
  int behind_ = 0;  // crossings of its line on the other side, which an inner point must have too
};

}  // namespace

std::optional<PointPosition> try_locate(Point p, SideView contour) { return Ray{p, contour}.cast(); }

PointPosition locate(Point p, SideView contour) {
  constexpr int retries = 11;
  const double shift = 0.5 * tol(TOL_POINT) / 10;
  for (int k = 0; k <= retries; ++k, p = p + Vec2{shift, shift})
    if (const auto position = try_locate(p, contour)) return *position;
  fail(Error::undecidable, "CNPCONI;");
}

}  // namespace qor::inline kernel
