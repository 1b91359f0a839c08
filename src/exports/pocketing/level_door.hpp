// The contours of one offset step as the bridging's callers give them.
#pragma once

#include <limits>

#include "exports/door.hpp"
#include "pocketing/bridging/level_contours.hpp"

namespace qor::door {

/// The domain, the domain again followed by its `islands` islands, and the next level. Fails with 256 for an island
/// count below 0 or with no room for the domain, or for a set that `callers_set` refuses.
inline pocketing::LevelContours callers_level(int32_t na, const int32_t* bounds_a, const double* tmat_a,
                                              const int32_t* icer_a, int32_t islands, const int32_t* bounds_b,
                                              const double* tmat_b, const int32_t* icer_b, int32_t nc,
                                              const int32_t* bounds_c, const double* tmat_c, const int32_t* icer_c) {
  if (islands < 0 || islands == std::numeric_limits<int32_t>::max()) fail(Error::bad_argument);
  return {callers_set(na, bounds_a, tmat_a, icer_a), callers_set(islands + 1, bounds_b, tmat_b, icer_b),
          callers_set(nc, bounds_c, tmat_c, icer_c)};
}

}  // namespace qor::door
