// What can be said of one stored contour, and where a side meets it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contour_table/table/stored_contours.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/sides/box_index.hpp"
#include "kernel/sides/side_intersection.hpp"

namespace qor::contour_table {

struct Extent {
  double length = 0;
  bool closed = false;  ///< by its geometry, whatever its closed flag says
};

Extent extent_of(ContourKey contour);

OrientationCode orientation_of(ContourKey contour);

enum class Candidates { segments, all_elements };

struct ElementMiddle {
  Point point;
  double w = 0;
};

/// The middles of the elements that are the longest within TOL_POINT.
std::vector<ElementMiddle> middles_of_longest(ContourKey contour, Candidates candidates);

/// Picks the elements whose attribute `code` has `value`.
struct ElementFilter {
  AttributeCode code = AttributeCode::ITYP;
  int32_t value = 0;
};

/// `w1` lies on `side` and `w2` on the stored contour, where it counts only the elements that the filter picks. Fails
/// with 256 for an empty side.
SideIntersections intersect_with_stored(SideView side, ContourKey contour, std::optional<ElementFilter> filter = {});
/// The same against all of the contour, with the box index of its elements kept in `index` for the next call: it is
/// made when empty, and the contour must not change while it is kept.
SideIntersections intersect_with_stored(SideView side, ContourKey contour, std::optional<BoxIndex>& index);

}  // namespace qor::contour_table
