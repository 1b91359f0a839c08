/*
 * Tests whether an element stays within the permitted deviation of a span of points, walked in
 * either sense. `check_over_span` sends segments to a point-by-point test and splits arcs into a
 * first step, inner steps and a last step. The inner steps go through `check_circle_over_span`,
 * which has `check_chord` judge one step after another. A `SpanCheck` is passed along and updated,
 * so after a failure it still tells how far the element held.
 */
#include "contour_table/fitting/deviation_checks.hpp"

#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

Station station_of(int number, Point centre, PointCycle points) {
  return {number, positive_angle_of(points[number] - centre)};
}

/// Tests the step that leaves `check.reached` against the part of the arc from there to `to`, and moves on if it
/// passes.
bool follow_step(SpanCheck& check, Station to, const Arc& circle, const FitTarget& target) {
  // The part takes over the sign of the radius, and with it the sense in which `check_chord`
  // expects the step to run.
  const Arc part{circle.centre, circle.radius, check.reached.angle, to.angle};
  const ChordCheck step =
      check_chord(target.points.chord({check.reached.number, to.number}), part, target.deviation, target.tolerances);
  if (!step.passed()) return false;
  check.deviations.add(step.deviation);
  // Taking the maximum keeps an earlier `partly_with_summit` from being lowered by a later step
  // without a summit.
  check.verdict = std::max(check.verdict, SpanVerdict::partly);
  if (step.verdict == ChordVerdict::close_under_summit) {
    check.verdict = SpanVerdict::partly_with_summit;
    // The summit is filed under the point where its step begins, so this must come before
    // `reached` moves on. A later summit replaces an earlier one.
    check.summit = {check.reached.number, step.summit_angle};
  }
  check.reached = to;
  return true;
}

/// The same for the first or the last step, of which the arc may cover next to nothing.
bool follow_end_step(SpanCheck& check, Station to, const Arc& arc, const FitTarget& target) {
  const double turn = turn_along(arc, check.reached.angle, to.angle, target.tolerances);
  // The straight distance between the two angles on the arc. Where it is within the length
  // tolerance, the step passes without adding a deviation or changing the verdict.
  const double chord = 2 * std::abs(arc.radius * std::sin(turn / 2));
  if (!(std::min(std::abs(turn * arc.radius), chord) <= target.tolerances.length)) {
    return follow_step(check, to, arc, target);
  }
  check.reached = to;
  return true;
}

bool follow_inner_steps(SpanCheck& check, Span inner, Sense sense, const Arc& arc, const FitTarget& target) {
  // With a single inner point there is no step between the first and the last, and
  // `check_circle_over_span` would refuse such a span.
  if (inner.first == inner.last) return true;
  const SpanCheck part = check_circle_over_span(arc.centre, arc.radius, inner, sense, target);
  if (part.verdict != SpanVerdict::rejected) check.verdict = std::max(check.verdict, SpanVerdict::partly);
  if (part.summit.number != 0) {
    check.verdict = SpanVerdict::partly_with_summit;
    check.summit = part.summit;
  }
  // Taken over even when the inner steps failed, so that the caller learns the last point that
  // held.
  check.reached = part.reached;
  check.deviations.add(part.deviations);
  return part.verdict >= SpanVerdict::follows;
}

void require_near_step(Point end, const Segment& step, const FitTarget& target) {
  // An end whose foot falls inside the step passes at any distance; one beyond the step's ends is
  // held to the limit.
  const Foot foot = nearest_point(end, step);
  if (!foot.inside && target.exceeds_limit(foot.distance)) fail(bad_span);
}

// Expects the arc and `ends` in walking order, with the start belonging to `span.first`.
SpanCheck check_arc_over_span(const Arc& arc, Segment ends, Span span, Sense sense, const FitTarget& target) {
  const PointCycle points = target.points;
  // Forwards from 3 to 7 the inner span is 4 to 6, backwards from 7 to 3 it is 6 to 4. A span of
  // one step, 3 to 4, gives 4 to 3, which is how the branch below recognises it.
  const Span inner{points.next(span.first, sense), points.next(span.last, opposite(sense))};
  const Station start{span.first, arc.start_angle};
  // The walk begins at the arc's own start angle, not at the angle of the first point, since the
  // element may start part of the way along the step.
  SpanCheck check{.start = start, .reached = start};

  require_near_step(ends.start, points.chord({span.first, inner.first}), target);
  if (inner.first == span.last) {
    // The first step is also the last: the element is tested from its start to the far point of the step, and then
    // from the near point to its end.
    if (!follow_end_step(check, station_of(span.last, arc.centre, points), arc, target)) return check;
    // Goes back to the near point, so that the last test again covers this one step.
    check.reached = station_of(span.first, arc.centre, points);
  } else if (!(follow_end_step(check, station_of(inner.first, arc.centre, points), arc, target) &&
               follow_inner_steps(check, inner, sense, arc, target))) {
    return check;
  }
  require_near_step(ends.end, points.chord({inner.last, span.last}), target);
  // Reaching the end makes the verdict plain `follows`; a summit met on the way remains in
  // `check.summit`.
  if (follow_end_step(check, {span.last, arc.end_angle}, arc, target)) check.verdict = SpanVerdict::follows;
  return check;
}

