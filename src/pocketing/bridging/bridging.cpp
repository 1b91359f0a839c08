#include "pocketing/bridging/bridging.hpp"

#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/contour_sets/gaps.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/residual_zones.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

constexpr const char* dispatcher_name = "NRKBRCD;";

/// A pass distance within this share of the one that has just failed is not worth proposing.
constexpr double least_change = 0.1;

/// Cuts that just touch leave zones of no width, which no boolean can decide, so such a radius is made larger.
double clear_of_half_a_pass(double radius, const BridgingRequest& request) {
  const double margin = request.tolerance / 2;
  return std::abs(2 * radius - request.pass_distance) <= margin ? radius + margin : radius;
}

void reverse_all(ContourSet& contours) {
  for (int k = 1; k <= contours.size(); ++k) reverse(contours[k]);
}

/// A table that is kept between runs still holds the earlier pockets, under lower numbers than this one.
bool is_of_this_run(Trajectory given) {
  if (attempt([&] { given.elements(); }) != Error::none) return false;
  if (!options().is_set(IntOption::native_contours) || native_contours().empty()) return true;
  return given.number() >= pocket_boundary().number();
}

/// The caller's own contour for the first level, numbered after the boundary and the islands. When it presets nothing,
/// that number may be an island's: the count leaves out those that the boundary has absorbed.
std::optional<GrowableContourSet> preset_domain(int island_count) {
  if (!in_first_offset()) return std::nullopt;
  const Trajectory domain{island_count + 2};
  const bool presets_nothing = is_set_to(IntOption::preset, static_cast<int32_t>(Preset::none));
  if (presets_nothing && (!is_of_this_run(domain) || domain.kind() == HsmKind::native)) return std::nullopt;
  return gather(domain);
}

/// False as well when the zones could not be found.
bool bridge_residual_zones(const BridgingRequest& request, BridgedLevel& result) {
  const double tool_radius = clear_of_half_a_pass(request.tool_radius, request);
  const ResidualZones zones =
      find_residual_zones({.domain_offset = clear_of_half_a_pass(request.domain_offset, request),
                           .tool_radius = tool_radius,
                           .offset_mode = request.offset_mode,
                           .tolerance = request.tolerance,
                           .level = request.level,
                           .obstacles = tagged_islands(request.island_tags, request.level)});
  if (zones.outcome == nothing_to_bridge_to) return false;
  if (zones.outcome != Error::undecidable) pass_on(zones.outcome);
  if (zones.contours.empty()) return !zones.remain;

  result.had_residual_zones = true;
  GrowableContourSet domain;
  domain.push_back(request.level.domain[1]);
  LevelContours level = request.level;
  level.domain = domain;
  return bridge_zones(zones.contours, {request.origin, request.tolerance, tool_radius, level}, result.contours);
}

double proposed_distance(const BridgingRequest& request, bool bridged) {
  const double safe = request.tool_radius + request.tolerance;
  const bool is_no_change = std::abs(safe - request.pass_distance) < least_change * std::abs(request.pass_distance);
  return !bridged && is_no_change ? request.pass_distance / 2 : safe;
}

}  // namespace

void start_working_domain(BridgeOrigin origin, const LevelContours& level, GrowableContourSet& working) {
  const TrailEntry trail{dispatcher_name};
  if (starts_from_next_level(origin)) {
    offsets_booleans::combine_zone(working, level.next_level, bridging_boolean);
    reverse_all(working);
  } else if (origin == BridgeOrigin::domain) {
    offsets_booleans::combine_zone(working, level.domain, bridging_boolean);
  } else {
    fail(Error::bad_argument);
  }
}

bool bridge_zones(ContourSetView zones, const BridgeSite& site, GrowableContourSet& working) {
  const TrailEntry trail{dispatcher_name};
  const int island_count = site.level.island_count();
  const std::optional<GrowableContourSet> domain = preset_domain(island_count);
  const GrowableContourSet hosts = domain && !zones.empty() ? gather(preset_hosts(island_count)) : GrowableContourSet{};

  BridgeSite actual = site;
  if (domain) {
    actual.level.domain = *domain;
    actual.hosts = hosts;
  }
  return std::ranges::all_of(zones.contours(), [&](SideView zone) { return bridge_zone(zone, actual, working); });
}

BridgedLevel bridge_level(const BridgingRequest& request) {
  const TrailEntry trail{"NRKVALN;"};
  BridgedLevel result;
  start_working_domain(request.origin, request.level, result.contours);
  if (bridge_residual_zones(request, result)) {
    if (starts_from_next_level(request.origin)) reverse_all(result.contours);
    result.bridged = !offsets_booleans::any_has_gap(result.contours, request.tolerance);
  }
  result.proposed_distance = proposed_distance(request, result.bridged);
  return result;
}

}  // namespace qor::pocketing
