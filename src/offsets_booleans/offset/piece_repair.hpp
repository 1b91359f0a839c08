// The cutting passes take crossings as they come. Where several elements run through one point, or along one another,
// a pass can take a wrong turn: it then throws valid elements away, or the very ones that should have cut a later
// piece. Such passes are rare and easy to notice, and their result is checked against the whole raw offset.
#pragma once

#include <functional>

#include "kernel/sides/contour_set.hpp"
#include "offsets_booleans/offset/source_clearance.hpp"

namespace qor::offsets_booleans {

/// Whether a rejected piece of a closed offset casts doubt on the result. The first pass starts at a valid
/// point, so it always does while `nothing_kept`.
bool is_wrong_turn(SideView rejected, bool nothing_kept, const SourceClearance& clearance);

/// Whether a kept piece of a closed offset comes, somewhere between two crossings of `raw`, closer to the source than
/// any tolerance explains. A pass cuts each element at its first crossing and judges each piece at one point: where it
/// parts two elements that still cross, the piece that keeps the corner which the other should have cut off passes.
bool keeps_a_gouge(SideView raw, const SourceClearance& clearance, ContourSetView pieces);

/// Deletes the pieces that gouge the source, and appends the valid loops of `raw` that are then missing, as far as
/// `is_acceptable` lets them pass. Sound pieces stay as they are. False when a deleted piece could not be made good.
[[nodiscard]] bool repair_pieces(SideView raw, const SourceClearance& clearance,
                                 const std::function<bool(SideView)>& is_acceptable, GrowableContourSet& pieces);

/// For an open offset: cuts out of its pieces what gouges the source. Nothing in `raw` goes round the ends of the
/// source or along its back, so a piece that is valid where it was tested, or whose end the trimming left to the
/// loop cutting, may be too close elsewhere. Where corners are joined by chords, a joining segment may come closer by
/// the chord tolerance.
void trim_gouges(SideView raw, const OffsetRule& rule, const SourceClearance& clearance, GrowableContourSet& pieces);

}  // namespace qor::offsets_booleans
