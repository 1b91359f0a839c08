/*
 * Runs whole contours through one of two offset engines and sorts the resulting pieces. For single
 * contours, the source is first copied without attributes and with plain codes; afterwards the
 * pieces are closed, filtered by orientation or length, and given plain codes again. The batch
 * form only collects the pieces of the array engine and counts them. Orientation tests may fail
 * here without ending the offset, and each filter decides for itself what a failed test means.
 */
#include "offsets_booleans/offset/contour_offset.hpp"

#include "kernel/contours/closure.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "offsets_booleans/offset/array_offset.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/gap_filling.hpp"
#include "offsets_booleans/offset/raw_offset.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

/// An orientation test that may have failed.
struct TestedOrientation : Orientation {
  Error failure = Error::none;

  // False after a failed test whatever is expected, so its negation does not prove the opposite
  // orientation.
  bool is(OrientationCode expected) const { return failure == Error::none && code == expected; }
};

TestedOrientation test_orientation(SideView contour, double gap) {
  TestedOrientation tested;
  // The assignment inside replaces the whole struct, `failure` included. The result of `attempt`
  // is stored after it, so a failed test leaves the default orientation with the error beside it.
  tested.failure = attempt([&] { tested = {orientation(contour, gap)}; });
  return tested;
}

Contour plain_copy(SideView contour) {
  Contour copy{contour.without_attributes()};
  make_codes_plain(copy);
  return copy;
}

/// A piece without area goes too. One whose test fails otherwise stays, and the word of that failure is returned.
Error keep_counter_clockwise(ContourSet& pieces, double gap) {
  Error untold = Error::none;
  delete_contours_if(pieces, [&](SideView piece) {
    const TestedOrientation sense = test_orientation(piece, gap);
    // An undecidable orientation makes `is` false, so such a piece is deleted together with the
    // clockwise ones. Other failures skip this branch and keep the piece; if several occur, the
    // last one is returned.
    if (sense.failure == Error::none || sense.failure == Error::undecidable)
      return !sense.is(OrientationCode::counter_clockwise);
    untold = sense.failure;
    return false;
  });
  return untold;
}

enum class KeptPieces { same_way = 0, no_longer = 1, all = 2 };

struct ModeParts {
  CornerFlag corners;
  KeptPieces kept;
};

ModeParts parts_of(ContourOffsetMode mode) {
  // Mode 12 splits into tens 1 and units 2, hence chords and `no_longer`. A negative mode leaves
  // units of zero or below, which the corner test refuses, so only the upper end of the tens needs
  // a test.
  const auto [tens, units] = std::pair{static_cast<int32_t>(mode) / 10, static_cast<int32_t>(mode) % 10};
  const ModeParts parts{CornerFlag{units}, KeptPieces{tens}};
  const bool known_corners = parts.corners == CornerFlag::arcs || parts.corners == CornerFlag::chords;
  if (!known_corners || parts.kept > KeptPieces::all) fail(Error::bad_argument);
  return parts;
}

void keep_no_longer(ContourSet& pieces, SideView source, double gap) {
  if (!is_closed(source, gap)) return;
  const double limit = length(source);
  // A piece exactly as long as the source stays.
  delete_contours_if(pieces, [&](SideView piece) { return length(piece) > limit; });
}

void keep_same_way(ContourSet& pieces, OrientationCode way, double gap) {
  delete_contours_if(pieces, [&](SideView piece) {
    const TestedOrientation sense = test_orientation(piece, gap);
    // A piece whose test failed is kept, in contrast to `keep_counter_clockwise`, which drops the
    // undecidable ones.
    return sense.failure == Error::none && sense.code != way;
  });
}

void put_clockwise_piece_first(ContourSet pieces, double gap) {
  if (pieces.size() < 2) return;
  for (int k = 1; k <= pieces.size(); ++k) {
    // The search ends at the first clockwise piece. If that is already number 1, the exchange
    // returns without doing anything.
    if (test_orientation(pieces[k], gap).is(OrientationCode::clockwise)) return exchange_contours(pieces, 1, k);
  }
}

}  // namespace

GrowableContourSet offset_contour(SideView contour, double distance, CornerFlag corners, double chord_tolerance) {
  GrowableContourSet pieces;
  pass_on(offset_contour(contour, {distance, corners, chord_tolerance}, pieces));
  return pieces;
}

