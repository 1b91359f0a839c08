#include "pocketing/links/centre_contours.hpp"

#include "contour_table/operations/probes.hpp"
#include "contour_table/operations/stored_boolean.hpp"
#include "contour_table/operations/stored_offset.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/links/crossings.hpp"
#include "pocketing/trajectories/positions.hpp"

namespace qor::pocketing {
namespace {

using contour_table::BooleanOperation;
using contour_table::Operand;

/// The half-plane is moved this often to get clear of a contact that the boolean cannot decide, or that leaves nothing.
constexpr int probe_tries = 10;
/// Of a distance at which the offset just vanishes.
constexpr double second_best_share = 0.99F;

Trajectory nearest_of(const std::vector<int32_t>& numbers, Point p) {
  return Trajectory{contour_table::nearest_contour(trajectory_plane, numbers, p)};
}

/// The part of the contour's region that holds `near`, once all is cut off that lies more than `distance` beyond the
/// tangent there. The offset by `distance` is then untouched at `near`, and far lobes cannot disturb it.
Trajectory region_beside(Trajectory contour, Rotation runs, double distance, const PointRecord& near) {
  const bool counter_clockwise = checked(runs) == Rotation::counter_clockwise;
  const Operand region{contour.key(),
                       counter_clockwise ? OrientationCode::counter_clockwise : OrientationCode::clockwise};
  const Vec2 tangent = tangent_on(contour.key(), near.w).direction;
  const Vec2 along = counter_clockwise ? tangent : -tangent;

  for (int k = 1; k <= probe_tries; ++k) {
    const Point edge = near.point - k * distance * left_normal(along);
    const Trajectory half_plane{contour_table::store_probe(trajectory_plane, edge, along)};
    std::vector<int32_t> parts;
    const Error failure = attempt([&] {
      const Operand probe{half_plane.key(), OrientationCode::counter_clockwise};
      parts = combine_stored(region, BooleanOperation::intersect, probe).numbers;
    });
    // Moved on past a contact that leaves nothing, whichever word the boolean gives for it.
    if (failure == Error::undecidable || failure == Error::empty_result) continue;
    pass_on(failure);
    if (parts.empty()) fail(nothing_beside);
    return nearest_of(parts, near.point);
  }
  fail(Error::undecidable);
}

}  // namespace

std::optional<Trajectory> nearest_offset(Trajectory contour, double distance, Point near) {
  const std::vector<int32_t> pieces = offset_stored(contour.key(), distance);
  if (pieces.empty()) return std::nullopt;
  return nearest_of(pieces, near);
}

Trajectory required_offset(Trajectory contour, double distance, Point near) {
  return nearest_of(offset_stored(contour.key(), distance), near);
}

Trajectory centre_contour(Trajectory contour, Rotation runs, double distance, const PointRecord& near) {
  const TrailEntry trail{"NRHUGBO;"};
  return required_offset(region_beside(contour, runs, distance, near), distance, near.point);
}

Trajectory centre_contour_near(Trajectory contour, Rotation runs, double distance, Point near) {
  const TrailEntry trail{"NRHUGBO;"};
  const Trajectory region = region_beside(contour, runs, distance, {near, project_on(contour.key(), near).w});
  if (const auto centres = nearest_offset(region, distance, near)) return *centres;
  return required_offset(region, second_best_share * distance, near);
}

std::optional<PointRecord> snap_to_circle(Trajectory contour, Point start, Point centre, double radius) {
  IndexedTrajectory indexed{contour};
  return snap_to_circle(indexed, start, centre, radius);
}

std::optional<PointRecord> snap_to_circle(IndexedTrajectory& contour, Point start, Point centre, double radius) {
  const TrailEntry trail{"NRHSVXF;"};
  if (radius < -tol(TOL_POINT)) fail(Error::bad_argument);
  if (std::abs(distance(start, centre) - radius) <= tol(TOL_POINT)) return std::nullopt;

  const Element circle = Arc{centre, radius, 0, two_pi};
  const Crossings contacts = in_order(crossings_with(circle, contour), {SortKey::distance, start});
  if (contacts.empty()) return std::nullopt;
  return position_of(contacts.front());
}

}  // namespace qor::pocketing
