// The places where the boundary is nearest to a focus. Rays are cast there.
#pragma once

#include <vector>

#include "pocketing/foci/foci.hpp"

namespace qor::pocketing {

/// The engine itself writes only `sampled` and `closest_pair`.
enum class PointType : int32_t {
  sampled = 0,
  run_start = 1,  ///< the first of several points that one ray spans
  run_member = 2,
  ignored = 3,       ///< counts for no centre point and gets no ray
  closest_pair = 4,  ///< the only point of a focus to which no sample was near enough
};

struct CharacteristicPointRecord {
  Trajectory boundary;
  Trajectory focus;
  PointType type = PointType::sampled;
  int32_t side = FLAG_WALL;  ///< FLAG_OPEN on an open edge of the boundary
  PointRecord on_boundary;
  PointRecord on_focus;

  /// Fails unless the side is one of the two flags.
  void check_side(Error otherwise = Error::bad_argument) const {
    if (side != FLAG_WALL && side != FLAG_OPEN) fail(otherwise);
  }
};

/// The points of one focus are consecutive.
using CharacteristicPointStack = RecordStack<CharacteristicPointRecord, wide_record>;

struct BoundarySampling {
  double tolerance;  ///< by which a sample may be further from a focus than its depth; above 0
  double step;       ///< above the tolerance
};

/// Fills the empty stack `points`. A focus that is near an open edge gets only the points on open edges.
void sample_characteristic_points(BoundarySampling sampling, TrajectoryStack native, FocusStack foci,
                                  CharacteristicPointStack points);

/// The same with the sampling that the options ask for.
void find_characteristic_points(TrajectoryStack native, FocusStack foci, CharacteristicPointStack points);

/// Fails with 228 for a bad number, record size or side.
CharacteristicPointRecord characteristic_point(CharacteristicPointStack points, int number);

/// Drops the points on walls when there are some on open edges, where the tool can come in from outside.
void keep_open_edges(std::vector<CharacteristicPointRecord>& points);

/// Those of kind `terminal`; the handle is 0 when there is none.
Owned<TrajectoryStack> terminal_contours(TrajectoryStack contours);

}  // namespace qor::pocketing
