// The machining quantities that follow from the options. Only here do the level and the side finish become numbers.
#pragma once

#include "pocketing/options/option_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

/// The word of `pass_distance` for a level or a side finish code that is neither 1 nor 2.
inline constexpr Error bad_distance_choice{226};

/// On the current level. These four fail with 256 when that is neither bottom nor standard.
double tool_radius();
/// Between two regular levels, whether or not there is a side finish.
double regular_pass_distance();
/// The stock left for the side finish.
double side_distance();
double centre_pass_coefficient();

/// The side distance when there is a side finish, else the regular one.
double pass_distance();

/// TOL_COARSE, but no more than a tenth of the tool radius.
double working_tolerance();

/// Half the extra segment width, but at least a quarter of `pass_distance`.
double minimum_width();

/// An offset by `first`, then of the result by `second`. Going too far and coming back rounds the corners.
struct DoubleOffset {
  double first = 0;
  double second = 0;

  static DoubleOffset rounded(double distance, double corner_radius) {
    return {distance + corner_radius, -corner_radius};
  }

  double net() const { return first + second; }
  /// Whether both distances are within TOL_POINT.
  bool is_null() const { return std::abs(first) <= tol(TOL_POINT) && std::abs(second) <= tol(TOL_POINT); }
};

/// How a contour is offset into the next level.
struct OffsetRule {
  DoubleOffset offset;
  HsmKind kind = HsmKind::none;       ///< of the contour
  HsmKind next_kind = HsmKind::none;  ///< of its offsets
};

/// Fails with 256 for a kind that is never offset.
OffsetRule offset_rule(Trajectory contour);

/// The rotation asked for when machining inward, the other one when machining outward.
Rotation machining_sense();

struct ContourDirection {
  HsmKind kind = HsmKind::none;  ///< `none` unless the contour is a boundary copy, a finish contour or a terminal one
  Rotation rotation = Rotation::counter_clockwise;
};

/// The rotation that a contour stands for as it is stored, to compare with the one asked for.
ContourDirection direction_of(Trajectory contour);

/// `finish` for a contour along a wall when there is a side finish, else `cut`.
TrajectoryKind cut_kind(Trajectory contour, int32_t plane = trajectory_plane);

}  // namespace qor::pocketing
