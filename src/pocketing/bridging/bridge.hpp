// One bridge: from the working domain to one residual zone.
#pragma once

#include <optional>

#include "pocketing/bridging/level_contours.hpp"

namespace qor::pocketing {

struct BridgeSite {
  BridgeOrigin origin;
  double tolerance;
  double tool_radius;
  LevelContours level;  ///< with a domain of one contour, which no bridge may cross
  /// On the first level, the caller's contours that a bridge must keep clear of in the place of the islands.
  std::optional<ContourSetView> hosts{};
};

/// Tries a straight bridge, then a strip, and last the zone's own contour. True when the zone is joined or needs no
/// joining; otherwise `working` is to be given up. Fails with 256 for a domain that is not one contour.
bool bridge_zone(SideView zone, const BridgeSite& site, GrowableContourSet& working);

}  // namespace qor::pocketing
