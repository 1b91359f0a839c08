/*
 * Contours that finish a wall are taken out of the chains, and the outlines of the islands are
 * added to them. For a chain, the wall flags of the first native contour decide: with walls all
 * round the finish contours move over whole, with walls in places only the pieces along them are
 * made into last passes. For islands, each one is offset, its outer copy may become a finish
 * contour, and its inner copies join the groups. Contours are passed on by handle and told apart
 * by the kind set on them.
 */
#include "pocketing/levels/finish_contours.hpp"

#include <algorithm>
#include <vector>

#include "contour_table/operations/flagged_runs.hpp"
#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/trajectories/nearest.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

using contour_table::Flagging;
using contour_table::project_on;

bool is_finish(Trajectory contour) { return cut_kind(contour) == TrajectoryKind::finish; }

void discard_subtrajectories(Trajectory contour) {
  require_records(contour.group(), narrow_record, Error::bad_value);
  // The members are only marked, so the group itself keeps its size and order.
  for (const Trajectory subtrajectory : contour.group().items()) subtrajectory.set_kind(HsmKind::discarded);
}

/// The way between the ends of `wall` on the contour that is nearest to its start.
Trajectory portion_along(SideView wall, TrajectoryStack contours) {
  Nearest<std::pair<Trajectory, double>> nearest;
  for (const Trajectory contour : contours.items()) {
    const auto foot = project_on(contour.key(), start_point(wall));
    nearest.offer({contour, foot.w}, foot.distance);
    // A contour that passes through the start point cannot be beaten by more than the tolerance,
    // so the search stops there.
    if (foot.distance <= tol(TOL_POINT)) break;
  }
  const auto [along, start_w] = nearest.required();
  // The end is projected on the contour chosen for the start, since both parameters must belong to
  // the same contour.
  return copy_portion(along, start_w, project_on(along.key(), end_point(wall)).w);
}

}  // namespace

bool separate_side_finish(TrajectoryStack native, TrajectoryStack chain, TrajectoryStack finish,
                          TrajectoryStack last_pass) {
  const TrailEntry trail{"NRHSEPF;"};
  require_records(finish, narrow_record);
  // The result is false only for an empty chain that is still to get a side finish. The chain is
  // tested for emptiness before its first contour is read.
  if ((!chain.empty() && !is_finish(chain[1])) || options().side_finish() == Answer::no) return true;
  const auto [walls, pieces] = contour_table::split_by_flags(native[1].key());
  if (walls == Flagging::all && options().progression() == Progression::outward) return true;
  if (chain.empty()) return false;

  const Owned<TrajectoryStack> partly_finished;
  // The contours are copied out first, because the chain is emptied and then refilled in the same
  // order with those that stay.
  const std::vector<Trajectory> contours = chain.items();
  chain.clear();
  for (const Trajectory contour : contours) {
    if (!is_finish(contour)) {
      chain.push(contour);
    } else if (contour.is_grouped()) {
      // It is a focus, so its group cannot do without it.
      if (walls == Flagging::mixed) discard_subtrajectories(contour);
      contour.reverse();
      chain.push(contour);
    } else {
      // With walls all round or in places the contour goes on to one of two stacks; in the
      // remaining case it just leaves the chain.
      contour.set_kind(HsmKind::side_finish);
      if (walls == Flagging::all) finish.push(contour);
      if (walls == Flagging::mixed) partly_finished.push(contour);
    }
  }
  if (walls == Flagging::mixed) add_last_pass_pieces(pieces, partly_finished, last_pass);
  return true;
}

void add_last_pass_pieces(std::span<const int32_t> pieces, TrajectoryStack side_finish, TrajectoryStack last_pass) {
  const TrailEntry trail{"NRHSREH;"};
  if (pieces.empty()) fail(Error::bad_argument);
  require_records(side_finish, narrow_record);
  require_records(last_pass, narrow_record);
  // Without a corner radius above TOL_POINT, or without a finish contour to follow, the pass is a
  // copy of the wall itself and gets the wall flag here. Otherwise it is cut from the nearest
  // finish contour.
  const bool follows_wall = options()[RealOption::last_corner_radius] <= tol(TOL_POINT) || side_finish.empty();
  for (const int32_t piece : pieces) {
    const Contour wall = contour_table::first_flagged_run(Trajectory{piece}.key(), tol(TOL_POINT)).elements;
    Trajectory pass;
    if (follows_wall) {
      pass = store_trajectory(wall);
      pass.set_flags(FLAG_WALL);
    } else {
      pass = portion_along(wall, side_finish);  // with the flags of the finish contour
    }
    pass.set_kind(HsmKind::side_finish);
    last_pass.push(pass);
  }
}

void add_island_finishes(TrajectoryStack islands, GroupStack groups, TrajectoryStack finish) {
  const TrailEntry trail{"NRHSOIL;"};
  const bool side_finish = options().side_finish() == Answer::yes;
  const Owned<TrajectoryStack> outlines;
  for (const Trajectory island : islands.items()) {
    const DoubleOffset offset = offset_rule(island).offset;
    // When no side finish is asked for, the outer copy counts as finished whatever its flags.
    // Otherwise the whole island must be wall.
    const bool finished = !side_finish || contour_table::split_by_flags(island.key()).flagging == Flagging::all;
    const Owned<TrajectoryStack> copies;
    if (offset_cleaned(island, offset, copies) == 0) fail(Error::bad_argument);
    place_island_copies(finished ? OuterCopy::finished : OuterCopy::dropped, copies, groups, outlines);
  }
  // The kind is set after all islands are placed, and the outlines then go in front of what the
  // stack already holds.
  for (const Trajectory outline : outlines.items()) outline.set_kind(HsmKind::island_finish);
  prepend(outlines, finish);
}

void place_island_copies(OuterCopy outer, TrajectoryStack copies, GroupStack groups, TrajectoryStack finish) {
  const TrailEntry trail{"NRHSOIR;"};
  checked(outer);
  if (copies.empty()) fail(Error::bad_argument);
  std::vector<Trajectory> popped;
  while (!copies.empty()) popped.push_back(copies.pop());

  // Popping has reversed the order. If A around B was pushed as A, B, then popped is B, A; A does
  // not lie within B, but B lies within A, so they are swapped and the outer one comes first. Two
  // copies of which neither holds the other are refused.
  if (popped.size() > 1 && !lies_within(popped[1], popped[0])) {
    if (!lies_within(popped[0], popped[1])) fail(Error::bad_argument);
    std::swap(popped[0], popped[1]);
  }
  if (outer == OuterCopy::finished) finish.push(popped[0]);
  // The inner copies join the groups even when the outer one is dropped.
  for (const Trajectory inner : std::span{popped}.subspan(1)) insert_into_groups(inner, groups);
}

}  // namespace qor::pocketing
