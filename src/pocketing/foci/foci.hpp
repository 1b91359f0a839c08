// A focus is the innermost contour of a chain of levels: the one whose next offset vanishes.
#pragma once

#include "pocketing/options/option_table.hpp"
#include "pocketing/trajectories/records.hpp"

namespace qor::pocketing {

struct FocusRecord {
  Trajectory focus;
  int32_t spare = 0;
  double depth = 0;  ///< the sum of the offsets that led to it
};

using FocusStack = RecordStack<FocusRecord, wide_record>;

inline FocusStack foci_of_run() { return options().stack<FocusStack>(IntOption::foci); }

/// Pushes the focus on the foci of the run and on `level_foci`.
void record_focus(Trajectory focus, double depth, FocusStack level_foci);

/// Pushes every focus on `level_contours`, and hangs it under itself.
void adopt_foci(TrajectoryStack level_contours, FocusStack level_foci);

/// Makes a grouped contour the only one that hangs under it; an ungrouped one is left alone. Fails with 256 when
/// several hung there.
void hang_under_itself(Trajectory contour);

enum class StackEnd : int32_t { front = 1, back = 2 };

/// Moves the foci that `keys` lists, which may be absent, and keeps the order otherwise.
void move_foci(StackEnd end, FocusStack foci, TrajectoryStack keys);

}  // namespace qor::pocketing
