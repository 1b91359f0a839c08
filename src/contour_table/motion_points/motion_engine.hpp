// Turns an arc or a segment into the motion points (x, y, z) of a tool path.
#pragma once

#include <cstdint>
#include <utility>

#include "contour_table/motion_points/curve_walk.hpp"
#include "platform/work_array.hpp"

namespace qor::contour_table {

/// A caller's block of three reals a point, and its count of points.
class PointArray {
 public:
  PointArray(WorkArray<double> reals, int32_t& count) : reals_{std::move(reals)}, count_{count} {}

  /// Fails with 36, and then leaves the array and its count as they were.
  void push_back(Vec3 point);
  /// Fails with 228 when one block could not hold so many more points, whatever the memory.
  void require_room_for(double points) const;

 private:
  WorkArray<double> reals_;
  int32_t& count_;
};

enum class StepLength { limited, unlimited };

/// The limits that the caller has set, and the walk that was started last.
class MotionEngine {
 public:
  /// Fails with 228 unless both are positive.
  void set_limits(StepLimits limits);

  void start(const SpaceCurve& curve, double from, double to, StepLength step_length);
  CurveWalk& walk() { return walk_; }

  // These append the points from the start to the end, both included; none for an element shorter than TOL_POINT. The
  // origin of the frame takes no part. They fail with 228 before the first point when the element needs more points
  // than the array can take, and for an arc that spans more than a full turn.
  void discretise(const Plane& frame, const Arc& arc, StepLength step_length, PointArray& points);
  void discretise(const Plane& frame, const Segment& segment, StepLength step_length, PointArray& points);

 private:
  StepLimits limits(StepLength step_length) const;
  void append_walk(PointArray& points);

  StepLimits limits_;
  CurveWalk walk_;
};

MotionEngine& motion_engine();

}  // namespace qor::contour_table
