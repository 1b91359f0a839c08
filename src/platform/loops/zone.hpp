#pragma once

#include <vector>

#include "platform/loops/loop.hpp"

namespace qor::inline platform {

/// What lies inside a boundary and outside every island. The loops may run either way, and islands may overlap each
/// other or the boundary.
struct Zone {
  Loop boundary;
  std::vector<Loop> islands;
};

/// Whether an inward offset by `depth` leaves any area: whether some point of the zone lies more than `depth` from all
/// its loops. A slot exactly twice as wide vanishes. A negative depth counts as 0.
bool survives_inward_offset(const Zone& zone, double depth);

}  // namespace qor::inline platform
