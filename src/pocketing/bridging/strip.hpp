// The bridge for a zone that bends: a narrow band that follows the middle of the channel to the next level.
#pragma once

#include <optional>

#include "pocketing/bridging/level_contours.hpp"

namespace qor::pocketing {

struct StripWidth {
  double corner_radius;  ///< half the width of the band; TOL_COARSE stands in for none
  double tolerance;
};

/// A clockwise band from near `route.start`, the far end of the zone, to `route.end` on the next level. Fails with 228
/// when the two coincide, and with 256 when the walk loses its way.
void lay_strip(const Segment& route, SideView zone, const LevelContours& level, double tool_radius, StripWidth width,
               GrowableSideTable& strip);

/// What the walls of a walk are.
enum class Channel : int32_t { zone = 1, free_area = 2 };

struct StripWalk {
  Channel channel;
  SideView walls;
  Segment route;
  double step;
  SideView next_level;
};

/// Walks the route and widens the path into its band. When no first step can be made, it fails with 23 in a zone and
/// with 256 in the free area.
void walk_strip(const StripWalk& walk, StripWidth width, GrowableSideTable& strip);

/// Step `number` of a walk: the circle round `here` cuts both walls ahead, and the walk goes on midway between the two
/// cuts that are nearest to `target`. Nothing when the target is close, or the first circle cuts nothing.
std::optional<Point> step_along_channel(int number, Point here, double step, Point target, SideView walls);

/// Replaces a path by the band round it. Fails with 228 for a degenerate path, and with 256 when the band is not one
/// contour.
void widen_into_band(GrowableSideTable& path, StripWidth width);

}  // namespace qor::pocketing
