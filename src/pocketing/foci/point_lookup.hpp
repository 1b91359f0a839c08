#pragma once

#include "pocketing/foci/characteristic_points.hpp"

namespace qor::pocketing {

/// The end of a characteristic point by which it is looked up.
enum class PointEnd : int32_t { boundary = 1, focus = 2 };

/// The run's first characteristic point with that end on `contour`; an ignored one only when there is no other. Fails
/// with 256 without any.
CharacteristicPointRecord characteristic_point_on(PointEnd end, Trajectory contour);

}  // namespace qor::pocketing
