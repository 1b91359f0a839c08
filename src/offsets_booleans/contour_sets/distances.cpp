/*
 * Finds nearest elements and pairs by keeping the best so far, and measures a stretch of a side.
 * The searches between two sides index the second one by boxes and run through the first, so that
 * only pairs whose boxes are close enough are measured exactly. One search lets the reach shrink
 * with each better pair, while the other stops at the first pair under a fixed limit. Measuring a
 * stretch copies it first and then walks along the copy.
 */
#include "offsets_booleans/contour_sets/distances.hpp"

#include "kernel/contours/closure.hpp"
#include "kernel/sides/box_index.hpp"
#include "kernel/sides/portions.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

/// The first element of the indexed side that may lie within `reach` of `element` and for which `accept` holds, or 0.
/// `accept` may shorten the reach.
template <class Accept>
int find_within(const BoxIndex& index, const Element& element, const double& reach, Accept accept) {
  // `reach` is a reference and is read anew for each box, so a distance shortened by `accept`
  // rules out later boxes at once.
  const Box probe = padded_box(element);
  return index.find_where(
      1, index.size(), [&](const Box& box) { return box.squared_gap(probe) <= squared(reach); }, accept);
}

/// Elements are compared by their starts, so the end of an open side needs a look of its own.
void consider_open_ends(SideView first, SideView second, SideApproach& best) {
  if (!ends_coincide(first)) {
    const auto [element, foot] = nearest_element(end_point(first), second);
    if (foot.distance < best.distance) best = {{foot.distance, end_point(first), foot.point}, first.size(), element};
  }
  if (!ends_coincide(second)) {
    const auto [element, foot] = nearest_element(end_point(second), first);
    if (foot.distance < best.distance) best = {{foot.distance, foot.point, end_point(second)}, element, second.size()};
  }
}

/// Rounding may put `way` a little beyond the last element, which then holds the point.
Point point_along(SideView side, double way) {
  int i = 1;
  double before = 0;
  for (; i < side.size() && before + length(side[i]) < way; ++i) before += length(side[i]);
  const double own = length(side[i]);
  // The whole part of the parameter is the element and the rest the share of it. For lengths 2 and
  // 3 and a way of 3.5, this gives 2 + 1.5 / 3 = 2.5. An element too short to divide by gives its
  // middle.
  return point_at(side, i + (own < tol(TOL_POINT) ? 0.5 : std::clamp((way - before) / own, 0.0, 1.0)));
}

}  // namespace

NearestElement closest_element(Point p, SideView side, double slack) {
  NearestElement best{0, {.distance = tol(TOL_INFINITE)}};
  for (int i = 1; i <= side.size(); ++i) {
    const Foot foot = nearest_point(p, side[i].by_bit_rule());
    // The slack counts from the latest choice, not from the least distance. With a slack of 0.1,
    // distances of 1, 1.05 and 1.14 end at the third element.
    if (i == 1 || foot.distance < best.foot.distance + slack) best = {i, foot};
  }
  return best;
}

SideApproach closest_approach(SideView first, SideView second) {
  if (first.empty() || second.empty()) return {};
  const BoxIndex index{second};
  // Starting from a real pair gives the search a finite reach from the outset.
  SideApproach best{nearest_approach(first[1], second[1]), 1, 1};
  for (int i = 1; i <= first.size(); ++i) {
    const Element element = first[i];
    find_within(index, element, best.distance, [&](int j) {
      const Approach approach = nearest_approach(element, second[j]);
      if (approach.distance < best.distance) best = {approach, i, j};
      // Refusing each candidate keeps the search going through the whole index; the result is
      // gathered in `best`.
      return false;
    });
  }
  consider_open_ends(first, second, best);
  return best;
}

std::optional<SideApproach> first_approach_within(SideView first, SideView second, double limit) {
  const BoxIndex index{second};
  for (int i = 1; i <= first.size(); ++i) {
    const Element element = first[i];
    Approach approach;
    const int j = find_within(index, element, limit, [&](int candidate) {
      approach = nearest_approach(element, second[candidate]);
      return approach.distance < limit;
    });
    // The search stopped at the accepted candidate, so `approach` still belongs to `j`.
    if (j != 0) return SideApproach{approach, i, j};
  }
  return std::nullopt;
}

PortionMeasure measure_portion(SideView side, double from, double to, double fraction) {
  const TrailEntry trail{"NRCONAC "};
  // A NaN makes these comparisons false and so counts as out of range.
  const auto is_on_side = [&](double w) { return w >= 1 && w <= side.end_w(); };
  const bool is_fraction = fraction >= -w_epsilon && fraction <= 1 + w_epsilon;
  if (side.empty() || !is_on_side(from) || !is_on_side(to) || !is_fraction) fail(Error::bad_argument);

  Contour portion;
  copy_walk(side, {from, to, Sense::forwards, tol(TOL_POINT), w_epsilon}, portion);
  if (portion.empty()) fail(Error::bad_value);
  const double total = length(portion);
  return {total, point_along(portion, fraction * total)};
}

}  // namespace qor::offsets_booleans
