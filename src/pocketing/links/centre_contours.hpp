// The centres of the arcs that touch a contour lie on an offset of it.
#pragma once

#include <optional>

#include "pocketing/links/crossings.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// The word for a contour of which nothing lies beside the point asked for.
inline constexpr Error nothing_beside{3};

/// The piece of the offset to the left that is nearest to `near`; nothing when the contour vanishes.
std::optional<Trajectory> nearest_offset(Trajectory contour, double distance, Point near);
/// The same, but fails with 256 then.
Trajectory required_offset(Trajectory contour, double distance, Point near);

/// The offset to the left of what lies of the contour beside the position `near`. `runs` says which way the contour is
/// taken to run. Fails with 256 when that vanishes.
Trajectory centre_contour(Trajectory contour, Rotation runs, double distance, const PointRecord& near);

/// The same beside the foot of a point, and content with a hundredth less than `distance`.
Trajectory centre_contour_near(Trajectory contour, Rotation runs, double distance, Point near);

/// Where the circle meets the contour nearest to `start`, when `start` is not on that circle already.
std::optional<PointRecord> snap_to_circle(Trajectory contour, Point start, Point centre, double radius);
/// The same for a contour that is met again and again.
std::optional<PointRecord> snap_to_circle(IndexedTrajectory& contour, Point start, Point centre, double radius);

}  // namespace qor::pocketing
