/*
 * Makes random pockets and judges the contours cut in them by distances alone. Both halves rest on
 * clearance, which measures how far a point is from the nearest wall or island. fault_in_levels
 * works on sampled points, so its verdict is as fine as the grid step it is given.
 */
#include "pocket_levels/level_checks.hpp"

#include <algorithm>
#include <sstream>

namespace qor::test {
namespace {

constexpr double tolerance = 0.01;
constexpr double tool_reach = 5.05;

template <class... Parts>
std::string words(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

/// Positive inside the pocket.
double clearance(Point point, const PocketShape& pocket) {
  // The least value decides: a point 2 inside the boundary but 1 inside an island gives min(2, -1)
  // = -1.
  double least = signed_distance(point, pocket.boundary);
  for (const Shape& island : pocket.islands) least = std::min(least, -signed_distance(point, island));
  return least;
}

}  // namespace

PocketShape random_pocket(Random& random) {
  PocketShape pocket{random_contour(random)};
  const auto wanted = static_cast<std::size_t>(random.integer(0, 3));
  // Attempts are limited because a narrow pocket may have no room, so fewer islands than wanted
  // can result.
  for (int attempt = 0; attempt < 20 && pocket.islands.size() < wanted; ++attempt) {
    const Shape form = random.chance(0.3) ? circle(50) : random_contour(random);
    const Shape island = translated(scaled(form, random.real(0.05, 0.2)), random.point(-30, 30));
    const auto is_clear = [&](Point point) { return clearance(point, pocket) > 0.3; };
    // Clear samples along the outline do not show an earlier island that lies wholly inside the
    // new one, so a point of each is tested as well.
    const auto is_swallowed = [&](const Shape& other) { return contains(island, start_of(other)); };
    if (std::ranges::all_of(samples(island, 0.25), is_clear) && std::ranges::none_of(pocket.islands, is_swallowed))
      pocket.islands.push_back(island);
  }
  return pocket;
}

std::vector<Shape> cut_contours() {
  std::vector<int32_t> contours = level_contours();
  for (const int32_t finish : records_in_option(23)) contours.push_back(finish);
  return trajectory_shapes(contours);
}

std::string fault_in_levels(const PocketShape& pocket, double grid_step) {
  const std::vector<Shape> contours = cut_contours();
  for (const Shape& contour : contours) {
    if (largest_gap(contour) > tolerance) return words("a gap of ", largest_gap(contour));
    for (const Point point : samples(contour, grid_step)) {
      if (clearance(point, pocket) < -tolerance) return words("outside by ", -clearance(point, pocket), " at ", point);
    }
  }
  // The grid covers the box around the boundary, so points outside the pocket or within islands
  // are skipped by their clearance.
  for (const Point point : grid_over(extent_of({pocket.boundary}), grid_step)) {
    const auto reaches = [&](const Shape& contour) { return distance(point, contour) <= tool_reach; };
    if (clearance(point, pocket) > 0 && std::ranges::none_of(contours, reaches))
      return words("uncut by ", distance(point, contours) - tool_reach, " at ", point);
  }
  return {};
}

}  // namespace qor::test
