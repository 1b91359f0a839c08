/*
 * Builds new rows of the contour table from views, stacks or other trajectories, and reads rows
 * back into contour sets. Storing ends in add_row, where the table picks the number that the
 * caller gets back as a handle. copy_portion and concatenate assemble their result in a local
 * contour first and store it once, so the source rows stay as they were.
 */
#include "pocketing/trajectories/storage.hpp"

#include <vector>

#include "contour_table/table/stored_contours.hpp"
#include "kernel/elements/element_edits.hpp"
#include "kernel/sides/portions.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

/// The closed flag is set on every trajectory, open or not.
Trajectory add_row(SideView side) {
  return Trajectory{contour_table::store({trajectory_plane, contour_table::automatic_number}, side, true)};
}

// The radius must match within the point tolerance on either side, so an arc much smaller than
// arcs.radius is kept. Segments drop out before arc() is read.
bool is_small_arc(const Element& element, SmallArcs arcs) {
  return !element.is_segment() && std::abs(element.arc().radius - arcs.radius) <= tol(TOL_POINT) &&
         element.arc().span() <= arcs.greatest_span;
}

}  // namespace

Trajectory store_trajectory(SideView side) {
  const TrailEntry trail{"NRHSTR2;"};
  return add_row(side);
}

Trajectory store_trajectory(SideView side, int32_t flag) {
  const std::vector<int32_t> flags(side.size(), flag);
  return store_trajectory({side.size(), side.tmat(), side.icer(), flags.data()});
}

void store_trajectories(ContourSetView contours, RawStack numbers, int32_t tag) {
  const TrailEntry trail{"NRHSTR2;"};
  const int record_bytes = numbers.record_bytes();
  // Tested before anything is stored, so a refused stack leaves no rows behind.
  if (record_bytes != narrow_record) require_records(numbers, wide_record);
  for (const SideView contour : contours.contours()) {
    const TaggedTrajectory record{add_row(contour), tag};
    // A narrow stack takes just the leading trajectory and drops the tag, so the trajectory has to
    // come first in the record.
    numbers.push_bytes(&record, record_bytes);
  }
}

void gather(RawStack numbers, GrowableContourSet& contours) {
  const TrailEntry trail{"NRHSTR1;"};
  for (const Trajectory trajectory : trajectories_of(numbers)) contours.push_back(trajectory.elements());
}

GrowableContourSet gather(RawStack numbers) {
  GrowableContourSet contours;
  gather(numbers, contours);
  return contours;
}

GrowableContourSet gather(Trajectory trajectory) {
  const TrailEntry trail{"NRHSTR1;"};
  GrowableContourSet contours;
  contours.push_back(trajectory.elements());
  return contours;
}

void remove_small_arcs(GrowableSideTable& side, SmallArcs arcs) {
  const TrailEntry trail{"NRHSSUP;"};
  // Stops short of the first and last elements, so both neighbours exist; a side of fewer than
  // three elements is left alone.
  for (int i = 2; i < side.size();) {
    const auto corner = is_small_arc(side[i], arcs)
                            ? joined_by_lengthening(side[i - 1], side[i + 1], side[i].arc().length())
                            : std::nullopt;
    if (corner) {
      // Three elements become two, so i stays: with five elements and an arc at 3, four remain and
      // 3 is now the lengthened former fourth, still to be tested.
      replace_elements(side, i - 1, i + 1, Contour{corner->front(), corner->back()});
    } else {
      ++i;
    }
  }
}

Trajectory copy_portion(Trajectory source, double from, double to, Sense sense, std::optional<SmallArcs> cleaning,
                        int32_t plane) {
  const TrailEntry trail{"NRHSCOP;"};
  if (sense != Sense::forwards && sense != Sense::backwards) fail(Error::bad_argument);
  // The plane decides just where the kind is looked up; the elements come from trajectory_plane.
  const HsmKind kind = kind_in_plane(source, plane);
  const SideView elements = source.elements();
  for (const double w : {from, to}) position_at(elements.size(), w);  // refuses a W that is out of range

  Contour portion;
  copy_walk(elements, {from, to, sense, tol(TOL_POINT), tol(TOL_POINT)}, portion);
  if (cleaning) remove_small_arcs(portion, *cleaning);
  const Trajectory copy = store_trajectory(portion);
  copy.set_kind(kind);
  return copy;
}

Trajectory concatenate(Trajectory first, Trajectory second) {
  const TrailEntry trail{"NRHSCTN;"};
  Contour joined{first.elements()};
  joined.append(second.elements());
  return store_trajectory(joined);
}

}  // namespace qor::pocketing
