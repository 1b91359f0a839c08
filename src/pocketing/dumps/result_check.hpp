// Checks that a caller can run on a result.
#pragma once

#include <string_view>

#include "pocketing/foci/foci.hpp"

namespace qor::pocketing {

/// What the number given to `check_and_dump` stands for. Any other value is a stack of trajectories.
enum class Inspected : int32_t { trajectory = 2, foci = 3, results = 4 };

/// Prints the trajectories under `name`, and for a result their kinds and lengths first. Fails with 256 when a result
/// collides after its first trajectory or has an element without a flag.
void check_and_dump(Inspected what, int32_t number, std::string_view name);

/// Whether the trajectory is too short, or within the corner radius of another focus. Never with fewer than two foci.
bool is_negligible_focus(Trajectory trajectory, FocusStack foci);

/// The first native contour on whose wrong side an element of a cut or a link starts; none for other kinds.
Trajectory first_trespassed(TrajectoryKind kind, Trajectory trajectory);
bool trespasses(TrajectoryKind kind, Trajectory trajectory, Trajectory contour);

/// Whether the point lies strictly outside `contour` if that is the boundary, or else strictly inside it.
bool is_off_limits(Point p, Trajectory contour);

}  // namespace qor::pocketing
