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

/// Runs `work` and gives its EngineStatus.
template <class Work>
Error engine_status_of(Work&& work) {
  const Error status = attempt(std::forward<Work>(work));
  return status == Error::work_memory ? engine_status::no_memory : status;
}

/// Runs `work`; its failure goes on the trail under `name`, and onwards, as an EngineStatus.
template <class Work>
void run_stage(const char* name, Work&& work) {
  const Error status = engine_status_of(std::forward<Work>(work));
  if (status != Error::none) fail(status, name);
}

}  // namespace qor::offsets_booleans
