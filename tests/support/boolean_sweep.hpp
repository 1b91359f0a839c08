// Families of contour pairs, and a judge for any routine that combines two contours.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/shapes.hpp"

namespace qor::test {

/// Two distinct counter-clockwise contours.
struct ShapePair {
  Shape a;
  Shape b;
};

enum class Pairs { that_meet, nested_and_disjoint_too };

/// Random contours of segments and arcs.
std::vector<ShapePair> random_pairs(Random& random, int count, Pairs which = Pairs::that_meet);
/// Every way in which two rectangles can lie on a grid, each begun at a random corner.
std::vector<ShapePair> sharp_grid_pairs(Random& random, Pairs which = Pairs::that_meet);
/// Rounded rectangles on a grid, down to slots and circles, whose edges and arcs touch and coincide.
std::vector<ShapePair> rounded_grid_pairs(Random& random, int count, Pairs which = Pairs::that_meet);
/// Each pair turned and moved as one, so that what coincided now differs by rounding.
std::vector<ShapePair> set_askew(std::vector<ShapePair> pairs, Random& random);

enum class Operation { unite, intersect, subtract };

/// Gives the contours of the result, which may run either way: none for an empty result, nothing for a failure.
using Combiner = std::function<std::optional<std::vector<Shape>>(Operation, const Shape& a, const Shape& b)>;

/// What is wrong with the three results for a pair; empty when they are closed, hold the right points and have areas
/// that add up.
std::string fault_in(const Combiner& combine, const ShapePair& pair);

struct SweepOutcome {
  int pairs = 0;
  int wrong = 0;
  std::string examples;  ///< the first few faults, with their contours

  double share_right() const { return 1 - static_cast<double>(wrong) / pairs; }
};

SweepOutcome sweep(const Combiner& combine, const std::vector<ShapePair>& pairs);

}  // namespace qor::test
