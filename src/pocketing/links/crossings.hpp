// Where a path meets a trajectory. In the records, `w1` lies on the path and `w2` on the trajectory.
#pragma once

#include <optional>
#include <vector>

#include "contour_table/operations/measures.hpp"
#include "contour_table/operations/probes.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/trajectory.hpp"

namespace qor::pocketing {

using Crossings = std::vector<IntersectionRecord>;

inline Crossings crossings_with(SideView path, Trajectory contour) {
  return intersect_with_stored(path, contour.key()).records;
}

/// A trajectory that many paths are crossed with, and the box index of its elements once it is made. The elements
/// must not change while it is in use.
struct IndexedTrajectory {
  Trajectory trajectory;
  std::optional<BoxIndex> index;
};

/// The same crossings as with the trajectory alone.
inline Crossings crossings_with(SideView path, IndexedTrajectory& contour) {
  return intersect_with_stored(path, contour.trajectory.key(), contour.index).records;
}

/// The same foot as on the trajectory alone.
inline PointRecord foot_on(IndexedTrajectory& contour, Point p) {
  return position_of(project_on(contour.trajectory.key(), p, contour.index));
}

/// Only with the elements that the tool must not cross; `w2` then means nothing.
inline Crossings crossings_with_walls(SideView path, Trajectory contour) {
  return intersect_with_stored(path, contour.key(), contour_table::ElementFilter{.value = FLAG_WALL}).records;
}

/// Sorted, along the path unless said otherwise; crossings that coincide become one.
inline Crossings in_order(Crossings crossings, const RecordOrder& order = {SortKey::w1_increasing}) {
  sort_records(crossings, order);
  return crossings;
}

}  // namespace qor::pocketing
