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

}  // namespace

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
