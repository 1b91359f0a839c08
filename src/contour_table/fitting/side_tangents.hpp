#pragma once

#include <cstdint>

#include "kernel/sides/side_table.hpp"

namespace qor::contour_table {

enum class PlaceKind : int32_t { open_end = 1, open_start = 2, inside = 3, cusp = 4 };

/// The unit tangents of a side on both hands of a position. One that does not exist there is null.
struct SideTangents {
  Vec2 before;
  Vec2 after;
  Vec2 bisector;        ///< only of a place `inside`
  bool corner = false;  ///< the ends of an open side count as corners
  PlaceKind kind = PlaceKind::inside;
};

/// The start and the end of a closed side are one vertex. Fails with a `w_error`.
SideTangents tangents_at(SideView side, double w);

}  // namespace qor::contour_table
