/*
 * Builds the offset of a profile as a set of valid pieces. A copy of the profile is offset and
 * joined at its corners, then cut against the untouched profile, after which the pieces have their
 * gaps closed and their codes made plain. The public functions wrap one another: the middle one
 * adds checks and removes splinters, the last settles the orientation first and then orders or
 * drops pieces by it.
 */
#include "offsets_booleans/offset/profile_offset.hpp"

#include "kernel/contours/closure.hpp"
#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/contour_sets/contour_edits.hpp"
#include "offsets_booleans/contour_sets/gaps.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "offsets_booleans/offset/contour_offset.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/raw_offset.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

Contour raw_offset_of(SideView profile, const OffsetRule& rule) {
  Contour raw{profile};
  failing_as(profile_error::offset_failed, [&] { offset_side(raw, rule.distance); });
  const int size_before_joining = raw.size();
  join_side_corners(raw, rule);
  // A larger count means that joining inserted elements; otherwise there is nothing to fill.
  if (raw.size() > size_before_joining) fill_attributes(raw, attribute_fill(static_cast<int32_t>(rule.corners)));
  return raw;
}

// Only the rejection of a whole open offset keeps a meaning of its own: 24 becomes 8274, while 23
// and any other failure become 8273.
Error as_profile_error(Error cutting) {
  if (cutting == Error::none) return cutting;
  return cutting == cutting_error::open_offset_rejected ? profile_error::all_rejected : profile_error::offset_failed;
}

/// Gives whether the profile is closed.
bool make_clockwise_if_closed(SideTable profile) {
  if (profile.empty()) return false;
  const Orientation sense = failing_as(Error::bad_argument, [&] { return orientation(profile, tol(TOL_POINT)); });
  if (sense.closed && sense.code == OrientationCode::counter_clockwise) reverse(profile);
  return sense.closed;
}

// Compares each piece with the first until one of the two holds the other. If only the third holds
// the first, 1 and 3 change places.
void put_enclosing_piece_first(ContourSet pieces) {
  for (int k = 2; k <= pieces.size(); ++k) {
    if (lies_inside(pieces[k], pieces[1])) return;
    if (lies_inside(pieces[1], pieces[k])) return exchange_contours(pieces, 1, k);
  }
}

void drop_counter_clockwise_pieces(ContourSet& pieces) {
  // Counting down keeps the numbers of the pieces still to be looked at when one is erased.
  for (int k = pieces.size(); k >= 1; --k) {
    Orientation sense{.closed = true};  // only the test of a closed piece can fail
    attempt([&] { sense = orientation(pieces[k], tol(TOL_POINT)); });
    if (!sense.closed) fail(Error::bad_value);
    if (sense.code == OrientationCode::counter_clockwise) pieces.erase(k);
  }
}

}  // namespace

bool offset_into_pieces(SideView profile, const OffsetRule& rule, GrowableContourSet& pieces) {
  const Contour raw = raw_offset_of(profile, rule);
  bool started = false;
  // A failed cutting leaves here under its translated code, before the gaps are closed.
  pass_on(as_profile_error(attempt([&] { started = cut_raw_offset(profile, raw, rule, pieces); })));
  for (int k = 1; k <= pieces.size(); ++k) close_gaps(pieces[k], tol(TOL_COARSE));
  make_codes_plain(pieces.elements());
  return started;
}

GrowableContourSet offset_profile(SideView profile, CornerFlag corners, double distance, double tolerance) {
  constexpr const char* name = "NCGAOF;";
  const TrailEntry trail{name};
  if (profile.empty()) fail(profile_error::no_elements);
  if (corners != CornerFlag::arcs && corners != CornerFlag::chords) fail(profile_error::bad_mode);

  // The squared tolerance serves as a plain gap here: which profiles count as closed depends on it.
  const OffsetRule rule{distance, corners, tolerance, is_closed(profile, tol(TOL_POINT_SQ))};
  GrowableContourSet pieces;
  // Having no valid start is no failure: it goes on the trail, and the caller gets an empty set.
  if (!offset_into_pieces(profile, rule, pieces)) error_trail().record(cutting_error::nothing_valid, name);
  delete_contours_if(pieces, [&](SideView piece) { return is_splinter(piece, pieces, tolerance, !rule.closed); });
  return pieces;
}

GrowableContourSet offset_oriented_profile(SideTable profile, ProfileSense sense, double distance) {
  const TrailEntry trail{"NCGAIOF;"};
  // `closed_clockwise` is taken at its word: the profile is then neither measured nor reversed.
  const bool closed = sense == ProfileSense::closed_clockwise || make_clockwise_if_closed(profile);
  GrowableContourSet pieces = offset_profile(profile, CornerFlag::arcs, distance, tol(TOL_POINT));
  if (closed && distance > tol(TOL_POINT)) put_enclosing_piece_first(pieces);
  if (closed && distance < tol(TOL_POINT)) drop_counter_clockwise_pieces(pieces);
  return pieces;
}

}  // namespace qor::offsets_booleans
