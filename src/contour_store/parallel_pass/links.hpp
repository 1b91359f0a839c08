// Links from one zig-zag pass to the next, along the contour of the domain.
#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

/// The way from the end of `before` to the start of `after` that does not pass the start of `before`; where that piece
/// is a single point, the way that does not pass the end of `after`. Their ends are seen in `plane`.
Contour link_along(SideView domain, const Segment& before, const Segment& after, const Plane& plane = {});

void append_link(ContourNumber domain, const Segment& before, const Segment& after, GrowableSideTable& path);

}  // namespace qor::contour_store
