// An element end that lies within TOL_POINT of another element counts as on it, and the element beyond that vertex
// reports a meeting there. When the first element crosses only a little further along, the two are one meeting.
#pragma once

#include "kernel/elements/intersection.hpp"

namespace qor::offsets_booleans {

/// The intersection of two elements, with each such crossing moved to the end that it belongs to.
ElementIntersection intersect_with_snapped_crossings(const Element& a, const Element& b);

}  // namespace qor::offsets_booleans
