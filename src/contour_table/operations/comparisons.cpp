/*
 * Comparisons of two stored contours go through one wrapper, which refuses a key paired with
 * itself, fetches both contours as views and hands them to a geometric test. The answers are
 * returned by value. The tolerance check stands apart and reports under the same trail name.
 */
#include "contour_table/operations/comparisons.hpp"

#include "kernel/contours/proximity.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

using namespace offsets_booleans;

constexpr const char* comparison = "NRTAD2N;";

/// As a multiple of TOL_POINT, in single precision.
constexpr double least_tolerance = 0.8F;

template <class Compare>
auto compare_stored(ContourKey a, ContourKey b, Compare compare) {
  const TrailEntry trail{comparison};
  if (a == b) fail(Error::bad_argument);
  const SideView first = stored(a);
  return compare(first, stored(b));
}

}  // namespace

void check_comparison_tolerance(double tolerance) {
  if (tolerance < least_tolerance * tol(TOL_POINT)) fail(Error::bad_argument, comparison);
}

ClosestPair closest_pair(ContourKey a, ContourKey b) {
  const SideApproach found = compare_stored(a, b, closest_approach);
  return {found.distance, found.on_first, found.on_second, found.first_element, found.second_element};
}

Overlap overlap_of(ContourKey a, ContourKey b) {
  return compare_stored(a, b, [](SideView first, SideView second) -> Overlap {
    // Equal contours need no further test, and their ratio is exactly 1.
    if (coincide(first, second)) return {true, true, 1};
    const bool touch = contact_between(first, second) != Contact::none;
    // The nesting tests run only when there is no contact. Lengths 30 and 20 give a ratio of 1.5.
    return {touch || lies_inside(second, first) || lies_inside(first, second), touch, length(first) / length(second)};
  });
}

Deviation least_deviation(ContourKey a, ContourKey b) {
  return compare_stored(a, b, [](SideView first, SideView second) {
    Deviation least{.distance = tol(TOL_POINT)};
    // Three elements give w = 1.5, 2, 2.5, 3 and 3.5: the two ends, 1 and 4, are left out.
    for (int half_steps = 1; half_steps < 2 * first.size(); ++half_steps) {
      const Point p = point_at(first, 1 + half_steps / 2.0);
      const SideProjection foot = project_on_side(p, second);
      const double to_the_left = -static_cast<int32_t>(hand_of(p, foot)) * foot.distance;
      // The search starts at TOL_POINT, so `found` stays false when no sample lies below it. Of
      // equal distances the first is kept.
      if (to_the_left < least.distance) least = {to_the_left, true, p, foot.point};
    }
    return least;
  });
}

Nesting nesting_of(ContourKey a, ContourKey b) {
  // Both answers are false for contours that lie side by side.
  return compare_stored(a, b, [](SideView first, SideView second) {
    return Nesting{lies_inside(second, first), lies_inside(first, second)};
  });
}

}  // namespace qor::contour_table
