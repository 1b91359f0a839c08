// A point against one element.
#pragma once

#include <optional>

#include "kernel/elements/element.hpp"

namespace qor::inline kernel {

/// The point of an element that is nearest to a given one.
struct Foot {
  Point point;
  double distance = 0;
  bool inside = false;  ///< a true perpendicular foot (within TOL_POINT of the element), not just the nearer end
  double angle = 0;     ///< on an arc: of the given point, in the arc's range when `inside`
};

Foot nearest_point(Point p, const Segment& segment);
Foot nearest_point(Point p, const Arc& arc);
Foot nearest_point(Point p, const Element& element);

struct SignedDistance {
  double distance;  ///< positive on the right when `inside`; otherwise the plain distance to the nearer end
  bool inside;
};

SignedDistance signed_distance(Point p, const Segment& segment);

/// A foot with the element's direction there.
struct Projection {
  Point point;
  Vec2 tangent;      ///< of unit length, in the direction of travel
  double value = 0;  ///< the local parameter, within 0 to 1, on a segment; the angle on an arc
  double distance = 0;
  bool inside = false;
};

/// By how wide an angle the foot of a projection may miss an arc of this radius.
inline double foot_tolerance(double radius) {
  return radius > 1 ? std::max(tol(TOL_POINT) / radius, tol(TOL_ANGLE)) : tol(TOL_POINT);
}

/// Which end stands in for a foot that falls outside the element.
enum class Fallback { start, end, nearer_end };

/// Nothing when the foot falls outside the element.
std::optional<Projection> project_inside(Point p, const Segment& segment);
std::optional<Projection> project_inside(Point p, const Arc& arc);

Projection project(Point p, const Segment& segment, Fallback fallback = Fallback::nearer_end);
Projection project(Point p, const Arc& arc, Fallback fallback = Fallback::nearer_end);
/// By the bit rule.
Projection project(Point p, const Element& element, Fallback fallback = Fallback::nearer_end);

struct EndsNear {
  bool start;
  bool end;

  bool any() const { return start || end; }
  friend bool operator==(EndsNear, EndsNear) = default;
};

/// Which ends of the element lie strictly within `radius` of `p`.
EndsNear ends_near(const Element& element, Point p, double radius);

}  // namespace qor::inline kernel
