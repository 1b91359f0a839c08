// The nearest approach of two elements.
#pragma once

#include "kernel/elements/element.hpp"

namespace qor::inline kernel {

struct Approach {
  double distance = 0;
  Point on_first;
  Point on_second;
};

/// Compares the two start points and the points that face each other. End points are left out: in a contour each is
/// the start of the next element. Crossings are not looked for.
Approach nearest_approach(const Element& first, const Element& second);

}  // namespace qor::inline kernel
