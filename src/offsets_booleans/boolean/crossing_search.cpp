#include "offsets_booleans/boolean/crossing_search.hpp"

#include <cmath>

#include "kernel/elements/intersection.hpp"
#include "offsets_booleans/boolean/engine_status.hpp"
#include "offsets_booleans/boolean/near_vertices.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr double enlargement = 1000;
constexpr double reduction = 0.001;

Element enlarged(const Element& element) {
  if (element.is_segment()) {
    const Segment segment = element.segment();
    return element.with(Segment{enlargement * segment.start, enlargement * segment.end});
  }
  const Arc arc = element.arc();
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
  const double margin = parameter_margin();
  if (t > 1 - margin) return 1 - margin;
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
    return vertex == AtVertex::no && magnification == Magnification::none ? vertex_by_distance(hit.point, element)
                                                                          : vertex;
  };
  const auto place_on = [&](const NumberedElement& on, double t, double angle) {
    return Place{on.number + within_margins(t), on.element.is_segment() ? 0 : angle, vertex_of(on.element, t)};
  };
  return {place_on(a, hit.t1, hit.value1), place_on(b, hit.t2, hit.value2), hit.point};
}

void add_records(const ElementIntersection& meeting, const NumberedElement& a, const NumberedElement& b,
                 Magnification magnification, CrossingList& records) {
  const auto& [first, second] = meeting.points;
  for (const IntersectionPoint& hit : meeting) {
    const CrossingRecord record = record_of(hit, a, b, magnification);
    if (meeting.is_overlap()) {
      records.push_overlap_end(record, (first.t1 - second.t1) * (first.t2 - second.t2) < 0);
    } else {
      records.push_back(record);
    }
  }
}

/// The meeting of a part of an element, which runs from `from` to `to`, in the parameters of the whole.
ElementIntersection on_the_whole(ElementIntersection meeting, double from, double to) {
  for (IntersectionPoint& hit : meeting.points) hit.t1 = std::lerp(from, to, hit.t1);
  return meeting;
}

bool is_full_circle(const Arc& arc) { return arc.length() >= two_pi * arc.radius - tol(TOL_POINT); }

/// A full circle and an arc of the same circle that runs across the circle's start share one stretch, which the
/// circle's parameter breaks in two, and one intersection cannot hold both halves. This is the local parameter of the
/// circle opposite the middle of the arc, where the circle is parted; nothing for any other pair.
std::optional<double> parting_of_circle(const Arc& circle, const Arc& arc) {
  const bool one_circle =
      distance(circle.centre, arc.centre) < tol(TOL_POINT) && std::abs(circle.radius - arc.radius) <= tol(TOL_POINT);
  if (!one_circle || !is_full_circle(circle) || is_full_circle(arc)) return std::nullopt;
  const Point start = circle.start();
  if (squared_distance(start, arc.start()) <= tol(TOL_POINT_SQ) ||
      squared_distance(start, arc.end()) <= tol(TOL_POINT_SQ) || !angle_on_arc(angle_of(start - arc.centre), arc, 0)) {
    return std::nullopt;
  }
  const double turns = (arc.angle_at(0.5) + pi - circle.start_angle) / circle.sweep();
  return turns - std::floor(turns);
}

void add_pair(const NumberedElement& a, const NumberedElement& b, Magnification magnification, CrossingList& records) {
  const auto add = [&](const ElementIntersection& meeting) { add_records(meeting, a, b, magnification, records); };
  const bool are_arcs = a.element.is_arc() && b.element.is_arc();
  auto parting = are_arcs ? parting_between_meetings(a.element.arc(), b.element.arc()) : std::nullopt;
  if (!parting && are_arcs) parting = parting_of_circle(a.element.arc(), b.element.arc());
  if (!parting && are_arcs) {
    if (const auto parting_of_b = parting_of_circle(b.element.arc(), a.element.arc())) {
      const auto with_b_whole = [&](ElementIntersection meeting, double from, double to) {
        for (IntersectionPoint& hit : meeting.points) hit.t2 = std::lerp(from, to, hit.t2);
        return meeting;
      };
      add(with_b_whole(meeting_of(a.element, part_before(b.element, *parting_of_b), magnification), 0, *parting_of_b));
      add(with_b_whole(meeting_of(a.element, part_after(b.element, *parting_of_b), magnification), *parting_of_b, 1));
      return;
    }
  }
  if (!parting) return add(meeting_of(a.element, b.element, magnification));
  add(on_the_whole(meeting_of(part_before(a.element, *parting), b.element, magnification), 0, *parting));
  add(on_the_whole(meeting_of(part_after(a.element, *parting), b.element, magnification), *parting, 1));
}

}  // namespace

void add_crossings(const IndexedContour& a, const IndexedContour& b, Magnification magnification,
                   CrossingList& records) {
  run_stage("RHBICC  ", [&] {
    a.boxes.for_each(b.boxes.bounds(), [&](int i) {
      b.boxes.for_each(a.boxes.box(i), [&](int j) {
        add_pair({a.before + i, a.elements[i]}, {b.before + j, b.elements[j]}, magnification, records);
      });
    });
  });
}

}  // namespace qor::offsets_booleans
