// The arcs on which the tool comes onto a cut and leaves it.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// The checked forms try the other tangent of a corner when the arc ends outside the pocket.
enum class Lead : int32_t { leave = 1, arrive = 2, leave_checked = 3, arrive_checked = 4 };

/// A circle of the lead radius, tangent to the contour at `w` and cut back to half of what is free of walls. A checked
/// `lead` becomes the plain one when the other tangent is used.
Trajectory lead_arc(Trajectory contour, double w, Lead& lead);

/// The same under its own name on the error trail.
Trajectory retract_arc(Trajectory contour, double w, Lead& lead);

/// The usual way off a contour: `retract_arc` with `Lead::leave_checked`.
Trajectory retract_arc(Trajectory contour, double w);

/// Whether moves can come to a contour of this kind from its left only.
bool has_wall_on_its_right(HsmKind kind);

/// Pushes lead-in, contour and lead-out for each contour, which is reversed in the table where the sense asks for it.
void finish_with_leads(TrajectoryStack contours, ResultStack results);

/// A copy of a closed contour that starts at `w` and runs in the sense of machining.
Trajectory restart_at(Trajectory contour, double w);

/// Pushes such a turn round the contour as the approach on which the tool ramps down.
void push_ramp(Trajectory contour, double w, ResultStack results);

}  // namespace qor::pocketing
