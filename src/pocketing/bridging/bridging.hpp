// Bridging: where the next level of a pocket would leave material uncut, its contours are stretched to reach it.
#pragma once

#include <span>

#include "pocketing/bridging/bridge.hpp"

namespace qor::pocketing {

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
  bool had_residual_zones = false;
};

/// Fails with 32 when the domain is too small to have residual zones and HSM is authorised, and with the words of the
/// offsets and booleans, 30 and 31 among them.
BridgedLevel bridge_level(const BridgingRequest& request);

/// The contours that the bridges are added to. Those of the next level are held reversed, so that the boolean with a
/// clockwise bridge is a union. Fails with 256 for an unknown origin, and with 30 when there are no contours.
void start_working_domain(BridgeOrigin origin, const LevelContours& level, GrowableContourSet& working);

/// Joins the zones to `working` one by one; false at the first that cannot be joined.
bool bridge_zones(ContourSetView zones, const BridgeSite& site, GrowableContourSet& working);

}  // namespace qor::pocketing
