/*
 * Moves the ends of elements, outwards by a length or to a point found by projection or
 * intersection. To join two elements it lengthens both, intersects the lengthened copies and trims
 * them at the crossing it picks. Placing an end uses only the point on a segment and only the
 * angle on an arc, so callers pass both and the two must describe the same place.
 */
#include "kernel/elements/element_edits.hpp"

#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::inline kernel {
namespace {

constexpr double end_margin = 1e-9;

Segment lengthened(Segment segment, End end, double added_length) {
  // Negated so that a NaN length fails as well; the step below needs a usable direction.
  if (!(segment.length() > tol(TOL_POINT))) fail(Error::bad_argument);
  const Vec2 step = added_length * segment.direction();
  return end == End::start ? Segment{segment.start - step, segment.end} : Segment{segment.start, segment.end + step};
}

Arc lengthened(Arc arc, End end, double added_length) {
  const double added_angle = added_length / arc.radius;
  if (!(arc.span() + added_angle <= two_pi)) fail(Error::bad_argument);
  const double step = arc.is_counter_clockwise() ? added_angle : -added_angle;
  if (end == End::start) {
    arc.start_angle -= step;
    // A start of exactly 0 is raised too, which `with_angles_in_range` would leave. On radius 2 a
    // length of 1 adds 0.5, so a counter-clockwise arc from 0.25 to 2 becomes one from 2pi - 0.25
    // to 2pi + 2.
    if (arc.start_angle <= 0) return arc.turned(two_pi);
  } else {
    arc.end_angle += step;
    if (arc.end_angle >= four_pi) return arc.turned(-two_pi);
  }
  return with_angles_in_range(arc);
}

}  // namespace

Element with_end_placed(const Element& element, End end, Point point, double angle) {
  if (element.is_segment()) {
    Segment segment = element.segment();
    (end == End::start ? segment.start : segment.end) = point;
    return element.with(segment);
  }
  Arc arc = element.arc();
  (end == End::start ? arc.start_angle : arc.end_angle) = angle;
  return element.with(arc);
}

Element lengthened(const Element& element, End end, double added_length) {
  const TrailEntry trail{"NCSRALL;"};
  if (end != End::start && end != End::end) fail(Error::bad_argument);
  return element.is_segment() ? element.with(lengthened(element.segment(), end, added_length))
                              : element.with(lengthened(element.arc(), end, added_length));
}

void trim_at(Element& first, Element& second, const IntersectionPoint& crossing, Keep keep) {
  // An element whose parameter is at or beyond an end stays whole. The test reads `t1` and `t2`,
  // so the crossing must come from `intersect`, which fills them.
  const auto is_interior = [](double t) { return end_margin < t && t < 1 - end_margin; };
  const bool corner = keep == Keep::first_before_second_after;
  if (is_interior(crossing.t1))
    first = with_end_placed(first, corner ? End::end : End::start, crossing.point, crossing.value1);
  if (is_interior(crossing.t2))
    second = with_end_placed(second, corner ? End::start : End::end, crossing.point, crossing.value2);
}

std::optional<std::array<Element, 2>> joined_by_lengthening(const Element& first, const Element& second, double reach) {
  const TrailEntry trail{"NCST3T2;"};
  if (!(length(first) > reach && length(second) > reach)) return std::nullopt;
  std::array corner{lengthened(first, End::end, reach), lengthened(second, End::start, reach)};
  const ElementIntersection found = intersect(corner[0], corner[1]);
  if (!found) return std::nullopt;
  // Crossings normally come in order along `first`, so the later one keeps more of `first`. An
  // overlap also counts as two.
  const bool take_later = found.count() == 2 && length(second) > length(first);
  trim_at(corner[0], corner[1], found.points[take_later ? 1 : 0], Keep::first_before_second_after);
  return corner;
}

Element longer_part_at_foot(const Element& element, Point p) {
  const Projection foot = project(p, element);
  const Element before = with_end_placed(element, End::end, foot.point, foot.value);
  const Element after = with_end_placed(element, End::start, foot.point, foot.value);
  const Element& longer = length(before) >= length(after) ? before : after;
  // Rewriting the row clears the fifth real of a segment; an arc needs it as its end angle.
  return longer.is_segment() ? longer.with_row(Element{longer.segment()}.row) : longer;
}

}  // namespace qor::inline kernel
