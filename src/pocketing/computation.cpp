/*
 * Runs the two stages in turn and fixes the order of the steps inside the second. The steps hand
 * data on through stacks, most of them held in the options: foci are filtered before the points
 * are found from them, and the centre points found from those serve the finish entries and the
 * ordering. Ordered groups then become results, to which the last pass is added.
 */
#include "pocketing/computation.hpp"

#include "platform/error_trail.hpp"
#include "pocketing/finish/finish_entries.hpp"
#include "pocketing/foci/focus_filter.hpp"
#include "pocketing/foci/rays.hpp"
#include "pocketing/levels/stage_one.hpp"
#include "pocketing/links/leads.hpp"
#include "pocketing/ordering/departures.hpp"
#include "pocketing/ordering/group_links.hpp"
#include "pocketing/ordering/group_order.hpp"
#include "pocketing/ordering/ordered_cuts.hpp"
#include "pocketing/passes/pass_method.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

void machine_groups(Method method, GroupStack ordered, ResultStack results) {
  // The pass method takes the ordered groups as they are and leaves here, so linking and cutting
  // run for the other methods only.
  if (checked(method) == Method::passes) return machine_by_passes(ordered, results);
  link_groups(ordered);
  cut_groups(ordered, results);
}

}  // namespace

void compute_pocket() {
  const TrailEntry trail{"NRHSSPI;"};
  build_levels(native_contours());
  build_path(options().stack<GroupStack>(IntOption::groups));
}

void build_path(GroupStack groups) {
  const TrailEntry trail{"NRHSKOC;"};
  const Method method = options().method();
  const TrajectoryStack native = native_contours();
  const FocusStack foci = foci_of_run();
  const auto points = options().stack<CharacteristicPointStack>(IntOption::characteristic_points);
  const auto centres = options().stack<CentrePointStack>(IntOption::centre_points);

  filter_foci(groups, foci);
  find_characteristic_points(native, foci, points);
  find_centre_points(points, centres);

  // Both stacks are published before they are filled, so the options hold them even when no group
  // comes out ordered.
  const auto ordered = options().publish_new<GroupStack>(IntOption::ordered_groups);
  const auto results = options().publish_new<ResultStack>(IntOption::results);
  const Owned<RayStack> rays;
  cast_rays(rays);
  if (!finish_contours().empty()) link_finish_entries(finish_contours(), rays, centres, groups);
  order_groups(groups, ordered, centres);
  // Without an ordered group there is nothing to depart from or to machine, yet the finish below
  // still runs, on the results as published.
  if (!ordered.empty()) {
    place_departures(ordered, rays);
    machine_groups(method, ordered, results);
  }
  finish_with_leads(options().stack<TrajectoryStack>(IntOption::last_pass), results);
}

}  // namespace qor::pocketing
