// What the link builders are asked for, and what they give.
#pragma once

#include "kernel/sides/growable_side_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// A link is always laid from `start` on `from` towards `to`. When machining outward it is then turned round.
struct LinkRequest {
  Trajectory from;
  PointRecord start;
  Trajectory to;
  Rotation sense = Rotation::counter_clockwise;
  Progression progression = Progression::inward;

  /// Whether the link is laid along the direction of `from`, so that its first arc turns left.
  bool runs_forwards() const { return (sense == Rotation::counter_clockwise) == (progression == Progression::inward); }
  /// From the start to the second contour.
  double gap() const;
  /// Fails with 256 unless the sense and the progression are 1 or 2.
  void check() const {
    checked(sense);
    checked(progression);
  }
};

/// The shape of a move from one contour to another.
struct Transition {
  double radius = 0;        ///< of its arcs
  double angle = 0;         ///< by which its straight part leans away from the direct way
  double least_length = 0;  ///< of its straight part
};

/// The transition that the options ask for.
Transition transition_of_run();

/// A link whose piece is stored. Its builder may have had to start it elsewhere than asked.
struct MadeLink {
  Link link;
  PointRecord start;
  bool start_moved = false;
};

/// A link as table rows in the direction of machining, before it is stored.
struct LinkDraft {
  Contour elements;
  double start_w = 0;  ///< on the request's `from`
  double end_w = 0;    ///< on its `to`
};

/// Makes table rows of the elements that were laid for `request`.
LinkDraft draft_link(const LinkRequest& request, SideView constructed, double end_w);

Link store_link(const LinkRequest& request, const LinkDraft& draft);

/// Both fail with 256 unless the contour has exactly one.
PointRecord link_point_of(Trajectory contour);
Trajectory marked_contour_of(Trajectory contour);

}  // namespace qor::pocketing
