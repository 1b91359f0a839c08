#include "pocketing/links/leads.hpp"

#include "contour_table/operations/probes.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/positions.hpp"
#include "pocketing/trajectories/results.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

using contour_table::AtCorner;

/// Crossings this close to the ends of a lead arc's W range are its contact with the contour that it serves.
constexpr double just_after_start = 1.00001F;
constexpr double just_before_end = 1.99999F;

bool leaves(Lead lead) { return lead == Lead::leave || lead == Lead::leave_checked; }
bool is_checked(Lead lead) { return lead == Lead::leave_checked || lead == Lead::arrive_checked; }

AtCorner other(AtCorner choice) { return choice == AtCorner::before ? AtCorner::after : AtCorner::before; }

Rotation lead_rotation() {
  return options().progression() == Progression::inward ? opposite(options().rotation()) : options().rotation();
}

/// Leads lie where the material is gone: on the right of a level when machining inward, otherwise on the left.
bool leads_lie_right_of(Trajectory contour) {
  const HsmKind kind = contour.kind();
  return options().progression() == Progression::inward && !has_wall_on_its_right(kind);
}

/// The full circle that starts and ends at `w`.
Arc lead_circle(Trajectory contour, double w, AtCorner tangent_choice) {
  const double radius = options()[RealOption::lead_radius];
  const Vec2 tangent = tangent_on(contour.key(), w, tangent_choice).direction;
  const Vec2 normal = leads_lie_right_of(contour) ? right_normal(tangent) : left_normal(tangent);
  const Point centre = point_on(contour.key(), w) + radius * normal;

  double start = angle_of(-normal);
  if (start <= 0) start += two_pi;
  if (lead_rotation() == Rotation::counter_clockwise) return {centre, radius, start, start + two_pi};
  return {centre, radius, start + two_pi, start};
}

/// The W halfway between the end of the arc that is on its contour and the first wall of `obstacle` from there.
std::optional<double> half_way_to_wall(const Arc& arc, bool leaving, Trajectory obstacle) {
  const double tolerance = options()[RealOption::tolerance];
  Arc probe = arc;  // a little smaller, so that it does not touch the wall to which it is tangent
  if (arc.radius > tolerance) probe.radius -= tolerance / 10;
  const Crossings found = crossings_with_walls(Element{probe}, obstacle);
  if (found.size() == 1 && distance(found[0].point, leaving ? arc.start() : arc.end()) <= tolerance) {
    return std::nullopt;
  }

  // Every crossing at the end on the contour is left out, not only the first: at a corner the circle meets both
  // elements there, and the second of them would cut the arc down to nothing.
  Crossings crossings = in_order(found, {leaving ? SortKey::w1_increasing : SortKey::w1_decreasing});
  std::erase_if(crossings, [leaving](const IntersectionRecord& crossing) {
    return leaving ? crossing.w1 <= just_after_start : crossing.w1 >= just_before_end;
  });
  if (crossings.empty()) return std::nullopt;
  return (crossings[0].w1 + (leaving ? 1 : 2)) / 2;
}

/// Cuts the circle back for one native contour after the other. Nothing when a checked lead ends outside the pocket.
std::optional<Arc> cut_back(Arc arc, Lead lead) {
  for (const Trajectory obstacle : native_contours().items()) {
    const auto w = half_way_to_wall(arc, leaves(lead), obstacle);
    if (!w) continue;
    const double angle = arc.angle_at(*w - 1);
    if (is_checked(lead) && is_on_wrong_side(arc.point_at_angle(angle), obstacle)) return std::nullopt;
    (leaves(lead) ? arc.end_angle : arc.start_angle) = angle;
  }
  return arc;
}

void inherit_finish_mark(Trajectory source, Trajectory move) {
  if (cut_kind(source) == TrajectoryKind::finish) move.set_finish_mark(Answer::yes);
}

/// `travel` is the direction in which the contour is going to be cut, which decides between the tangents of a corner.
Trajectory make_lead(Trajectory contour, double w, Lead& lead, Sense travel = Sense::forwards) {
  if (lead < Lead::leave || lead > Lead::arrive_checked) fail(Error::bad_argument);
  options().require(RealOption::lead_amplitude, RealOption::tolerance);

  AtCorner tangent = leaves(lead) == (travel == Sense::forwards) ? AtCorner::before : AtCorner::after;
  if (leads_lie_right_of(contour)) tangent = other(tangent);
  auto arc = cut_back(lead_circle(contour, w, tangent), lead);
  if (!arc) {
    lead = leaves(lead) ? Lead::leave : Lead::arrive;
    arc = cut_back(lead_circle(contour, w, other(tangent)), lead);
  }
  const Trajectory move = store_trajectory(Element{*arc});
  inherit_finish_mark(contour, move);
  return move;
}

}  // namespace

bool has_wall_on_its_right(HsmKind kind) {
  return kind == HsmKind::side_finish || kind == HsmKind::island_finish || kind == HsmKind::terminal;
}

Trajectory lead_arc(Trajectory contour, double w, Lead& lead) {
  const TrailEntry trail{"NRHSKCQ;"};
  return make_lead(contour, w, lead);
}

Trajectory retract_arc(Trajectory contour, double w, Lead& lead) {
  const TrailEntry trail{"NRHSKRT;"};
  return make_lead(contour, w, lead);
}

Trajectory retract_arc(Trajectory contour, double w) {
  Lead lead = Lead::leave_checked;
  return retract_arc(contour, w, lead);
}

void finish_with_leads(TrajectoryStack contours, ResultStack results) {
  const TrailEntry trail{"NRHSOFO;"};
  std::vector<Trajectory> ordered = contours.items();
  if (ordered.empty()) return;
  const Sense travel = travel_for(lead_rotation());
  if (travel == Sense::backwards) std::ranges::reverse(ordered);

  for (const Trajectory contour : ordered) {
    const auto lead_at = [&](End end, Lead lead) {
      const TrailEntry lead_trail{"NRHSKCQ;"};
      const bool at_stored_start = (end == End::start) == (travel == Sense::forwards);
      return make_lead(contour, at_stored_start ? 1 : contour.elements().end_w(), lead, travel);
    };
    const Trajectory lead_in = lead_at(End::start, Lead::arrive);
    const Trajectory lead_out = lead_at(End::end, Lead::leave);
    if (travel == Sense::backwards) contour.reverse();
    push_move(lead_in, TrajectoryKind::approach, results);
    push_move(contour, TrajectoryKind::finish, results);
    push_move(lead_out, TrajectoryKind::retract, results);
  }
}

Trajectory restart_at(Trajectory contour, double w) {
  const TrailEntry trail{"NRHSKRS;"};
  const Trajectory copy = copy_portion(contour, w, w);
  inherit_finish_mark(contour, copy);
  if (options().rotation() == opposite(direction_of(contour).rotation)) copy.reverse();
  return copy;
}

void push_ramp(Trajectory contour, double w, ResultStack results) {
  push_move(restart_at(contour, w), TrajectoryKind::approach, results);
}

}  // namespace qor::pocketing
