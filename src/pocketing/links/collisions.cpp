/*
 * Judges links against the native contours by two kinds of evidence. Counting takes a link with
 * its end arcs drawn in and decides by the number and place of its contacts; sampling asks whether
 * points between neighbouring crossings lie behind a wall. The searches go through the native
 * contours in list order, stop at the first hit and return an empty trajectory when there is none.
 */
#include "pocketing/links/collisions.hpp"

#include "contour_table/operations/probes.hpp"
#include "kernel/sides/growable_side_table.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

// A contact within a millionth of an element of an end is at that end. The path depends on the single precision.
constexpr float just_after_start = 1.000001F;
constexpr float nearly_one = 0.999999F;

bool is_at_start(const IntersectionRecord& crossing) { return crossing.w1 < just_after_start; }

// Positions on n elements run from 1 to n + 1, so on a link of three elements whatever lies above
// 3.999999 is at the end.
bool is_at_end(const IntersectionRecord& crossing, SideView link) {
  return crossing.w1 > static_cast<float>(link.size()) + nearly_one;
}

/// The link with smaller arcs at its ends, so that they no longer touch the contours that they leave and reach.
Contour drawn_in(Trajectory link, double by) {
  Contour elements{link.elements()};
  const auto draw_in = [&](int i) {
    const Element element = elements[i];
    // Segments stay as they are. An arc keeps its centre and angles, so positions on the result
    // still match those on the link. A radius of 5 drawn in by 0.1 becomes 4.9, and one smaller
    // than `by` becomes zero.
    if (element.code == ICER_SEGMENT) return;
    if (element.code != ICER_ARC) fail(Error::bad_argument);
    Arc arc = element.arc();
    arc.radius = std::max(arc.radius - by, 0.0);
    elements.set_row(i, arc);
  };
  if (elements.empty()) fail(Error::bad_argument);
  draw_in(1);
  // A single element is first and last at once and must not be drawn in twice.
  if (elements.size() > 1) draw_in(elements.size());
  return elements;
}

bool is_behind_wall(Point p, Trajectory contour) {
  const auto nearest = attribute_near(contour.key(), p);
  return nearest.distance > options()[RealOption::tolerance] && nearest.attribute == FLAG_WALL &&
         is_on_wrong_side(p, contour);
}

/// Between two of its crossings with the contour.
bool dips_behind_wall(Trajectory path, Trajectory contour) {
  const Crossings crossings = in_order(crossings_with(path.elements(), contour));
  // With fewer than two crossings nothing is sampled and the answer is false. Between positions 2
  // and 4 the samples are 3, 2.5 and 3.5; the stretches before the first and after the last
  // crossing are not looked at.
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    for (const double share : {0.5, 0.25, 0.75}) {
      const Point p = point_on(path.key(), std::lerp(crossings[i - 1].w1, crossings[i].w1, share));
      if (is_behind_wall(p, contour)) return true;
    }
  }
  return false;
}

bool gouges(Trajectory link, Trajectory contour) {
  return dips_behind_wall(link, contour) && !is_behind_wall(start_point(link.elements()), contour) &&
         !is_behind_wall(end_point(link.elements()), contour);
}

/// The first native contour for which `hits` holds.
template <class Test>
Trajectory first_native_hit(Test hits) {
  require_records(native_contours(), narrow_record);
  const std::vector<Trajectory> contours = native_contours().items();
  const auto hit = std::ranges::find_if(contours, hits);
  return hit == contours.end() ? Trajectory{} : *hit;
}

}  // namespace

bool is_on_wrong_side(Point p, Trajectory native) {
  const PointPosition wrong = native == pocket_boundary() ? PointPosition::outside : PointPosition::inside;
  return position_against(native.key(), p) == wrong;
}

bool needs_collision_test(const Link& link) {
  const TrailEntry trail{"NRHSVTL;"};
  if (!link.to) return false;
  const double tool = tool_radius();
  const double angle = options()[RealOption::transition_angle];
  const double limit = 2 * (tool + options()[RealOption::transition_radius]);
  // Asked before any length, so that even the shortest link to a finish contour is tested.
  if (joins_finish(link)) return true;

  const double length = extent_of(link.piece.key()).length;
  if (length > 2 * tool) return true;
  if (length * std::cos(angle) <= limit || !link.from) return false;
  return !tangent_on(link.from.key(), link.from_w).corner;
}

bool joins_finish(const Link& link) {
  const auto is_finish = [](Trajectory end) { return end && cut_kind(end) == TrajectoryKind::finish; };
  return is_finish(link.from) || is_finish(link.to);
}

bool collides(Trajectory link, Trajectory contour, CollisionRule rule) {
  const TrailEntry trail{"NRHSVTU;"};
  const Contour path = drawn_in(link, options()[RealOption::tolerance]);
  const bool walls_only = checked(rule) == CollisionRule::walls;
  const Crossings crossings =
      in_order(walls_only ? crossings_with_walls(path, contour) : crossings_with(path, contour));

  if (crossings.empty()) return false;
  const IntersectionRecord& first = crossings.front();
  if (crossings.size() == 1) return walls_only && !is_at_start(first) && !is_at_end(first, path);
  // Past this line there is one contact at each end. For positions 1 and 4 the middle is 2.5: if
  // that point is on the contour too, the link is taken to run along it, otherwise to cut across,
  // on whichever side.
  if (crossings.size() > 2 || !is_at_start(first) || !is_at_end(crossings.back(), path)) return true;
  const Point middle = point_on(link.key(), (first.w1 + crossings.back().w1) / 2);
  return position_against(contour.key(), middle) != PointPosition::on_contour;
}

Trajectory first_collision(Trajectory link) {
  const TrailEntry trail{"NRHSVTI;"};
  return first_native_hit([link](Trajectory contour) {
    return collides(link, contour, contour == pocket_boundary() ? CollisionRule::walls : CollisionRule::whole_contour);
  });
}

Trajectory first_strict_collision(Trajectory link) {
  const TrailEntry trail{"NRHSVTC;"};
  return first_native_hit([link](Trajectory contour) {
    // The first rule lets a lone contact pass; the second still catches it when it is with a wall
    // and away from the ends.
    return collides(link, contour, CollisionRule::whole_contour) || collides(link, contour, CollisionRule::walls);
  });
}

Trajectory first_gouged(Trajectory link) {
  if (link.size() == 0) return {};
  return first_native_hit([link](Trajectory contour) { return gouges(link, contour); });
}

bool enters_island(Trajectory contour, Trajectory island) {
  // The start point is tested by itself because a contour wholly inside the island has no
  // crossings to sample between.
  return is_behind_wall(start_point(contour.elements()), island) || dips_behind_wall(contour, island);
}

}  // namespace qor::pocketing
