#include "offsets_booleans/contour_sets/nesting.hpp"

#include <algorithm>
#include <vector>

#include "kernel/contours/containment.hpp"
#include "kernel/sides/side_intersection.hpp"
#include "kernel/sides/w_parameter.hpp"

namespace qor::offsets_booleans {

// Between two consecutive meetings a contour stays on one side of the other, so its middle speaks for the whole piece.
bool stays_inside(SideView inner, SideView outer) {
  std::vector<double> meetings;
  for (const IntersectionRecord& record : intersect_sides(inner, outer).records) meetings.push_back(record.w1);
  if (meetings.empty()) return true;
  std::ranges::sort(meetings);
  meetings.push_back(meetings.front() + inner.size());

  const auto leaves_between = [&](double from, double to) {
    const double middle = (from + to) / 2;
    const double w = middle < inner.end_w() ? middle : middle - inner.size();
    PointPosition position = PointPosition::outside;
    attempt([&] { position = locate(point_at(inner, w), outer); });
    return position == PointPosition::outside;
  };
  return std::ranges::adjacent_find(meetings, leaves_between) == meetings.end();
}

}  // namespace qor::offsets_booleans
