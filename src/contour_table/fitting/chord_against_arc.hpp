#pragma once

#include <array>
#include <cstdint>

#include "contour_table/fitting/fit_tolerances.hpp"
#include "kernel/elements/element.hpp"

namespace qor::contour_table {

enum class ChordVerdict : int32_t {
  rejected = 0,  ///< the chord runs against the arc or points at its centre, or its start is too far off
  close = 1,
  close_under_summit = 2,  ///< and the arc's summit, its point farthest out from the chord's line, lies over the chord
  end_too_far = 4,
  summit_too_far = 5,
};

struct ChordCheck {
  ChordVerdict verdict = ChordVerdict::rejected;
  double summit_angle = 0;
  std::array<double, 2> crossing_angles{};  ///< where a summit that is too far leaves the tolerance and comes back
  double deviation = 0;

  bool passed() const { return verdict == ChordVerdict::close || verdict == ChordVerdict::close_under_summit; }
};

/// One step of the points against an arc of less than half a turn, whose radius is negative when it turns clockwise.
/// Fails with 217, 218 and 226.
ChordCheck check_chord(const Segment& chord, const Arc& constructed, double deviation,
                       const FitToleranceBlock& tolerances);

/// How far a constructed arc turns in its own sense from one angle to another, from -pi to pi.
double turn_along(const Arc& constructed, double from, double to, const FitToleranceBlock& tolerances);

}  // namespace qor::contour_table
