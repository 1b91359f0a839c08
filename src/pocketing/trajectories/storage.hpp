// Storing new trajectories, and reading several back.
#pragma once

#include <optional>

#include "kernel/sides/contour_set.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// A new trajectory without a kind. The attributes of the elements become their flags (0 when the side has none), so
/// pass `side.without_attributes()` for flags of 0.
Trajectory store_trajectory(SideView side);
/// The same with one flag on every element.
Trajectory store_trajectory(SideView side, int32_t flag);

/// Stores every contour and pushes its number, with `tag` when the records are wide. Fails with 256 for other records.
void store_trajectories(ContourSetView contours, RawStack numbers, int32_t tag = 0);

/// Appends the trajectories of a narrow or wide stack, with their flags as attributes.
void gather(RawStack numbers, GrowableContourSet& contours);
GrowableContourSet gather(RawStack numbers);
GrowableContourSet gather(Trajectory trajectory);

/// The arcs that `remove_small_arcs` takes out.
struct SmallArcs {
  double greatest_span;
  double radius;
};

/// Replaces each small arc between the ends of an open side by the corner of its neighbours.
void remove_small_arcs(GrowableSideTable& side, SmallArcs arcs);

/// Stores the way from one W to another, round the start of a closed contour if need be. The copy has the source's
/// kind. Fails as `copy_walk` does.
Trajectory copy_portion(Trajectory source, double from, double to, Sense sense = Sense::forwards,
                        std::optional<SmallArcs> cleaning = std::nullopt, int32_t plane = trajectory_plane);

/// A new trajectory without a kind; whether the two join is not tested.
Trajectory concatenate(Trajectory first, Trajectory second);

}  // namespace qor::pocketing
