// A ContourBlock is one contour as labelled lines: its mode, its element count, and for each element its number, its
// code, its five reals and, in mode 1, its attribute (IPAR).
#pragma once

#include <cstdint>

#include "contour_table/text/labelled_line.hpp"
#include "kernel/sides/growable_side_table.hpp"

namespace qor::contour_table {

namespace text_error {
inline constexpr Error bad_mode_to_write{1};
inline constexpr Error element_out_of_order{5};
inline constexpr Error bad_element_code{6};
inline constexpr Error segment_with_fifth_real{7};
inline constexpr Error bad_mode_read{8};
}  // namespace text_error

enum class BlockMode : int32_t { plain = 0, with_attributes = 1 };

constexpr bool is_known(BlockMode mode) { return mode == BlockMode::plain || mode == BlockMode::with_attributes; }

/// The first two lines of a block.
struct BlockHead {
  BlockMode mode = BlockMode::plain;
  int32_t count = 0;
};

/// Makes the stack if there is none. The head goes out as given, even with a count below 0.
void push_block(LineStack& stack, BlockHead head, SideView elements);

/// Fills `head` as it goes, then `contour`, whose capacity ends no larger than it needs to be. Attributes are 0 in the
/// plain mode.
void read_block(LineReader& lines, BlockHead& head, GrowableSideTable& contour);

/// A count in a text may be false, so room is made in doubling steps as the items turn up: the capacity to take when
/// item `number` of the `announced` ones does not fit.
int64_t capacity_for(int32_t number, int32_t announced);

}  // namespace qor::contour_table
