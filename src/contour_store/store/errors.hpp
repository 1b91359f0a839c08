// The error words of the contour store and of the steps that work on it.
#pragma once

#include <utility>

#include "platform/error.hpp"

namespace qor::contour_store {

namespace read_error {
inline constexpr Error unknown_number{1};
inline constexpr Error deleted{2};
inline constexpr Error no_array{3};
}  // namespace read_error

namespace store_error {
inline constexpr Error bad_operand{8103};
inline constexpr Error bad_argument{8120};
inline constexpr Error operation_failed{8273};
inline constexpr Error not_open{8450};
inline constexpr Error bad_plane{8451};
}  // namespace store_error

namespace step_error {
inline constexpr Error store_not_open{1};
inline constexpr Error no_direction{4};
inline constexpr Error bad_contour{10};  ///< it could not be read, made or used
inline constexpr Error bad_stack{35};
inline constexpr Error bad_pass_distance{37};
inline constexpr Error bad_class{39};
inline constexpr Error not_closed{49};
inline constexpr Error not_one_contour{50};
}  // namespace step_error

/// The steps report whatever goes wrong in the store as 10, and whatever goes wrong with a stack as 35.
template <class Work>
decltype(auto) in_store(Work&& work) {
  return failing_as(step_error::bad_contour, std::forward<Work>(work));
}
template <class Work>
decltype(auto) on_stack(Work&& work) {
  return failing_as(step_error::bad_stack, std::forward<Work>(work));
}

}  // namespace qor::contour_store
