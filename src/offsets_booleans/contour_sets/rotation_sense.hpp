// Which way a closed contour turns. Unlike `vertex_turns`, this leaves the contour alone and accepts two full turns.
#pragma once

#include <vector>

#include "kernel/contours/vertex_angles.hpp"

namespace qor::offsets_booleans {

struct RotationSense : VertexTurns {
  std::vector<double> sweeps;  ///< entry i - 1 is the signed sweep of element i, 0 for a segment
};

/// Fails with 31 when a segment misses an arc by TOL_COARSE, or the turns add up to neither one nor two full turns.
RotationSense rotation_sense(SideView contour);

}  // namespace qor::offsets_booleans
