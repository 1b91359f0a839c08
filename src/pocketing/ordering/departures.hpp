// The departure point of a contour is where the ray of its group crosses it. It becomes the contour's link point.
#pragma once

#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// For every contour of the ordered groups but those of the side finish. With the method of passes, each group is also
/// attached to the one that encloses it. Fails with `no_hit` when no ray crosses a contour.
void place_departures(GroupStack ordered, RayStack rays);

/// For contour `i` of the group, counted from the innermost. The search starts at `ray`; gives the ray that crosses,
/// which must be that same one (else 256) from the second contour on.
int place_departure(const EmbeddingGroupRecord& group, int i, RayStack rays, int ray);

/// Adds an attachment for the group on the innermost contour of the enclosing one, where the ray crosses that.
void attach_group(const EmbeddingGroupRecord& group, RayStack rays, int ray, Point departure);

}  // namespace qor::pocketing