/// The ends must lie near the first and the last step, and the points between near the segment.
SpanCheck check_segment_over_span(Segment segment, Span span, Sense sense, const FitTarget& target) {
  const PointCycle points = target.points;
  SpanCheck check{.start = {span.first}, .reached = {span.first}};
  const auto passes = [&](Point p, const Segment& other, int number) {
    const double deviation = nearest_point(p, other).distance;
    if (target.exceeds_limit(deviation)) return false;
    check.deviations.add(deviation);
    check.verdict = SpanVerdict::partly;
    check.reached = {number};
    return true;
  };
  const auto strays = [&](int number) { return !passes(points[number], segment, number); };
  // The order matters, as the first failure stops the chain and `reached` keeps the last number
  // that passed: the segment's start against the first step, the inner points against the segment,
  // then its end against the last step.
  if (passes(segment.start, points.step_from(span.first, sense), span.first) &&
      points.find_after(span.first, span.last, strays, sense) == span.last &&
      passes(segment.end, points.step_from(span.last, opposite(sense)), span.last)) {
    check.verdict = SpanVerdict::follows;
  }
  return check;
}

}  // namespace

ChordPosition position_against_chord(Point p, Span span, const FitTarget& target) {
  if (!target.points.is_proper(span)) fail(bad_span, "NRTVPK  ");
  // Compares squares, with a band of the squared length tolerance round the limit. For a deviation
  // of 0.1 and a tolerance of 0.01, a distance of 0.1 is at the limit, 0.09 is on and 0.11 is off.
  const double excess = squared(nearest_point(p, target.points.chord(span)).distance) - squared(target.deviation);
  if (!(excess <= squared(target.tolerances.length))) return ChordPosition::off;
  return excess < -squared(target.tolerances.length) ? ChordPosition::on : ChordPosition::at_the_limit;
}

bool follows_middle_point(const Element& element, Span span, const FitTarget& target) {
  if (!target.points.has(span)) fail(bad_span, "NRTEC2  ");
  const int inside = target.points.count_inside(span);
  if (inside == 0) return true;
  // From 3 to 7 this picks point 5; with an even number inside, as from 3 to 8, the earlier of the
  // middle two, again 5. A point whose foot falls outside the element does not count against it.
  const Projection foot = project(target.points[target.points.advance(span.first, (inside + 1) / 2)], element);
  return !(foot.inside && target.exceeds_limit(foot.distance));
}

SpanCheck check_circle_over_span(Point centre, double signed_radius, Span span, Sense sense, const FitTarget& target) {
  const TrailEntry trail{"NRTECA  "};
  if (!target.points.is_proper(span)) fail(bad_span);
  const Station start = station_of(span.first, centre, target.points);
  SpanCheck check{.start = start, .reached = start};
  while (check.reached.number != span.last) {
    const Station to = station_of(target.points.next(check.reached.number, sense), centre, target.points);
    if (!follow_step(check, to, {centre, signed_radius}, target)) return check;
  }
  // A proper span has at least one step and each passed step sets at least `partly`, so anything
  // other than `partly` here means that a summit was found.
  check.verdict = check.verdict == SpanVerdict::partly ? SpanVerdict::follows : SpanVerdict::follows_with_summit;
  return check;
}

SpanCheck check_over_span(const Element& constructed, Segment ends, Span span, Sense sense, const FitTarget& target) {
  const TrailEntry trail{"NRTECT  "};
  if (!target.points.is_proper(span)) fail(bad_span);
  if (constructed.is_segment()) return check_segment_over_span(ends, span, sense, target);
  const Arc arc = constructed.arc();
  // Walking backwards swaps the angles and flips the sense: radius 5 from 0 to pi/2 becomes -5
  // from pi/2 to 0. `ends` is passed on unchanged, so the caller must already give it in walking
  // order.
  const Arc walked = sense == Sense::forwards ? arc : Arc{arc.centre, -arc.radius, arc.end_angle, arc.start_angle};
  return check_arc_over_span(walked, ends, span, sense, target);
}

}  // namespace qor::contour_table
