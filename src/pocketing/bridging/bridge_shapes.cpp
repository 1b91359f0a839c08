/*
 * Draws the two straight bridge shapes, a triangle and a round-ended slot, and judges a bridge
 * against a zone or an obstacle. The shapes follow an axis given by a start and a reach, and can
 * be turned about that start when they miss part of the zone. The coverage test widens the bridge
 * by the tool radius and asks whether the zone lies inside the result.
 */
#include "pocketing/bridging/bridge_shapes.hpp"

#include "kernel/sides/transforms.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/offset/contour_offset.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/aiming.hpp"
#include "pocketing/options/derived_values.hpp"

namespace qor::pocketing {
namespace {

using offsets_booleans::RelativePosition;

constexpr int most_bridge_elements = 6;
/// As a share of the tool radius.
constexpr double default_overlap = 0.01;
/// The direction in which a slot is drawn, in degrees.
constexpr double upright = 90;
constexpr double degrees_per_radian = 57.295779513082316;

double slot_radius() {
  const double corner_radius = options()[RealOption::corner_radius];
  return corner_radius > tol(TOL_POINT) ? corner_radius : options()[RealOption::tolerance];
}

double slot_overlap() {
  const double overlap = options()[RealOption::extra_segment_overlap];
  return overlap > tol(TOL_POINT) ? overlap : default_overlap * tool_radius();
}

offsets_booleans::PositionScan position_in_cut(SideView zone, SideView bridge, double radius) {
  const GrowableContourSet cut = offsets_booleans::offset_contour_as_side(
      bridge, radius, offsets_booleans::ContourOffsetMode::arcs, tol(TOL_POINT));
  if (cut.size() != 1) fail(Error::bad_argument);
  return offsets_booleans::scan_position(zone, cut[1]);
}

}  // namespace

// A reach of (10, 0) from the origin with half width 1 gives the apex (10, 0) and the base corners
// (-1, -1) and (-1, 1), in clockwise order.
Contour triangle_bridge(Point start, Vec2 reach, double half_width) {
  const Vec2 ahead = unit(reach);
  const Point apex = start + reach;
  const Point right = start + half_width * (right_normal(ahead) - ahead);
  const Point left = start + half_width * (left_normal(ahead) - ahead);
  return {Segment{apex, right}, Segment{right, left}, Segment{left, apex}};
}

Contour slot_bridge(Point start, Vec2 reach) {
  const TrailEntry trail{"NRHSDOM;"};
  const double radius = slot_radius();
  const double back = -std::numbers::sqrt2 * radius;
  // The front arc adds one radius to this, so the tip ends at the reach plus the overlap: reach
  // 10, radius 1 and overlap 0.01 put the centre at 9.01 and the tip at 10.01.
  const double front = norm(reach) - radius + slot_overlap();

  Contour slot{Segment{{-radius, back}, {-radius, front}}, Arc{{0, front}, radius, pi, 0},
               Segment{{radius, front}, {radius, back}}, Arc{{0, back}, radius, two_pi, pi}};
  // The slot is drawn upright about the origin, so it must be rotated before it is moved; a reach
  // along the x axis turns it by -90 degrees.
  rotate(slot, angle_of(reach) * degrees_per_radian - upright, Point{}, slot);
  translate(slot, start, slot);
  return slot;
}

void turn_towards_far_end(SideTable bridge, const Segment& axis, SideView zone) {
  if (bridge.size() > most_bridge_elements) fail(Error::bad_argument, "NRKRECR;");
  // Only the direction changes: the bridge keeps its length even if the farthest vertex lies
  // beyond its tip.
  const double turn = angle_of(farthest_vertex(zone, axis.start) - axis.start) - angle_of(axis.vector());
  rotate(bridge, turn * degrees_per_radian, axis.start, bridge);
}

bool covers(SideView bridge, SideView zone, double tool_radius, double tolerance) {
  const TrailEntry trail{"NRKRECS;"};
  if (bridge.size() > most_bridge_elements) fail(Error::bad_argument);
  // The larger radius is a second try for an undecided scan only; a decided answer at the plain
  // radius is final, even when it is not inside.
  for (const double radius : {tool_radius, tool_radius + tolerance}) {
    const auto [position, undecided] = position_in_cut(zone, bridge, radius);
    if (!undecided) return position == RelativePosition::inside;
  }
  fail(Error::undecidable);
}

bool bridge_collides(SideView bridge, SideView obstacle) {
  return offsets_booleans::contact_between(bridge, obstacle) != offsets_booleans::Contact::none;
}

bool encloses_any(SideView zone, ContourSetView contours) {
  return std::ranges::any_of(contours.contours(), [&](SideView contour) {
    return offsets_booleans::position_against(contour, zone) == RelativePosition::inside;
  });
}

}  // namespace qor::pocketing
