// Bridging: where the next level of a pocket would leave material uncut, its contours are stretched to reach it.
#pragma once

#include <span>

#include "kernel/sides/contour_set.hpp"

namespace qor::pocketing {

/// Which contours the bridges start from: the value of `SEGMENT ORIENTATION`.
enum class BridgeOrigin : int32_t { domain = -1, next_level = 1, next_level_wide = 2 };

/// The contours of one offset step.
struct LevelContours {
  ContourSetView domain;              ///< the level that was offset, in contour 1
  ContourSetView domain_and_islands;  ///< that contour again, then the islands inside it
  ContourSetView next_level;          ///< what the offset gave

  int island_count() const { return std::max(domain_and_islands.size() - 1, 0); }
  /// The elements of all islands as one side.
  SideView island_elements() const {
    return domain_and_islands.elements().window(domain_and_islands.bound(1) + 1, domain_and_islands.element_count());
  }
};

struct BridgingRequest {
  double pass_distance;
  int32_t offset_mode;
  double tolerance;
  /// At least one for each island. A negative tag -t names island t, counted round; other tags name none.
  std::span<const int32_t> island_tags;
  double domain_offset;  ///< how far into the domain the cut of its own pass reaches
  double tool_radius;
  BridgeOrigin origin;
  LevelContours level;
};

struct BridgedLevel {
  /// Whether `contours` replaces the next level. It does when there was nothing to bridge, too.
  bool bridged = false;
  GrowableContourSet contours;
  double proposed_distance = 0;  ///< a pass distance that would leave no residual zone
};

/// Fails with 32 when the domain is too small to have residual zones and HSM is authorised, and with the words of the
/// offsets and booleans, 30 and 31 among them.
BridgedLevel bridge_level(const BridgingRequest& request);

}  // namespace qor::pocketing
