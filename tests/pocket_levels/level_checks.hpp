// Judges what stage 1 made of a pocket, by geometry of its own.
#pragma once

#include <string>
#include <vector>

#include "pocket_levels/fixture.hpp"

namespace qor::test {

struct PocketShape {
  Shape boundary;
  std::vector<Shape> islands;
};

/// A random contour with up to three small islands, which may come close to each other and to the wall.
PocketShape random_pocket(Random& random);

/// Every contour that the run will cut: those of the groups, and the finish contours.
std::vector<Shape> cut_contours();

/// What is wrong with those contours, or nothing: each must be closed and stay in the pocket, and the tool of the
/// baseline must reach every point of the pocket from one of them.
std::string fault_in_levels(const PocketShape& pocket, double grid_step = 1);

}  // namespace qor::test
