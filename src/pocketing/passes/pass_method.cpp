/*
 * Machines the groups of a pocket one by one through a single shared pass table, then finishes the
 * sides. For each group the table is opened, laid, marked, converted and closed again. The groups
 * come from the options; the list passed in is just checked.
 */
#include "pocketing/passes/pass_method.hpp"

#include "platform/scope_exit.hpp"
#include "pocketing/finish/finish_chain.hpp"
#include "pocketing/passes/conversion.hpp"
#include "pocketing/passes/marking.hpp"
#include "pocketing/passes/walk.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

void machine_group(int position, ResultStack results) {
  PassTable& table = pass_table();
  // Closes the table when one of the steps below fails; on the normal path it is dismissed, so
  // that closing is not done twice.
  ScopeExit close_table{[&] { table.close(); }};
  table.open();
  lay_passes(table, position);
  // Judging reads the marks and the orientations, so both must be settled before mark_machined.
  mark_none_machined(table);
  orient_passes(table);
  mark_machined(table);
  convert_passes(table, results);
  close_table.dismiss();
  table.close();
}

void machine_groups(GroupStack ordered, ResultStack results) {
  const TrajectoryStack finish = finish_contours();
  require_records(ordered, wide_record, Error::bad_value);
  if (ordered.empty()) fail(Error::bad_argument);

  // The first group is empty when its one contour has gone to the side finish.
  const auto groups = options().stack<GroupStack>(IntOption::groups);
  const int first = groups[1].members.empty() ? 2 : 1;
  const int32_t parent = groups[first].enclosing.handle();
  for (int position = first; position <= groups.size(); ++position) {
    const EmbeddingGroupRecord group = groups[position];
    // Groups with the same parent as the first get a table of their own; others are passed over
    // here.
    const bool is_sibling = group.enclosing.handle() == parent && !group.members.empty();
    if (position == first || is_sibling) machine_group(position, results);
  }
  finish_sides(finish, results);
}

}  // namespace

void machine_by_passes(GroupStack ordered, ResultStack results) {
  const TrailEntry trail{"NRHSORF;"};
  const bool has_groups = ordered.is_alive() && !ordered.empty();
  // The failure is held back so that the table can still be closed, and is then passed on ahead of
  // a failure in closing.
  const Error failure = attempt([&] { machine_groups(ordered, results); });
  // The table is closed once more at the end; that tells only when all else went well.
  const Error closing = has_groups ? attempt([] { pass_table().close(); }) : Error::none;
  pass_on(failure);
  pass_on(closing);
}

}  // namespace qor::pocketing
