#include "pocketing/levels/level.hpp"

#include <algorithm>
#include <optional>

#include "contour_table/operations/stored_offset.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/foci/foci.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/first_level.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/levels/level_bridging.hpp"
#include "pocketing/levels/level_islands.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/options/start_points.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

constexpr int corner_halvings = 2;

/// A reduced step below this share of the standard pass distance is not sent out as far as the tool radius.
constexpr double small_step_share = 0.2F;

/// Machining inward, the first distance reaches at least the tool radius, so that the level leaves out what the pass
/// before it has cut from both sides.
DoubleOffset reaching_tool_radius(const OffsetRule& rule) {
  if (rule.next_kind == HsmKind::boundary_copy || rule.next_kind == HsmKind::after_side_distance ||
      options().progression() != Progression::inward)
    return rule.offset;
  double reach = tool_radius();
  if (rule.next_kind == HsmKind::reduced_step &&
      small_step_share * options()[RealOption::standard_pass_distance] > options()[RealOption::current_step])
    reach = 0;
  const auto [first, second] = rule.offset;
  return reach > first ? DoubleOffset{reach, second - (reach - first)} : rule.offset;
}

/// Puts another corner radius into the options for as long as it lives.
class CornerRadiusOverride {
 public:
  explicit CornerRadiusOverride(double radius) { options().set(RealOption::corner_radius, radius); }
  CornerRadiusOverride(const CornerRadiusOverride&) = delete;
  CornerRadiusOverride& operator=(const CornerRadiusOverride&) = delete;
  ~CornerRadiusOverride() { options().set(RealOption::corner_radius, former_); }

 private:
  double former_ = options()[RealOption::corner_radius];
};

class LevelMaker {
 public:
  LevelMaker(Trajectory contour, TrajectoryStack results)
      : contour_{contour},
        results_{results},
        rule_{offset_rule(contour)},
        offset_{reaching_tool_radius(rule_)},
        depth_{contour.depth() + offset_.first + offset_.second} {}

  LevelOutcome make(TrajectoryStack islands) {
    offset_contour();
    merge_islands(islands);
    if (!results_.empty()) {
      label_results(rule_.next_kind);
      if (rule_.next_kind != HsmKind::boundary_copy) bridge();
    } else if (domain_vanishes()) {
      make_focus();
    } else {
      outcome_.needs_smaller_step = true;
    }
    look_for_start_point();
    return outcome_;
  }

 private:
  /// Gives up some of the rounding of the corners, or all of it, before it gives up the level.
  void offset_contour() {
    if (offset_.first != 0 && options().preset() == Preset::requested) {
      offset_ = {};
      return take_preset_offsets(results_);
    }
    if (offset_.net() == 0) offset_ = {};
    step_ = offset_.net();

    bool rounding_changed = step_was_raised();
    if (rounding_changed) offset_ = {step_, 0};
    offset_smoothed(contour_, offset_, results_);
    for (int halving = 1; halving <= corner_halvings && results_.empty(); ++halving) {
      offset_ = {offset_.first + offset_.second / 2, offset_.second / 2};
      rounding_changed = true;
      offset_smoothed(contour_, offset_, results_);
    }
    if (results_.empty() && in_first_offset()) {
      offset_ = {step_, 0};
      offset_smoothed(contour_, offset_, results_);
    }
    if (rounding_changed) corner_radius_.emplace(-offset_.second);
  }

  void merge_islands(TrajectoryStack islands) {
    for (const Trajectory island : islands.items()) {
      if (lies_within(island, contour_)) inner_islands_.push(island);
    }
    if (results_.empty()) return;
    const Owned<TrajectoryStack> unions;
    IslandOutcome merge;
    merge_level_islands(contour_, inner_islands_, results_, unions, merge);
    results_.push_all(unions.items());
    outcome_.first = merge.last;
    outcome_.stops_chain = merge.merged;
  }

