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

/// An end that the trimming left to the loop cutting can come out of it on a piece that is valid elsewhere.
bool has_valid_ends(SideView piece, const SourceClearance& clearance) {
  return clearance.admits(start_point(piece), {}) && clearance.admits(end_point(piece), {});
}

/// Cuts piece after piece off the front of `piece`, and gives the verdict on the last.
PieceVerdict keep_valid_pieces(Contour piece, SideView raw, const SourceClearance& clearance, bool closed,
                               GrowableContourSet& pieces) {
  PieceVerdict verdict = PieceVerdict::too_short;
  bool doubtful = false;
  PassWatch watch{piece.size()};
  for (Contour loops; !piece.empty(); std::swap(piece, loops)) {
    cut_at_crossings_in_order(piece, loops, &clearance);
    const PassWatch::Finding pass = watch.after_pass(piece, loops);
    if (pass.hopeless) fail(Error::no_solution);
    if (pass.same_piece || pass.same_loops) move_start(loops, 1);

    verdict = judge_piece(piece, raw, clearance, closed);
    if (verdict == PieceVerdict::keep && !closed && !has_valid_ends(piece, clearance)) verdict = PieceVerdict::reject;
    if (verdict == PieceVerdict::keep) {
      pieces.push_back(piece);
    } else if (closed && !doubtful) {
      doubtful = is_wrong_turn(piece, pieces.empty(), clearance);
    }
    choose_start_of_loops(clearance, loops);
  }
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
    if (EndTrimmer{clearance, tol(TOL_POINT)}.trim_ends(trimmed) == EndTrimmer::Outcome::nothing_valid)
      return nothing_valid();
    raw = trimmed;
  }
  Contour started;
  started.reserve(raw.size() + 1);  // the start may split an element
  started.assign(raw);
  if (!choose_valid_start(clearance, rule.closed, started)) return nothing_valid();

  const PieceVerdict last = keep_valid_pieces(std::move(started), raw, clearance, rule.closed, pieces);
  if (rule.closed) return true;
  if (pieces.empty() && last == PieceVerdict::reject) fail(cutting_error::open_offset_rejected);
  trim_gouges(untrimmed, rule.distance, clearance, pieces);
  return true;
}

GrowableContourSet valid_pieces(SideView source, SideView raw, const OffsetRule& rule) {
  GrowableContourSet pieces;
  cut_raw_offset(source, raw, rule, pieces);
  return pieces;
}

}  // namespace qor::offsets_booleans
