// Walks along a curve in steps that are about as long as a chordal tolerance and a maximum step allow.
#pragma once

#include <cstdint>

#include "contour_table/motion_points/space_curve.hpp"

namespace qor::contour_table {

inline constexpr double unlimited_step = 1e10;

struct StepLimits {
  double deviation = 0.01;        ///< how far the curve may lie from a chord
  double chord = unlimited_step;  ///< how long a chord may be
};

enum class ChordStatus : int32_t { good = 0, too_long = 1, too_far = 2, could_grow = 3 };

struct ChordVerdict {
  ChordStatus status;
  double measure;  ///< the length of a chord that is too long, otherwise its deviation
};

class CurveWalk {
 public:
  /// A walk that is over.
  CurveWalk() = default;
  /// Stands at the start. Fails with 228 when an end is not a finite point.
  CurveWalk(const SpaceCurve& curve, double start, double end, StepLimits limits);

  const SpaceCurve& curve() const { return curve_; }
  double parameter() const { return parameter_; }
  Vec3 point() const { return point_; }
  /// Where a step has to stop. A curve of one element imposes no point but its end.
  double target() const { return target_; }
  bool has_arrived() const { return has_arrived_; }

  /// Judges the chord from the current point to the curve's point at `trial`.
  ChordVerdict judge_chord_to(double trial) const;

  /// Takes one step, unless the walk is over. Fails with 228 when the limits are too fine for it to advance.
  void advance();

 private:
  double resized(double step, ChordVerdict verdict) const;

  SpaceCurve curve_;
  StepLimits limits_;
  double parameter_ = 0;
  Vec3 point_;
  double target_ = 0;
  double direction_ = 1;
  double step_ = 0;  ///< signed; the next search starts from it
  bool has_arrived_ = true;
};

}  // namespace qor::contour_table
