/*
 * Subtracts the islands from the offsets of one contour and gives what remains its next kind.
 * IslandMerger takes the islands as they stand or, with a side finish, grown and united, and the
 * marks from the subtraction tell which of them were merged. The remaining areas gather in
 * `areas_` and go back to the results with their corners rounded. The merge runs under `attempt`,
 * so the kinds are set before a failure is passed on.
 */
#include "pocketing/levels/level_islands.hpp"

#include <algorithm>
#include <vector>

#include "offsets_booleans/contour_sets/island_merge.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/levels/contour_relations.hpp"
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/first_level.hpp"
#include "pocketing/levels/island_unions.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"

namespace qor::pocketing {
namespace {

/// A contour of a kind that is never offset has the null rule.
OffsetRule rule_or_null(Trajectory contour) {
  OffsetRule rule;
  const Error failure = attempt([&] { rule = offset_rule(contour); });
  if (failure != Error::bad_argument) pass_on(failure);
  return rule;
}

// Serves for one merge: `areas_` is added to and not emptied between calls.
class IslandMerger {
 public:
  IslandMerger(Trajectory contour, const OffsetRule& rule, TrajectoryStack islands)
      : contour_{contour}, rule_{rule}, islands_{islands} {}

  void merge(TrajectoryStack results, TrajectoryStack unions, IslandOutcome& outcome) {
    // Needs at least one result, which merge_level_islands checks. This value stands if the merge
    // leaves none.
    outcome.last = results[1];
    choose_obstacles(results[1]);
    const std::vector<int32_t> marks = subtract_obstacles(results);
    for (std::size_t k = 0; k < marks.size(); ++k) {
      if (marks[k] == 0) continue;
      outcome.merged = true;
      // Marks count through the touching obstacles and then the unions: with 2 touching, marks[3]
      // belongs to unions[1].
      if (k >= obstacles_.touching.size()) add_union(obstacles_.unions[k - obstacles_.touching.size()], unions);
    }
    // Cleared only now, because choosing and subtracting the obstacles both read the old results.
    results.clear();
    round_corners_into(results);
  }

 private:
  void choose_obstacles(Trajectory first_result) {
    if (options().side_finish() != Answer::yes) {
      // No unions arise here, so add_union is not reached and `growth_` stays unused.
      obstacles_.touching = islands_.items();
      return;
    }
    growth_ = DoubleOffset::rounded(side_distance(), options()[RealOption::corner_radius]);
    const auto level = stack_of({contour_});
    if (rule_.kind == HsmKind::boundary_copy) level.push(first_result);
    obstacles_ = grow_islands(islands_, growth_, level);
  }

  /// Gives a mark for each obstacle, the touching ones first, which is not 0 when it was merged.
  std::vector<int32_t> subtract_obstacles(TrajectoryStack results) {
    GrowableContourSet pocket = gather(contour_);
    for (const Trajectory island : obstacles_.touching) pocket.push_back(island.elements());
    for (const IslandUnion& group : obstacles_.unions) pocket.push_back(group.outline.elements());

    // The contour comes first in the pocket and has no mark, hence one fewer.
    std::vector<int32_t> marks(pocket.size() - 1);
    const offsets_booleans::IslandClearance clearance{.distance = std::min(tool_radius(), rule_.offset.net()),
                                                      .step = options()[RealOption::tolerance],
                                                      .corner_mode = round_corners};
    const auto merged = offsets_booleans::merge_islands(pocket, gather(results), clearance, marks);
    // An empty result is no error: the islands may take up all that the level had left, and the
    // marks still count.
    if (merged.outcome != Error::empty_result) pass_on(merged.outcome);
    store_trajectories(merged.contours.with_attributes(nullptr), areas_);
    return marks;
  }

  /// The union is cut as a contour of its own, and what it shuts in is machined as further areas.
  void add_union(const IslandUnion& group, TrajectoryStack unions) {
    group.outline.set_kind(HsmKind::terminal);
    // Turned only after subtract_obstacles has gathered the outline in its earlier sense.
    group.outline.reverse();
    unions.push(group.outline);
    areas_.push_all(group.clearings);
    for (const Trajectory bay : obstacles_.bays) {
      if (lies_within(bay, group.outline)) areas_.push_all(free_parts_of_bay(bay, islands_, growth_));
    }
  }

  void round_corners_into(TrajectoryStack results) const {
    if (std::abs(rule_.offset.second) <= tol(TOL_POINT) || preset_forbids_rounding()) {
      return results.push_all(areas_.items());
    }
    for (const Trajectory area : areas_.items()) {
      offset_cleaned(area, DoubleOffset::rounded(0, -rule_.offset.second), results);
    }
  }

  bool preset_forbids_rounding() const {
    if (!preset_has_reached(Preset::offsets_taken)) return false;
    const double floor = options()[RealOption::hard_step_floor];
    // With a floor of 0.5 a second offset of 0.4 stays unrounded and one of 0.6 is rounded; a
    // floor of 0 forbids rounding altogether.
    return floor <= 0 || rule_.offset.second <= floor;
  }

  Trajectory contour_;
  OffsetRule rule_;
  TrajectoryStack islands_;
  DoubleOffset growth_;
  GrownIslands obstacles_;
  Owned<TrajectoryStack> areas_;  // the new results, with sharp corners
};

}  // namespace

void merge_level_islands(Trajectory contour, TrajectoryStack islands, TrajectoryStack results, TrajectoryStack unions,
                         IslandOutcome& outcome) {
  const TrailEntry trail{"NRHSILO;"};
  outcome.merged = false;
  if (!unions.empty()) fail(Error::bad_argument);
  const OffsetRule rule = rule_or_null(contour);

  const Error failure = attempt([&] {
    // Leaving here skips the merge alone; the results below still get their kind.
    if (rule.offset.is_null() || islands.empty() || results.empty()) return;
    options().require(IntOption::native_contours);
    IslandMerger{contour, rule, islands}.merge(results, unions, outcome);
  });
  for (const Trajectory result : results.items()) {
    outcome.last = result;
    result.set_kind(rule.next_kind);
  }
  pass_on(failure);
}

}  // namespace qor::pocketing
