/*
 * Supplies the trajectories of laid passes and the links between contours. Passes along a contour
 * get a copied portion of it, while mirrors share the trajectory of their source. A transition
 * that is no mirror keeps the trajectory it already has.
 */
#include "pocketing/passes/pass_trajectories.hpp"

#include "pocketing/foci/foci.hpp"
#include "pocketing/links/loop_link.hpp"
#include "pocketing/links/turning_link.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

/// The contour that it is cut from hangs under it.
Trajectory portion_of(const Pass& pass) {
  checked(pass.following());
  // Both W values must refer to one contour, since the portion is copied from the start contour
  // alone.
  if (pass.start_contour != pass.end_contour) fail(Error::bad_argument);
  const Trajectory portion = copy_portion(pass.start_contour, pass.start.w, pass.end.w, travel_for(pass.sense()));
  const auto origin = new_run_stack<TrajectoryStack>();
  origin.push(pass.start_contour);
  portion.set_group(origin);
  return portion;
}

}  // namespace

void build_cut_trajectories(PassTable& table) {
  const TrailEntry trail{"NRHSPRT;"};
  for (int number = 1; number <= table.size(); ++number) {
    Pass& pass = table[number];
    if (!pass.is_trajectory()) continue;
    // Tested before the transition case, so the mirror of a transition is covered too. The source
    // must have the lower number, or its trajectory would not be set yet.
    if (checked(pass.role()) == PassRole::mirror) {
      pass.trajectory = table[pass.source()].trajectory;
    } else if (!pass.is_transition()) {
      pass.trajectory = portion_of(pass);
    }
  }
}

MadeLink transition_link(Trajectory from, const PointRecord& start, Trajectory to) {
  const TrailEntry trail{"NRHSPTK;"};
  hang_under_itself(to);
  const Rotation sense = machining_sense();
  const Rotation direction = direction_of(from).rotation;
  // Contours of opposite direction need a link that turns the tool.
  if (direction != direction_of(to).rotation) return link_to_link_point(from, start, sense, to, LinkStart::may_move);
  return best_loop_link({from, start, to, direction == Rotation::clockwise ? opposite(sense) : sense});
}

}  // namespace qor::pocketing
