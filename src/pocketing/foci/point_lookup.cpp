/*
 * Walks the run's characteristic points in stack order and returns the first match that is not
 * ignored, holding back the first ignored match as a fallback.
 */
#include "pocketing/foci/point_lookup.hpp"

#include <optional>

#include "platform/error_trail.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {

CharacteristicPointRecord characteristic_point_on(PointEnd end, Trajectory contour) {
  const TrailEntry trail{"NRHSPKR;"};
  checked(end);
  const auto points = options().stack<CharacteristicPointStack>(IntOption::characteristic_points);
  require_records(points, wide_record);
  std::optional<CharacteristicPointRecord> first_ignored;
  for (const CharacteristicPointRecord& point : points.items()) {
    if ((end == PointEnd::boundary ? point.boundary : point.focus) != contour) continue;
    // An unset side is accepted here, unlike in characteristic_point; any other value has to be
    // one of the two flags.
    if (point.side != FLAG_UNSET) point.check_side();
    if (point.type != PointType::ignored) return point;
    if (!first_ignored) first_ignored = point;
  }
  if (!first_ignored) fail(Error::bad_argument);
  return *first_ignored;
}

}  // namespace qor::pocketing
