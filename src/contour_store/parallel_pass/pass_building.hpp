#pragma once

#include "contour_store/parallel_pass/layout.hpp"
#include "contour_store/parallel_pass/piece_stacks.hpp"

namespace qor::contour_store {

/// Makes each pass as an offset of the base line towards the closed domain, and cuts it to that domain: into pieces for
/// `parallel_passes`, and as one contour for the other classes. The caller destroys the stacks.
[[nodiscard]] PassStacks build_passes(OperationClass operation, ContourNumber domain, const PassLayout& layout);

}  // namespace qor::contour_store
