#include "offsets_booleans/offset/corner_joining.hpp"

#include "kernel/elements/circles.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/offset/offset_corner.hpp"

namespace qor::offsets_booleans {
namespace {

/// Rebuilds the side element by element. `join(joined, after)` appends the joint between the last element of `joined`
/// and `after`, and may move the ends of both.
template <class Join>
void join_every_corner(GrowableSideTable& side, bool closed, Join join) {
  Contour joined;
  joined.reserve(2 * int64_t{side.size()});
  for (Element element : side) {
    if (!joined.empty()) join(joined, element);
    joined.push_back(element);
  }
  if (closed && !joined.empty()) {
    Element first = joined.front();
    join(joined, first);
    joined.set(1, first);
  }
  side.assign(joined);
}

/// Makes a tangent along an axis exact, so that the joints of upright parts are.
Vec2 snapped_to_axes(Vec2 tangent) {
  const auto snapped = [](double value) {
    for (const double exact : {0.0, 1.0, -1.0}) {
      if (std::abs(value - exact) < tol(TOL_PARAM)) return exact;
    }
    return value;
  };
  return {snapped(tangent.x), snapped(tangent.y)};
}

/// One corner of the side engine: the last element of `joined` and the one that is to follow it.
class SideJoint {
 public:
  SideJoint(Contour& joined, Element& after, Segment gap, const OffsetRule& rule, const JoinOptions& options)
      : joined_{joined},
        after_{after},
        rule_{rule},
        options_{options},
        corner_{joined.back(), after, gap, snapped_to_axes(source_tangent(joined.back(), End::end, tol(TOL_POINT))),
                snapped_to_axes(source_tangent(after, End::start, tol(TOL_POINT)))} {}

  void make() {
    switch (options_.mitre ? mitred_joint(corner_, rule_) : rounded_joint(corner_, rule_)) {
      case CornerJoint::none: return;
      case CornerJoint::rounding_arc: return insert({rounding_arc(corner_, rule_.distance), ICER_CORNER_ARC});
      case CornerJoint::segment: return bridge();
      case CornerJoint::mitre: return mitre();
    }
  }

 private:
  void insert(const Element& joint) { append_elements(joined_, joint.with_attribute(options_.attribute)); }
  void insert_segment(Point from, Point to) { insert({Segment{from, to}, ICER_JOIN_SEGMENT}); }
  void reshape_before(const Element& shape) { joined_.set_row(joined_.size(), shape); }
  void move_end_of_before(Point p) { reshape_before(corner_.before.with(Segment{corner_.before.segment().start, p})); }
  void move_start_of_after(Point p) { after_ = after_.with(Segment{p, after_.segment().end}); }

  void bridge() {
    const auto [end, start] = corner_.gap;
    const bool is_small = squared_distance(end, start) < 4 * tol(TOL_POINT_SQ);
    if (!options_.absorb_small_gaps || !is_small) {
      insert_segment(end, start);
    } else if (!corner_.before.is_arc()) {
      move_end_of_before(start);
    } else if (!after_.is_arc()) {
      move_start_of_after(end);
    } else {
      reshape_before(with_end_moved(corner_.before.arc(), End::end, start, 5 * tol(TOL_POINT)));
    }
  }

  void mitre() {
    const auto line_of = [](const Element& element, Point end, Vec2 tangent) {
      return element.is_arc() ? Segment{end, end + tol(TOL_INFINITE) * tangent} : element.segment();
    };
    const ElementIntersection crossing =
        intersect_extended(line_of(corner_.before, corner_.gap.start, corner_.arriving),
                           line_of(after_, corner_.gap.end, corner_.leaving));
    if (crossing.kind != IntersectionKind::one_point) return bridge();

    const IntersectionPoint& tip = crossing.points[0];
    const bool in_place = options_.lengthen_segments && rule_.corners == CornerFlag::chords;
    if (corner_.before.is_arc() || tip.value1 > 1) {
      in_place && !corner_.before.is_arc() ? move_end_of_before(tip.point)
                                           : insert_segment(corner_.gap.start, tip.point);
    }
    if (after_.is_arc() || tip.value2 < 0) {
      in_place && !after_.is_arc() ? move_start_of_after(tip.point) : insert_segment(tip.point, corner_.gap.end);
    }
  }

  Contour& joined_;
  Element& after_;
  const OffsetRule& rule_;
  const JoinOptions& options_;
  OffsetCorner corner_;
};

}  // namespace

void join_corners(GrowableSideTable& side, const OffsetRule& rule) {
  join_every_corner(side, rule.closed, [&](Contour& joined, const Element& after) {
    const Element before = joined.back();
    const Segment gap{end_point(before), start_point(after)};
    if (gap.length() < tol(TOL_POINT)) return;

    const OffsetCorner corner{before, after, gap, source_tangent(before, End::end, 0),
                              source_tangent(after, End::start, 0)};
    const CornerJoint joint = rounded_joint(corner, rule);
    if (joint == CornerJoint::rounding_arc) joined.push_back({rounding_arc(corner, rule.distance), ICER_CORNER_ARC});
    if (joint == CornerJoint::segment) joined.push_back({gap, ICER_JOIN_SEGMENT});
  });
}

void join_side_corners(GrowableSideTable& side, const OffsetRule& rule, const JoinOptions& options) {
  if (side.size() < 2) return;
  join_every_corner(side, rule.closed, [&](Contour& joined, Element& after) {
    const Segment gap{end_point(joined.back()), start_point(after)};
    if (squared_norm(gap.vector()) < tol(TOL_POINT_SQ)) return;
    SideJoint{joined, after, gap, rule, options}.make();
  });
}

}  // namespace qor::offsets_booleans
