// The turns at the vertices of a closed contour. Vertex i joins element i to the next.
#pragma once

#include <vector>

#include "kernel/sides/side_table.hpp"

namespace qor::inline kernel {

struct VertexTurns {
  bool counter_clockwise = false;
  std::vector<double> angles;  ///< entry i - 1 is the turn at vertex i, positive to the left

  /// A tangent vertex counts as convex.
  bool is_convex(int vertex) const;
};

/// Snaps each arc's angles to the ends of the segments beside it, in place. Fails with 31 when one misses by more than
/// `joint_tolerance` or the turns do not add up to one full turn.
VertexTurns vertex_turns(SideTable contour, double joint_tolerance);

}  // namespace qor::inline kernel
