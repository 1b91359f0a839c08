#include "contour_table/motion_points/curve_walk.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/error.hpp"

namespace qor::contour_table {
namespace {

constexpr double same_parameter = 1e-8;
constexpr double least_step = 1e-12;
constexpr double first_step_in_deviations = 10;
constexpr int most_growing_trials = 10;
constexpr int most_shrinking_trials = 50;

// Shares of a limit: a chord that stays below the first on both counts could grow, and a new trial aims at the others.
constexpr double worth_growing_below = 0.9;
constexpr double aim_for_length = 0.95;
constexpr double aim_when_shrinking = 0.9;
constexpr double aim_when_growing = 0.95;
constexpr double growth_where_straight = 4;

/// The last trial that was too short and the last that was rejected. The right one lies between them.
class Bracket {
 public:
  void remember(double trial, ChordStatus status) {
    (status == ChordStatus::could_grow ? too_short_ : rejected_) = trial;
  }

  bool excludes(double trial) const {
    return too_short_ && rejected_ && (trial - *too_short_) * (trial - *rejected_) > 0;
  }
  double middle() const { return (*too_short_ + *rejected_) / 2; }

 private:
  std::optional<double> too_short_;
  std::optional<double> rejected_;
};

bool is_accepted(ChordStatus status, int trials, bool reaches_target) {
  if (status == ChordStatus::good) return true;
  if (status == ChordStatus::could_grow) return reaches_target || trials > most_growing_trials;
  return trials > most_shrinking_trials;
}

/// The foot of `point` on the line of a chord, or the point at `fraction` of a chord too short to have a direction.
Vec3 point_on_chord(Vec3 start, Vec3 chord, Vec3 point, double fraction) {
  const double squared_length = dot(chord, chord);
  if (squared_length > tol(TOL_POINT_SQ)) fraction = dot(point - start, chord) / squared_length;
  return start + fraction * chord;
}

}  // namespace

CurveWalk::CurveWalk(const SpaceCurve& curve, double start, double end, StepLimits limits)
    : curve_{curve},
      limits_{limits},
      parameter_{start},
      point_{curve.point_at(start)},
      target_{end},
      direction_{end >= start ? 1.0 : -1.0},
      has_arrived_{std::abs(end - start) < same_parameter} {
  if (!std::isfinite(norm(point_) + norm(curve.point_at(end)))) fail(Error::bad_value);
}

ChordVerdict CurveWalk::judge_chord_to(double trial) const {
  const Vec3 chord = curve_.point_at(trial) - point_;
  const double length = norm(chord);
  if (length > limits_.chord) return {ChordStatus::too_long, length};

  double largest = 0;
  for (const double fraction : {0.5, 0.25, 0.75}) {
    const Vec3 on_curve = curve_.point_at(parameter_ + fraction * (trial - parameter_));
    const double deviation = norm(on_curve - point_on_chord(point_, chord, on_curve, fraction));
    if (deviation > limits_.deviation) return {ChordStatus::too_far, deviation};
    largest = std::max(largest, deviation);
  }
  const bool could_grow =
      largest < worth_growing_below * limits_.deviation && length < worth_growing_below * limits_.chord;
  return {could_grow ? ChordStatus::could_grow : ChordStatus::good, largest};
}

/// A chord's length goes with the step, and its deviation with the square of the step.
double CurveWalk::resized(double step, ChordVerdict verdict) const {
  const auto [status, measure] = verdict;
  if (status == ChordStatus::too_long) return aim_for_length * limits_.chord * step / measure;
  if (status == ChordStatus::too_far) return step * std::sqrt(aim_when_shrinking * limits_.deviation / measure);
  if (measure < tol(TOL_POINT)) return growth_where_straight * step;
  return step * std::sqrt(aim_when_growing * limits_.deviation / measure);
}

void CurveWalk::advance() {
  if (has_arrived_) return;
  if (std::abs(step_) < least_step)
    step_ = direction_ * std::min(first_step_in_deviations * limits_.deviation, limits_.chord);

  Bracket bracket;
  for (int trials = 1;; ++trials) {
    // Landing on the target counts as reaching it, or the end point would come twice.
    const bool reaches_target = direction_ * (parameter_ + step_ - target_) >= 0;
    const double trial = reaches_target ? target_ : parameter_ + step_;
    if (reaches_target) step_ = target_ - parameter_;

    const ChordVerdict verdict = judge_chord_to(trial);
    if (is_accepted(verdict.status, trials, reaches_target)) {
      if (!reaches_target && !(std::abs(trial - parameter_) >= least_step)) fail(Error::bad_value);
      parameter_ = trial;
      point_ = curve_.point_at(trial);
      has_arrived_ = reaches_target;
      return;
    }
    bracket.remember(trial, verdict.status);
    step_ = resized(step_, verdict);
    if (bracket.excludes(parameter_ + step_)) step_ = bracket.middle() - parameter_;
  }
}

}  // namespace qor::contour_table
