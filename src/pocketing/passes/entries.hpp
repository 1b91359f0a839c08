// How the tool comes onto the first pass of a table. Those that return a number give the pass to go on with.
#pragma once

#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

/// For a zero-depth point with passes chosen by the progression: a ramp on the contour about that point, and the way
/// from there to the first pass.
int enter_by_zero_depth_ramp(PassTable& table, int start, ResultStack results);

/// A ramp on the contour of a trajectory pass, unless the results have begun already.
void enter_along_contour(PassTable& table, int start, ResultStack results);

/// When inward machining begins with a point pass: the way from the imposed point, if that is to be cut.
int enter_from_start_point(PassTable& table, int start, ResultStack results);

}  // namespace qor::pocketing
