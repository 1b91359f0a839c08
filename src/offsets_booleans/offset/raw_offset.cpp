#include "offsets_booleans/offset/raw_offset.hpp"

#include <utility>

#include "offsets_booleans/contour_sets/contour_edits.hpp"
#include "offsets_booleans/offset/end_trimming.hpp"
#include "offsets_booleans/offset/loop_cutting.hpp"
#include "offsets_booleans/offset/pass_watch.hpp"
#include "offsets_booleans/offset/piece_repair.hpp"
#include "offsets_booleans/offset/piece_verdict.hpp"
#include "offsets_booleans/offset/start_choice.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

constexpr const char* trail_name = "NOCTRO  ";

bool nothing_valid() {
  error_trail().record(cutting_error::nothing_valid, trail_name);
  return false;
}

/// Cuts piece after piece off the front of `piece`, and gives the verdict on the last.
PieceVerdict keep_valid_pieces(Contour piece, SideView raw, const SourceClearance& clearance, bool closed,
                               GrowableContourSet& pieces) {
  PieceVerdict verdict = PieceVerdict::too_short;
  bool doubtful = false;
  bool crossed = false;  // whether a pass set loops aside
  PassWatch watch{piece.size()};
  for (Contour loops; !piece.empty(); std::swap(piece, loops)) {
    cut_at_crossings_in_order(piece, loops, &clearance, !closed);
    crossed = crossed || !loops.empty();
    const PassWatch::Finding pass = watch.after_pass(piece, loops);
    if (pass.hopeless) fail(Error::no_solution);
    if (pass.same_piece || pass.same_loops) move_start(loops, 1);

    verdict = judge_piece(piece, raw, clearance, closed);
    // What is valid of a piece of an open offset is cut out of it by the trimming of gouges, which follows.
    if (verdict == PieceVerdict::keep || (!closed && is_rejected_for_distance_only(piece, raw, clearance, closed))) {
      pieces.push_back(piece);
    } else if (closed && !doubtful) {
      doubtful = is_wrong_turn(piece, pieces.empty(), clearance);
    }
    if (closed) {
      choose_start_of_loops(clearance, loops);
    } else {
      choose_start_of_open_loops(clearance, loops);
    }
  }
  doubtful = doubtful || (closed && crossed && keeps_a_gouge(raw, clearance, pieces));
  const auto is_acceptable = [&](SideView cut) { return judge_piece(cut, raw, clearance, true) == PieceVerdict::keep; };
  if (doubtful && !repair_pieces(raw, clearance, is_acceptable, pieces)) fail(Error::no_solution);
  return verdict;
}

}  // namespace

bool cut_raw_offset(SideView source, SideView raw, const OffsetRule& rule, GrowableContourSet& pieces) {
  const TrailEntry trail{trail_name};
  if (!is_finite_side(raw)) fail(Error::no_solution);
  const SourceClearance clearance{source, rule.distance, rule.corners};

  const SideView untrimmed = raw;
  Contour trimmed;
  if (!rule.closed) {
    trimmed.assign(raw);
    if (EndTrimmer{clearance, tol(TOL_POINT), rule.distance}.trim_ends(trimmed) == EndTrimmer::Outcome::nothing_valid)
      return nothing_valid();
    raw = trimmed;
  }
  Contour started;
  started.reserve(raw.size() + 1);  // the start may split an element
  started.assign(raw);
  if (!choose_valid_start(clearance, rule.closed, started)) {
    if (rule.closed) return nothing_valid();
    // Ends left to the loop cutting may leave no valid start on an offset that does not close, and valid stretches
    // elsewhere, which the trimming of gouges takes up.
    trim_gouges(untrimmed, rule, clearance, pieces);
    return !pieces.empty() || nothing_valid();
  }

  const PieceVerdict last = keep_valid_pieces(std::move(started), raw, clearance, rule.closed, pieces);
  if (rule.closed) return true;
  trim_gouges(untrimmed, rule, clearance, pieces);
  if (pieces.empty() && last == PieceVerdict::reject) fail(cutting_error::open_offset_rejected);
  return true;
}

GrowableContourSet valid_pieces(SideView source, SideView raw, const OffsetRule& rule) {
  GrowableContourSet pieces;
  cut_raw_offset(source, raw, rule, pieces);
  return pieces;
}

}  // namespace qor::offsets_booleans