  /// With no offset left, whether the pass along the contour cuts everything inside it.
  bool domain_vanishes() const {
    const double radius = tool_radius();
    if (offset_.first <= tol(TOL_POINT) + radius) return true;
    if (offset_cleaned(contour_, {radius, 0}, Owned<TrajectoryStack>{}) == 0 &&
        offset_smoothed(contour_, {step_, 0}, results_) == 0)
      return true;
    if (inner_islands_.empty()) return false;
    const auto domain = stack_of({contour_});
    domain.push_all(inner_islands_.items());
    return contour_table::ComputeOffset(NumberStack{domain.handle()}, radius);
  }

  void make_focus() {
    const double own_depth = contour_.depth();
    record_focus(contour_, own_depth, foci_);
    adopt_foci(results_, foci_);
    label_results(rule_.kind);
    contour_.set_depth(own_depth);  // it stands among the results, but has not moved
    if (rule_.kind != HsmKind::boundary_copy) outcome_.count = 1;
    outcome_.ends_chain = true;
  }

  void label_results(HsmKind kind) {
    for (const Trajectory result : results_.items()) {
      if (result.kind() != HsmKind::terminal) result.set_kind(kind);
      result.set_depth(depth_);
    }
    outcome_.first = results_.back();
    outcome_.count = results_.size();
  }

  void bridge() {
    bool bridged = false;
    const Error failure = attempt([&] { bridged = bridge_results(contour_, inner_islands_, results_); });
    if (failure != Error::bad_argument) pass_on(failure);
    if (!bridged || !std::ranges::all_of(results_.items(), runs_counter_clockwise) || cuts_into_island()) {
      results_.clear();
      outcome_ = {.first = outcome_.first, .needs_smaller_step = true};
      return;
    }

    const bool step_is_reduced = rule_.next_kind == HsmKind::reduced_step;
    for (const Trajectory result : results_.items()) {
      const bool terminal = result.kind() == HsmKind::terminal;
      if (terminal || step_is_reduced) result.set_kind(rule_.next_kind);
      result.set_depth(depth_);
      if (terminal) end_at(result);
    }
    outcome_.first = results_[1];
    outcome_.count = results_.size();
  }

  /// Rounding the corners after a merge may take a result across an island that the merge had left inside it.
  bool cuts_into_island() const {
    const std::vector<Trajectory> islands = inner_islands_.items();
    return std::ranges::any_of(results_.items(), [&](Trajectory result) {
      return std::ranges::any_of(islands, [&](Trajectory island) { return enters_island(result, island); });
    });
  }

  /// A result that runs along grown islands is offset no further: it is a focus.
  void end_at(Trajectory result) {
    record_focus(result, depth_, foci_);
    hang_only(result, result);
    outcome_.stops_chain = false;
    outcome_.ends_chain = true;
  }

  /// Only a level that was made can hold the point: an attempt that must be tried again has no results, and its contour
  /// alone would claim any point inside it.
  void look_for_start_point() {
    if (outcome_.needs_smaller_step) return;
    bool found = claim_start_point(contour_, results_);
    if (outcome_.ends_chain && !found) {
      for (const Trajectory result : results_.items()) found |= claim_start_point(result, {});
    }
    outcome_.stops_chain |= found;
  }

  Trajectory contour_;
  TrajectoryStack results_;
  OffsetRule rule_;
  DoubleOffset offset_;  // as last tried
  double depth_;         // of the results
  double step_ = 0;
  std::optional<CornerRadiusOverride> corner_radius_;
  Owned<TrajectoryStack> inner_islands_;
  Owned<FocusStack> foci_;
  LevelOutcome outcome_;
};

}  // namespace

bool step_was_raised() {
  if (!options().is_set(IntOption::step_raised)) options().set(IntOption::step_raised, 0);
  return options().is_on(IntOption::step_raised);
}

LevelOutcome make_level(Trajectory contour, TrajectoryStack islands, TrajectoryStack results) {
  const TrailEntry trail{"NRHSTEX;"};
  results.clear();
  if (contour.kind() == HsmKind::terminal) return {.ends_chain = true};
  if (!runs_counter_clockwise(contour)) fail(Error::no_solution);
  return LevelMaker{contour, results}.make(islands);
}

}  // namespace qor::pocketing
