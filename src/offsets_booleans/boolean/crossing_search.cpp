/*
 * Looks for element pairs of two contours whose boxes meet, intersects them, and appends a record
 * for every hit, with its place on A and its place on B. Under magnification the intersection
 * works on enlarged copies and the points are brought back to size, while parameters and angles
 * are used as they come. Each place clamps its parameter, pins its angle to the arc and notes
 * whether it is an end of the element. An overlap yields a record for each hit, marked with
 * whether the two contours run through it in opposite senses.
 */
#include "offsets_booleans/boolean/crossing_search.hpp"

#include <cmath>

#include "kernel/elements/intersection.hpp"
#include "offsets_booleans/boolean/engine_status.hpp"
#include "offsets_booleans/boolean/near_vertices.hpp"

namespace qor::offsets_booleans {
namespace {

// The two factors must undo each other: a change to one needs the inverse change to the other.
constexpr double enlargement = 1000;
constexpr double reduction = 0.001;

Element enlarged(const Element& element) {
  if (element.is_segment()) {
    const Segment segment = element.segment();
    return element.with(Segment{enlargement * segment.start, enlargement * segment.end});
  }
  const Arc arc = element.arc();
  // Centre and radius grow together and the angles stay, so angles found on the enlarged arc also
  // hold for the original.
  return element.with(Arc{enlargement * arc.centre, enlargement * arc.radius, arc.start_angle, arc.end_angle});
}

ElementIntersection meeting_of(const Element& a, const Element& b, Magnification magnification) {
  if (magnification == Magnification::none) return intersect_with_snapped_crossings(a, b);
  ElementIntersection meeting = intersect(enlarged(a), enlarged(b), SegmentEnds::snapped);
  for (IntersectionPoint& hit : meeting.points) hit.point = reduction * hit.point;
  return meeting;
}

AtVertex vertex_by_parameter(double t) {
  if (std::abs(t) <= tol(TOL_POINT_SQ)) return AtVertex::start;
  return std::abs(t - 1) <= tol(TOL_POINT_SQ) ? AtVertex::end : AtVertex::no;
}

AtVertex vertex_by_distance(Point point, const Element& element) {
  if (squared_distance(point, start_point(element)) < tol(TOL_POINT_SQ)) return AtVertex::start;
  return squared_distance(point, end_point(element)) < tol(TOL_POINT_SQ) ? AtVertex::end : AtVertex::no;
}

/// Also makes a number of the NaN that an arc without span gives.
double within_margins(double t) {
  // On element 7 a hit at t = 1 would get W = 8, and `element()` would name element 8. Clamped, W
  // stays just below 8 and still gives 7.
  const double margin = parameter_margin();
  if (t > 1 - margin) return 1 - margin;
  // NaN fails both comparisons and ends at the margin. Written the other way round, as `t < margin
  // ? margin : t`, this would let it through.
  return t >= margin ? t : margin;
}

struct NumberedElement {
  int number;
  Element element;
};

CrossingRecord record_of(const IntersectionPoint& hit, const NumberedElement& a, const NumberedElement& b,
                         Magnification magnification) {
  const bool by_distance = a.element.code >= ICER_ARC && b.element.code <= ICER_CORNER_ARC;
  const auto vertex_of = [&](const Element& element, double t) {
    if (by_distance) return vertex_by_distance(hit.point, element);
    // The ends of an overlap are not snapped, yet must agree with the crossings that are found at the same vertex.
    const AtVertex vertex = vertex_by_parameter(t);
    // Point and element are both at normal size here, so under magnification a distance test would
    // blur the finer distinction that the search has just made.
    return vertex == AtVertex::no && magnification == Magnification::none ? vertex_by_distance(hit.point, element)
                                                                          : vertex;
  };
  // A hit a little beyond an end of an arc is placed at that end, as its W is: its angle would stretch the arc.
  const auto angle_on = [](const Element& element, double t, double angle) {
    if (element.is_segment()) return 0.0;
    if (t > 1) return element.arc().end_angle;
    return t < 0 ? element.arc().start_angle : angle;
  };
  const auto place_on = [&](const NumberedElement& on, double t, double angle) {
    return Place{on.number + within_margins(t), angle_on(on.element, t, angle), vertex_of(on.element, t)};
  };
  return {place_on(a, hit.t1, hit.value1), place_on(b, hit.t2, hit.value2), hit.point};
}

void add_records(const ElementIntersection& meeting, const NumberedElement& a, const NumberedElement& b,
                 Magnification magnification, CrossingList& records) {
  const auto& [first, second] = meeting.points;
  for (const IntersectionPoint& hit : meeting) {
    const CrossingRecord record = record_of(hit, a, b, magnification);
    if (meeting.is_overlap()) {
      // The signs tell the sense: with t1 going from 0.2 to 0.8 and t2 from 0.9 to 0.3 the product
      // is -0.6 * 0.6, below 0, so B runs against A.
      records.push_overlap_end(record, (first.t1 - second.t1) * (first.t2 - second.t2) < 0);
    } else {
      records.push_back(record);
    }
  }
}

void add_pair(const NumberedElement& a, const NumberedElement& b, Magnification magnification, CrossingList& records) {
  for_each_meeting(
      a.element, b.element, [&](const Element& x, const Element& y) { return meeting_of(x, y, magnification); },
      [&](const ElementIntersection& meeting) { add_records(meeting, a, b, magnification, records); });
}

}  // namespace

void add_crossings(const IndexedContour& a, const IndexedContour& b, Magnification magnification,
                   CrossingList& records) {
  run_stage("RHBICC  ", [&] {
    // The bounds of B first rule out elements of A that are far from all of it. Indices start at
    // 1: for a contour whose first number is 5, `before` is 4 and element 1 gets number 5.
    a.boxes.for_each(b.boxes.bounds(), [&](int i) {
      b.boxes.for_each(a.boxes.box(i), [&](int j) {
        add_pair({a.before + i, a.elements[i]}, {b.before + j, b.elements[j]}, magnification, records);
      });
    });
  });
}

}  // namespace qor::offsets_booleans
