// The side finish of the method of passes. The finish contours are chained by nearest neighbour, and the chain is
// machined out and back: one part of each contour on the way out, the rest on the way back.
#pragma once

#include <span>
#include <vector>

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Appends the side finish to `results`, starting from where they end.
void finish_sides(TrajectoryStack contours, ResultStack results);
void finish_sides_from(Point start, TrajectoryStack contours, ResultStack results);

/// These take the nearest contour out of `remaining`, and attach it. They fail with 256 when that is empty.
Trajectory take_nearest(Point start, std::vector<Trajectory>& remaining);
Trajectory take_nearest(Trajectory previous, std::vector<Trajectory>& remaining);

enum class ChainExit : int32_t { back_to_start = 1, lead_arc = 2 };

/// Pushes the way in from `start`, a cut for each of the attached contours with the links between, and the way out.
void machine_chain(ChainExit exit, Point start, std::span<const Trajectory> chain, ResultStack results);

void link_finish_contours(Trajectory from, Trajectory to, ResultStack results);

}  // namespace qor::pocketing
