// The lowest and highest points of a contour.
#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

/// Which of the top and the bottom of its circle an arc passes.
struct ArcSummits {
  bool top;
  bool bottom;
};

ArcSummits summits_of(const Arc& arc);

struct ExtremePoint {
  Point point;
  /// A vertex is (the element that ends there) x multiplier + (the element that starts there); the summit of an arc is
  /// its element number alone.
  int32_t place = 0;
};

/// The points within TOL_POINT of the lowest or highest level, first and last as a counter-clockwise walk meets them:
/// left then right at the bottom, right then left at the top.
struct ExtremeLevel {
  ExtremePoint first;
  ExtremePoint second;
  int count = 0;  ///< 1 when the two are the same point, else 2
};

struct Extremes {
  ExtremeLevel lowest;
  ExtremeLevel highest;
};

/// `multiplier` should exceed the element count; 0 is replaced by one that does.
Extremes extremes_of(SideView contour, int multiplier);

}  // namespace qor::inline kernel
