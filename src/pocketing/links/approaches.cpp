/*
 * Lays the moves that join a position on a contour to a start point, running from the contour
 * outwards. imposed_approach finds the start point and its constraint in the options and decides
 * whether an approach is wanted; lay_approach then draws the path, tests it for collisions and
 * leads it round obstacles or in through the boundary. start_trajectory supplies the arc and
 * segment that these paths are built from. push_approach_cut turns a finished path round before it
 * becomes a cut. transition_circle_point stands apart and only looks for a position further along
 * a contour.
 */
#include "pocketing/links/approaches.hpp"

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/bypass.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/links/constructions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/ordering/attachments.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/results.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

struct StartOptions {
  IntOption constraint;
  RealOption point;
};

StartOptions options_of(StartPoint kind) {
  switch (kind) {
    case StartPoint::inner: return {IntOption::inner_point_constraint, RealOption::inner_point};
    case StartPoint::border: return {IntOption::border_point_constraint, RealOption::border_point};
    case StartPoint::zero_depth: return {IntOption::start_constraint, RealOption::zero_depth_point};
    case StartPoint::none: break;
  }
  // Reached for `none`, which imposed_approach sorts out before it asks for options.
  fail(Error::bad_argument);
}

/// An approach between a position on a contour and a start point.
struct ApproachPlan {
  Trajectory contour;
  Rotation sense;
  PointRecord target;
  Point start;
  // A point given by the caller keeps this default, so its path is led round the boundary like any
  // other obstacle.
  bool starts_in_pocket = true;

  Element chord() const { return Segment{target.point, start}; }
};

/// Whether the target is a good place at which to enter a contour that holds the start point, or `other` is better.
bool is_best_entry(const ApproachPlan& plan, Point other) {
  const bool has_choice = attachment_counts(plan.contour).total >= 2;
  // Distances count only when the contour has at least two attachments; at equal distance the
  // target is kept.
  if (has_choice && squared_distance(plan.target.point, plan.start) > squared_distance(other, plan.start)) return false;
  if (plan.contour.imposed_start() == StartPoint::zero_depth) return true;
  const std::size_t crossings = in_order(crossings_with(plan.chord(), plan.contour)).size();
  // One crossing or none is accepted, two only for a start point outside the pocket, and three or
  // more are refused.
  return crossings < 2 || (crossings == 2 && !plan.starts_in_pocket);
}

bool lies_on_wall(Point p, Trajectory boundary, double tolerance) {
  const auto nearest = attribute_near(boundary.key(), p);
  // Being close is not enough: the nearest stretch of the boundary must also be marked as wall.
  return nearest.distance <= tolerance && nearest.attribute == FLAG_WALL;
}

bool crosses_wall_at_target(const ApproachPlan& plan, Trajectory boundary, double tolerance) {
  return std::ranges::any_of(crossings_with_walls(plan.chord(), boundary), [&](const IntersectionRecord& crossing) {
    return distance(crossing.point, plan.target.point) <= tolerance;
  });
}

Trajectory clear_of(Trajectory obstacle, Trajectory path) {
  if (!obstacle) return path;
  const Detour detour = bypass_all(path, obstacle);
  // A detour may come back without being clear, and that counts as no way round.
  if (!detour.clear) fail(Error::bad_argument);
  return detour.link;
}

