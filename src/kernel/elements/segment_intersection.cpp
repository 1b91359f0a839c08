// Two segments.
#include <algorithm>

#include "kernel/elements/intersection.hpp"

namespace qor::inline kernel {
namespace {

/// The ends of the second segment in the frame of the first: `d` to its right, `s` along it.
struct SegmentPair {
  // With the first from (0,0) to (10,0) and the second from (4,-3) to (4,1), d1 = 3, d2 = -1 and
  // s1 = s2 = 4. A first segment of length 0 makes these values meaningless, so callers test the
  // length before they use them.
  SegmentPair(const Segment& first, const Segment& second)
      : origin{first.start},
        length{first.length()},
        direction{first.vector() / length},
        d1{dot(right_normal(direction), second.start - origin)},
        d2{dot(right_normal(direction), second.end - origin)},
        s1{dot(direction, second.start - origin)},
        s2{dot(direction, second.end - origin)} {}

  bool lies_on_one_hand() const { return std::min(d1, d2) > tol(TOL_POINT) || std::max(d1, d2) < -tol(TOL_POINT); }
  bool lies_past_an_end(double margin) const {
    return std::min(s1, s2) > length + margin || std::max(s1, s2) < -margin;
  }

  /// Where along the first the lines cross; an end of the second within `on_line` of that line is the crossing.
  double crossing(double on_line) const {
    if (std::abs(d1) <= on_line) return s1;
    // The offsets 3 and -1 put the crossing 3 / (3 + 1) = 0.75 of the way along the second. Equal
    // offsets would divide by 0; callers sort out parallel lines first.
    return std::abs(d2) <= on_line ? s2 : s1 + (s2 - s1) * d1 / (d1 - d2);
  }

  IntersectionPoint crossing_point(double s) const { return {origin + s * direction, s / length, d1 / (d1 - d2)}; }

  // For collinear segments, where d1 - d2 is no use as a divisor, the second's parameter comes
  // from the positions along the first: with s1 = 12 and s2 = 4, s = 10 gives 0.25.
  IntersectionPoint common_point(double s) const {
    return {origin + s * direction, s / length, std::abs(s2 - s1) <= negligible_length ? 0 : (s - s1) / (s2 - s1)};
  }

  Point origin;
  double length;
  Vec2 direction;
  double d1, d2, s1, s2;
};

bool boxes_are_apart(const Segment& a, const Segment& b, double margin) {
  const auto apart = [&](double Vec2::*axis) {
    return std::min(b.start.*axis, b.end.*axis) - margin > std::max(a.start.*axis, a.end.*axis) ||
           std::min(a.start.*axis, a.end.*axis) > std::max(b.start.*axis, b.end.*axis) + margin;
  };
  return apart(&Vec2::x) || apart(&Vec2::y);
}

/// Of two nearly parallel segments, an end that lies far from the first's start counts as on its line.
bool are_collinear(const SegmentPair& pair, const Segment& second) {
  // At a small angle the offset grows with distance, so far out it says little about whether the
  // lines differ.
  const bool nearly_parallel = std::abs(cross(pair.direction, second.direction())) <= 10 * tol(TOL_ANGLE);
  const auto is_off_line = [&](double d, Point end) {
    const bool is_near = squared_distance(end, pair.origin) < 0.5 * tol(TOL_INFINITE);
    return std::abs(d) > tol(TOL_POINT) && (is_near || !nearly_parallel);
  };
  return !is_off_line(pair.d1, second.start) && !is_off_line(pair.d2, second.end);
}

ElementIntersection common_part(const SegmentPair& pair) {
  const auto is_within = [&](double s) { return -tol(TOL_POINT) < s && s < pair.length + tol(TOL_POINT); };
  const auto [nearer, further] = std::minmax(pair.s1, pair.s2);
  // An end outside the first gives way to the first's own end: with length 10, a second from 4 to
  // 15 shares 4 to 10, and one from 10 to 15 shares just the point at 10.
  const double low = is_within(nearer) ? nearer : 0;
  const double high = is_within(further) ? further : pair.length;
  return {std::abs(low - high) >= tol(TOL_POINT) ? IntersectionKind::overlap : IntersectionKind::one_point,
          {pair.common_point(low), pair.common_point(high)}};
}

double snapped(double t, double from_start, double from_end) {
  if (std::abs(from_start) <= tol(TOL_POINT)) return 0;
  return std::abs(from_end) <= tol(TOL_POINT) ? 1 : t;
}

}  // namespace

ElementIntersection intersect_segments(const Segment& first, const Segment& second, SegmentEnds ends) {
  const bool snap = ends == SegmentEnds::snapped;
  if (boxes_are_apart(first, second, snap ? snapped_box_margin : tol(TOL_POINT))) return {};
  const SegmentPair pair{first, second};
  // Written as a negation so that a length that is not a number is turned away too.
  if (!(pair.length >= negligible_length && second.length() >= negligible_length)) return {};

  const double reach = 100 * tol(TOL_POINT);
  if (pair.lies_on_one_hand() || pair.lies_past_an_end(reach)) return {};
  if (are_collinear(pair, second))
    return pair.lies_past_an_end(tol(TOL_POINT)) ? ElementIntersection{} : common_part(pair);

  const double s = pair.crossing(snap ? tol(TOL_POINT) : negligible_length);
  if (!(s >= -reach && s <= pair.length + reach)) return {};
  // A crossing more than TOL_POINT but at most 100 times that past an end of the first is reported
  // as a near miss, without a point.
  if (s < -tol(TOL_POINT) || s > pair.length + tol(TOL_POINT)) return {.near_miss = true};
  IntersectionPoint hit = pair.crossing_point(s);
  if (snap) {
    hit.value1 = snapped(hit.value1, s, s - pair.length);
    // Offsets of 0.5 and 5 times TOL_POINT give 0.5 / (0.5 - 5), about -0.11, which becomes 0
    // here. Only the parameters snap; the point stays where the lines cross.
    hit.value2 = snapped(hit.value2, pair.d1, pair.d2);
  }
  return {IntersectionKind::one_point, {hit}};
}

ElementIntersection intersect_extended(const Segment& first, const Segment& second) {
  const SegmentPair pair{first, second};
  if (!(pair.length > 0)) return {};
  // The braces matter: this form of minmax returns values, while the one with two arguments would
  // return references to temporaries that are gone by the next line.
  const auto [nearer, further] = std::minmax({std::abs(pair.d1), std::abs(pair.d2)});
  if (nearer > tol(TOL_POINT) && std::abs(pair.d1 - pair.d2) < tol(TOL_POINT)) return {};

  ElementIntersection found{IntersectionKind::one_point};
  if (further > tol(TOL_POINT)) {
    found.points[0] = pair.crossing_point(pair.crossing(tol(TOL_POINT)));
  } else {
    found = common_part(pair);
  }
  // The first may be extended past its end and the second back before its start, but not the other
  // way round. The points stay filled in even when the kind is none.
  if (found.points[0].value1 < 0 || found.points[0].value2 > 1) found.kind = IntersectionKind::none;
  return found;
}

}  // namespace qor::inline kernel
