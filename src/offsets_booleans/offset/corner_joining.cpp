#include "offsets_booleans/offset/corner_joining.hpp"

#include <vector>

#include "kernel/elements/circles.hpp"
#include "kernel/elements/estimates.hpp"
#include "kernel/elements/intersection.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/offset/offset_corner.hpp"

namespace qor::offsets_booleans {
namespace {

// As multiples of TOL_POINT:
constexpr double widest_absorbed_gap = 2;
constexpr double least_bent_arc = 5;  // a smaller one keeps its shape

/// `join(before, after, joints)` appends the joint of two elements to `joints`, and may move their ends. All joints are
/// made first, so that every element of the side has to move only once to let them in.
template <class Join>
void join_every_corner(GrowableSideTable& side, bool closed, Join join) {
  Contour joints;
  std::vector<int> joints_before(side.size() + 1);  // entry i counts those that precede element i
  for (int i = 1; i <= side.size(); ++i) {
    joints_before[i] = joints.size();
    if (i == side.size() && !closed) break;
    Element before = side[i];
    Element after = side[side.next(i)];
    if (plainly_joined(before, after, tol(TOL_POINT))) continue;
    join(before, after, joints);
    side.set_row(i, before);
    side.set_row(side.next(i), after);
  }

  int i = side.size();
  side.resize(side.size() + joints.size());
  for (int waiting = joints.size(); waiting > 0; --i) {
    for (; waiting > joints_before[i]; --waiting) side.set(i + waiting, joints[waiting]);
    side.set(i + waiting, side[i]);
  }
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

/// One corner of the side engine.
class SideJoint {
 public:
  SideJoint(Element& before, Element& after, Segment gap, Contour& joints, const OffsetRule& rule,
            const JoinOptions& options)
      : before_{before},
        after_{after},
        joints_{joints},
        rule_{rule},
        options_{options},
        corner_{before, after, gap, snapped_to_axes(source_tangent(before, End::end, tol(TOL_POINT))),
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
  void insert(const Element& joint) { append_elements(joints_, joint.with_attribute(options_.attribute)); }
  void insert_segment(Point from, Point to) { insert({Segment{from, to}, ICER_JOIN_SEGMENT}); }
  void move_end_of_before(Point p) { before_ = before_.with(Segment{before_.segment().start, p}); }
  void move_start_of_after(Point p) { after_ = after_.with(Segment{p, after_.segment().end}); }

  void bridge() {
    const auto [end, start] = corner_.gap;
    const bool is_small = squared_distance(end, start) < squared(widest_absorbed_gap) * tol(TOL_POINT_SQ);
    // A plain segment takes the gap in first, the one before ahead of the one after, then an arc before it. Last, a
    // joining segment of an earlier offset before it does, as it is no arc to bend.
    if (!options_.absorb_small_gaps || !is_small) {
      insert_segment(end, start);
    } else if (after_.code == ICER_SEGMENT && before_.code != ICER_SEGMENT) {
      move_start_of_after(end);
    } else if (before_.is_arc()) {
      before_ = before_.with(with_end_moved(before_.arc(), End::end, start, least_bent_arc * tol(TOL_POINT)));
    } else {
      move_end_of_before(start);
    }
  }

  void mitre() {
    const auto line_of = [](const Element& element, Point end, Vec2 tangent) {
      return element.is_arc() ? Segment{end, end + tol(TOL_INFINITE) * tangent} : element.segment();
    };
    const ElementIntersection crossing = intersect_extended(line_of(before_, corner_.gap.start, corner_.arriving),
                                                            line_of(after_, corner_.gap.end, corner_.leaving));
    if (crossing.kind != IntersectionKind::one_point) return bridge();

    const IntersectionPoint& tip = crossing.points[0];
    const bool in_place = options_.lengthen_segments && rule_.corners == CornerFlag::chords;
    if (before_.is_arc() || (tip.value1 > 1 && !in_place)) {
      insert_segment(corner_.gap.start, tip.point);
    } else if (tip.value1 > 1) {
      move_end_of_before(tip.point);
    }
    if (after_.is_arc() || (tip.value2 < 0 && !in_place)) {
      insert_segment(tip.point, corner_.gap.end);
    } else if (tip.value2 < 0) {
      move_start_of_after(tip.point);
    }
  }

  Element& before_;
  Element& after_;
  Contour& joints_;
  const OffsetRule& rule_;
  const JoinOptions& options_;
  OffsetCorner corner_;
};

}  // namespace

void join_corners(GrowableSideTable& side, const OffsetRule& rule) {
  join_every_corner(side, rule.closed, [&](const Element& before, const Element& after, Contour& joints) {
    const Segment gap{end_point(before), start_point(after)};
    if (gap.length() < tol(TOL_POINT)) return;

    const OffsetCorner corner{before, after, gap, source_tangent(before, End::end, 0),
                              source_tangent(after, End::start, 0)};
    const CornerJoint joint = rounded_joint(corner, rule);
    if (joint == CornerJoint::rounding_arc) joints.push_back({rounding_arc(corner, rule.distance), ICER_CORNER_ARC});
    if (joint == CornerJoint::segment) joints.push_back({gap, ICER_JOIN_SEGMENT});
  });
}

void join_side_corners(GrowableSideTable& side, const OffsetRule& rule, const JoinOptions& options) {
  if (side.size() < 2) return;
  join_every_corner(side, rule.closed, [&](Element& before, Element& after, Contour& joints) {
    const Segment gap{end_point(before), start_point(after)};
    if (squared_norm(gap.vector()) < tol(TOL_POINT_SQ)) return;
    SideJoint{before, after, gap, joints, rule, options}.make();
  });
}

}  // namespace qor::offsets_booleans
