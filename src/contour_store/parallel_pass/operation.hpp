// The parallel-pass operation: horizontal passes over the face that one closed contour bounds.
#pragma once

#include "contour_store/parallel_pass/path.hpp"
#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

/// Leaves the tolerance scale at 10000, the contour store closed and empty, and `part` counter-clockwise. Fails with 10
/// for a contour that is open or has no area.
ParallelPassPath parallel_passes(SideTable part);

/// An open domain is its own path.
ParallelPassPath path_along(ContourNumber open_domain);
ParallelPassPath path_over(ContourNumber closed_domain);

}  // namespace qor::contour_store
