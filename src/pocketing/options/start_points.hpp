// The point at which a caller wants the tool to reach the depth of the level: the zero-depth point.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Publishes the imposed point that fits the progression, and whether it lies inside the boundary.
void set_up_start_point();

/// Whether `p` lies in or on `contour` but in none of `inner`, which may be absent.
bool lies_between(Point p, Trajectory contour, TrajectoryStack inner);

/// Marks the first contour of the run that has the zero-depth point between itself and `inner`. True when the chain of
/// levels must stop there, which it never does for the method of passes.
bool claim_start_point(Trajectory contour, TrajectoryStack inner);

/// Publishes the contour on which the tool ramps down to `p`, when passes are chosen by the progression.
void choose_ramp_contour(Trajectory contour, TrajectoryStack inner, Point p);

}  // namespace qor::pocketing
