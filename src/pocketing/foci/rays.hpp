// Casting one ray for each focus.
#pragma once

#include "pocketing/foci/centre_points.hpp"
#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// Fills the empty stack `rays` from the characteristic and centre points of the run. It publishes the border focus and
/// moves the foci at which machining starts or ends to the back of their stack.
void cast_rays(RayStack rays);

/// Pushes on the empty stack the ray of the point that is nearest to the constrained start point, if there is such a
/// constraint. Fails with 228 when no point can have a ray.
void add_start_ray(CharacteristicPointStack points, RayStack rays);

/// The ray of the points from `first` to `last`, counted round the stack. Fails with 228 when `first` starts no such
/// run.
RayRecord ray_of_run(CharacteristicPointStack points, int first, int last);

/// Adds that ray, or puts it in the place of a lesser one of the same focus.
void offer_ray(CharacteristicPointStack points, int first, int last, RayStack rays);

/// Gives a ray to each focus that has only a centre point, and lists these foci; the handle is 0 when there is none.
Owned<TrajectoryStack> add_missing_rays(CentrePointStack centres, RayStack rays);

}  // namespace qor::pocketing
