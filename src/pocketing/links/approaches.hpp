// Moves between a point and a position on a contour. All are laid from the contour to the point: reverse one to use it
// as an approach.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// An arc off the contour at `from` and a segment to `to`; the segment alone when `to` lies within that arc's circle.
/// Its link point is where the segment starts.
Trajectory start_trajectory(Trajectory contour, const PointRecord& from, Point to, double radius, Rotation sense);

struct Clearance {
  Trajectory segment;  ///< none when the point is close enough already
  Point end;
};

/// The segment from `p` through its foot on the contour and on by `distance`.
Clearance clearance_segment(Point p, Trajectory contour, double distance);

/// Along the contour from `from_w` to the foot of `to`, then off it.
Trajectory approach_along(Trajectory contour, double from_w, Point to, double radius, Rotation sense);

/// Which point an approach starts from.
enum class ApproachOrigin : int32_t { held_by_contour = 1, zero_depth_point = 2, given_point = 3 };

struct ImposedApproach {
  Trajectory trajectory;  ///< none when no approach is called for
  Point start;            ///< the imposed point
  StartConstraint constraint = StartConstraint::none;

  explicit operator bool() const { return static_cast<bool>(trajectory); }
};

/// The way between the position `target` and a start point, led round whatever is in between. With `held_by_contour`,
/// `given` is the other place where the contour could be entered. Fails with 256 when there is no way round.
ImposedApproach imposed_approach(ApproachOrigin origin, Trajectory contour, Rotation sense, Point given,
                                 const PointRecord& target);

/// Turns round a way that was laid from a contour to a start point, and pushes it as a cut.
void push_approach_cut(Trajectory way_out, ResultStack results);

/// Pushes the cut from the zero-depth point to `target`, when the path has to begin at that point; false otherwise.
bool push_imposed_entry(Trajectory contour, Rotation sense, const PointRecord& target, ResultStack results);

/// Where the circle that a transition takes up about `position` crosses the contour ahead. Fails with 256 without one.
PointRecord transition_circle_point(Trajectory contour, const PointRecord& position);

}  // namespace qor::pocketing
