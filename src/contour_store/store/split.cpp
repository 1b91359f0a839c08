#include "contour_store/store/split.hpp"

#include <algorithm>

#include "contour_store/store/queries.hpp"
#include "kernel/sides/side_editing.hpp"

namespace qor::contour_store {
namespace {

using namespace offsets_booleans;

bool is_island_in_state(const SplitStatus& status, SplitState state) {
  return status.role == SplitRole::island && status.state == state;
}

/// Lists the contour to split, then the domains, then the pending islands.
void list_contours(SplitLedger& ledger) {
  std::vector<int32_t> islands;
  ledger.list = {1};
  for (int k = 2; k <= std::ssize(ledger.statuses); ++k) {
    const auto [role, spare, state] = ledger.statuses[k - 1];
    const bool is_withheld = state == SplitState::withheld || state == SplitState::withheld_too;
    if (role == SplitRole::domain && state == SplitState::fresh) ledger.list.push_back(k);
    if (role == SplitRole::island && !is_withheld) islands.push_back(k);
  }
  ledger.list.insert(ledger.list.end(), islands.begin(), islands.end());
  ledger.pending = static_cast<int>(islands.size());
  ledger.piece_count = ledger.length = static_cast<int>(ledger.list.size());
}

/// Islands that meet are taken in passes of their own. Gives whether there were any.
bool separate_islands_that_meet(SplitLedger& ledger) {
  bool found = false;
  for (SplitStatus& status : ledger.statuses) {
    if (!is_island_in_state(status, SplitState::meets_island)) continue;
    status.state = SplitState::closes_group;
    found = true;
  }
  return found;
}

/// The number of the island that closes the next group, or 0.
int next_group_closer(const SplitLedger& ledger) {
  const auto closer = std::ranges::find_if(
      ledger.statuses, [](const SplitStatus& status) { return is_island_in_state(status, SplitState::closes_group); });
  return closer == ledger.statuses.end() ? 0 : static_cast<int>(closer - ledger.statuses.begin()) + 1;
}

/// A cutter that goes through a vertex is found there twice.
bool are_even_in_number(const std::vector<Point>& crossings) {
  std::size_t count = crossings.size();
  if (count % 2 == 0) return true;
  for (auto p = crossings.begin(); p != crossings.end(); ++p) {
    // Squared distance against the plain tolerance: which cuts are accepted depends on this comparison.
    count += std::count_if(crossings.begin(), p,
                           [&](Point q) { return squared_distance(*p, q) <= stored_contours().tolerance(); });
  }
  return count % 2 == 0;
}

void check_request(ContourNumber closed, ContourNumber cutter, KeptSide kept) {
  const ContourStore& store = stored_contours();
  store.require_open();
  if (kept != KeptSide::left && kept != KeptSide::right) fail(store_error::bad_argument);
  if (!store.has_issued(closed) || !store.has_issued(cutter)) fail(store_error::bad_operand);
  if (!store.holds(closed) || !store[closed].is_closed() || !store.holds(cutter) || !store[cutter].is_open())
    fail(store_error::operation_failed);
}

}  // namespace

Error cut_by_all_islands(GrowableContourSet& contours, SplitLedger& ledger) {
  list_contours(ledger);
  if (ledger.pending == 0) return Error::none;

  const int last_given = contours.size();
  bool works_in_groups = false;
  bool is_final = false;
  // An island needs one pass to be marked and one to be taken; a caller's marks could keep the passes going for ever.
  for (int passes_left = 2 * last_given + 2; passes_left > 0; --passes_left) {
    if (prepare_domain(contours, ledger) == split_error::islands_unusable) {
      if (separate_islands_that_meet(ledger)) continue;
      break;
    }
    const int closer = next_group_closer(ledger);
    works_in_groups = works_in_groups || closer != 0;
    if (is_final || !works_in_groups || ledger.pending < 1) return Error::none;
    ledger.length = std::max(ledger.length, ledger.piece_count);
    is_final = closer == 0 || closer == last_given;
  }
  return split_error::islands_unusable;
}

ContourNumbers store_split(ContourNumber closed, ContourNumber cutter, KeptSide kept) {
  check_request(closed, cutter, kept);
  GrowableContourSet contours;
  contours.push_back(stored_contours()[closed]);
  contours.push_back(stored_contours()[cutter]);
  if (kept == KeptSide::left && !contours[2].empty()) reverse(contours[2]);

  const std::vector<Point> crossings = meeting_points(contours[1], contours[2]);
  if (crossings.empty()) return {};
  if (!are_even_in_number(crossings)) fail(store_error::operation_failed);

  SplitLedger ledger{.statuses = {{SplitRole::subject}, {SplitRole::island}}};
  if (failing_as(store_error::operation_failed, [&] { return cut_by_all_islands(contours, ledger); }) != Error::none)
    fail(store_error::operation_failed);

  GrowableContourSet pieces;
  for (int k = 1; k < ledger.piece_count; ++k) pieces.push_back(reversed(contours[ledger.list[k]]));
  return store_regions(pieces, split_growth);
}

}  // namespace qor::contour_store
