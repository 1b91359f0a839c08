// Where a linking pass looks for transitions.
#pragma once

#include <optional>
#include <span>

#include "contour_table/fitting/link_plan.hpp"

namespace qor::contour_table {

/// Settles the long elements and leaves the short ones pending; true when there are short ones. `start_numbers` are
/// those of the elements. Fails with 3 when none is long, and with `bad_span`.
bool settle_long_elements(LinkPlan& plan, std::span<const int32_t> start_numbers, const FitTarget& target);

/// The first pending element from `from` on, or 0.
int first_pending(const LinkPlan& plan, int from = 1);

/// The long elements on both sides of the run of short ones that holds `element`, unless a transition has been given up
/// there or one of them has lost the half that faces the run.
std::optional<Span> long_neighbours(const LinkPlan& plan, int element);

/// From the middle of one element to the middle of another.
inline Range between_middles(Span elements) { return {elements.first + 0.5, elements.last + 0.5}; }

/// The pending elements, the longest first; of two that are as long, the later.
std::vector<int> pending_by_length(const LinkPlan& plan);

/// The element after the stretch that follows `anchor`. The stretch ends with the element that takes it beyond
/// `length_limit`, or with the last of `most_elements`.
int element_after_stretch(const LinkPlan& plan, int anchor, double length_limit, int most_elements);

struct Stretch {
  int stop;         ///< a transition would end at the start of this element
  bool worthwhile;  ///< it would replace more elements than it has itself
};

/// The stretch after `anchor`, up to `last` at most, of untouched elements that come from one record.
Stretch free_stretch(const LinkPlan& plan, const int32_t* record_types, int anchor, int last);

}  // namespace qor::contour_table
