// The contours that stage 1 sets aside for the side finish: along the boundary and round each island.
#pragma once

#include <span>

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// Takes the contours along the boundary out of `chain`. They go on `finish` when the boundary is all wall; when only
/// parts are, one piece for each goes on `last_pass`. False when there is such work but the chain is empty.
[[nodiscard]] bool separate_side_finish(TrajectoryStack native, TrajectoryStack chain, TrajectoryStack finish,
                                        TrajectoryStack last_pass);

/// Pushes the first wall of each of `pieces` on `last_pass`; with a last corner radius, the part of the nearest of
/// `side_finish` that runs along it.
void add_last_pass_pieces(std::span<const int32_t> pieces, TrajectoryStack side_finish, TrajectoryStack last_pass);

/// Puts a copy of each island ahead of the contours on `finish`. With a side finish, only of those that are all wall.
void add_island_finishes(TrajectoryStack islands, GroupStack groups, TrajectoryStack finish);

enum class OuterCopy : int32_t { finished = 1, dropped = 2 };

/// Empties `copies`, those of one island: all but the outer one go into the groups.
void place_island_copies(OuterCopy outer, TrajectoryStack copies, GroupStack groups, TrajectoryStack finish);

}  // namespace qor::pocketing
