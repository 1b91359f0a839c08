// The geometry of one corner of a raw offset, which both engines share.
#pragma once

#include "kernel/elements/element.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::offsets_booleans {

enum class CornerJoint { none, rounding_arc, segment, mitre };

/// Two consecutive offset elements whose ends have come apart.
struct OffsetCorner {
  Element before;
  Element after;
  Segment gap;  ///< from the end of `before` to the start of `after`
  // The unit tangents of the source at its vertex. An arc that has turned over runs against them.
  Vec2 arriving;
  Vec2 leaving;

  double sine() const { return cross(arriving, leaving); }
  double cosine() const { return dot(arriving, leaving); }
};

/// The tangent that the element's source had at one end. A collapsed arc has turned over when its radius exceeds
/// `point_radius`.
Vec2 source_tangent(const Element& element, End end, double point_radius);

/// How the corner is to be bridged. There is no joint where the elements meet, nor where they are left for the loop
/// cutting to sort out.
CornerJoint rounded_joint(const OffsetCorner& corner, const OffsetRule& rule);
/// The same where corners are extended to a point.
CornerJoint mitred_joint(const OffsetCorner& corner, const OffsetRule& rule);

/// The arc about the source's vertex: clockwise for a positive distance.
Arc rounding_arc(const OffsetCorner& corner, double distance);

}  // namespace qor::offsets_booleans
