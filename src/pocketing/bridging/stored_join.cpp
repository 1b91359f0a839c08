#include "pocketing/bridging/stored_join.hpp"

#include <algorithm>
#include <vector>

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/measures.hpp"
#include "contour_table/operations/probes.hpp"
#include "contour_table/operations/stored_boolean.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/bridge_shapes.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

/// The first distance of the rounding shrinks from the corner radius to 0 in this many steps.
constexpr int rounding_steps = 10;

/// Its position on the stack.
int contour_through(Point p, TrajectoryStack contours) {
  if (contours.size() == 1) return 1;
  for (int k = 1; k <= contours.size(); ++k) {
    if (contour_table::project_on(contours[k].key(), p).distance <= tol(TOL_POINT)) return k;
  }
  fail(Error::bad_argument);
}

/// The offset when it is one contour, or none.
Trajectory single_offset(Trajectory contour, DoubleOffset offset) {
  const Owned<TrajectoryStack> results;
  offset_cleaned(contour, offset, results);
  return results.size() == 1 ? results[1] : Trajectory{};
}

/// Whether a pass along `contour` cuts all of the zone; taken on trust when that cut is not one contour.
bool pass_covers(Trajectory contour, Trajectory zone) {
  const Trajectory cut = single_offset(contour, {-tool_radius(), 0});
  if (!cut) return true;
  const contour_table::Overlap overlap = contour_table::overlap_of(cut.key(), zone.key());
  return overlap.share_area && !overlap.meet && contour_table::nesting_of(cut.key(), zone.key()).b_inside_a;
}

/// Shrinking less than it grows lets a narrow zone survive the rounding, at the price of a larger contour.
Trajectory with_round_corners(Trajectory zone, double radius) {
  for (int i = 0; i <= rounding_steps; ++i) {
    Trajectory rounded;
    attempt([&] { rounded = single_offset(zone, {radius - i * radius / rounding_steps, -radius}); });
    if (rounded && pass_covers(rounded, zone)) return rounded;
  }
  fail(Error::bad_argument);
}

/// Both run counter-clockwise.
Trajectory union_of(Trajectory a, Trajectory b) {
  constexpr auto sense = OrientationCode::counter_clockwise;
  const std::vector<int32_t> numbers =
      contour_table::combine_stored({a.key(), sense}, contour_table::BooleanOperation::unite, {b.key(), sense},
                                    contour_table::Build::when_crossing)
          .numbers;
  if (numbers.size() != 1) fail(Error::bad_argument);
  return Trajectory{numbers.front()};
}

/// `host` runs clockwise, and so does the result.
Trajectory joined(Trajectory host, Point start, Trajectory zone) {
  const Point nearest = contour_table::project_on(zone.key(), start).point;
  const Trajectory slot = store_trajectory(reversed(slot_bridge(start, nearest - start)));
  host.reverse();
  const Trajectory all = union_of(union_of(host, slot), zone);
  all.reverse();
  return all;
}

bool has_known_code(const Element& element) { return element.is_segment() || element.is_arc(); }

}  // namespace

bool join_through_table(Point start, SideView zone, ZoneCorners corners, GrowableContourSet& working) {
  const TrailEntry trail{"NRKBCRA;"};
  if (working.empty()) fail(Error::bad_argument);
  const double radius = options()[RealOption::corner_radius];

  Trajectory stored_zone = store_trajectory(zone.without_attributes());
  const Owned<TrajectoryStack> contours;
  store_trajectories(working, contours);
  const int host = contour_through(start, contours);
  if (contour_table::orientation_of(stored_zone.key()) == OrientationCode::clockwise) return false;

  if (corners == ZoneCorners::rounded && radius > tol(TOL_POINT)) stored_zone = with_round_corners(stored_zone, radius);
  contours.replace(host, joined(contours[host], start, stored_zone));

  working.clear();
  gather(contours, working);
  const SideTable elements = working.elements();
  if (!std::all_of(elements.begin(), elements.end(), has_known_code)) fail(Error::bad_value);
  offsets_booleans::make_codes_plain(elements);
  return true;
}

}  // namespace qor::pocketing
