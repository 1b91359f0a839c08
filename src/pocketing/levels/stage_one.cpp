#include "pocketing/levels/stage_one.hpp"

#include "kernel/sides/box_index.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/foci/centre_points.hpp"
#include "pocketing/levels/chain.hpp"
#include "pocketing/levels/finish_contours.hpp"
#include "pocketing/options/derived_values.hpp"
#include "pocketing/options/start_points.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

/// A tool many times larger than the pocket reaches all of it from anywhere inside, and offsets by its radius would
/// only lose the pocket's detail in their rounding; such a radius is a mistake, such as a wrong unit.
constexpr double most_tool_radius_per_pocket_size = 1e6;

/// Fails with 256 when the tool radius is not finite or exceeds its share of the diagonal of the boundary's box. A
/// radius that cannot be read is left to the stages, which report it as they always have.
void require_tool_to_suit(TrajectoryStack native) {
  double radius = 0;
  if (native.empty() || attempt([&] { radius = tool_radius(); }) != Error::none) return;
  Box box;
  for (const Element& element : Trajectory{native[1]}.elements()) box.add(padded_box(element));
  if (!(radius <= most_tool_radius_per_pocket_size * norm(box.high - box.low))) fail(Error::bad_argument, "NRHSREC;");
}

struct RunStacks {
  GroupStack groups;
  TrajectoryStack finish;
  TrajectoryStack last_pass;
};

RunStacks publish_run_stacks() {
  RunStacks stacks;
  options().publish_new<NumberStack>(IntOption::referenced_stacks);
  options().require(IntOption::progression);
  stacks.groups = options().publish_new<GroupStack>(IntOption::groups);
  options().publish_new<FocusStack>(IntOption::foci);
  options().publish_new<CharacteristicPointStack>(IntOption::characteristic_points);
  stacks.finish = options().publish_new<TrajectoryStack>(IntOption::finish_contours);
  stacks.last_pass = options().publish_new<TrajectoryStack>(IntOption::last_pass);
  options().publish_new<CentrePointStack>(IntOption::centre_points);
  return stacks;
}

/// When the very copy of the boundary splits, the chain is empty and the contours along the wall are still pending.
void set_side_finish_aside(TrajectoryStack native, TrajectoryStack chain, PendingStack pending, const RunStacks& run) {
  if (separate_side_finish(native, chain, run.finish, run.last_pass)) return;
  const Owned<TrajectoryStack> pieces;
  for (int k = pending.size(); k >= 1; --k) pieces.push(pending[k].contour);
  if (!separate_side_finish(native, pieces, run.finish, run.last_pass)) fail(Error::no_solution, "NRHSEPF;");
}

}  // namespace

void build_levels(TrajectoryStack native) {
  const TrailEntry trail{"NRHSENK;"};
  // Before anything is published: a pocket stack that is not there, or a tool that does not suit the pocket, ends the
  // run with nothing made.
  require_tool_to_suit(native);
  const RunStacks run = publish_run_stacks();
  set_up_start_point();

  const Owned<PendingStack> pending;
  const Owned<TrajectoryStack> islands;
  if (!native.empty()) pending.push({native[1]});
  for (int k = 2; k <= native.size(); ++k) islands.push(native[k]);

  const Owned<TrajectoryStack> chain;
  int32_t enclosing_position = 0;
  while (offset_chain(pending, islands, run.groups.size() + 1, chain, enclosing_position)) {
    set_side_finish_aside(native, chain, pending, run);
    add_chain_group(chain, enclosing_position, run.groups);
    settle_grouped_contours(pending, run.groups);
  }
  add_island_finishes(islands, run.groups, run.finish);
}

}  // namespace qor::pocketing