Trajectory lay_approach(const ApproachPlan& plan) {
  const double radius = options()[RealOption::transition_radius];
  const auto path_to = [&](Point p) { return start_trajectory(plan.contour, plan.target, p, radius, plan.sense); };
  const Trajectory direct = path_to(plan.start);

  const double tolerance = options()[RealOption::tolerance];
  const Trajectory boundary = pocket_boundary();
  const bool ends_on_wall = !plan.starts_in_pocket && lies_on_wall(plan.target.point, boundary, tolerance);
  // From outside to a target on the wall, the boundary is known to be in the way, so no collision
  // test is made.
  const Trajectory obstacle = ends_on_wall ? boundary : first_collision(direct);
  // The boundary has to be crossed only by a path from outside. From inside it is an obstacle to
  // go round, as an island is in both cases.
  if (plan.starts_in_pocket || obstacle != boundary) return clear_of(obstacle, direct);

  // A tool that comes from outside has to cross the boundary: it does so where the start point is nearest.
  if (crosses_wall_at_target(plan, boundary, tolerance)) {
    // The direct line would break through the wall right at the target, so the path first follows
    // the contour to the foot of the start point and leaves it there.
    return approach_along(plan.contour, plan.target.w, plan.start, radius, plan.sense);
  }
  // Ends one tolerance beyond the boundary, which lets the rest of the path be tested without its
  // intended crossing.
  const Clearance way_in = clearance_segment(plan.start, boundary, tolerance);
  const Trajectory inner_part = path_to(way_in.end);
  const Trajectory cleared = clear_of(first_collision(inner_part), inner_part);
  // A start point within tolerance of the boundary needs no segment; `way_in.end` is then the
  // start point itself.
  if (!way_in.segment) return cleared;
  // The segment was drawn from the start point inwards, while the path runs from the contour
  // outwards.
  way_in.segment.reverse();
  return concatenate(cleared, way_in.segment);
}

}  // namespace

Trajectory start_trajectory(Trajectory contour, const PointRecord& from, Point to, double radius, Rotation sense) {
  const TrailEntry trail{"NRHSPTI;"};
  Turn turn = turn_of(checked(sense));
  if (radius < 0) fail(Error::bad_argument);
  Vec2 normal = left_normal(tangent_on(contour.key(), from.w).direction);
  // Without a wall on its right the contour may be left on either side, so the arc bends towards
  // the point. At (0, 0) with tangent (1, 0) the normal is (0, 1); for a point at (3, -4) the
  // product is 4, and both normal and turn are flipped.
  if (!has_wall_on_its_right(contour.kind()) && dot(from.point - to, normal) >= 0) {
    normal = -normal;
    turn = opposite(turn);
  }

  const Point centre = from.point + radius * normal;
  const double reach = distance(centre, to);
  // A tangent needs a point outside the circle. With radius 2 and centre (0, 2), the point (6, 2)
  // is 6 away and gets an arc, while (0, 3) is 1 away and gets the segment alone. The tolerance
  // also rules out a zero radius with both points in one place.
  const bool has_arc = reach >= radius && reach > tol(TOL_POINT);
  const Point joint = has_arc ? tangent_point_towards(to, centre, radius, turn) : from.point;
  const Contour path = has_arc ? arc_then_segment(turn, {from.point, centre, joint}, to) : Contour{Segment{joint, to}};

  constexpr double joint_w = 2;
  const Trajectory trajectory = store_trajectory(as_table_rows(path));
  const auto link_point = new_run_stack<PointStack>();
  link_point.push({joint, joint_w});
  trajectory.set_link_point(link_point);
  return trajectory;
}

Clearance clearance_segment(Point p, Trajectory contour, double distance) {
  const TrailEntry trail{"NRHSKDT;"};
  const auto foot = project_on(contour.key(), p);
  if (foot.distance <= distance) return {{}, p};
  // For a point at (0, 10) with its foot at (0, 0) and a distance of 0.5, the end is (0, -0.5).
  // The return above keeps a zero vector from `unit` when the point lies on the contour.
  const Point end = foot.point + distance * unit(foot.point - p);
  return {store_trajectory(Element{Segment{p, end}}), end};
}

Trajectory approach_along(Trajectory contour, double from_w, Point to, double radius, Rotation sense) {
  const TrailEntry trail{"NRHSKPK;"};
  const Sense travel = travel_for(sense);
  const PointRecord foot = foot_on(contour, to);
  // The copied portion ends at the foot, exactly where the next trajectory starts, so the two join
  // without a gap.
  const Trajectory along = copy_portion(contour, from_w, foot.w, travel);
  return concatenate(along, start_trajectory(contour, foot, to, radius, sense));
}

