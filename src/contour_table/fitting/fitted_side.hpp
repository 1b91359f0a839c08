// The contour under construction. Each element knows the point of the string at which it starts.
#pragma once

#include "contour_table/fitting/point_cycle.hpp"
#include "kernel/sides/growable_side_table.hpp"

namespace qor::contour_table {

/// The record that a point came from.
enum class RecordType : int32_t { polyline = 1, closing = 3 };

/// A table with the fourth column: the attribute is the record type of an element's start point, and the fourth column
/// that point's number.
using FittedSideTable = GrowableSideTable;

/// The start number of an element that was cut, until `number_cut_elements` has run.
inline constexpr int32_t unnumbered = 0;

inline int32_t start_number(const Element& element) { return element.extra; }
inline RecordType record_type(const Element& element) { return RecordType{element.attribute}; }

inline Element starting_at(Element element, int32_t number, RecordType type) {
  element.attribute = static_cast<int32_t>(type);
  element.extra = number;
  return element;
}

/// Appends the elements, less those too small to matter.
void append_fitted(FittedSideTable& side, SideView elements);

/// The same, but fails with 238 and appends nothing unless they go on from the side and from each other.
void continue_fitted(FittedSideTable& side, SideView elements);

/// Gives each `unnumbered` element the point at or before its start. Fails with 239 when all are, and with `bad_span`.
void number_cut_elements(SideTable side, const FitTarget& target);

}  // namespace qor::contour_table
