// Whole offsets of profiles, open or closed, by the side engine. Attributes are carried into the pieces.
#pragma once

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"
#include "platform/error.hpp"

namespace qor::offsets_booleans {

namespace profile_error {
inline constexpr Error bad_mode{8120};
inline constexpr Error no_elements{8228};
inline constexpr Error offset_failed{8273};
inline constexpr Error all_rejected{8274};
}  // namespace profile_error

/// Offsets, joins, fills the attributes of the inserted elements, cuts, closes the gaps and makes the codes plain.
/// Appends to an empty `pieces`; false when there is no valid point to start from. Fails with 8273, 8274 or 8290.
bool offset_into_pieces(SideView profile, const OffsetRule& rule, GrowableContourSet& pieces);

/// The same for a profile of unknown closure, less the tiny pieces that start within `tolerance` of a larger one.
GrowableContourSet offset_profile(SideView profile, CornerFlag corners, double distance, double tolerance);

enum class ProfileSense { unknown, closed_clockwise };

/// Makes a closed profile clockwise in place, so that a positive distance grows it. The enclosing piece of an outward
/// offset comes first, and the counter-clockwise pieces of an inward one are dropped.
GrowableContourSet offset_oriented_profile(SideTable profile, ProfileSense sense, double distance);

}  // namespace qor::offsets_booleans
