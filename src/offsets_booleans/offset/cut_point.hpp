// Cutting an element at a point where another meets it.
#pragma once

#include "kernel/elements/estimates.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/elements/projection.hpp"

namespace qor::offsets_booleans {

/// A point of one element.
struct CutPoint {
  Point point;
  double value = 0;  ///< the local parameter on a segment, the angle on an arc
};

inline CutPoint on_first(const IntersectionPoint& p) { return {p.point, p.value1}; }
inline CutPoint on_second(const IntersectionPoint& p) { return {p.point, p.value2}; }

inline Element starting_at(const Element& element, const CutPoint& cut) {
  if (!element.is_arc()) return element.with(Segment{cut.point, element.segment().end});
  Arc arc = element.arc();
  arc.start_angle = cut.value;
  return element.with(arc);
}

inline Element ending_at(const Element& element, const CutPoint& cut) {
  if (!element.is_arc()) return element.with(Segment{element.segment().start, cut.point});
  Arc arc = element.arc();
  arc.end_angle = cut.value;
  return element.with(arc);
}

/// The local parameter of the point; on an arc it is exactly 0 or 1 within TOL_ANGLE of an end.
inline double parameter_of(const Element& element, const CutPoint& cut) {
  if (!element.is_arc()) return cut.value;
  const Arc arc = element.arc();
  if (std::abs(cut.value - arc.start_angle) < tol(TOL_ANGLE)) return 0;
  if (std::abs(cut.value - arc.end_angle) < tol(TOL_ANGLE)) return 1;
  return (cut.value - arc.start_angle) / arc.sweep();
}

/// Whether a local parameter is far enough from both ends for a cut there to change anything.
inline bool is_interior(double t) { return t > 1e-9 && t < 0.999999999; }

/// The ends of the element that `p` coincides with.
inline EndsNear ends_at(const Element& element, Point p) { return ends_near(element, p, tol(TOL_POINT)); }

/// The same for a point of the element. On an arc its angle rules out an end that is far off, which saves finding it.
inline EndsNear ends_at(const Element& element, const CutPoint& cut) {
  if (!element.is_arc()) return ends_at(element, cut.point);
  const Arc arc = element.arc();
  const auto is_at = [&](End end, double angle) {
    const double turn = std::abs(cut.value - angle);
    if (std::min(turn, two_pi - turn) * std::max(arc.radius, 0.0) > tol(TOL_COARSE)) return false;
    return plainly_within(estimated_end(element, end), {cut.point}, tol(TOL_POINT)) ||
           squared_distance(arc.point_at_angle(angle), cut.point) < squared(tol(TOL_POINT));
  };
  return {is_at(End::start, arc.start_angle), is_at(End::end, arc.end_angle)};
}

inline bool is_collapsed(const Element& element) { return element.code == ICER_COLLAPSED_ARC; }

}  // namespace qor::offsets_booleans
