#include "offsets_booleans/offset/side_parallel.hpp"

#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/loop_removal.hpp"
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

/// `side` starts as a copy of `source`.
void offset_at_distance(SideView source, double distance, const SideParallelOptions& options, bool mitre,
                        GrowableSideTable& side) {
  const bool closed = counts_as_closed(side, options.closure);
  unless_it_vanishes([&] { offset_side(side, distance); });
  join_side_corners(side, {distance, options.corners, 0, closed}, join_options(options, mitre));
  if (closed && side.size() > 2) unless_it_vanishes([&] { cut_loop_at_start(source, distance, side); });
  remove_loops(side, {.closed = closed, .drop_collapsed_ends = true});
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
  unless_it_vanishes([&] { offset_side(side, table); });
  join_side_corners(side, {rounded ? table.values[0] : 0, options.corners, 0, closed},
                    join_options(options, options.corners == CornerFlag::chords));
  if (closed && rounded) fail(Error::bad_value);
  remove_loops(side, {.closed = closed, .drop_collapsed_ends = true});
}

}  // namespace qor::offsets_booleans
