// What makes a point of a raw offset valid: it keeps its distance from the whole source.
#pragma once

#include "kernel/contours/proximity.hpp"
#include "kernel/sides/box_index.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::offsets_booleans {

/// Answers many questions about one source, which must outlive it unchanged.
class SourceClearance {
 public:
  SourceClearance(SideView source, double distance, CornerFlag corners = CornerFlag::arcs)
      : source_{source}, distance_{std::abs(distance)}, corners_{corners} {}

  SideView source() const { return source_; }
  /// Without its sign.
  double distance() const { return distance_; }

  /// Whether some element of the source lies strictly within `limit` of `p`.
  bool is_within(Point p, double limit) const;

  /// Whether `p` may be part of the result. Where corners are joined by chords it must also stay out of the triangles
  /// that the joining segments of `raw` make.
  bool admits(Point p, SideView raw) const {
    return !is_within(p, distance_ - tol(TOL_POINT)) &&
           !(corners_ == CornerFlag::chords && is_in_corner_triangle(p, raw));
  }

  /// Whether `p` is closer than any tolerance explains. Chords cut corners on purpose, so with them nothing is.
  bool is_gouged_at(Point p) const { return corners_ == CornerFlag::arcs && is_within(p, distance_ - least_depth()); }

  /// Whether `p` is closer than a cut of `chord_tolerance` at a corner explains, whichever way corners are joined.
  /// Pass 0 where `p` lies on no chord of a corner.
  bool is_gouged_at(Point p, double chord_tolerance) const {
    const double cut = corners_ == CornerFlag::arcs ? 0 : std::max(chord_tolerance, 0.0);
    return is_within(p, distance_ - cut - least_depth());
  }

  /// Whether no point of `element` can be gouged at with no chord tolerance, by a bound that is cheap to reach: exact
  /// between two segments, and through a circle about the element otherwise. False says nothing.
  bool keeps_clear_along(const Element& element) const;

 private:
  static double least_depth() { return 10 * tol(TOL_POINT); }

  SideView source_;
  double distance_;
  CornerFlag corners_;
  // An offset without loops asks two or three questions, which do not pay for an index.
  mutable int questions_ = 0;
  mutable BoxIndex index_;
  // Elements are judged whole against an index of their own, which leaves the questions about points as they were.
  mutable BoxIndex clear_index_;
};

}  // namespace qor::offsets_booleans
