/*
 * Carries out one pass of a split: it picks the next group of pending islands, cuts the first
 * listed contour with them, and appends the pieces to the contour set. The ledger is the state
 * shared between passes; its list holds the pending islands at its end and its statuses run
 * parallel to the contours. The pass first checks the ledger and looks for islands that meet, and
 * only then takes a group. Failed islands are marked in the ledger, so the caller can tell which
 * ones they were.
 */
#include "offsets_booleans/boolean/domain_preparation.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/boolean/booleans.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"

namespace qor::offsets_booleans {
namespace {

using ContourNumbers = std::vector<int32_t>;

/// The pending islands that one pass takes.
struct Group {
  ContourNumbers islands;
  bool closed = false;  ///< by a mark on its last island, so that others may be left pending
};

SplitState& state_of(SplitLedger& ledger, int contour) { return ledger.statuses[contour - 1].state; }

ContourNumbers pending_islands(ContourSetView contours, const SplitLedger& ledger) {
  // With at least one island pending, this also guarantees a list of two entries or more, so
  // `front()` below is valid.
  if (ledger.pending >= ledger.length || ledger.length > std::ssize(ledger.list)) fail(Error::bad_argument);
  const auto end = ledger.list.begin() + ledger.length;
  const auto is_known = [&](int k) { return k >= 1 && k <= contours.size() && k <= std::ssize(ledger.statuses); };
  if (!is_known(ledger.list.front()) || !std::all_of(end - ledger.pending, end, is_known)) fail(Error::bad_argument);
  // A copy, since the list is rewritten later in the pass.
  return {end - ledger.pending, end};
}

/// Islands that close a group or have been taken may meet others. Gives whether it has marked any.
bool mark_islands_that_meet(ContourSetView contours, const ContourNumbers& islands, SplitLedger& ledger) {
  bool marked = false;
  for (auto a = islands.begin(); a != islands.end(); ++a) {
    for (auto b = a + 1; b != islands.end(); ++b) {
      // The closing and taken marks are negative. An island marked as meeting stays in the
      // comparison, so if 4 meets 5 and 5 meets 6, all three end up marked.
      if (state_of(ledger, *a) < SplitState::fresh || state_of(ledger, *b) < SplitState::fresh) continue;
      if (!meet(contours[*a], contours[*b])) continue;
      state_of(ledger, *a) = state_of(ledger, *b) = SplitState::meets_island;
      marked = true;
    }
  }
  return marked;
}

Group next_group(const ContourNumbers& pending, SplitLedger& ledger) {
  const auto closer =
      std::ranges::find(pending, SplitState::closes_group, [&](int island) { return state_of(ledger, island); });
  if (closer == pending.end()) return {pending};
  // With 4, 5, 6, 7 pending and the mark on 5, the group is 4, 5, and 6 and 7 wait.
  return {{pending.begin(), closer + 1}, true};
}

/// Islands that an earlier pass has taken are left out.
ContourNumbers cutting_islands(const Group& group, SplitLedger& ledger) {
  ContourNumbers cutting;
  std::ranges::copy_if(group.islands, std::back_inserter(cutting),
                       [&](int island) { return state_of(ledger, island) != SplitState::taken; });
  return cutting;
}

GrowableContourSet cutters_of(const ContourNumbers& islands, ContourSetView contours) {
  GrowableContourSet cutters;
  for (const int island : islands) cutters.push_back(contours[island]);
  return cutters;
}

/// Writes the numbers of the pieces over those of the group, from index `place` on. Islands that are left pending move
/// up to make room.
void list_pieces(SplitLedger& ledger, const Group& group, int place, int first_piece, int pieces) {
  const int replaced = static_cast<int>(group.islands.size());
  const int surplus = std::max(pieces - replaced, 0);
  // Cuts off what an earlier pass left beyond `length`.
  ledger.list.resize(ledger.length);
  ledger.list.insert(ledger.list.begin() + place + replaced, surplus, 0);
  std::iota(ledger.list.begin() + place, ledger.list.begin() + place + pieces, first_piece);
  ledger.piece_count = surplus > 0 ? ledger.length + surplus : place + pieces;
}

Error run_pass(GrowableContourSet& contours, SplitLedger& ledger) {
  const ContourNumbers pending = pending_islands(contours, ledger);
  if (mark_islands_that_meet(contours, pending, ledger)) return split_error::islands_unusable;

  // Must be read before `pending` is lowered below, or it would point past the group.
  const int place = ledger.length - ledger.pending;
  const Group group = next_group(pending, ledger);
  // Chosen before the closing island is marked as taken, which would otherwise leave it out of its
  // own cut.
  const ContourNumbers cutting = cutting_islands(group, ledger);
  // Goes into the boolean as the cutters and comes out as the pieces.
  GrowableContourSet pieces = cutters_of(cutting, contours);
  if (group.closed) {
    state_of(ledger, group.islands.back()) = SplitState::taken;
    ledger.pending -= static_cast<int>(group.islands.size());
  }

  const Contour subject = reversed(contours[ledger.list.front()]);
  const Error status = attempt([&] { combine_with_cutters(subject, pieces); });
  // An empty result is no failure: the pass goes on and lists whatever pieces there are.
  if (status != Error::none && status != engine_status::empty) {
    for (const int island : cutting) state_of(ledger, island) = SplitState::boolean_failed;
    return split_error::islands_unusable;
  }

  const int first_piece = contours.size() + 1;
  if (!pieces.empty()) replace_from(contours, first_piece, pieces);
  // Brings the statuses to one per old contour first, so that the entries added next line up with
  // the new pieces.
  ledger.statuses.resize(first_piece - 1);
  ledger.statuses.resize(contours.size(), {.state = group.closed ? SplitState::taken : SplitState::fresh});
  list_pieces(ledger, group, place, first_piece, pieces.size());
  return Error::none;
}

}  // namespace

Error prepare_domain(GrowableContourSet& contours, SplitLedger& ledger) {
  // Set before any work, so that it holds a value even when nothing is pending or the pass stops
  // early.
  ledger.piece_count = ledger.length;
  if (ledger.pending < 1) return Error::none;
  Error outcome = Error::none;
  const Error failure = attempt([&] { outcome = run_pass(contours, ledger); });
  // A failure caught by `attempt` is handed on here, while unusable islands come back as an
  // ordinary outcome.
  pass_on(failure);
  return outcome;
}

}  // namespace qor::offsets_booleans
