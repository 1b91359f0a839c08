// What the queries of the contour table find, as positions on a trajectory.
#pragma once

#include "contour_table/operations/probes.hpp"
#include "kernel/sides/side_intersection.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

inline PointRecord position_of(const contour_table::ContourFoot& foot) { return {foot.point, foot.w}; }
/// On the trajectory that a path was intersected with.
inline PointRecord position_of(const IntersectionRecord& crossing) { return {crossing.point, crossing.w2}; }

inline PointRecord foot_on(Trajectory contour, Point p) { return position_of(project_on(contour.key(), p)); }
inline PointRecord position_on(Trajectory contour, double w) { return {point_on(contour.key(), w), w}; }

/// How a stored contour is travelled to go round in this sense. Fails with 256 for a code that is no sense.
inline Sense travel_for(Rotation sense) {
  return checked(sense) == Rotation::counter_clockwise ? Sense::forwards : Sense::backwards;
}

}  // namespace qor::pocketing