ImposedApproach imposed_approach(ApproachOrigin origin, Trajectory contour, Rotation sense, Point given,
                                 const PointRecord& target) {
  const TrailEntry trail{"NRHSKPP;"};
  if (origin < ApproachOrigin::held_by_contour || origin > ApproachOrigin::given_point) fail(Error::bad_argument);
  // Neither `start` nor `constraint` is filled in here; the caller already has the point.
  if (origin == ApproachOrigin::given_point) return {lay_approach({contour, sense, target, given})};

  const bool is_held = origin == ApproachOrigin::held_by_contour;
  const StartPoint kind = is_held ? contour.imposed_start() : StartPoint::zero_depth;
  if (kind == StartPoint::none) return {};
  const StartOptions start = options_of(kind);
  ImposedApproach approach{.constraint = options().code<StartConstraint>(start.constraint)};
  if (approach.constraint != StartConstraint::imposed && approach.constraint != StartConstraint::zero_depth) {
    // Without a binding constraint the caller learns the constraint but gets no trajectory.
    return approach;
  }

  approach.start = options().point(start.point);
  // A start point on the boundary itself does not count as inside, so its path is treated as
  // coming from outside.
  const bool inside = position_against(pocket_boundary().key(), approach.start) == PointPosition::inside;
  const ApproachPlan plan{contour, sense, target, approach.start, inside};
  // The zero-depth origin skips the comparison of entries, so `given` has no effect there. When
  // the target is refused, the start point and constraint are still returned.
  if (!is_held || is_best_entry(plan, given)) approach.trajectory = lay_approach(plan);
  return approach;
}

void push_approach_cut(Trajectory way_out, ResultStack results) {
  // Reverses the trajectory itself, so a caller that holds on to it finds it turned as well.
  way_out.reverse();
  push_move(way_out, TrajectoryKind::cut, results, FLAG_MARKED);
}

bool push_imposed_entry(Trajectory contour, Rotation sense, const PointRecord& target, ResultStack results) {
  const ImposedApproach approach = imposed_approach(ApproachOrigin::zero_depth_point, contour, sense, {}, target);
  // A constraint of `zero_depth` can yield an approach too, but it is not pushed here.
  if (!approach || approach.constraint != StartConstraint::imposed) return false;
  push_approach_cut(approach.trajectory, results);
  return true;
}

PointRecord transition_circle_point(Trajectory contour, const PointRecord& position) {
  const TrailEntry trail{"NRHSKDV;"};
  const Rotation rotation = options().rotation();
  const Progression progression = options().progression();
  const double angle = options()[RealOption::transition_angle];
  const double two_radii = 2 * options()[RealOption::transition_radius];
  const double step = options()[RealOption::standard_pass_distance];
  // At a right angle the cosine in the divisor below would reach zero.
  if (angle >= pi / 2) fail(Error::bad_argument);

  // At angle 0 this is twice the transition radius. With a radius of 1, a step of 3 and 30 degrees
  // it is (0.5 * 1 + 2) / 0.866, about 2.89, unless the tool radius is smaller.
  const double reach = std::min((std::sin(angle) * (step - two_radii) + two_radii) / std::cos(angle), tool_radius());
  const Crossings crossings = crossings_with(Element{Arc{position.point, reach, 0, two_pi}}, contour);
  const Vec2 tangent = tangent_on(contour.key(), position.w).direction;
  // Clockwise inward and counter-clockwise outward run along the tangent; the other two pairings
  // run against it.
  const bool backwards = (checked(rotation) == Rotation::clockwise) != (checked(progression) == Progression::inward);
  const Vec2 ahead = backwards ? -tangent : tangent;

  // Crossings behind the position, or exactly square to the direction of travel, are passed over;
  // of the rest the last in the list is taken.
  const auto last = std::find_if(crossings.rbegin(), crossings.rend(),
                                 [&](const IntersectionRecord& c) { return dot(c.point - position.point, ahead) > 0; });
  if (last == crossings.rend()) fail(Error::bad_argument);
  return position_of(*last);
}

}  // namespace qor::pocketing
