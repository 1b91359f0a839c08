/*
 * Appends elements to the contour and keeps their start numbers complete. Joints are checked
 * before anything is appended, so a gap leaves the side as it was. After a linking pass,
 * `number_cut_elements` fills the numbers that cutting has removed.
 */
#include "contour_table/fitting/fitted_side.hpp"

#include "contour_table/fitting/fit_errors.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

void require_joined(const Element& before, const Element& after) {
  // The negated comparison also turns a NaN distance into a gap.
  if (!(distance(end_point(before), start_point(after)) <= tol(TOL_POINT))) fail(fit_error::gap);
}

}  // namespace

void append_fitted(FittedSideTable& side, SideView elements) {
  const TrailEntry trail{"NRTDII  "};
  if (!elements.empty()) append_elements(side, elements);
}

void continue_fitted(FittedSideTable& side, SideView elements) {
  const TrailEntry trail{"NRTDIN  "};
  if (!side.empty() && !elements.empty()) require_joined(side.back(), elements.front());
  // The new elements must go on from each other even where the side is still empty.
  for (int i = 1; i < elements.size(); ++i) require_joined(elements[i], elements[i + 1]);
  append_fitted(side, elements);
}

void number_cut_elements(SideTable side, const FitTarget& target) {
  const TrailEntry trail{"NRTLIK  "};
  const Cycle elements{side.size()};
  const auto is_numbered = [&](int i) { return start_number(side[i]) != unnumbered; };
  const int origin = elements.find_first(is_numbered);
  if (origin == 0) fail(fit_error::bad_number);

  int before = origin;
  do {
    const int after = elements.find_after(before, origin, is_numbered);
    // The numbered neighbours bound the search. If elements 2 and 5 start at points 10 and 20,
    // elements 3 and 4 are looked up among the steps from 10 to 20 only. With a single numbered
    // element, both neighbours are that element.
    const Span around{start_number(side[before]), start_number(side[after])};
    for (int i = elements.next(before); i != after; i = elements.next(i)) {
      side.set(i, starting_at(side[i], step_under(start_point(side[i]), around, target).first, record_type(side[i])));
    }
    before = after;
  } while (before != origin);
}

}  // namespace qor::contour_table
