#pragma once

#include "pocketing/foci/ray.hpp"

namespace qor::pocketing {

/// Prints the rays field by field. Fails with 228 after printing a value that a ray cannot have.
void dump_rays(RayStack rays);

}  // namespace qor::pocketing
