// The joints of closed contours: finding gaps and closing them.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

/// Whether some joint, the closing one included, is wider than `limit`. A contour of one element has none.
bool has_gap(SideView contour, double limit);
bool any_has_gap(ContourSetView contours, double limit);

enum class OpenJoint : int32_t { none = 0, inner = 1, closing = 2 };

/// Moves one end at each joint onto the other, that of a segment for choice. Stops at a joint wider than `limit`.
OpenJoint snap_joints(SideTable contour, double limit);

inline constexpr Error gap_too_wide{8290};

/// Closes each gap at the crossing of its two elements lengthened by `limit`, or else by moving an end. Fails with
/// `gap_too_wide` at a joint wider than `limit`; the closing joint is then left as it is, without failure.
void close_gaps(SideTable contour, double limit);

}  // namespace qor::offsets_booleans
