/*
 * Works round a closed contour joint by joint, where joint `i` lies between element `i` and the
 * next, and the last joint leads back to the first element. Snapping moves one end onto the other.
 * Closing first tries to lengthen both elements to a crossing and cut them there, and falls back
 * on moving an end. Both edit the table as they go, so joints before the one that stops them stay
 * changed.
 */
#include "offsets_booleans/contour_sets/gaps.hpp"

#include "kernel/elements/circles.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/elements/projection.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

// As shares of the widest gap that may be closed:
constexpr double negligible_gap = 0.01;
constexpr double least_remainder = 0.5;  // of an element that is cut back to a crossing
constexpr double least_snapped_size = 1e-6;

/// An arc below `least_size` stays as it is.
Element with_end_at(const Element& element, End end, Point p, double least_size) {
  if (!element.is_segment()) return element.with(with_end_moved(element.arc(), end, p, least_size));
  Segment segment = element.segment();
  (end == End::start ? segment.start : segment.end) = p;
  return element.with(segment);
}

Element with_angle(const Element& element, End end, double angle) {
  Arc arc = element.arc();
  (end == End::start ? arc.start_angle : arc.end_angle) = angle;
  return element.with(arc);
}

/// Moves the end of a segment onto its neighbour for choice, since that bends no arc.
void snap_joint(SideTable contour, int i, double least_size) {
  // Only an arc followed by a segment moves the start of the later element; otherwise the end of
  // the earlier one moves, even between two arcs.
  const int j = contour.next(i);
  if (!contour[i].is_segment() && contour[j].is_segment()) {
    contour.set_row(j, with_end_at(contour[j], End::start, end_point(contour[i]), least_size));
  } else {
    contour.set_row(i, with_end_at(contour[i], End::end, start_point(contour[j]), least_size));
  }
}

/// An arc of radius up to 1 gains `reach` as an angle.
Element reaching_out(const Element& element, End end, double reach) {
  const double outwards = end == End::end ? reach : -reach;
  if (element.is_segment()) {
    return with_end_at(element, end, point_at(element, end) + outwards * element.segment().direction(), 0);
  }
  const Arc arc = element.arc();
  // Outwards at the end means a growing angle when counter-clockwise and a falling one when
  // clockwise. A reach of 0.5 adds 0.05 at radius 10; at radius 0.2 the divisor stays 1, which
  // holds the gain to 0.5.
  const double gain = (arc.is_counter_clockwise() ? outwards : -outwards) / std::max(arc.radius, 1.0);
  return with_angle(element, end, (end == End::start ? arc.start_angle : arc.end_angle) + gain);
}

bool join_at_crossing(SideTable contour, int i, double limit) {
  const int j = contour.next(i);
  const Element before = reaching_out(contour[i].by_bit_rule(), End::end, limit);
  const Element after = reaching_out(contour[j].by_bit_rule(), End::start, limit);
  // The order of the arguments matters: `value1` belongs to `after` and `value2` to `before`, and
  // the cuts below rely on it.
  const ElementIntersection found = intersect(after, before);
  if (!found) return false;
  const IntersectionPoint& crossing = found.points[0];
  const double margin = least_remainder * limit;
  // A crossing this near the far end of either element would leave next to nothing of it, so the
  // joint is left to the other ways of closing.
  if (ends_near(before, crossing.point, margin).start || ends_near(after, crossing.point, margin).end) return false;

  const auto cut = [&](int k, End end, double angle) {
    // An arc first takes the angle of the crossing, so that moving its end to the point has little
    // left to correct. The cut starts from the stored row, not from the lengthened copy.
    const Element element = contour[k].is_segment() ? contour[k] : with_angle(contour[k], end, angle);
    contour.set_row(k, with_end_at(element, end, crossing.point, negligible_gap * limit));
  };
  cut(i, End::end, crossing.value2);
  cut(j, End::start, crossing.value1);
  return true;
}

void close_gap(SideTable contour, int i, double limit) {
  if (join_at_crossing(contour, i, limit)) return;
  const Element before = contour[i];
  const Element after = contour[contour.next(i)];
  // Between two arcs, a first one with a chord of at most `limit` is replaced by a segment that
  // runs to the start of the second. This closes the gap without bending an arc, and the attribute
  // is kept.
  if (!before.is_segment() && !after.is_segment() && distance(start_point(before), end_point(before)) <= limit) {
    contour.set(i, {Segment{start_point(before), start_point(after)}, ICER_SEGMENT, before.attribute});
  } else {
    snap_joint(contour, i, limit);
  }
}

double squared_gap_after(SideView contour, int i) {
  return squared_distance(end_point(contour[i]), start_point(contour[contour.next(i)]));
}

}  // namespace

bool has_gap(SideView contour, double limit) {
  if (contour.size() < 2) return false;
  for (int i = 1; i <= contour.size(); ++i) {
    // The comparison is strict, so a gap of exactly `limit` does not count.
    if (squared_gap_after(contour, i) > squared(limit)) return true;
  }
  return false;
}

bool any_has_gap(ContourSetView contours, double limit) {
  const bool found = std::ranges::any_of(contours.contours(), [&](SideView one) { return has_gap(one, limit); });
  if (found) error_trail().record(Error{1}, "NRKANZ  ");
  return found;
}

OpenJoint snap_joints(SideTable contour, double limit) {
  if (contour.size() < 2) return OpenJoint::none;
  for (int i = 1; i <= contour.size(); ++i) {
    if (squared_gap_after(contour, i) > squared(limit)) {
      // The number of the joint kind is also what goes on the trail, even when the caller tries
      // again with a wider limit.
      const OpenJoint open = i == contour.size() ? OpenJoint::closing : OpenJoint::inner;
      error_trail().record(static_cast<Error>(open), "RHBOU3;");
      return open;
    }
    snap_joint(contour, i, least_snapped_size * limit);
  }
  return OpenJoint::none;
}

void close_gaps(SideTable contour, double limit) {
  if (contour.size() < 2) return;
  for (int i = 1; i <= contour.size(); ++i) {
    const double gap = std::sqrt(squared_gap_after(contour, i));
    if (gap > limit) {
      if (i < contour.size()) fail(gap_too_wide);
    } else if (gap > negligible_gap * limit) {
      close_gap(contour, i, limit);
    }
  }
}

}  // namespace qor::offsets_booleans
