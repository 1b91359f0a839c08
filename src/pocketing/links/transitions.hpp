// The way off a contour towards another, made in two stages: an arc with an endless ray, which is then cut to size.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// An arc tangent to the contour at `start`, unless the radius is nothing, and a ray that leans by `angle` from the
/// left normal. The path runs against the contour for a counter-clockwise `sense`: reversed, it arrives in that sense.
/// Fails with 256 when the arc does not fit or the angle is a right one or more.
Contour arc_and_ray(Trajectory contour, const PointRecord& start, double radius, double angle, Rotation sense);

enum class RayCut : int32_t {
  extended_and_checked = 1,  ///< goes on by the extension, and fails with 256 when it crosses a native contour
  plain = 2,
};

/// Cuts the ray of `path` where it reaches `target`, though not below `least_length`, and splits it in two halves. A
/// path that reaches the target on its arc loses the ray, unless it is to be extended.
void cut_ray(GrowableSideTable& path, RayCut mode, Trajectory target, double extension, double least_length);

}  // namespace qor::pocketing
