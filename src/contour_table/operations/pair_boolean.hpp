// Union, intersection and difference of two closed contours.
#pragma once

#include <cstdint>

#include "kernel/contours/closure.hpp"
#include "kernel/sides/contour_set.hpp"

namespace qor::contour_table {

enum class BooleanOperation : int32_t { unite = 1, intersect = 2, subtract = 3 };

/// Whether a union or a difference of contours that do not cross is built, or only their relation is told.
enum class Build : int32_t { always = 1, when_crossing = 2 };

enum class Placement : int32_t { outside = 0, inside = 1, crossing = 2, equal = 3 };

struct Relations {
  static constexpr int32_t contact_of_equals = 4;

  Placement b_against_a = Placement::outside;
  Placement a_against_b = Placement::outside;
  int32_t contact = 0;  ///< the contact class of the pair, 0 to 3, or `contact_of_equals`
};

struct PairBoolean {
  GrowableContourSet contours;
  int unbuilt = 0;  ///< how many contours a result has that `Build::when_crossing` left out
};

/// The senses in which A and B must run for an operation.
OrientationCode sense_of_first(BooleanOperation operation);
OrientationCode sense_of_second(BooleanOperation operation);

/// A and B run in the senses above, and are turned in place to start away from each other. The result's elements keep
/// their attributes. Fails with 30 when crossing contours leave nothing and with 31 when the geometry is undecidable;
/// `relations` is known by then.
PairBoolean combine_oriented(SideTable a, BooleanOperation operation, SideTable b, Build build, Relations& relations);

/// Reverses contours of either sense in place as needed. Fails with 256 for one that is open.
void orient_for(BooleanOperation operation, SideTable a, SideTable b);

/// Fails with 302 for a value that names no operation.
void check_operation(BooleanOperation operation);

}  // namespace qor::contour_table
