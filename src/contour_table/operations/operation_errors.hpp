#pragma once

#include "platform/error.hpp"

/// The words with which the booleans and offsets of stored contours refuse.
namespace qor::contour_table::operation_error {

inline constexpr Error bad_operation{302};
inline constexpr Error bad_offset_mode{303};
inline constexpr Error bad_link_index{304};
inline constexpr Error negative_extra_count{305};
inline constexpr Error no_second_source{306};
inline constexpr Error empty_operand{307};
inline constexpr Error bad_corner_style{310};
inline constexpr Error bad_option{311};
inline constexpr Error negative_element_count{313};
inline constexpr Error attribute_not_pending{314};
inline constexpr Error bad_sense{315};

}  // namespace qor::contour_table::operation_error
