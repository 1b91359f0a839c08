// A zone combined with islands: the boolean that the rest of the library uses.
//
// There is no operation code. Every contour bounds the region on its left, and the result bounds what the two regions
// have in common:
//
//   zone                islands             result
//   counter-clockwise   clockwise           the zone minus the islands
//   counter-clockwise   counter-clockwise   their intersection
//   clockwise           clockwise           their union, traced clockwise
//
// Contours that cross nothing are judged as for a difference, whichever way they run: an island stays if it lies inside
// the zone, and a contour of the zone stays unless it lies inside an island.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/boolean/uncrossed_contours.hpp"

namespace qor::offsets_booleans {

struct ZoneOptions {
  /// The zone is the contours of the set from this one to the last; those before it are left alone.
  int first_contour = 1;
  /// One attribute for all elements of the islands, in place of their own.
  std::optional<int32_t> island_attribute{};
  /// Follows the start point of the contour that was given to an empty zone through the later calls.
  bool keep_start = false;
  /// Added to the number of islands round a contour of the zone that crosses nothing: an odd sum drops it. `odd` keeps
  /// only what lies inside an island, which makes the intersection with counter-clockwise islands whole.
  StartParity islands_parity = StartParity::even;
};

/// Replaces the zone by the result; an empty zone becomes a copy of the islands, which must not lie in `set`. Fails
/// with 30 for an empty result, 31 for geometry that cannot be decided and 36, and then leaves the set as it was.
/// With `keep_start`, gives the contour of the zone, from 1, that holds the start point.
int combine_zone(GrowableContourSet& set, ContourSetView islands, const ZoneOptions& options = {});

/// The same with one island.
int combine_zone(GrowableContourSet& set, SideView island, const ZoneOptions& options = {});

}  // namespace qor::offsets_booleans
