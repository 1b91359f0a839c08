// How a caller's pocket becomes the first trajectories of a run. Its contours are limits of the tool's centre.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/sides/side_table.hpp"

namespace qor::pocketing {

/// Contours end to end in a caller's arrays: the boundary, the islands, then any that are no part of the pocket.
struct PocketInput {
  std::span<const int32_t> element_counts;
  int pocket_contours;
  double* tmat;
  int32_t* icer;
  int32_t* open_edges = nullptr;  ///< for each element 1 where the tool may cross it, else 0; without, all are walls
};

/// Turns the islands clockwise and the other contours counter-clockwise, in the caller's arrays too, stores them all
/// and publishes those of the pocket. The rows stored before a failure stay in the table.
void take_pocket(const PocketInput& input);

}  // namespace qor::pocketing
