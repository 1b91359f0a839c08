/*
 * Unset flags are settled from their neighbours, and the runs of flagged elements then decide what
 * is made: the geometry of the first run, or one stored copy of the contour for each run. A split
 * first writes the settled flags back to the source, and adds rows only when the flags are mixed.
 */
#include "contour_table/operations/flagged_runs.hpp"

#include <algorithm>

#include "contour_table/operations/runs.hpp"
#include "contour_table/table/contour_table.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/sides/portions.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// A flagged run never spreads over the elements after it.
void fill_unset(std::span<int32_t> flags) {
  // The flags are read as a ring, so the first element looks back to the last. Going forwards
  // carries a filled value on: 2 0 0 becomes 2 2 2. After a flagged element the next one decides,
  // so 1 0 2 becomes 1 2 2 and 1 0 1 becomes 1 1 1.
  const std::size_t n = flags.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (flags[i] != FLAG_UNSET) continue;
    const int32_t before = flags[(i + n - 1) % n];
    flags[i] = before == FLAG_ON ? flags[(i + 1) % n] : before;
  }
}

int32_t store_with_run_flagged(SideView elements, Run run, ContourKey source, int32_t type) {
  std::vector<int32_t> flags(elements.size(), FLAG_UNSET);
  // Runs count from 1 and include their last element: run 2 to 3 sets the indices 1 and 2.
  std::fill(flags.begin() + run.first - 1, flags.begin() + run.last, FLAG_ON);

  const NewRow row{{source.plane, automatic_number}, elements.size()};
  table().write_scalar(first_type.code, {.integer = type});
  table().write_scalar(split_source.code, {.integer = source.number});
  write_contour(elements, false);
  table().write_element_list(AttributeCode::ITYP, {.count = elements.size(), .integers = flags.data()});
  table().close_row(elements.size());
  return row.number();
}

}  // namespace

FlaggedRun first_flagged_run(ContourKey contour, double gap) {
  const TrailEntry trail{"NRTAFP  "};
  const SideView side = stored(contour);
  const std::vector<Run> runs = flagged_runs(element_attributes(contour));
  if (runs.empty()) fail(Error::bad_argument);
  FlaggedRun run;
  // The walk ends where the last element ends, so a run of elements 2 to 3 goes from w = 2 to w =
  // 4.
  const Walk walk{static_cast<double>(runs.front().first), runs.front().last + 1.0, Sense::forwards, gap, w_epsilon};
  copy_walk(side, walk, run.elements);
  run.closed = is_closed(run.elements, gap);
  return run;
}

FlagSplit split_by_flags(ContourKey contour, const RoomForNumbers& make_room) {
  const TrailEntry trail{"NRTABSH  "};
  const int32_t type = get(contour, first_type);
  const auto stored_flags = element_attributes(contour);
  std::vector<int32_t> flags(stored_flags.begin(), stored_flags.end());
  fill_unset(flags);
  if (!std::ranges::equal(flags, stored_flags)) set_element_attributes(contour, flags);

  const auto flagged = std::ranges::count(flags, FLAG_ON);
  if (flagged == std::ssize(flags)) return {Flagging::all};
  if (flagged == 0) return {Flagging::none};

  // The number of flagged elements is an upper bound for the copies, as each run has at least one.
  if (make_room) make_room(static_cast<int>(flagged));
  FlagSplit split{Flagging::mixed};
  // With mixed flags there is an element outside the runs to begin at, so that no run is split by
  // the contour's start. The copies may therefore start at another element than the source.
  const FlaggedContour turned = begun_outside_runs(stored(contour), flags, tol(TOL_POINT));
  for (const Run run : flagged_runs(turned.flags)) {
    split.numbers.push_back(store_with_run_flagged(turned.elements, run, contour, type));
  }
  return split;
}

}  // namespace qor::contour_table
