// Offsets of stored contours.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contour_table/operations/result_rows.hpp"
#include "contour_table/table/stored_contours.hpp"
#include "platform/record_stack.hpp"

namespace qor::contour_table {

enum class OuterCorners : int32_t {
  round = 1,
  chords = 2,  ///< a segment takes the place of a rounding arc that is flat enough
};

/// What becomes of the results that lie inside the outer one.
enum class Holes : int32_t { as_offset = 1, reversed = 2 };

/// Picks the elements to thicken: those whose attribute `code` has `value`, or all the others.
struct ThickeningFilter {
  AttributeCode code = AttributeCode::ITYP;
  int32_t value = 0;
  bool picks_equal = true;
};

struct StoredOffsetOptions {
  OuterCorners corners = OuterCorners::round;
  Holes holes = Holes::as_offset;
  std::optional<ThickeningFilter> filter;  ///< with a filter, a distance below TOL_POINT counts as 0
};

/// Offsets to the left by `distance` and stores the results in the same plane. Gives their automatic numbers, the outer
/// contour first; none when the contour vanishes.
std::vector<int32_t> offset_stored(ContourKey contour, double distance, const StoredOffsetOptions& options = {},
                                   const RoomForNumbers& make_room = {});

/// Whether nothing is left of a domain, its boundary and then its islands in plane 1111, once it is offset inwards by
/// `distance`. False for an empty stack. Fails with 199.
bool ComputeOffset(NumberStack domain, double distance);

}  // namespace qor::contour_table
