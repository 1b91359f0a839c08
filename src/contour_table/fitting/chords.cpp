#include "contour_table/fitting/chords.hpp"

#include <optional>

#include "contour_table/fitting/fit_errors.hpp"
#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A count of steps that no fitting chord from the start of the span exceeds. Each point leaves a wedge of directions
/// in which a ray from the start passes near it; once the wedges have none in common, no longer chord can fit.
int most_steps_in_sight(PointCycle points, Span span, double limit) {
  const double radius = std::max(limit, 0.0) + 2 * tol(TOL_POINT);  // A foot may overshoot a chord by TOL_POINT.
  const int steps = points.steps_round(span);
  std::optional<Vec2> axis;
  double low = -pi;
  double high = pi;
  for (int step = 1, number = points.next(span.first); step < steps; ++step, number = points.next(number)) {
    const Vec2 ray = points[number] - points[span.first];
    if (!(norm(ray) > radius)) continue;
    if (!axis) axis = ray;
    const double bearing = angle_between(*axis, ray);
    const double half_width = std::asin(radius / norm(ray)) + tol(TOL_ANGLE);
    low = std::max(low, bearing - half_width);
    high = std::min(high, bearing + half_width);
    if (low > high) return step;
  }
  return steps;
}

/// A point inside the chord of so many steps that lies beyond the limit, as its count of steps from `first`. The search
/// goes down and round from `suspect`, since the point that failed the last chord lies near one that fails this.
std::optional<int> stray_point(PointCycle points, int first, int steps, double limit, int suspect) {
  const Segment chord = points.chord({first, points.advance(first, steps)});
  const Cycle inside{steps - 1};
  int step = std::min(suspect, inside.size());
  for (int tested = 0; tested < inside.size(); ++tested, step = inside.previous(step)) {
    if (!(nearest_point(points[points.advance(first, step)], chord).distance <= limit)) return step;
  }
  return std::nullopt;
}

}  // namespace

int farthest_chord_end(PointCycle points, Span span, double deviation, double margin) {
  const TrailEntry trail{"NRTEPV  "};
  if (!(margin > 0)) fail(Error::bad_value);
  if (!points.has(span)) fail(bad_span);
  const double limit = deviation - margin;
  int steps = most_steps_in_sight(points, span, limit);
  for (int suspect = steps; steps > 1; --steps) {
    const std::optional<int> stray = stray_point(points, span.first, steps, limit, suspect);
    if (!stray) break;
    suspect = *stray;
  }
  return points.advance(span.first, steps);
}

DeviationTally deviations_from_chord(PointCycle points, Span span) {
  DeviationTally deviations;
  for (int number = span.last; number != span.first; number = points.previous(number)) {
    deviations.add(nearest_point(points[number], points.chord(span)).distance);
  }
  return deviations;
}

LineCheck check_line(const Segment& line, Span span, Sense sense, const FitTarget& target) {
  const TrailEntry trail{"NRTEPE  "};
  const PointCycle points = target.points;
  const auto is_near = [&](Point p, const Segment& step) {
    return !target.exceeds_limit(nearest_point(p, step).distance);
  };
  if (!points.is_proper(span)) fail(bad_span);
  if (line.length() <= target.tolerances.length) fail(fit_error::coincident_points);
  if (!is_near(line.start, points.step_from(span.first, sense))) fail(bad_span);

  LineCheck check{.start = {span.first, line.start}};
  const double direction = angle_of(line.vector());
  const auto strays = [&](int number) {
    const double deviation = nearest_point(points[number], line).distance;
    if (target.exceeds_limit(deviation)) return true;
    check.deviations.add(deviation);
    check.reached = {number, points[number]};
    check.verdict = std::max(check.verdict, LineVerdict::partly);
    const Vec2 step = points[number] - points[points.next(number, opposite(sense))];
    if (std::abs(angle_of(step) - direction) <= target.tolerances.angle) {
      check.verdict = LineVerdict::partly_parallel;
      check.parallel = check.reached;
    }
    return false;
  };
  if (points.find_after(span.first, span.last, strays, sense) == span.last &&
      is_near(line.end, points.step_from(span.last, opposite(sense)))) {
    check.verdict = LineVerdict::follows;
    check.reached = {span.last, line.end};
  }
  if (points.count_inside(sense == Sense::forwards ? span : Span{span.last, span.first}) < 2) {
    check.verdict = LineVerdict::rejected;
  }
  return check;
}

}  // namespace qor::contour_table
