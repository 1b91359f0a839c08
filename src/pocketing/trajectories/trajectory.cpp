/*
 * Carries out the operations of a trajectory handle by passing its key to the contour table. The
 * state lives in the row, so a change made through one handle shows in every other with the same
 * number.
 */
#include "pocketing/trajectories/trajectory.hpp"

#include <vector>

#include "contour_table/table/stored_contours.hpp"
#include "platform/error_trail.hpp"

namespace qor::pocketing {
namespace {

contour_table::AttributeCode table_code(TrajectoryAttribute code) {
  return contour_table::AttributeCode{static_cast<int32_t>(code)};
}

}  // namespace

SideView Trajectory::elements() const { return contour_table::stored(key()); }

void Trajectory::reverse() const { contour_table::reverse_stored(key()); }

void Trajectory::set_flags(int32_t flag) const {
  const TrailEntry trail{"NRHSLO1;"};
  if (flag != FLAG_WALL && flag != FLAG_OPEN) fail(Error::bad_argument);
  // The parentheses matter: five elements and flag 2 give five 2s, where braces would give the two
  // values 5 and 2.
  contour_table::set_element_attributes(key(), std::vector<int32_t>(size(), flag));
}

double Trajectory::depth() const { return contour_table::get(key(), contour_table::real_value); }

void Trajectory::set_depth(double depth) const { contour_table::set(key(), contour_table::real_value, depth); }

int32_t Trajectory::attribute(TrajectoryAttribute code) const {
  return contour_table::integer_attribute(key(), table_code(code));
}

void Trajectory::set_attribute(TrajectoryAttribute code, int32_t value) const {
  contour_table::set_integer_attribute(key(), table_code(code), value);
}

HsmKind kind_in_plane(Trajectory contour, int32_t plane) {
  // Builds its own key from the given plane, since key() is tied to trajectory_plane.
  return HsmKind{contour_table::integer_attribute({plane, contour.number()}, table_code(TrajectoryAttribute::kind))};
}

}  // namespace qor::pocketing
