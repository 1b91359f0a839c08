// The attribute ITYP of a stored contour read as a flag on each element.
#pragma once

#include <cstdint>
#include <vector>

#include "contour_table/operations/result_rows.hpp"
#include "contour_table/table/stored_contours.hpp"
#include "kernel/sides/growable_side_table.hpp"

namespace qor::contour_table {

enum ElementFlag : int32_t { FLAG_UNSET = 0, FLAG_ON = 1, FLAG_OFF = 2 };

struct FlaggedRun {
  Contour elements;
  bool closed = false;
};

/// The first run of flagged elements, and whether its ends lie within `gap`. Fails with 256 when none is flagged.
FlaggedRun first_flagged_run(ContourKey contour, double gap);

enum class Flagging : int32_t { mixed = -1, none = 0, all = 1 };

struct FlagSplit {
  Flagging flagging = Flagging::none;
  std::vector<int32_t> numbers;  ///< of the new contours
};

/// The user integer in which a contour made by `split_by_flags` keeps the number of its source.
inline constexpr Attribute<int32_t> split_source = user_integer(3);

/// Fills the unset flags from their neighbours. When the flags are then mixed, stores one copy of the whole contour for
/// each flagged run, with that run alone flagged; `make_room` is called with the number of flagged elements before the
/// first copy is stored.
FlagSplit split_by_flags(ContourKey contour, const RoomForNumbers& make_room = {});

}  // namespace qor::contour_table
