// A marked table becomes results: each machined pass adds its trajectory, and each run of the others one link.
#pragma once

#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

/// Once round the table from its start pass. A link at the very end is dropped, since it leads to no cut.
void convert_passes(PassTable& table, ResultStack results);

struct Converted {
  int last = 0;                ///< the last pass that was dealt with
  bool back_at_start = false;  ///< nothing is left to machine
};

Converted convert_pass(PassTable& table, int number, ResultStack results);

void push_machined_pass(const Pass& pass, ResultStack results);

/// The way from an imposed point, for a point pass that outward machining has turned round.
void push_point_pass(const Pass& pass, ResultStack results);

/// A link of segments over the passes from `first` on that are not machined.
Converted link_over_skipped(PassTable& table, int first, ResultStack results);

}  // namespace qor::pocketing
