// How two contours lie against each other.
#pragma once

#include "kernel/elements/intersection.hpp"
#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

/// The intersection of the first pair of elements that meet, in the order of `a` and then of `b`.
ElementIntersection first_intersection(SideView a, SideView b);
inline bool meet(SideView a, SideView b) { return static_cast<bool>(first_intersection(a, b)); }

/// For contours that do not cross: the first vertex of `inner` that is not on `outer` decides. False when all are.
bool lies_inside(SideView inner, SideView outer);

/// Where the vertices of one contour lie against another.
enum class RelativePosition : int32_t {
  no_vertex = -1,
  outside = 0,
  inside = 1,  ///< also when every vertex is on the other contour
  both_sides = 2,
};

/// A vertex that cannot be located counts as lying on both sides.
RelativePosition position_against(SideView contour, SideView reference);

struct PositionScan {
  RelativePosition position;  ///< as far as the scan came
  bool undecided;             ///< it stopped at a vertex that cannot be located
};

PositionScan scan_position(SideView contour, SideView reference);

enum class Contact : int32_t {
  none = 0,             ///< or one pair of elements that share one point
  several_points = 1,   ///< several such pairs, as where two polygons cross
  double_crossing = 2,  ///< some pair of elements crosses twice
  overlap = 3,          ///< some pair of elements overlaps
};

/// Of a double crossing and an overlap, the first found is reported.
Contact contact_between(SideView a, SideView b);

/// Whether every element of the contour that has more of them overlaps an element of the other.
bool coincide(SideView a, SideView b);
/// Whether they coincide and are of one length.
bool are_equal(SideView a, SideView b);

/// Whether every element of `contour` overlaps, or crosses twice, an element of `other`, which has as many.
bool repeats(SideView contour, SideView other);

/// The first element of `contour` that meets nothing of `other`, or 0.
int first_untouched_element(SideView contour, SideView other);

}  // namespace qor::offsets_booleans
