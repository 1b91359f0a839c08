/*
 * Edits the zone in place through one helper that both overloads reach. An empty zone takes a copy
 * of the islands, a zone without islands stays as it is, and otherwise the two are combined. The
 * start keeper is shared engine state, so it is set up before that step and read after it.
 */
#include "offsets_booleans/boolean/zones.hpp"

#include <algorithm>
#include <vector>

#include "offsets_booleans/boolean/booleans.hpp"
#include "offsets_booleans/boolean/engine.hpp"

namespace qor::offsets_booleans {
namespace {

Error zone_error_for(Error status) { return status == engine_status::empty ? Error::empty_result : Error::undecidable; }

void combine(GrowableContourSet& set, ContourSetView islands, const ZoneOptions& options) {
  const bool zone_is_empty = options.first_contour - 1 == set.size();
  StartKeeper& start = boolean_engine().state().start;
  start.set_up(options.keep_start, zone_is_empty);
  if (zone_is_empty) {
    if (islands.empty()) fail(Error::empty_result);
    replace_from(set, options.first_contour, islands);
    if (start.is_on()) start.after_search(set.elements(), {});
  } else if (!islands.empty()) {
    // Odd parity for the zone drops an uncrossed island that lies outside it (0 + 1 is odd) and
    // keeps one inside a single contour (1 + 1 is even).
    const Error status =
        attempt([&] { combine_sets(set, options.first_contour, StartParity::odd, islands, options.islands_parity); });
    if (status != Error::none) fail(zone_error_for(status));
  }
}

}  // namespace

int combine_zone(GrowableContourSet& set, ContourSetView islands, const ZoneOptions& options) {
  const TrailEntry trail{"RHCIZU  "};
  if (options.island_attribute) {
    const std::vector<int32_t> attributes(std::max(islands.element_count(), 0), *options.island_attribute);
    combine(set, islands.with_attributes(attributes.data()), options);
  } else {
    combine(set, islands, options);
  }
  return boolean_engine().state().start.contour();
}

int combine_zone(GrowableContourSet& set, SideView island, const ZoneOptions& options) {
  return combine_zone(set, SetOfOne{island}, options);
}

}  // namespace qor::offsets_booleans
