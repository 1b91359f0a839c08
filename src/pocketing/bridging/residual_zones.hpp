// The residual zones of a level: what neither its own pass nor the next level's cuts, and no island claims.
#pragma once

#include <span>
#include <vector>

#include "pocketing/bridging/level_contours.hpp"

namespace qor::pocketing {

inline constexpr Error domain_vanished{32};
inline constexpr Error nothing_to_bridge_to{33};

struct ResidualSearch {
  double domain_offset;
  double tool_radius;  ///< by which the next level and the obstacles are grown
  int32_t offset_mode;
  double tolerance;
  LevelContours level;
  std::vector<SideView> obstacles;
};

/// The islands that the first tags, one for each island, name: a negative tag -t names island t, counted round.
std::vector<SideView> tagged_islands(std::span<const int32_t> tags, const LevelContours& level);

/// As many contours as there are islands, from island `first` on: 0 takes the domain and leaves out the last island.
std::vector<SideView> islands_from(int first, const LevelContours& level);

struct ResidualZones {
  GrowableContourSet contours;  ///< closed
  bool remain = false;          ///< there are zones, or an attempt to find them has failed
  /// `nothing_to_bridge_to` comes with its zones, when there is no next level. Any other word leaves no contours:
  /// `domain_vanished` when HSM is authorised, 31 when the booleans keep failing, 228 when a zone stays open.
  Error outcome = Error::none;
};

/// Starts again with a slightly larger domain offset whenever a boolean fails or leaves a contour open.
ResidualZones find_residual_zones(const ResidualSearch& search);

}  // namespace qor::pocketing
