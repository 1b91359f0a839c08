// One try at a loop link: an arc off the first contour, a straight part at a given angle, an arc onto the second.
#pragma once

#include <optional>

#include "pocketing/links/crossings.hpp"
#include "pocketing/links/link_request.hpp"

namespace qor::pocketing {

/// Why an attempt gave no link. The two reasons steer the search for an angle.
enum class Rejection : int32_t {
  none = 0,
  too_flat = 1,   ///< the link overshoots: start again from the direct way
  too_steep = 2,  ///< it falls short, or has no room for its arcs
};

constexpr Error as_error(Rejection rejection) { return Error{static_cast<int32_t>(rejection)}; }

/// What does not depend on the angle. It is worked out once for a link and kept even when the radius is reduced.
struct LoopLinkCache {
  Trajectory from;
  Trajectory to;
  TrajectoryStack marked;  ///< the group of `to`
  int32_t spare = 0;
  double gap = 0;  ///< from the start to `to`
  TaggedTrajectory first_centres;
  TaggedTrajectory second_centres;
  PointRecord first_centre;
  Vec2 right_of_aim;  ///< the right normal of the direction from the start to the link point of `to`
};

using LoopLinkCacheStack = RecordStack<LoopLinkCache, wide_record>;

struct LoopAttempt {
  Rejection rejection = Rejection::none;
  LinkDraft draft;
  std::optional<PointRecord> moved_start;  ///< where the link starts when its first arc misses the start asked for

  explicit operator bool() const { return rejection == Rejection::none; }
};

/// The contours that every attempt of a search crosses again, with their box indexes once they are made.
struct LoopLinkIndexes {
  std::optional<IndexedTrajectory> start_contour;    ///< the request's `from`
  std::optional<IndexedTrajectory> arrival_centres;  ///< the cache's second centres
  std::optional<IndexedTrajectory> end_contour;      ///< the request's `to`
};

/// Fills an empty `cache`. Fails with 256 for a negative radius, a bad request or the cache of other contours.
LoopAttempt try_loop_link(const LinkRequest& request, const Transition& shape, std::optional<LoopLinkCache>& cache);
/// The same, keeping the indexes of the contours met for the next attempt of the same search.
LoopAttempt try_loop_link(const LinkRequest& request, const Transition& shape, std::optional<LoopLinkCache>& cache,
                          LoopLinkIndexes& indexes);

/// Whether `end`, seen from the start, lies level with the link point of `to` or beyond it in the link's direction.
bool reaches_link_point(const LinkRequest& request, Point end);

/// Whether `p` is within `reach` of the one contour that is hung under `contour`; true when there is none.
bool is_on_marked_contour(Trajectory contour, Point p, double reach);

}  // namespace qor::pocketing
