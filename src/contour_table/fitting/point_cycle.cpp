/*
 * Finds the step of the point string that a position belongs to, by taking the nearest point of
 * the span and then choosing between the two steps that meet there.
 */
#include "contour_table/fitting/point_cycle.hpp"

#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// The later of two that are as near.
int nearest_in_span(Point p, Span span, PointCycle points) {
  int nearest = span.first;
  for (int number = span.first; number != span.last;) {
    number = points.next(number);
    if (squared_distance(p, points[number]) <= squared_distance(p, points[nearest])) nearest = number;
  }
  return nearest;
}

}  // namespace

Span step_under(Point p, Span within, const FitTarget& target) {
  const PointCycle points = target.points;
  if (!points.is_proper(within)) fail(bad_span, "NRTAPK  ");
  const int nearest = nearest_in_span(p, within, points);
  const Span before{points.previous(nearest), nearest};
  const Span after{nearest, points.next(nearest)};
  // At either end of the span only one of the two steps lies within it.
  if (nearest == within.first) return after;
  if (nearest == within.last) return before;
  const Foot foot = nearest_point(p, points.chord(after));
  // The later step is preferred. The earlier one is taken only when the foot falls outside the
  // later chord and that chord is also farther off than the limit.
  return !foot.inside && target.exceeds_limit(foot.distance) ? before : after;
}

}  // namespace qor::contour_table
