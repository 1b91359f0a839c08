/*
 * Smooths stair steps out of a point string by putting one middle point in the place of the two
 * points of a step. `stair_middle` judges a single pair with its neighbours, and `merge_stairs`
 * applies it along the string.
 */
#include "contour_table/fitting/stairs.hpp"

#include "contour_table/fitting/fit_errors.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A point and its two neighbours.
constexpr int fewest_points = 3;

/// Of one coordinate of four consecutive points.
bool pauses(double before, double first, double second, double after) {
  const auto same = [](double a, double b) { return std::abs(a - b) <= tol(TOL_PARAM); };
  // The coordinate must stand still between the middle two and go on in the same direction: 0, 1,
  // 1, 2 pauses, but 0, 1, 1, 0 turns back and does not.
  return same(first, second) && !same(before, first) && !same(second, after) && (second <= after) == (before <= first);
}

}  // namespace

std::optional<Point> stair_middle(const PointString& string, int number, double stair_distance) {
  const TrailEntry trail{"NRTKMEA  "};
  if (string.size() < fewest_points) fail(fit_error::too_few_points);
  if (!string.has(number)) fail(fit_error::bad_number);
  const int next = string.next(number);
  // Points of different records are not merged, which would blur where one record ends.
  if (string[number].type != string[next].type) return std::nullopt;

  const PointCycle points = string.points();
  const auto [before, first] = points.step_from(string.previous(number));
  const auto [second, after] = points.step_from(next);
  const bool stair = pauses(before.x, first.x, second.x, after.x) || pauses(before.y, first.y, second.y, after.y);
  // The factor 2 keeps each point's move to the middle within `stair_distance`: at 0.5, points up
  // to 1 apart are merged.
  if (!stair || !(squared_distance(first, second) <= squared(2 * stair_distance))) return std::nullopt;
  return midpoint(first, second);
}

void merge_stairs(PointString& string, double stair_distance) {
  const TrailEntry trail{"NRTKMED  "};
  if (string.size() < fewest_points) fail(fit_error::too_few_points);
  int kept = 0;
  for (int number = 1; number <= string.size();) {
    // A point with a tangent code does not start a merge, as its angles belong to its own place.
    const bool has_tangent = string[number].code != TangentCode::none;
    const auto middle = has_tangent ? std::nullopt : stair_middle(string, number, stair_distance);
    // Compacts in place. `kept` never overtakes `number`, so a write lands on the current point or
    // an earlier one. The middle takes over the marks of the pair's first point.
    string.set(++kept, middle.value_or(string.points()[number]), string[number]);
    // A merge uses up both points: after 3 and 4 the walk goes on at 5.
    number += middle ? 2 : 1;
  }
  string.truncate(kept);
}

}  // namespace qor::contour_table
