// Two tangent elements in the place of a stretch of a fitted contour.
#pragma once

#include <array>
#include <optional>

#include "contour_table/fitting/biarc.hpp"
#include "contour_table/fitting/deviation_checks.hpp"
#include "kernel/sides/side_table.hpp"

namespace qor::contour_table {

namespace transition_error {
inline constexpr Error bad_end_kinds{230};
inline constexpr Error bad_mode{239};
}  // namespace transition_error

struct Transition {
  std::array<Element, 2> elements;       ///< in normal form
  std::array<int32_t, 2> point_numbers;  ///< of the point at or before the start of each
  DeviationStatistics statistics;
};

/// What a transition is asked to do.
struct TransitionRequest {
  Heading from;
  Heading to;
  Span span;
};

/// The biarc for this guide point, when it follows the points of the span.
std::optional<Transition> candidate_transition(const TransitionRequest& request, Point guide, Statistics statistics,
                                               const FitTarget& target);

/// Of the transitions from `w1` to `w2` of a fitted side that follow the points, the one whose deviations spread least.
/// Fails with a `w_error` and with `bad_span`.
std::optional<Transition> best_transition(SideView contour, double w1, double w2, const FitTarget& target);

}  // namespace qor::contour_table
