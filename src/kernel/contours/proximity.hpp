// A point against the elements of a side.
#pragma once

#include "kernel/elements/projection.hpp"
#include "kernel/sides/box_index.hpp"
#include "kernel/sides/side_table.hpp"
#include "platform/error.hpp"

namespace qor::inline kernel {

/// 1000 for an empty side.
double distance_to(Point p, SideView side);

/// Whether some element lies strictly within `limit` of `p`.
bool is_within(Point p, SideView side, double limit);

/// Whether `p` lies strictly inside the triangle of two consecutive joining segments.
bool is_in_corner_triangle(Point p, SideView side);

struct NearestElement {
  int element = 0;  ///< 0 for an empty side
  Foot foot;
};

/// Near ties go to the earlier element.
NearestElement nearest_element(Point p, SideView side);

/// Which of the elements that are equally near within TOL_POINT is reported.
enum class Ties {
  first_inside,  ///< the first with a foot inside it, or else the first
  last,
};

struct SideProjection : Projection {
  int element = 0;
  int nearest_count = 0;  ///< how many elements are as near within TOL_POINT
};

/// Fails with 23 for an empty side. `w_of(side, foot.element, foot.value)` is the W of the foot.
SideProjection project_on_side(Point p, SideView side, Ties ties = Ties::first_inside);
/// The same, but it projects only on the elements whose boxes in the side's index lie near enough to matter.
SideProjection project_on_side(Point p, SideView side, const BoxIndex& index, Ties ties = Ties::first_inside);

enum class Hand : int32_t { left = -1, undecided = 0, right = 1 };

/// The word with which callers report `Hand::undecided`.
inline constexpr Error hand_undecided{20};

/// On which hand of the direction of travel `p` lies, given its `project_on_side`. Undecided on the side itself, off a
/// vertex, and where several elements are as near.
Hand hand_of(Point p, const SideProjection& foot);

}  // namespace qor::inline kernel