Error offset_contour(SideView contour, const OffsetRule& rule, GrowableContourSet& pieces) {
  constexpr const char* name = "NMOFF1;";
  const TrailEntry trail{name};
  // The gap used for the orientation tests and the engine is never finer than TOL_POINT, even for
  // a chord tolerance of zero.
  const double gap = std::max(rule.chord_tolerance, tol(TOL_POINT));
  Contour source = plain_copy(contour);
  const TestedOrientation sense = test_orientation(source, gap);
  // The test of an open side cannot fail, and a closed one without area counts as counter-clockwise.
  const bool closed = sense.failure == Error::none ? sense.closed : !source.empty();
  const bool counter_clockwise = sense.is(OrientationCode::counter_clockwise) || sense.failure == Error::undecidable;

  const bool tidy = closed && rule.corners == CornerFlag::arcs;
  pieces = offset_by_array_engine(source, {rule.distance, rule.corners, gap},
                                  tidy ? RemainingLoops::tidied : RemainingLoops::as_cut);
  if (closed && !pieces.empty()) close_pieces(pieces, {tol(TOL_POINT_SQ), tol(TOL_INFINITE)});
  // Pieces are filtered only for a counter-clockwise source, so a clockwise one keeps pieces of
  // either orientation.
  const Error untold = closed && counter_clockwise ? keep_counter_clockwise(pieces, gap) : Error::none;
  // The joints inserted at corners still have codes 4 and 5 here; they become 2 and 1.
  make_codes_plain(pieces.elements());
  error_trail().record(untold, name);
  return untold;
}

GrowableContourSet offset_contours(ContourSetView contours, double distance, CornerFlag corners,
                                   double chord_tolerance) {
  GrowableContourSet pieces;
  offset_contours(contours, {distance, corners, chord_tolerance}, pieces);
  return pieces;
}

std::vector<int32_t> offset_contours(ContourSetView contours, const OffsetRule& rule, GrowableContourSet& pieces) {
  // The first entry is the count before any contour, so the pieces of contour k have the numbers
  // from entry k-1 plus 1 up to entry k. If `pieces` holds 2 and two contours add 3 and 0, the
  // result is 2, 5, 5.
  std::vector<int32_t> counts{pieces.size()};
  for (const SideView contour : contours.contours()) {
    // Each contour gets its own copy because the engine may rotate its source in place.
    Contour source;
    for (const Element& element : contour.without_attributes()) source.push_back(element.by_bit_rule());
    const GrowableContourSet offset = offset_by_array_engine(source, rule, RemainingLoops::as_cut);
    for (const SideView piece : offset.contours()) pieces.push_back(piece);
    counts.push_back(pieces.size());
  }
  return counts;
}

GrowableContourSet offset_contour_as_side(SideView contour, double distance, ContourOffsetMode mode, double tolerance) {
  const TrailEntry trail{"NROFF1  "};
  const auto [corners, kept] = parts_of(mode);
  const OffsetRule rule{distance, corners, std::min(tolerance / 2, tol(TOL_POINT))};
  const Contour source = plain_copy(contour);

  Contour raw = source;
  // Elements without an offset drop out here, so `raw` can be shorter than `source`. The corners
  // are joined afterwards, between the neighbours that remain.
  offset_side(raw, distance);
  join_side_corners(raw, rule, {.absorb_small_gaps = true, .lengthen_segments = true});
  GrowableContourSet pieces = valid_pieces(source, raw, rule);
  if (pieces.empty()) return pieces;
  close_pieces(pieces, {tol(TOL_POINT_SQ), squared(tol(TOL_INFINITE)), true});
  make_codes_plain(pieces.elements());

  // The length filter excludes the orientation branch, so in these modes no clockwise piece is
  // moved to the front. With `all`, nothing is deleted but that move still happens.
  if (kept == KeptPieces::no_longer) {
    keep_no_longer(pieces, source, tolerance);
  } else if (const TestedOrientation sense = test_orientation(source, tolerance); sense.closed) {
    if (kept == KeptPieces::same_way) keep_same_way(pieces, sense.code, tolerance);
    if (sense.is(OrientationCode::clockwise)) put_clockwise_piece_first(pieces, tolerance);
  }
  return pieces;
}

void exchange_contours(ContourSet contours, int a, int b) {
  const TrailEntry trail{"NCPECON;"};
  // The range is tested before equality, so two equal numbers outside the set fail too.
  if (std::min(a, b) < 1 || std::max(a, b) > contours.size()) fail(Error::bad_argument);
  if (a == b) return;
  GrowableContourSet exchanged;
  // The set is rebuilt in the new order, since the two contours may differ in their number of
  // elements. With a = 1 and b = 3 among four, the order becomes 3, 2, 1, 4.
  for (int k = 1; k <= contours.size(); ++k) exchanged.push_back(contours[k == a ? b : k == b ? a : k]);
  contours.overwrite(exchanged);
}

}  // namespace qor::offsets_booleans
