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
/// the start of the next element. Crossings are not looked for. A later candidate must be nearer by more than
/// `margin`.
Approach nearest_approach(const Element& first, const Element& second, double margin = 0);

}  // namespace qor::inline kernel
