#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr int questions_without_index = 16;

/// A quick look that spares most elements their measuring: a generous circle about the element stays beyond `limit`.
bool is_far_off(const Element& element, Point p, double limit) {
  if (element.is_arc())
    return squared_distance(p, element.arc().centre) > squared(2 * (std::abs(element.arc().radius) + limit));
  const auto [start, end] = element.segment();
  return squared_distance(p, midpoint(start, end)) >
         squared_distance(start, end) + squared(2 * (limit + tol(TOL_POINT)));
}

/// Whether two segments may meet: each has the ends of the other on both sides of its line, or on it.
bool may_meet(const Segment& first, const Segment& second) {
  const auto straddles = [](const Segment& line, const Segment& other) {
    const Vec2 along = line.end - line.start;
    return cross(along, other.start - line.start) * cross(along, other.end - line.start) <= 0;
  };
  return straddles(first, second) && straddles(second, first);
}

/// A lower bound of the distance between `element` and `other`. `centre` and `reach` give a circle that holds
/// `element`.
double least_gap(const Element& element, Point centre, double reach, const Element& other) {
  if (element.is_arc() || other.is_arc()) return nearest_point(centre, other).distance - reach;
  const Segment first = element.segment();
  const Segment second = other.segment();
  if (may_meet(first, second)) return 0;
  // Segments that do not meet are nearest at an end of one of them.
  return std::min({nearest_point(first.start, second).distance, nearest_point(first.end, second).distance,
                   nearest_point(second.start, first).distance, nearest_point(second.end, first).distance});
}

}  // namespace

bool SourceClearance::keeps_clear_along(const Element& element) const {
  // The margin is far wider than what rounding moves a point of the element or its distance by.
  const double limit = distance_ - least_depth() + tol(TOL_POINT);
  const Box box = padded_box(element);
  const Point centre = midpoint(box.low, box.high);
  const double reach = norm(box.high - box.low) / 2;
  if (clear_index_.size() == 0) clear_index_ = BoxIndex{source_};
  const auto in_reach = [&](const Box& other) { return other.squared_gap(box) < squared(limit); };
  return clear_index_.find_where(1, source_.size(), in_reach,
                                 [&](int i) { return least_gap(element, centre, reach, source_[i]) < limit; }) == 0;
}

bool SourceClearance::is_within(Point p, double limit) const {
  const auto is_near = [&](const Element& element) {
    return !is_far_off(element, p, limit) && nearest_point(p, element).distance < limit;
  };
  if (index_.size() == 0) {
    if (++questions_ <= questions_without_index) return std::any_of(source_.begin(), source_.end(), is_near);
    index_ = BoxIndex{source_};
  }
  const auto in_reach = [&](const Box& box) { return box.squared_gap(Box::around(p)) <= squared(limit); };
  return index_.find_where(1, source_.size(), in_reach, [&](int i) { return is_near(source_[i]); }) != 0;
}

}  // namespace qor::offsets_booleans
