// Lengthening and trimming single elements. All of these follow the bit rule.
#pragma once

#include <array>
#include <optional>

#include "kernel/elements/intersection.hpp"

namespace qor::inline kernel {

/// The element with one end at `point`, which on an arc lies at `angle`.
Element with_end_placed(const Element& element, End end, Point point, double angle);

/// Fails with 256 for a segment without length and for an arc that would pass a full turn.
Element lengthened(const Element& element, End end, double added_length);

/// Which parts of two crossing elements a trim keeps.
enum class Keep { first_before_second_after, first_after_second_before };

/// Cuts each element at the crossing, unless that is one of its ends.
void trim_at(Element& first, Element& second, const IntersectionPoint& crossing, Keep keep);

/// Lengthens `first` at its end and `second` at its start by `reach`, and trims them to a corner. Nothing when one is
/// no longer than `reach` or they do not meet.
std::optional<std::array<Element, 2>> joined_by_lengthening(const Element& first, const Element& second, double reach);

/// The longer of the two parts into which the foot of `p` cuts the element.
Element longer_part_at_foot(const Element& element, Point p);

}  // namespace qor::inline kernel
