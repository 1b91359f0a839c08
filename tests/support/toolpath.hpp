// Pockets to machine, and a judge of tool paths that relies on nothing but dense sampling.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "support/pocket.hpp"
#include "support/shapes.hpp"

namespace qor::test {

/// The limits of the tool's centre.
struct Pocket {
  Shape boundary;
  std::vector<Shape> islands;

  std::vector<Shape> contours() const;
};

/// 90 by 50 with corners of radius 5, and two round islands.
Pocket reference_pocket();
/// A random contour with up to three islands, which keep clear of it and of each other.
Pocket random_pocket(Random& random);
/// The same as a draughtsman would draw it: all sizes are even, so offsets meet edge on edge and vanish exactly.
Pocket random_grid_pocket(Random& random);

/// A rectangle with up to five round and square islands, as a block with bosses and pins is drawn.
Pocket random_block_pocket(Random& random);

/// Writes a random tool with steps, corners and links to suit it, and gives its radius.
double write_random_tool(Random& random);

/// Runs the computation on the pocket that was given, and gives the error word.
int32_t compute_path();

struct PathVerdict {
  double trespass = 0;   ///< the farthest that a cut, a link, a return or a finish leaves the pocket
  double uncleared = 0;  ///< the share of what the tool can reach that no cut, link or finish sweeps
  double jump = 0;       ///< the widest gap in the path, but for those before an approach or after a retract

  bool is_safe() const { return trespass <= 0.05; }
  bool is_complete() const { return uncleared <= 0.001; }
  bool is_unbroken() const { return jump <= 0.02; }
};

PathVerdict judge_path(const Pocket& pocket, const std::vector<Move>& moves, double tool_radius = 5);
/// The farthest that any of the shapes runs outside the boundary or into an island.
double trespass(const Pocket& pocket, const std::vector<Shape>& shapes);
/// The trajectories by which the run comes to its closed finish contours from the cuts, in the order of the contours.
std::vector<int32_t> finish_entries();
std::ostream& operator<<(std::ostream& out, const PathVerdict& verdict);
std::ostream& operator<<(std::ostream& out, const Move& move);

std::vector<Shape> shapes_of_kind(const std::vector<Move>& moves, int32_t kind);

/// A picture of the path, coloured by kind.
void draw_path(const std::string& file, const Pocket& pocket, const std::vector<Move>& moves);

}  // namespace qor::test
