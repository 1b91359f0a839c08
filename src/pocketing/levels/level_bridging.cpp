/*
 * Swaps the plain offsets of a contour for bridged ones on the same stack. The kind and the
 * terminal contours are read off the old results first, because the swap clears the stack. The
 * swap detaches what hung on the old results, refills the stack with the bridged contours and
 * hangs the detached ones again; kinds and then terminal marks follow. A return before the swap
 * leaves the plain offsets as the result. Tool, tolerance and preset values come from the shared
 * options, and the preset stage is moved on here too.
 */
#include "pocketing/levels/level_bridging.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "kernel/loop_bridge.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/bridging/bridging.hpp"
#include "pocketing/bridging/residual_zones.hpp"
#include "pocketing/foci/characteristic_points.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/first_level.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

/// A reduced step up to this share of the tool radius leaves nothing worth a bridge.
constexpr double unbridged_step_share = 0.25;

/// A result that a sub-trajectory meets is its host at once if it is no more than twice as long.
constexpr double decisive_length_ratio = 0.5;

struct Reach {
  double cut_width;       ///< how far into the domain the pass along the contour cuts
  double closing_radius;  ///< rounds the inner corners at which the bridges start
};

Reach reach_of(HsmKind kind) {
  const double corner_radius = options()[RealOption::corner_radius];
  // The larger value becomes the cut and the smaller the closing: a corner radius of 2 and a side
  // distance of 0.5 give {2, 0.5}. In the other case a tool radius of 5 gives {5, 2}.
  if (is_boundary_copy(kind) && options().side_finish() == Answer::yes)
    return {std::max(corner_radius, side_distance()), std::min(side_distance(), corner_radius)};
  return {tool_radius(), std::min(tool_radius(), corner_radius)};
}

/// That of the first result that is not terminal, if there is one.
HsmKind kind_of_level(TrajectoryStack results) {
  HsmKind kind = HsmKind::none;
  for (const Trajectory result : results.items()) {
    kind = result.kind();
    // If all results are terminal, the loop runs out with that kind; an empty stack gives `none`.
    if (kind != HsmKind::terminal) break;
  }
  return kind;
}

/// Nothing when the geometry gives the bridging no hold, which is no reason to refuse the level.
std::optional<BridgedLevel> build_bridges(Trajectory contour, TrajectoryStack islands, TrajectoryStack results,
                                          double cut_width) {
  const bool preset = preset_has_reached(Preset::offsets_taken);
  // The preset can replace the domain, but the set with the islands still starts from the contour
  // itself.
  const GrowableContourSet domain = preset ? gather(preset_bridging_domains(islands.size())) : gather(contour);
  GrowableContourSet domain_and_islands = gather(contour);
  gather(islands, domain_and_islands);
  const GrowableContourSet next_level = gather(results);
  std::vector<int32_t> tags;
  // The outer contour gets a tag as well: with two islands the tags are -1, -2 and -3.
  for (int k = 1; k <= domain_and_islands.size(); ++k) tags.push_back(-k);

  const BridgingRequest request{.pass_distance = regular_pass_distance(),
                                .offset_mode = round_corners,
                                .tolerance = options()[RealOption::tolerance],
                                .island_tags = tags,
                                .domain_offset = cut_width,
                                .tool_radius = tool_radius(),
                                .origin = BridgeOrigin::next_level,
                                .level = {domain, domain_and_islands, next_level}};
  BridgedLevel level;
  // The failure is held back so that the preset moves on even when bridging fails.
  const Error failure = attempt([&] { level = bridge_level(request); });
  if (preset) options().set(IntOption::preset, Preset::bridges_taken);
  // After these three the caller keeps the plain offsets; any other failure is passed on.
  if (failure == Error::empty_result || failure == Error::undecidable || failure == domain_vanished) return {};
  pass_on(failure);
  return level;
}

/// Closing only adds area. Where a contour touches itself the offsets may lose a part, and what is left would gouge.
bool loses_area(Trajectory closed, Trajectory sharp) {
  // The slack is a band along the whole contour: a tolerance of 0.01 and a perimeter of 100 let up
  // to 1 unit of area go missing.
  const double slack = std::max(tol(TOL_POINT), options()[RealOption::tolerance]) * perimeter(sharp);
  return loop_area(closed.elements()) < loop_area(sharp.elements()) - slack;
}

/// The contour with its inner corners rounded, or as it is when that would not leave it one whole contour.
Trajectory store_closed(SideView contour, double radius) {
  const Trajectory sharp = store_trajectory(contour.without_attributes());
  const Owned<TrajectoryStack> closed;
  offset_smoothed(sharp, {-radius, radius}, closed);
  if (closed.size() == 1 && !loses_area(closed[1], sharp)) return closed[1];

  // Pieces of the first try must go, since the test below is to count the second try alone.
  closed.clear();
  offset_smoothed(sharp, {}, closed);
  if (closed.size() != 1) fail(Error::bad_argument);
  return closed[1];
}

