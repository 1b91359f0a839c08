#include "kernel/contours/proximity.hpp"

#include <algorithm>

namespace qor::inline kernel {
namespace {

bool is_strictly_inside(Point p, Point a, Point b, Point c) {
  constexpr double margin = 1e-12;
  const double doubled_area = cross(a - c, b - c);
  if (doubled_area == 0) return false;
  const double share_of_a = cross(p - c, b - c) / doubled_area;
  const double share_of_b = cross(a - c, p - c) / doubled_area;
  return share_of_a > margin && share_of_b > margin && 1 - share_of_a - share_of_b > margin;
}

}  // namespace

double distance_to(Point p, SideView side) {
  constexpr double distance_to_nothing = 1000;
  if (side.empty()) return distance_to_nothing;
  double least = nearest_point(p, side.front()).distance;
  for (const Element& element : side.window(2, side.size()))
    least = std::min(least, nearest_point(p, element).distance);
  return least;
}

bool is_within(Point p, SideView side, double limit) {
  return std::any_of(side.begin(), side.end(), [&](const Element& e) { return nearest_point(p, e).distance < limit; });
}

bool is_in_corner_triangle(Point p, SideView side) {
  for (int i = 1; i < side.size(); ++i) {
    if (side.code(i) == ICER_JOIN_SEGMENT && side.code(i + 1) == ICER_JOIN_SEGMENT &&
        is_strictly_inside(p, start_point(side[i]), end_point(side[i]), end_point(side[i + 1])))
      return true;
  }
  return false;
}

NearestElement nearest_element(Point p, SideView side) {
  NearestElement best;
  for (int i = 1; i <= side.size(); ++i) {
    const Foot foot = nearest_point(p, side[i]);
    if (i == 1 || foot.distance < best.foot.distance - tol(TOL_PARAM)) best = {i, foot};
  }
  return best;
}

namespace {

/// Counts element `i` in, if it is as near as the best so far or nearer.
void compare_foot(SideProjection& best, const Projection& foot, int i, Ties ties) {
  if (foot.distance < best.distance - tol(TOL_POINT)) {
    best = {foot, i, 1};
  } else if (foot.distance <= best.distance + tol(TOL_POINT)) {
    ++best.nearest_count;
    if (ties == Ties::last || (foot.inside && !best.inside)) best = {foot, i, best.nearest_count};
  }
}

}  // namespace

SideProjection project_on_side(Point p, SideView side, Ties ties) {
  if (side.empty()) fail(Error::no_solution);
  SideProjection best{project(p, side.front()), 1, 1};
  for (int i = 2; i <= side.size(); ++i) compare_foot(best, project(p, side[i]), i, ties);
  return best;
}

SideProjection project_on_side(Point p, SideView side, const BoxIndex& index, Ties ties) {
  if (side.empty()) fail(Error::no_solution);
  SideProjection best{project(p, side.front()), 1, 1};
  // A foot lies in the padded box of its element, farther in than rounding could tell. So an element whose box lies
  // beyond the reach of a tie with the best so far would change nothing, and neither would the rest of its run.
  const Box at = Box::around(p);
  index.find_where(
      2, side.size(), [&](const Box& box) { return box.squared_gap(at) <= squared(best.distance + tol(TOL_POINT)); },
      [&](int i) {
        compare_foot(best, project(p, side[i]), i, ties);
        return false;
      });
  return best;
}

Hand hand_of(Point p, const SideProjection& foot) {
  if (foot.nearest_count > 1 || !foot.inside || foot.distance < tol(TOL_POINT) ||
      squared_norm(foot.tangent) <= squared(tol(TOL_POINT)))
    return Hand::undecided;
  const double sine = cross(foot.point - p, unit(foot.tangent)) / foot.distance;
  if (sine > tol(TOL_ANGLE)) return Hand::left;
  return sine < -tol(TOL_ANGLE) ? Hand::right : Hand::undecided;
}

}  // namespace qor::inline kernel
