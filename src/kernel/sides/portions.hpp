// The part of a side between two W parameters.
#pragma once

#include <vector>

#include "kernel/sides/growable_side_table.hpp"
#include "kernel/sides/w_parameter.hpp"

namespace qor::inline kernel {

/// Cuts the side down to the portion. It is emptied unless `to` lies beyond `from`; a W out of range changes nothing.
void keep_portion(SideTable& side, double from, double to);

/// The same, but on a closed side a `to` at or before `from` wraps round the start.
void keep_portion_wrapping(GrowableSideTable& side, double from, double to);

/// Appends the portion between the two W, given in either order, in the source's direction. Fails with a `w_error`.
void append_portion(SideView source, double w1, double w2, GrowableSideTable& target);

namespace walk_error {
inline constexpr Error bad_sense{1};
inline constexpr Error wraps_open_side{2};
inline constexpr Error empty_portion{3};
inline constexpr Error bad_tolerance{4};
}  // namespace walk_error

/// A way along a side, which wraps round the start of a closed one. From a W to itself it is a full turn.
struct Walk {
  double from;
  double to;
  Sense sense;
  double closing_gap;  ///< the side is closed when its ends are no further apart
  double w_tolerance;
};

/// Replaces the contents of `target` by what the walk covers, in the direction of the walk. Fails with a `walk_error`
/// or a `w_error`.
void copy_walk(SideView source, const Walk& walk, GrowableSideTable& target);

/// W parameters at most `step` apart along the side: every vertex, but not the end. Fails with 256 unless the step is
/// positive, and with 36 when they are too many.
std::vector<double> sample_by_length(SideView side, double step);

}  // namespace qor::inline kernel
