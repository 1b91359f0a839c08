// One point for each focus, inside it or on it, that stands for its place in the pocket.
#pragma once

#include <optional>

#include "pocketing/foci/characteristic_points.hpp"

namespace qor::pocketing {

struct CentrePointRecord {
  Trajectory focus;
  int32_t spare = 0;
  Point point;
};

using CentrePointStack = RecordStack<CentrePointRecord, wide_record>;

/// Fills the empty stack `centres` for the foci of the run, from the means of their characteristic points.
void find_centre_points(CharacteristicPointStack points, CentrePointStack centres);

/// `add_centre_point` for every focus that has none.
void add_missing_centre_points(FocusStack foci, CentrePointStack centres);

/// The mean of samples of the focus. A terminal one takes the nearest of `centres`, and fails with 256 without any.
void add_centre_point(Trajectory focus, CentrePointStack centres);

std::optional<Point> centre_of(Trajectory focus, CentrePointStack centres);

}  // namespace qor::pocketing
