// Smooth links between two contours that are machined in the same direction.
#pragma once

#include "pocketing/links/link_request.hpp"

namespace qor::pocketing {

struct LoopLink : MadeLink {
  double angle = 0;  ///< the one asked for, unless the search improved on a link or fell back on a tangent one (0)
};

/// Searches for an angle that gives a link, and falls back on `tangent_link`. The radius of `shape` is reduced by
/// TOL_POINT, and further where the contours are close; it stays so after a failure. Fails with 228 when nothing fits.
LoopLink search_loop_link(const LinkRequest& request, Transition& shape);

/// The same, done once more from the angle 0 when the link runs into the boundary or an island.
LoopLink checked_loop_link(const LinkRequest& request, Transition& shape);

/// A checked link of the run's transition; failing that, one of half the radius; failing that, a sharp one.
LoopLink best_loop_link(const LinkRequest& request);

}  // namespace qor::pocketing
