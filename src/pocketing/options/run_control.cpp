#include "pocketing/options/run_control.hpp"

#include "contour_table/table/stored_contours.hpp"
#include "platform/error_trail.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

using contour_table::AttributeCode;

// The generation of the table tells whether a run is under way.
constexpr int32_t during_run = 1;
constexpr int32_t between_runs = 2;

void delete_stack(RawStack stack) {
  if (!stack.destroy()) fail(stack_error::dead_handle);
}

// The list is read one record at a time: its option is unlocked by now, so a failure for want of memory here would
// leave stacks that nothing names any more.
void delete_stacks_listed_in(IntOption option, RawStack list) {
  if (option == IntOption::referenced_stacks) {
    require_records(list, narrow_record, Error::bad_value);
    const NumberStack handles{list.handle()};
    for (int k = 1; k <= handles.size(); ++k) delete_stack(RawStack{handles[k]});
  } else if (option == IntOption::groups || option == IntOption::ordered_groups) {
    require_records(list, wide_record, Error::bad_value);
    // An ordered group may share its members with a group of stage 1, which has gone by now.
    const bool may_be_gone = option == IntOption::ordered_groups;
    const GroupStack groups{list.handle()};
    for (int k = 1; k <= groups.size(); ++k) {
      const EmbeddingGroupRecord group = groups[k];
      if (!may_be_gone || group.members.is_alive()) delete_stack(group.members);
    }
  }
}

}  // namespace

void set_up_table(bool& created) {
  const TrailEntry trail{"NRHCIA ;"};
  created = !contour_table::table_exists();
  if (created) {
    contour_table::create_table(
        {.optional_attributes = {AttributeCode::ITYP_CONT1, AttributeCode::RVAL_CONT, AttributeCode::ITYP},
         .user_integers = trajectory_attribute_count,
         .tolerance = tol(TOL_POINT)});
  }
  if (contour_table::set_generation(between_runs) != during_run) fail(Error::bad_argument);
}

void start_new_run() {
  const TrailEntry trail{"NRHSQIT;"};
  attempt(clean_up_run);
  options().reset();
  contour_table::set_generation(during_run);
}

void clean_up_run() {
  const TrailEntry trail{"NRHSEMP;"};
  if (!options().is_on(IntOption::authorisation)) return;
  const bool empty_table = options().is_on(IntOption::empty_table);
  release_run_stacks();
  retype_spent_rows();
  if (empty_table) contour_table::delete_table();
  bool created = false;
  set_up_table(created);
}

// The stacks are the run's, whatever became of its contours: they go also when the run stored none, or when the caller
// deleted or replaced the table.
void release_run_stacks() {
  const TrailEntry trail{"NRHSEND;"};
  using enum IntOption;
  for (const IntOption option : {native_contours, groups, ordered_groups, referenced_stacks, characteristic_points,
                                 foci, finish_contours, last_pass, centre_points, results}) {
    // An option that nobody has written since the library was loaded holds no stack, and cannot be unlocked.
    if (!options().is_set(option) || options().find(option)->state == OptionState::pristine) continue;
    const auto stack = options().stack<RawStack>(option);
    options().unlock(option);
    if (!stack) continue;
    delete_stacks_listed_in(option, stack);
    delete_stack(stack);
  }
  contour_table::row_count();  // fails with 1 without a table, which only nrhcia makes again in a fresh process
}

void retype_spent_rows() {
  const TrailEntry trail{"NRHNET; "};
  constexpr int32_t spent = -1;
  constexpr int32_t freed = -2;
  contour_table::retype_and_compact(AttributeCode{static_cast<int32_t>(TrajectoryAttribute::spare)}, spent, freed);
}

}  // namespace qor::pocketing
