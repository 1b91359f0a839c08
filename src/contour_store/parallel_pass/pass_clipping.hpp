// Cutting a pass to the domain as one contour, whatever it leaves and enters on the way.
#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

struct ClippedPass {
  ContourNumber number = 0;
  Segment ends;
};

/// Stores the pass, lengthened, between the first and the last crossing that is found. Elements of the domain with
/// attribute 1 or 3 do not cut, and a pass that begins and ends in attribute 5 is not lengthened. Fails with 35 when
/// nothing cuts it.
ClippedPass clip_pass(SideView domain, ContourNumber pass);

/// Cuts the two elements of `pass` that are nearest to the points, in place, and stores the stretch between them. Fails
/// with 10, also when the points come in the wrong order.
ContourNumber store_stretch(SideTable pass, Point from, Point to);

}  // namespace qor::contour_store
