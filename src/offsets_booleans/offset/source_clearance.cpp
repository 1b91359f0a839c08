#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr int questions_without_index = 16;

/// Saves the angles of most arcs: whether even the whole circle stays well beyond `limit`.
bool is_far_arc(const Element& element, Point p, double limit) {
  return element.is_arc() &&
         squared_distance(p, element.arc().centre) > squared(2 * (std::abs(element.arc().radius) + limit));
}

}  // namespace

bool SourceClearance::is_within(Point p, double limit) const {
  const auto is_near = [&](const Element& element) {
    return !is_far_arc(element, p, limit) && nearest_point(p, element).distance < limit;
  };
  if (index_.size() == 0) {
    if (++questions_ <= questions_without_index) return std::any_of(source_.begin(), source_.end(), is_near);
    index_ = BoxIndex{source_};
  }
  const auto in_reach = [&](const Box& box) { return box.squared_gap(Box::around(p)) <= squared(limit); };
  return index_.find_where(1, source_.size(), in_reach, [&](int i) { return is_near(source_[i]); }) != 0;
}

}  // namespace qor::offsets_booleans
