// Where two elements meet.
#pragma once

#include <array>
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

/// `first` extended forwards against `second` extended backwards: the mitre of a corner.
ElementIntersection intersect_extended(const Segment& first, const Segment& second);

}  // namespace qor::inline kernel
