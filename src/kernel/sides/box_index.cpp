/*
 * Computes a padded box for each element and keeps the boxes in a binary tree stored in an array,
 * where every inner node covers its two children. The constructor builds the whole tree, update
 * repairs the one path from a changed leaf to the root, and collect lists the hits of a search.
 */
#include "kernel/sides/box_index.hpp"

#include <bit>

#include "kernel/elements/estimates.hpp"
#include "kernel/elements/intersection.hpp"

namespace qor::inline kernel {
namespace {

constexpr double relative_margin = 1e-9;

Box box_of(const Segment& segment) {
  Box box = Box::around(segment.start);
  box.add(Box::around(segment.end));
  return box;
}

Box box_of(const Arc& arc) {
  // The angles of an arc without radius are never tested.
  if (arc.radius <= tol(TOL_POINT) || arc.span() >= two_pi)
    return Box::around(arc.centre).widened(std::abs(arc.radius));
  Box box = box_of(Segment{estimated_point_at(arc, arc.start_angle), estimated_point_at(arc, arc.end_angle)});
  const double least = std::min(arc.start_angle, arc.end_angle);
  const double low = least - two_pi * std::floor(least / two_pi);
  const double high = low + arc.span();
  // With low = 5.5 and high = 7.5, angle 0 is tried as 6.28 and passes, while pi / 2 is tried as
  // 7.85 and does not.
  const auto passes = [&](double angle) { return (angle < low ? angle + two_pi : angle) <= high; };
  if (passes(0)) box.high.x = arc.centre.x + arc.radius;
  if (passes(pi / 2)) box.high.y = arc.centre.y + arc.radius;
  if (passes(pi)) box.low.x = arc.centre.x - arc.radius;
  if (passes(3 * pi / 2)) box.low.y = arc.centre.y - arc.radius;
  return box;
}

}  // namespace

Box padded_box(const Element& element) {
  const auto& row = element.row;
  const double magnitude = std::abs(row[0]) + std::abs(row[1]) + std::abs(row[2]) + std::abs(row[3]) +
                           (element.is_arc() ? std::abs(row[4]) : 0);
  // An element that is not finite gets the whole plane, so no search passes it over.
  if (!std::isfinite(magnitude)) return {{-Box::far, -Box::far}, {Box::far, Box::far}};
  const double margin = 4 * std::abs(tol(TOL_POINT)) + snapped_box_margin + relative_margin * magnitude;
  if (!element.is_arc()) return box_of(element.segment()).widened(margin);
  // An error in angle moves a point on the arc in proportion to the radius.
  return box_of(element.arc()).widened(margin + std::abs(element.arc().radius) * (tol(TOL_ANGLE) + estimate_error));
}

BoxIndex::BoxIndex(SideView side)
    : size_{side.size()}, leaves_{static_cast<int>(std::bit_ceil(static_cast<unsigned>(size_)))}, boxes_(2 * leaves_) {
  for (int i = 1; i <= size_; ++i) boxes_[leaves_ + i - 1] = padded_box(side[i]);
  // Runs downwards, since children must be ready before their parent.
  for (int node = leaves_ - 1; node >= 1; --node) refresh(node);
}

void BoxIndex::update(int i, const Element& element) {
  const int leaf = leaves_ + i - 1;
  boxes_[leaf] = padded_box(element);
  for (int node = leaf / 2; node >= 1; node /= 2) refresh(node);
}

void BoxIndex::collect(const Box& probe, int first, int last, std::vector<int>& numbers) const {
  numbers.clear();
  find(probe, first, last, [&](int i) {
    numbers.push_back(i);
    return false;
  });
}

void BoxIndex::refresh(int node) {
  boxes_[node] = boxes_[2 * node];
  boxes_[node].add(boxes_[2 * node + 1]);
}

}  // namespace qor::inline kernel
