/*
 * Offsets one contour by moving its elements, joining the corners into one raw contour, and
 * cutting that at its crossings. Each pass parts the current piece from its loops, keeps the piece
 * if it is valid against the source, and goes on with the loops until nothing remains. When the
 * cutting stalls, the source is rotated by one element and everything is built anew; only the
 * rotation and the `cleaned` flag carry over between attempts.
 */
#include "offsets_booleans/offset/array_offset.hpp"

#include <optional>
#include <utility>

#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/end_trimming.hpp"
#include "offsets_booleans/offset/loop_cutting.hpp"
#include "offsets_booleans/offset/pass_watch.hpp"
#include "offsets_booleans/offset/piece_repair.hpp"
#include "offsets_booleans/offset/piece_verdict.hpp"
#include "offsets_booleans/offset/start_choice.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

Contour raw_offset_of(SideView source, const OffsetRule& rule) {
  Contour raw;
  raw.resize(source.size());
  if (!offset_elements(source, rule.distance, raw) || !is_finite_side(raw)) fail(Error::undecidable);
  join_corners(raw, rule);
  return raw;
}

/// Cuts `whole`, the raw offset of `source`, which also serves its repair. Nothing when the cutting stalls, or gouges
/// beyond repair. `cleaned` lasts over all attempts.
std::optional<GrowableContourSet> cut_into_pieces(SideView source, SideView whole, const OffsetRule& rule,
                                                  RemainingLoops remaining, bool& cleaned) {
  const SourceClearance clearance{source, rule.distance, rule.corners};
  Contour piece{whole};
  GrowableContourSet pieces;
  const SideView raw = rule.corners == CornerFlag::chords ? whole : SideView{};  // for its corner triangles
  // The ends of an open offset are trimmed as the side engine trims them, and so are its pieces at the end.
  const Contour untrimmed{rule.closed ? SideView{} : piece};
  const auto trimmed = [&] {
    trim_gouges(untrimmed, rule, clearance, pieces);
    return std::optional{std::move(pieces)};
  };
  // An empty set is a result, unlike `nullopt`: the caller returns it and does not try another
  // start.
  if (!rule.closed &&
      EndTrimmer{clearance, tol(TOL_POINT), rule.distance}.trim_ends(piece) == EndTrimmer::Outcome::nothing_valid)
    return pieces;
  if (!choose_valid_start(clearance, rule.closed, piece))
    return rule.closed ? std::optional{std::move(pieces)} : trimmed();

  const auto is_acceptable = [&](SideView cut) { return cut.size() >= 2 && is_valid_piece(cut, raw, clearance, rule); };
  bool doubtful = false;
  bool crossed = false;  // whether a pass set loops aside
  PassWatch watch{piece.size()};
  for (Contour loops; !piece.empty(); std::swap(piece, loops)) {
    cut_at_nearest_crossings(piece, loops, &clearance);
    crossed = crossed || !loops.empty();
    const PassWatch::Finding pass = watch.after_pass(piece, loops);
    // A pass that leaves both piece and loops as they were would repeat without end, so the
    // attempt is given up and the caller rotates the source.
    if ((pass.same_piece && pass.same_loops) || pass.hopeless) return std::nullopt;
    if (!is_acceptable(piece)) {
      doubtful = doubtful || (rule.closed && is_wrong_turn(piece, pieces.empty(), clearance));
      // The loops of a rejected piece are still worked through, since `continue` runs the swap in
      // the loop header.
      continue;
    }

    pieces.push_back(piece);
    if (remaining == RemainingLoops::tidied) {
      if (!std::exchange(cleaned, true)) drop_dangling_elements(loops);
      choose_start_of_loops(clearance, loops);
    }
  }
  // Without a crossing or a doubtful piece, the gouge test and the repair are both skipped. A
  // piece already in doubt goes to repair without that test.
  if (rule.closed && (doubtful || crossed)) {
    doubtful = doubtful || keeps_a_gouge(whole, clearance, pieces);
    if (doubtful && !repair_pieces(whole, clearance, is_acceptable, pieces)) return std::nullopt;
  }
  if (!rule.closed) return trimmed();
  return pieces;
}

}  // namespace

GrowableContourSet offset_by_array_engine(SideTable source, const OffsetRule& rule, RemainingLoops remaining) {
  const TrailEntry trail{remaining == RemainingLoops::tidied ? "RHOFF2  " : "RHOFFC  "};
  if (source.empty()) return {};
  bool cleaned = false;
  for (int stalls = 1;; ++stalls) {
    const Contour whole = raw_offset_of(source, rule);
    if (auto pieces = cut_into_pieces(source, whole, rule, remaining, cleaned)) return std::move(*pieces);
    // With 4 elements, stalls 1 to 4 each rotate the source, so the fifth attempt is back at the
    // first start, and its stall is final.
    if (stalls > source.size()) fail(Error::undecidable);
    rotate_start(source, 1);
  }
}

}  // namespace qor::offsets_booleans
