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

/// The area inside an odd number of the contours.
double enclosed_area(const std::vector<Shape>& contours);
/// The same, as if each gap between elements were closed by a segment.
double enclosed_area_with_gaps_closed(const std::vector<Shape>& contours);
/// The area that two convex contours share, summed over thin vertical strips.
double shared_area_of_convex(const Shape& a, const Shape& b);

/// Two convex contours that meet within about the point tolerance, and the area that they share.
struct NearPair {
  const char* family;
  ShapePair pair;
  double shared;
  bool meet;  ///< whether they come within the point tolerance of each other
};

/// Slots that share an end circle or run side by side, and rounded rectangles whose corner arcs and edges nearly
/// coincide, the second moved or turned by eps from 1e-7 to 2e-3 times the radius, each begun at a random element.
std::vector<NearPair> near_pairs(Random& random, int count);

/// How a result may miss: beside its area, it must be closed.
struct AreaJudge {
  double tolerance;  ///< the widest area by which a result may differ
  /// Empty when right.
  std::string fault_in(const std::optional<std::vector<Shape>>& result, double area) const;
};

struct NearOutcome {
  int results = 0;
  int errors = 0;  ///< an error word, never a wrong result
  int wrong = 0;
  std::string examples;
};

/// The three operations on each pair, each judged by its area, which may miss by twice the point tolerance along the
/// shorter contour.
NearOutcome sweep(const Combiner& combine, const std::vector<NearPair>& pairs);
/// Whether the contours come within the point tolerance of each other.
bool come_within_tolerance(const ShapePair& pair);

}  // namespace qor::test
