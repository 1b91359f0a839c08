/*
 * Records where transitions cut the elements and rebuilds the side from that in one go. `replace`
 * marks the cuts and puts the transition into a piece table, while the side stays unchanged, so
 * element numbers hold for the whole pass. `carry_out` must get that same piece table and the side
 * that the plan was made for, as the plan refers to both by number.
 */
#include "contour_table/fitting/link_plan.hpp"

#include "kernel/sides/portions.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

void cut_end(ElementPlan& element, double t) {
  element.kept.to = t;
  // A cut at the very start leaves nothing in front of it, so the whole element goes.
  if (t <= w_epsilon) {
    element.cut = CutState::replaced;
  } else if (element.cut == CutState::untouched) {
    element.kept.from = 0;
    element.cut = CutState::end_replaced;
  } else {
    if (element.cut != CutState::start_replaced) fail(link_error::end_already_cut);
    // Two transitions may share an element if something is left between them. With 0.6 to 1 kept,
    // a cut at 0.8 leaves 0.6 to 0.8, while one at 0.5 fails.
    if (element.kept.from > t + w_epsilon) fail(link_error::cuts_overlap);
    element.cut = CutState::both_replaced;
  }
}

void cut_start(ElementPlan& element, double t) {
  element.kept.from = t;
  // A transition that ends at the start of this element takes nothing from it, and its state stays
  // as it is.
  if (t <= w_epsilon) return;
  if (element.cut == CutState::untouched) {
    element.kept.to = 1;
    element.cut = CutState::start_replaced;
  } else {
    if (element.cut != CutState::end_replaced) fail(link_error::end_already_cut);
    if (element.kept.to + w_epsilon < t) fail(link_error::cuts_overlap);
    element.cut = CutState::both_replaced;
  }
}

void append_kept_part(FittedSideTable& side, Element element, const ElementPlan& plan) {
  // The kept part now starts inside the old element, so the old point number no longer fits.
  if (!plan.has_its_start()) element = starting_at(element, unnumbered, record_type(element));
  // The table lies over the fields of the local copy, so the cut changes that copy and not the
  // side. As element 1 of it, the part from 0.25 to 1 is 1.25 to 2 in W.
  SideTable part{1, element.row.data(), &element.code, &element.attribute, &element.extra};
  keep_portion(part, 1 + plan.kept.from, 1 + plan.kept.to);
  append_fitted(side, part);
}

}  // namespace

LinkPlan::LinkPlan(SideView side) : LinkPlan{side.size()} {
  for (int i = 1; i <= size_; ++i) (*this)[i].length = length(side[i]);
}

void LinkPlan::replace(Range range, SideView transition, FittedSideTable& pieces) {
  const TrailEntry trail{"NRTRMP  "};
  const SidePosition from = position_at(size_, range.from);
  const SidePosition to = position_at(size_, range.to);
  for (int i = from.element; i != to.element; i = next(i)) {
    ElementPlan& element = (*this)[i];
    element.piece_count = transition.size();
    element.piece_start = 0;
    if (i == from.element) continue;
    if (element.cut != CutState::untouched) fail(link_error::already_touched);
    element.cut = CutState::replaced;
  }
  ElementPlan& first = (*this)[from.element];
  // Taken before the pieces are appended: with 4 in the table, the transition starts at 5.
  first.piece_start = pieces.size() + 1;
  cut_end(first, from.t);
  cut_start((*this)[to.element], to.t);
  append_fitted(pieces, transition);
  first.piece_count = pieces.size() + 1 - first.piece_start;  // A piece too small to matter is not there.
}

bool LinkPlan::carry_out(SideView pieces, FittedSideTable& side) const {
  FittedSideTable rebuilt = FittedSideTable::with_fourth_column();
  for (int i = 1; i <= size_; ++i) {
    const ElementPlan& plan = (*this)[i];
    // The order within an element matters: what is kept before a transition comes first, then its
    // pieces. A part with only its start replaced follows the pieces of an earlier element.
    if (plan.cut == CutState::end_replaced || plan.cut == CutState::both_replaced) {
      append_kept_part(rebuilt, side[i], plan);
    }
    if (plan.piece_start != 0) {
      append_fitted(rebuilt, pieces.window(plan.piece_start, plan.piece_start + plan.piece_count - 1));
    } else if (plan.cut == CutState::untouched) {
      append_fitted(rebuilt, side[i]);
    }
    if (plan.cut == CutState::start_replaced) append_kept_part(rebuilt, side[i], plan);
  }
  // The side is read up to here, so it can only be overwritten once the rebuilt one is complete.
  side.assign(rebuilt);
  return std::any_of(side.begin(), side.end(), [](const Element& e) { return start_number(e) == unnumbered; });
}

}  // namespace qor::contour_table
