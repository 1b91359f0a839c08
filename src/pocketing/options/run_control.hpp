// What frames a run: the contour table that it needs, and the release of what the last one left.
#pragma once

namespace qor::pocketing {

/// Makes the engine's table unless there is one, and readies it for `start_new_run`. `created` is written first.
void set_up_table(bool& created);

/// Cleans up as far as the last run allows, and unsets all options. Fails with 228, its work done, when there was no
/// clean-up or set-up since it was last called.
void start_new_run();

/// When HSM is authorised, releases the stacks of the run and, if the options say so, its trajectories.
void clean_up_run();

/// Unlocks the stack options and deletes their stacks, with those that they list; then fails with 1 without a table.
void release_run_stacks();

void retype_spent_rows();

}  // namespace qor::pocketing
