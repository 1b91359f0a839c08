/*
 * Looks for two tangent elements that can replace a stretch of a contour, by trying biarcs for
 * guide points on its chord. best_transition turns the two parameters into a chord, a span of
 * points and end tangents; the search passes these with each guide point to candidate_transition
 * and keeps the result with the least spread. A guide point without a usable biarc is an ordinary
 * outcome and gives nothing, whereas a span that the points lack is a failure.
 */
#include "contour_table/fitting/transition.hpp"

#include "contour_table/fitting/fitted_side.hpp"
#include "contour_table/fitting/normal_form.hpp"
#include "contour_table/fitting/side_tangents.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A little less than 100 degrees.
constexpr double sharpest_corner = 1.7452777756585016;
constexpr double divisions_per_tolerance = 3;
constexpr double most_divisions = 4;

/// Nothing when the element strays from the points.
std::optional<DeviationStatistics> deviations_of(const Element& constructed, const Element& normal, Segment ends,
                                                 Span span, Statistics statistics, const FitTarget& target) {
  // The middle point is tested on the normal form, the whole span on the element as constructed. A
  // failure during the second check is caught here and does not reach the caller.
  if (!follows_middle_point(normal, span, target)) return std::nullopt;
  SpanCheck check;
  attempt([&] { check = check_over_span(constructed, ends, span, Sense::forwards, target); });
  return check.verdict == SpanVerdict::follows ? std::optional{check.deviations.statistics(statistics)} : std::nullopt;
}

DeviationStatistics weighted_by_length(const std::array<Element, 2>& elements, DeviationStatistics first,
                                       DeviationStatistics second) {
  // With lengths 1 and 3 the share is 0.75, so means of 0.02 and 0.04 give 0.035. Two elements
  // without length would divide by zero; the share 0 then takes the first statistics as they are.
  const double total = length(elements[0]) + length(elements[1]);
  const double share = total > 0 ? length(elements[1]) / total : 0;
  return {std::lerp(first.mean, second.mean, share), std::lerp(first.spread, second.spread, share)};
}

bool is_too_sharp(const SideTangents& tangents) {
  return tangents.corner && std::abs(angle_between(tangents.before, tangents.after)) > sharpest_corner;
}

/// Keeps the best of the candidates whose guide points divide the chord evenly.
class TransitionSearch {
 public:
  TransitionSearch(Segment chord, int divisions, Span span, const FitTarget& target)
      : chord_{chord}, divisions_{divisions}, span_{span}, target_{target} {}

  /// Goes from the end of the chord towards its start, until a candidate is worse than the best.
  void try_tangents(Vec2 leaving, Vec2 arriving) {
    const TransitionRequest request{{chord_.start, leaving}, {chord_.end, arriving}, span_};
    // With 4 divisions the guides lie at 3/4, 2/4 and 1/4 of the way from start to end. One that
    // yields no candidate is skipped, but a candidate that is no better than the best ends this
    // pass. The best is kept between calls, so later tangents compete with earlier ones.
    for (int k = 1; k < divisions_; ++k) {
      const double share = static_cast<double>(k) / divisions_;
      const Point guide = share * chord_.start + (1 - share) * chord_.end;
      const auto candidate = candidate_transition(request, guide, Statistics::gathered, target_);
      if (!candidate) continue;
      if (best_ && !(candidate->statistics.spread < best_->statistics.spread)) return;
      best_ = candidate;
    }
  }

  const std::optional<Transition>& best() const { return best_; }

 private:
  Segment chord_;
  int divisions_;
  Span span_;
  FitTarget target_;
  std::optional<Transition> best_;
};

}  // namespace

std::optional<Transition> candidate_transition(const TransitionRequest& request, Point guide, Statistics statistics,
                                               const FitTarget& target) {
  const TrailEntry trail{"NRTTT32  "};
  const Heading& from = request.from;
  const Heading& to = request.to;
  const Span span = request.span;
  if (!target.points.has(span)) fail(bad_span);
  const Biarc constructed = biarc(from, to, guide, target.tolerances);
  if (!constructed) return std::nullopt;
  std::array<Element, 2> elements = constructed.elements;
  for (Element& element : elements) element = normal_form(element, target.tolerances.length, target.tolerances.angle);

  const Point junction = end_point(elements[0]);
  Span step;
  if (attempt([&] { step = step_under(junction, span, target); }) != Error::none) return std::nullopt;
  if (position_against_chord(junction, step, target) == ChordPosition::off) return std::nullopt;

  // Both spans include the step under the junction. If the span is 10 to 20 and the junction lies
  // over the step from 14 to 15, the first element is checked over 10 to 15, the second over 14 to
  // 20, and the point numbers are 10 and 14.
  const auto first = deviations_of(constructed.elements[0], elements[0], {from.point, junction},
                                   {span.first, step.last}, statistics, target);
  if (!first) return std::nullopt;
  const auto second = deviations_of(constructed.elements[1], elements[1], {junction, to.point}, {step.first, span.last},
                                    statistics, target);
  if (!second) return std::nullopt;
  return Transition{elements, {span.first, step.first}, weighted_by_length(elements, *first, *second)};
}

std::optional<Transition> best_transition(SideView contour, double w1, double w2, const FitTarget& target) {
  if (contour.empty()) fail(w_error::beyond_end);
  const SidePosition start = position_at(contour.size(), w1);
  const SidePosition end = position_at(contour.size(), w2);
  const Segment chord{point_at(contour[start.element], start.t), point_at(contour[end.element], end.t)};
  // For a deviation of 0.05, a chord of 0.02 gives 1.2, cut to 1 division and so no guide point; a
  // chord of 0.05 gives 3 divisions and two guides; from about 0.067 upwards the limit of 4 holds.
  const double divisions = std::min(divisions_per_tolerance * chord.length() / target.deviation, most_divisions);
  // Written as a negation so that a quotient that is not a number is refused too, before the
  // conversion to int.
  if (!(divisions >= 1)) return std::nullopt;

  const Span around{start_number(contour[start.element]), start_number(contour[contour.next(end.element)])};
  const Span span{step_under(chord.start, around, target).first, step_under(chord.end, around, target).last};
  const SideTangents leaving = tangents_at(contour, w1);
  const SideTangents arriving = tangents_at(contour, w2);
  if (is_too_sharp(leaving) || is_too_sharp(arriving)) return std::nullopt;

  // Tangency to what stays of the contour comes first; a corner is only halved when that finds nothing.
  TransitionSearch search{chord, static_cast<int>(divisions), span, target};
  search.try_tangents(leaving.before, arriving.after);
  if (search.best()) return search.best();
  if (leaving.corner) search.try_tangents(leaving.bisector, arriving.after);
  // Halving the corner at the end is tried even if halving the one at the start succeeded, and the
  // better result stays. Both are halved together only when neither alone gave anything.
  if (arriving.corner) search.try_tangents(leaving.before, arriving.bisector);
  if (!search.best() && leaving.corner && arriving.corner) search.try_tangents(leaving.bisector, arriving.bisector);
  return search.best();
}

}  // namespace qor::contour_table
