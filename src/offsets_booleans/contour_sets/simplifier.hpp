// Merges collinear segments and arcs of one circle, and replaces flat arcs by their chords.
#pragma once

#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

/// Which arcs are flat enough to become chords.
enum class Flattening {
  coarse,  ///< a sagitta below the tolerance
  fine,    ///< a sagitta below a tenth of it, or a half-span below 0.002
};

/// Whether the last element may merge with the first.
enum class ClosingMerge : int32_t { open_side = 0, of_last_two = 1, always = 2 };

/// A closed contour that comes to nothing is emptied. Fails with 31 when a merge gives an arc without span.
void simplify_contour(SideTable& contour, double tolerance, ClosingMerge closing, Flattening flattening);

}  // namespace qor::offsets_booleans
