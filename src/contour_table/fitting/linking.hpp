// Replaces stretches of a fitted contour by tangent transitions.
#pragma once

#include "contour_table/fitting/link_plan.hpp"
#include "contour_table/fitting/transition.hpp"

namespace qor::contour_table {

/// The element count after a pass, as a percentage of the count before it.
using LinkScore = double;
inline constexpr LinkScore nothing_gained = 100;

/// The transition that `link_short_runs` would put in the place of the range. Fails as `best_transition` does.
std::optional<Transition> transition_over(SideView side, Range range, const FitTarget& target);

/// Replaces each run of short elements, from the middle of the long element before it to the middle of the one after.
LinkScore link_short_runs(FittedSideTable& side, const FitTarget& target);

/// From the end of each element, the longest first, replaces as many of the next few as one transition can.
LinkScore link_stretches(FittedSideTable& side, const FitTarget& target);

/// The first pass once, and the second for as long as it pays.
void link_elements(FittedSideTable& side, const FitTarget& target);

}  // namespace qor::contour_table
