/*
 * Each query fetches a stored contour as a view and measures it or intersects a side with it.
 * Intersections take one of two ways: a filter copies the chosen elements to a temporary contour,
 * while a box index is made once and used again on later calls.
 */
#include "contour_table/operations/measures.hpp"

#include "kernel/sides/growable_side_table.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

constexpr const char* measurement = "NRTANNU;";

}  // namespace

Extent extent_of(ContourKey contour) {
  const TrailEntry trail{measurement};
  const SideView side = stored(contour);
  return {length(side), is_closed(side, tol(TOL_POINT))};
}

OrientationCode orientation_of(ContourKey contour) {
  const TrailEntry trail{measurement};
  return orientation(stored(contour), tol(TOL_POINT)).code;
}

std::vector<ElementMiddle> middles_of_longest(ContourKey contour, Candidates candidates) {
  const TrailEntry trail{measurement};
  const SideView side = stored(contour);
  const double tolerance = tol(TOL_POINT);
  double longest = -tolerance;
  std::vector<ElementMiddle> middles;
  for (int i = 1; i <= side.size(); ++i) {
    // When segments alone are candidates, an arc counts as length 0. A contour of arcs then gives
    // the middles of all its elements.
    const double measure = candidates == Candidates::all_elements || side[i].is_segment() ? length(side[i]) : 0;
    // A clearly longer element starts the list anew. With a tolerance of 0.01, lengths 5 and 5.005
    // share the list, and 5.02 then replaces both.
    if (measure > longest + tolerance) {
      longest = measure;
      middles.clear();
    }
    if (measure > longest - tolerance) middles.push_back({point_at(side, i + 0.5), i + 0.5});
  }
  return middles;
}

SideIntersections intersect_with_stored(SideView side, ContourKey contour, std::optional<ElementFilter> filter) {
  const TrailEntry trail{"NRTACIN;"};
  if (side.empty()) fail(Error::bad_argument);
  const SideView elements = stored(contour);
  if (!filter) return intersect_sides(side, elements);

  const auto values = element_attributes(contour, filter->code);
  Contour picked;
  for (int i = 1; i <= elements.size(); ++i) {
    if (values[i - 1] == filter->value) picked.push_back(elements[i]);
  }
  // If elements 2 and 5 were picked, a meeting in the middle of element 5 has w2 = 2.5.
  return intersect_sides(side, picked);
}

SideIntersections intersect_with_stored(SideView side, ContourKey contour, std::optional<BoxIndex>& index) {
  const TrailEntry trail{"NRTACIN;"};
  if (side.empty()) fail(Error::bad_argument);
  const SideView elements = stored(contour);
  if (!index) index.emplace(elements);
  return intersect_sides(side, elements, *index);
}

}  // namespace qor::contour_table
