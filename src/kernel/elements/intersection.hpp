// Where two elements meet.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "kernel/elements/element.hpp"

namespace qor::inline kernel {

struct IntersectionPoint {
  Point point;
  double value1 = 0;  ///< on the first element: the local parameter of a segment, the angle of an arc
  double value2 = 0;  ///< the same on the second
  double t1 = 0;      ///< the local parameter on the first element, snapped to 0 and 1; filled by `intersect` only
  double t2 = 0;
};

/// The same point with the two elements in each other's place.
inline IntersectionPoint swapped(const IntersectionPoint& p) { return {p.point, p.value2, p.value1, p.t2, p.t1}; }

/// The value of an element's end: its angle on an arc, 0 or 1 on a segment.
double value_at(const Element& element, End end);

enum class IntersectionKind { none = 0, one_point = 1, two_points = 2, overlap = 3 };

struct ElementIntersection {
  IntersectionKind kind = IntersectionKind::none;
  std::array<IntersectionPoint, 2> points{};  ///< of an overlap: the two ends of the common part
  /// The line or circle of one element meets the other's just beyond an end, so the ends deserve a closer look.
  bool near_miss = false;

  explicit operator bool() const { return kind != IntersectionKind::none; }
  bool is_overlap() const { return kind == IntersectionKind::overlap; }
  int count() const { return is_overlap() ? 2 : static_cast<int>(kind); }
  auto begin() const { return points.begin(); }
  auto end() const { return points.begin() + count(); }
};

/// Below this a length is rounding noise, at every scale.
inline constexpr double negligible_length = 1e-9;
/// The snapped intersection of segments widens their boxes by this length at every scale.
inline constexpr double snapped_box_margin = 0.0001;

/// How two segments that cross near an end are treated.
enum class SegmentEnds {
  exact,
  snapped,  ///< within TOL_POINT of an end the parameter is exactly 0 or 1, as the boolean engine needs
};

/// The points come in their order along `first`, unless they were found by `intersect_by_ends`.
ElementIntersection intersect(const Element& first, const Element& second, SegmentEnds ends = SegmentEnds::exact);

// The analytic cases of `intersect`, and its resort after a near miss.
ElementIntersection intersect_segments(const Segment& first, const Segment& second, SegmentEnds ends);
ElementIntersection intersect_arcs(const Arc& first, const Arc& second);
ElementIntersection intersect_arc_with_segment(const Arc& arc, const Segment& segment);
ElementIntersection intersect_by_ends(const Element& first, const Element& second);

/// Two arcs of one circle that together go all round it meet twice, at either end of `first`, and one intersection
/// cannot hold an overlap and anything more. This is a local parameter of `first` that lies between the two meetings;
/// nothing for any other pair of arcs.
std::optional<double> parting_between_meetings(const Arc& first, const Arc& second);

/// A full circle and an arc of the same circle that runs across the circle's start share one stretch, which the
/// circle's parameter breaks in two, and one intersection cannot hold both halves. This is the local parameter of the
/// circle opposite the middle of the arc, where the circle is parted; nothing for any other pair.
std::optional<double> parting_of_circle(const Arc& circle, const Arc& arc);

/// Where one of two arcs of one circle is parted so that each part meets the other arc in what one intersection holds.
struct ArcParting {
  bool of_first;  ///< else of the second
  double t;       ///< the local parameter of the parting on that arc
};

/// Nothing when one intersection of the whole arcs says all that they share.
std::optional<ArcParting> parting_of_shared_stretches(const Arc& first, const Arc& second);

/// Gives `take` what `meet` finds for the two elements, or for each part of the arc that has to be parted, in the local
/// parameters of the whole elements.
template <class Meet, class Take>
void for_each_meeting(const Element& first, const Element& second, Meet meet, Take take) {
  const std::optional<ArcParting> parting =
      first.is_arc() && second.is_arc() ? parting_of_shared_stretches(first.arc(), second.arc()) : std::nullopt;
  if (!parting) return take(meet(first, second));
  const auto on_the_whole = [&](ElementIntersection meeting, double from, double to) {
    for (IntersectionPoint& hit : meeting.points) {
      double& t = parting->of_first ? hit.t1 : hit.t2;
      t = std::lerp(from, to, t);
    }
    return meeting;
  };
  const double t = parting->t;
  if (parting->of_first) {
    take(on_the_whole(meet(part_before(first, t), second), 0, t));
    take(on_the_whole(meet(part_after(first, t), second), t, 1));
  } else {
    take(on_the_whole(meet(first, part_before(second, t)), 0, t));
    take(on_the_whole(meet(first, part_after(second, t)), t, 1));
  }
}

/// `first` extended forwards against `second` extended backwards: the mitre of a corner.
ElementIntersection intersect_extended(const Segment& first, const Segment& second);

}  // namespace qor::inline kernel
