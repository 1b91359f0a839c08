#include "offsets_booleans/offset/side_parallel.hpp"

#include <algorithm>
#include <vector>

#include "kernel/contours/closure.hpp"
#include "kernel/sides/side_editing.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/loop_removal.hpp"
#include "offsets_booleans/offset/raw_offset.hpp"
#include "offsets_booleans/offset/start_choice.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

bool counts_as_closed(SideView side, SideParallelOptions::Closure closure) {
  using enum SideParallelOptions::Closure;
  if (closure == open || side.empty()) return false;
  const bool ends_meet = distance(start_point(side), end_point(side)) <= tol(TOL_POINT);
  if (closure == required && !ends_meet) fail(parallel_error::not_closed);
  return ends_meet;
}

/// Runs one stage, whose 197 is this family's `vanished`.
template <class Stage>
void unless_it_vanishes(Stage stage) {
  const Error failure = attempt(stage);
  pass_on(failure == Error::offset_vanished ? parallel_error::vanished : failure);
}

JoinOptions join_options(const SideParallelOptions& options, bool mitre) {
  return {.attribute = options.attribute, .mitre = mitre, .lengthen_segments = options.lengthen_segments};
}

/// Whether two paths run alike from end to end, within what the cutting of crossings moves.
bool is_same_path(SideView a, SideView b) {
  const double reach = 10 * tol(TOL_POINT);
  return is_joined(a, false, 2 * tol(TOL_POINT)) && distance(start_point(a), start_point(b)) <= reach &&
         distance(end_point(a), end_point(b)) <= reach && std::abs(length(a) - length(b)) <= reach;
}

/// The removal of loops knows nothing of the source: the ends of an open side, or a part of it, may come too close to
/// it, and a part between crossings may go missing. Where the valid offset of `raw` differs from `side`, its only
/// piece takes its place; one side cannot hold several, nor none, and is then left empty, as the removal of loops
/// leaves it when nothing is left.
/// A parallel joins its corners by chords only where a rounding arc could not join them, and such a chord comes too
/// close; mitres reach farther than the distance. So every piece keeps the full distance.
void make_sound(SideView source, SideView raw, double distance, GrowableSideTable& side) {
  GrowableContourSet pieces;
  const OffsetRule rule{distance, CornerFlag::arcs, 0, false};
  const auto nothing_left = [&] {
    side.clear();
    fail(Error::empty_result);
  };
  const Error failure = attempt([&] { cut_raw_offset(source, raw, rule, pieces); });
  if (failure == Error::work_memory) fail(failure);
  if (failure == cutting_error::open_offset_rejected) nothing_left();
  if (failure != Error::none) return;  // where the cutting cannot say, the removal of loops has the last word
  // The tip of a mitre may keep its distance where the rest of it does not: alone, it is no part of the path.
  const auto follows_the_source = [](SideView piece) {
    return std::any_of(piece.begin(), piece.end(), [](const Element& e) { return e.code != ICER_JOIN_SEGMENT; });
  };
  std::vector<int> paths;
  for (int k = 1; k <= pieces.size(); ++k) {
    if (follows_the_source(pieces[k])) paths.push_back(k);
  }
  if (paths.size() != 1) nothing_left();
  const SideView path = pieces[paths.front()];
  if (is_same_path(side, path)) return;
  side.clear();
  append_elements(side, path);
}

/// `side` starts as a copy of `source`.
void offset_at_distance(SideView source, double distance, const SideParallelOptions& options, bool mitre,
                        GrowableSideTable& side) {
  const bool closed = counts_as_closed(side, options.closure);
  unless_it_vanishes([&] { offset_side(side, distance); });
  join_side_corners(side, {distance, options.corners, 0, closed}, join_options(options, mitre));
  if (closed && side.size() > 2) unless_it_vanishes([&] { cut_loop_at_start(source, distance, side); });
  const Contour raw{closed ? SideView{} : SideView{side}};
  remove_loops(side, {.closed = closed, .drop_collapsed_ends = true});
  if (!closed) make_sound(source, raw, distance, side);
}

}  // namespace

void make_parallel_of(SideView source, double distance, const SideParallelOptions& options, GrowableSideTable& side) {
  const TrailEntry trail{"NCSPARC;"};
  side.clear();
  append_elements(side, source);
  if (std::abs(distance) < tol(TOL_POINT)) return;
  offset_at_distance(source, distance, options, false, side);
}

void move_to_parallel(GrowableSideTable& side, double distance, const SideParallelOptions& options) {
  const TrailEntry trail{"NCSPAR;"};
  if (std::abs(distance) < tol(TOL_POINT)) return;
  side.reserve(side.size());  // a caller's table may lack a block
  offset_at_distance(Contour{SideView{side}}, distance, options, options.corners == CornerFlag::chords, side);
}

void move_to_parallel(GrowableSideTable& side, const ThicknessTable& table, const SideParallelOptions& options) {
  const TrailEntry trail{"LHSPAR;"};
  side.reserve(side.size());  // a caller's table may lack a block
  const bool closed = counts_as_closed(side, options.closure);
  const bool rounded = options.corners == CornerFlag::arcs;
  const Contour source{closed ? SideView{} : SideView{side}};
  const std::optional<double> distance = common_distance(table, side);
  unless_it_vanishes([&] { offset_side(side, table); });
  join_side_corners(side, {rounded ? table.values[0] : 0, options.corners, 0, closed},
                    join_options(options, options.corners == CornerFlag::chords));
  if (closed && rounded) fail(Error::bad_value);
  const Contour raw{closed ? SideView{} : SideView{side}};
  remove_loops(side, {.closed = closed, .drop_collapsed_ends = true});
  // A distance that changes along the side, or shifts, leave no distance to keep.
  if (!closed && distance) make_sound(source, raw, *distance, side);
}

}  // namespace qor::offsets_booleans
