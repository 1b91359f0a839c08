#pragma once

#include "pocketing/links/link_request.hpp"

namespace qor::pocketing {

/// An arc off the first contour and a segment that just touches the second; a plain segment when the start is within
/// the machining tolerance of it. Fails with 228 when there is no such line close by.
Link tangent_link(const LinkRequest& request, double radius);

}  // namespace qor::pocketing
