// Choosing the inner ray and the border ray, at which machining starts and ends.
#pragma once

#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// When an inner point is constrained and no ray is the inner one yet, adjusts the best ray to it, or failing that
/// retypes the border ray. Fails with 256 when there is neither.
void ensure_inner_ray(RayStack rays);

/// Puts the best inner and the best border ray in front, and takes type and priority from all others.
void keep_best_typed_rays(RayStack rays);

/// Makes one ray the border ray when none has a type.
void ensure_typed_ray(RayStack rays);

/// Lists the foci of the border rays, then of the inner rays, and publishes the first as the border focus. Fails with
/// 256 when there is none.
Owned<TrajectoryStack> publish_typed_foci(RayStack rays);

}  // namespace qor::pocketing
