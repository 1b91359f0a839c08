// The words with which the stages of the boolean engine fail.
#pragma once

#include <utility>

#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {

namespace engine_status {
inline constexpr Error no_memory{1};
inline constexpr Error undecided{2};  ///< the contours meet in a way that the rules do not cover
inline constexpr Error empty{3};
inline constexpr Error bad_element = Error::bad_value;  ///< a code outside 1 to 5, or a contour without elements
}  // namespace engine_status

/// Runs `work` and gives its EngineStatus. Want of memory is none: it goes on up, and the door that reports an
/// EngineStatus gives it as `no_memory`.
template <class Work>
Error engine_status_of(Work&& work) {
  return attempt(std::forward<Work>(work));
}

/// Runs `work`; its failure goes on the trail under `name`, and onwards, as an EngineStatus.
template <class Work>
void run_stage(const char* name, Work&& work) {
  Error status = Error::none;
  try {
    status = engine_status_of(std::forward<Work>(work));
  } catch (const std::bad_alloc&) {
    error_trail().record(engine_status::no_memory, name);
    throw;
  }
  if (status != Error::none) fail(status, name);
}

}  // namespace qor::offsets_booleans
