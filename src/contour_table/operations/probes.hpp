// Points against stored contours. The errors of the table and of the kernel pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "contour_table/table/stored_contours.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/contours/proximity.hpp"

namespace qor::contour_table {

/// The point of a contour that is nearest to a given one.
struct ContourFoot {
  Point point;
  double w = 0;
  double distance = 0;
};

ContourFoot foot_on(SideView side, Point p, Ties ties);

/// Of elements that are equally near, the last one wins.
ContourFoot project_on(ContourKey contour, Point p);
/// The same with the box index of the contour's elements kept in `index` for the next call: it is made when empty, and
/// the contour must not change while it is kept.
ContourFoot project_on(ContourKey contour, Point p, std::optional<BoxIndex>& index);

Point point_on(ContourKey contour, double w);

/// Which tangent stands for a corner. The ends of an open contour have only one, and a cusp has no bisector: the
/// tangent before it stands in.
enum class AtCorner : int32_t { bisector = 2, before = 5, after = 6 };

struct ContourTangent {
  Vec2 direction;
  bool corner = false;  ///< the ends of an open contour count as corners
};

ContourTangent tangent_on(ContourKey contour, double w, AtCorner choice = AtCorner::bisector);

/// Where `p` lies against a closed contour; `on_contour` also when nothing can be decided.
PointPosition position_against(ContourKey contour, Point p);

/// The number, among `numbers`, of the contour nearest to `p`; the later of two that are equally near. A single number
/// is returned unchecked. Fails with 256 when there is none.
int32_t nearest_contour(int32_t plane, std::span<const int32_t> numbers, Point p);

struct NearestAttribute {
  double distance = 0;
  int32_t attribute = 0;  ///< ITYP of the nearest element
};

NearestAttribute attribute_near(ContourKey contour, Point p);

/// Stores what stands for the half-plane on the left of the line through `p` along `direction`: a counter-clockwise
/// rectangle that reaches TOL_INFINITE each way. Gives its automatic number. Fails with 256 for a null direction.
int32_t store_probe(int32_t plane, Point p, Vec2 direction);

}  // namespace qor::contour_table
