#pragma once

#include <cstdint>

namespace qor::offsets_booleans {

/// How outer corners are joined. Callers may pass other values: those join by the chord rule, without the triangle
/// test.
enum class CornerFlag : int32_t {
  arcs = 1,    ///< always by a rounding arc
  chords = 2,  ///< by a segment where the arc is flat enough; no piece may lie in a triangle of joining segments
};

/// What an offset is asked for.
struct OffsetRule {
  double distance = 0;  ///< positive to the left of the direction of travel
  CornerFlag corners = CornerFlag::arcs;
  double chord_tolerance = 0;  ///< the height below which a rounding arc is flat enough
  bool closed = true;
};

}  // namespace qor::offsets_booleans
