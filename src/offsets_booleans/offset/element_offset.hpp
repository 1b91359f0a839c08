// The first stage of every offset: each element is moved on its own. A positive distance moves it to its left.
#pragma once

#include <optional>

#include <array>

#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

enum class OffsetStatus : int32_t { done = 0, shrunk_to_point = 1, turned_over = 2, too_short = 3, bad_code = 4 };

struct ElementOffset {
  OffsetStatus status;
  Element element;  ///< of code 3 when the arc shrank to a point or turned over; unmoved when there is no offset

  bool exists() const { return status != OffsetStatus::too_short && status != OffsetStatus::bad_code; }
};

/// Accepts codes 1 and 2 only.
ElementOffset offset_element(const Element& element, double distance);

/// Writes the offsets over the first elements of `target`; false, and no more, at the first element that has none.
bool offset_elements(SideView source, double distance, SideTable target);

/// Offsets every element in place and drops the segments without length. Fails with 197 when nothing is left.
void offset_side(SideTable& side, double distance);

/// Distances and shifts that depend on each element's attribute.
struct ThicknessTable {
  /// Any other value moves nothing.
  enum class Rows : int32_t { first = 0, by_attribute = 1, first_plus_by_attribute = 2 };
  enum class Layout : int32_t { distance = 0, shifts = 1, distance_and_shifts = 2 };

  Rows rows;
  Layout layout;
  const double* values;  ///< row after row
  std::array<Vec2, 2> shift_directions{};
};

/// The same by a table. Fails with 256, and changes nothing, for an unknown layout or an attribute below the first row.
void offset_side(SideTable& side, const ThicknessTable& table);

/// The distance by which the table moves every element of `side`, when it moves them all alike and shifts none.
std::optional<double> common_distance(const ThicknessTable& table, SideView side);

/// Leaves only codes 1 and 2: odd codes but 3 are segments, the others arcs.
void make_codes_plain(SideTable side);

}  // namespace qor::offsets_booleans
