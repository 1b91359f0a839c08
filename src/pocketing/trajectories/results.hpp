// Adding to the result of a run, in which every element has to carry a flag.
#pragma once

#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

inline void push_move(Trajectory move, TrajectoryKind kind, ResultStack results, ElementFlag flag = FLAG_PLAIN) {
  move.set_flags(flag);
  results.push({move, kind});
}

/// For a cut along this contour.
inline ElementFlag cut_flag(Trajectory contour) { return contour.is_grouped() ? FLAG_MARKED : FLAG_PLAIN; }

}  // namespace qor::pocketing
