/*
 * Tests how the ends and joints of a side meet, and derives its sense of travel and its
 * far-reaching ends. `orientation` relies on `is_closed` and passes only closed sides of two or
 * more elements to `loop_orientation`. Distances between points are compared as squares, so each
 * limit is squared too.
 */
#include "kernel/contours/closure.hpp"

#include "kernel/elements/estimates.hpp"
#include "kernel/loop_bridge.hpp"
#include "kernel/misuse.hpp"

namespace qor::inline kernel {
namespace {

double radius_of(const Element& element) { return element.is_segment() ? 0 : element.arc().radius; }

bool is_point_arc(const Element& element) {
  return !element.is_segment() && std::abs(radius_of(element)) <= tol(TOL_POINT);
}

LongEnds long_ends(bool start, bool end, LongEnds both) {
  if (start) return end ? both : LongEnds::start;
  return end ? LongEnds::end : LongEnds::neither;
}

}  // namespace

bool is_closed(SideView side, double gap) {
  if (side.empty()) fail(Error::bad_value, "NCSAFS  ");
  // A deviation of TOL_ANGLE moves the end of an arc by radius x TOL_ANGLE, so end arcs widen the
  // limit: radii 30 and 20 add 100 x TOL_ANGLE to `gap`, while segments add nothing.
  const double limit = (2 * radius_of(side.front()) + 2 * radius_of(side.back())) * tol(TOL_ANGLE) + gap;
  return squared_distance(start_point(side), end_point(side)) <= squared(limit);
}

bool ends_coincide(SideView side) {
  return !side.empty() && squared_distance(start_point(side), end_point(side)) < tol(TOL_POINT_SQ);
}

bool is_joined(SideView side, bool closed, double gap) {
  // An open side of one element has no joint to test and passes.
  for (int i = 1; i <= side.size() - (closed ? 0 : 1); ++i) {
    const Element before = side[i];
    const Element after = side[side.next(i)];
    if (plainly_joined(before, after, gap)) continue;
    const bool meet = squared_distance(end_point(before), start_point(after)) < squared(gap);
    if (!meet && !is_point_arc(before) && !is_point_arc(after)) return false;
  }
  return true;
}

Orientation orientation(SideView side, double gap) {
  const TrailEntry trail{"NCSORI  "};
  if (side.size() == 1) {
    const bool clockwise = !side.front().is_segment() && !side.front().arc().is_counter_clockwise();
    return {clockwise ? OrientationCode::clockwise : OrientationCode::counter_clockwise, false};
  }
  if (!is_closed(side, std::max(gap, tol(TOL_POINT)))) return {};
  // Two segments that close on each other run out and back, so they enclose nothing to take a
  // sense from.
  if (side.size() == 2 && side.code(1) == ICER_SEGMENT && side.code(2) == ICER_SEGMENT) fail(Error::undecidable);
  return {loop_orientation(side), true};
}

LongEnds extension_long_ends(SideView side) {
  if (side.empty()) fail_misuse(Error{1});
  const double limit = 0.99 * tol(TOL_INFINITE);
  if (side.size() >= 2) return long_ends(length(side.front()) > limit, length(side.back()) > limit, LongEnds::both);

  const Element only = side.front();
  if (length(only) <= limit) return LongEnds::neither;
  if (!only.is_segment()) return LongEnds::single_element;
  // A lone long segment is judged by the distance of its ends from the origin: from x = 0 to x =
  // TOL_INFINITE it gives `end`.
  return long_ends(norm(start_point(only)) > limit, norm(end_point(only)) > limit, LongEnds::single_element);
}

}  // namespace qor::inline kernel