void replace_results(ContourSetView bridged, double closing_radius, TrajectoryStack results) {
  // Must come before the stack is cleared, or the sub-trajectories could no longer be found
  // through the old results.
  const Owned<TrajectoryStack> kept = detach_longest_subtrajectories(results);
  results.clear();
  if (preset_has_reached(Preset::bridges_taken)) {
    const double floor = options()[RealOption::hard_step_floor];
    // Under this preset the corners are closed only when the floor is positive and below the
    // radius: for a radius of 2, a floor of 0.5 keeps it, while 0 or 3 turns rounding off.
    if (!(floor > 0 && floor < closing_radius)) closing_radius = 0;
  }
  for (const SideView contour : bridged.contours()) results.push(store_closed(contour, closing_radius));
  attach_subtrajectories(results, kept);
}

Trajectory host_of(Trajectory subtrajectory, TrajectoryStack results, double clearance) {
  if (results.size() == 1) return results[1];
  // Shrunk, it lies clear inside the result that replaced it.
  const Owned<TrajectoryStack> shrunk;
  offset_cleaned(subtrajectory, {0, clearance}, shrunk);
  // If shrinking splits the sub-trajectory or makes it vanish, it is compared at its full size.
  const Trajectory probe = shrunk.size() == 1 ? shrunk[1] : subtrajectory;

  Trajectory best;
  double best_ratio = 0;
  for (const Trajectory result : results.items()) {
    if (result == subtrajectory) return result;
    const contour_table::Overlap overlap = overlap_between(probe, result);
    if (!overlap.share_area) continue;
    // Sharing area without meeting settles the host at once, and so does a ratio of 0.6. Ratios of
    // 0.2 and 0.3 are only remembered, and the second wins if nothing decisive follows.
    if (!overlap.meet || overlap.length_ratio >= decisive_length_ratio) return result;
    if (overlap.length_ratio > best_ratio) {
      best = result;
      best_ratio = overlap.length_ratio;
    }
  }
  if (!best) fail(Error::bad_argument);
  return best;
}

// A host carries one sub-trajectory at most, so a living group of another size is an error. At
// equal length the one already there stays.
void hang_longer(Trajectory subtrajectory, Trajectory host) {
  Trajectory longer = subtrajectory;
  if (host.group().is_alive()) {
    if (host.group().size() != 1) fail(Error::bad_argument);
    const Trajectory present = host.group()[1];
    if (perimeter(present) >= perimeter(subtrajectory)) longer = present;
  }
  hang_only(longer, host);
}

}  // namespace

bool bridge_results(Trajectory contour, TrajectoryStack islands, TrajectoryStack results) {
  const TrailEntry trail{"NRHSBEC;"};
  const OffsetRule rule = offset_rule(contour);
  // With no offset there is nothing to bridge, and the results stay as they are.
  if (rule.offset.is_null()) return true;
  const HsmKind kind = kind_of_level(results);
  const Owned<TrajectoryStack> terminal = terminal_contours(results);
  // With a tool radius of 10, a reduced step of 2.5 or less goes unbridged.
  const bool step_is_small =
      kind == HsmKind::reduced_step && unbridged_step_share * tool_radius() >= options()[RealOption::current_step];
  const Reach reach = reach_of(rule.kind);
  options().plane();  // must be set
  if (!options().is_on(IntOption::segment_orientation)) fail(Error::bad_argument);

  // Even without bridges the results pass through the swap below, which closes their corners.
  const std::optional<BridgedLevel> level = step_is_small ? BridgedLevel{.bridged = true, .contours = gather(results)}
                                                          : build_bridges(contour, islands, results, reach.cut_width);
  if (!level) return true;
  if (!level->bridged) return false;
  if (!level->contours.empty()) replace_results(level->contours, reach.closing_radius, results);
  // The common kind goes to all results first; after the terminal marks it would wipe them out.
  for (const Trajectory result : results.items()) result.set_kind(kind);
  mark_terminal_results(results, terminal);
  return true;
}

void mark_terminal_results(TrajectoryStack results, TrajectoryStack terminal) {
  const TrailEntry trail{"NRHSWCS;"};
  constexpr double contact_tolerance = 0.1;
  if (!terminal) return;
  require_records(results, narrow_record);
  require_records(terminal, narrow_record);
  for (const Trajectory end : terminal.items()) {
    for (const Trajectory result : results.items()) {
      if (!overlap_between(end, result, contact_tolerance).meet) continue;
      result.set_kind(HsmKind::terminal);
      // Sub-trajectories have been attached by now when bridge_results calls this, so a terminal
      // result gives up its group before it is hung under itself.
      result.clear_group();
      hang_only(result, result);
      result.set_touches_terminal();
    }
  }
}

void attach_subtrajectories(TrajectoryStack results, TrajectoryStack kept) {
  const TrailEntry trail{"NRHSWRP;"};
  const double clearance = std::max(working_tolerance(), options()[RealOption::corner_radius]);
  if (!kept) return;
  // Too few results is an error, but enough of them does not give each sub-trajectory its own
  // host: two may still choose the same one, and hang_longer decides between them.
  if (results.empty() || results.size() < kept.size()) fail(Error::bad_argument);
  for (const Trajectory subtrajectory : kept.items()) {
    const int32_t touches_terminal = subtrajectory.attribute(TrajectoryAttribute::touches_terminal);
    if (touches_terminal != 0 && touches_terminal != 1) fail(Error::bad_argument);
    const Trajectory host = host_of(subtrajectory, results, clearance);
    hang_longer(subtrajectory, host);
    // The mark goes to the host even when the sub-trajectory lost its place to a longer one.
    if (touches_terminal == 1) host.set_touches_terminal();
  }
}

}  // namespace qor::pocketing
