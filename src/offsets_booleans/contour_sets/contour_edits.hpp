// Edits of one closed contour: where it starts, and its attributes.
#pragma once

#include "kernel/sides/growable_side_table.hpp"

namespace qor::offsets_booleans {

/// Makes element `count` + 1 the first, attributes included. A count outside 0 to the size does nothing.
void move_start(SideTable contour, int count);

struct MovedStarts {
  bool first;
  bool second;
};

/// Starts each contour at its first element that meets nothing of the other.
MovedStarts start_at_untouched_elements(SideTable first, SideTable second);

/// Makes the contour start at `p`: at a vertex of the nearest element that lies within `radius`, or else at a new one.
void start_at_point(GrowableSideTable& contour, Point p, double radius);

/// Splits the nearest element at `p`, unless one of its ends lies within `radius`.
void add_vertex(GrowableSideTable& contour, Point p, double radius);

enum class AttributeFill {
  lone_zeros,  ///< a zero between two equal values takes that value
  runs_too,    ///< and a run of zeros between a and b becomes a, ..., a, b
};

constexpr AttributeFill attribute_fill(int32_t mode) {
  return mode == 1 ? AttributeFill::lone_zeros : AttributeFill::runs_too;
}

/// Gives the elements of attribute 0 that of a neighbour.
void fill_attributes(SideTable contour, AttributeFill fill);

}  // namespace qor::offsets_booleans
