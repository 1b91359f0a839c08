// Where the passes of a closed domain lie: the first one, how many there are and how far apart.
#pragma once

#include "contour_store/parallel_pass/steps.hpp"

namespace qor::contour_store {

struct PassSpacing {
  double distance = 0;
  int32_t count = 0;
};

struct PassLayout {
  ContourNumber base_line = 0;  ///< the first pass, without bounds
  PassSpacing spacing;
};

/// Fails with 39 for any class but `parallel_passes`.
PassLayout lay_out_passes(OperationClass operation, ContourNumber domain);

/// A step of length 1 along the first pass, from the extremity that is nearest to the start point.
Segment first_step(ContourNumber domain);
ContourNumber store_first_step(ContourNumber domain);

/// How far the two lines lie apart.
double width_of(OperationClass operation, const Band& band);

/// Whether zig-zag passes are counted so that the last one ends on the side of the end point.
enum class Parity : int32_t { adjusted = 0, left_alone = 1 };

/// Divides `width` evenly, by no more than the pass distance asked for. Fails with 37 unless that distance is positive,
/// and with 36 for more passes than the store has numbers for.
PassSpacing space_passes(OperationClass operation, ContourNumber domain, const Band& band, double width, Parity parity);

/// Equal codes mean that the first and the last pass are to run the same way.
struct PassDirections {
  int32_t first = 0;
  int32_t last = 0;
};

PassDirections wanted_directions(ContourNumber domain);

}  // namespace qor::contour_store
