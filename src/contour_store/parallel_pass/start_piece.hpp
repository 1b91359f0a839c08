#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

/// The domain of passes that come from clear of the part and end on the overhang contour: that contour, united with the
/// piece of the rim between it and `limit` in which the first pass begins. Moves the start point to that corner. A free
/// start point leaves `limit` as the domain. `overhang` is replaced when it has to be grown to cut the rim in two.
ContourNumber with_start_piece(ContourNumber& overhang, ContourNumber limit);

}  // namespace qor::contour_store
