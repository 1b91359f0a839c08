/*
 * Finds the directions in which a side arrives at a position and leaves it. The position is
 * resolved twice, walking backwards and forwards, and at a vertex the two walks land on different
 * elements. At the ends of a closed side, the missing hand is taken from the other end.
 */
#include "contour_table/fitting/side_tangents.hpp"

#include "kernel/contours/closure.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

SidePosition position_walking(SideView side, double w, Sense sense) {
  const auto position = side.empty() ? std::nullopt : walking_position(side.size(), w, sense);
  // An empty side ends up here too, and reports `beyond_end` for a `w` of 1 or more.
  if (!position) fail(w < 1 ? w_error::before_start : w_error::beyond_end);
  return *position;
}

Vec2 tangent_of(SideView side, SidePosition position) { return tangent_at(side[position.element], position.t); }

SideTangents tangents_at_vertex(Vec2 before, Vec2 after) {
  const Vec2 turn = after - before;
  const Vec2 mean = midpoint(before, after);
  const bool corner = std::abs(turn.x) > tol(TOL_ANGLE) || std::abs(turn.y) > tol(TOL_ANGLE);
  // Tangents that are nearly opposite, such as (1,0) and (-1,0), have a mean near null, from which
  // no bisector can be made.
  if (corner && norm(mean) < tol(TOL_ANGLE)) return {before, after, {}, corner, PlaceKind::cusp};
  return {before, after, unit(mean), corner, PlaceKind::inside};
}

}  // namespace

SideTangents tangents_at(SideView side, double w) {
  const TrailEntry trail{"NRTTDT  "};
  SidePosition behind = position_walking(side, w, Sense::backwards);
  SidePosition ahead = position_walking(side, w, Sense::forwards);
  if (w < 1 + w_epsilon) {
    if (!is_closed(side, tol(TOL_POINT))) {
      return {.after = tangent_of(side, ahead), .corner = true, .kind = PlaceKind::open_start};
    }
    // The start of a closed side is reached through the end of its last element.
    behind = {side.size(), 1};
  } else if (w > side.end_w() - w_epsilon) {
    if (!is_closed(side, tol(TOL_POINT))) {
      return {.before = tangent_of(side, behind), .corner = true, .kind = PlaceKind::open_end};
    }
    // Likewise, the contour leaves its end through the start of the first element.
    ahead = {1, 0};
  } else if (behind.element == ahead.element) {
    const Vec2 tangent = tangent_of(side, behind);
    return {tangent, tangent, unit(tangent)};
  }
  return tangents_at_vertex(tangent_of(side, behind), tangent_of(side, ahead));
}

}  // namespace qor::contour_table
