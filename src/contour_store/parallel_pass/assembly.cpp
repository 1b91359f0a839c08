/*
 * Turns the numbered pieces of the parallel passes into one path of cutting moves and links.
 * `assemble_path` walks the passes in order and has `push_pass_points` lay each one out on a
 * scratch stack as alternating start and end points, which it then reads back in pairs. Reversal
 * and bridging are done before the points are pushed, so the path is built from pieces already in
 * cutting order.
 */
#include "contour_store/parallel_pass/assembly.hpp"

#include <algorithm>
#include <optional>

#include "contour_store/parallel_pass/links.hpp"
#include "contour_store/parallel_pass/steps.hpp"
#include "contour_store/parameters/settings.hpp"
#include "contour_store/parameters/tool.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_store {
namespace {

// `passes[k]` is a running total, so a pass owns the pieces after the total of the pass before.
// With totals 2 and 5, pass 2 takes `j` from 2 to 4, which are pieces 3 to 5.
std::vector<Segment> pieces_of_pass(const PassStacks& stacks, int k, Sense sense) {
  const int last = on_stack([&] { return stacks.passes[k]; });
  const int earlier = k > 1 ? on_stack([&] { return stacks.passes[k - 1]; }) : 0;
  std::vector<Segment> pieces;
  for (int j = earlier; j < last; ++j) pieces.push_back(stacks.pieces[j + 1]);
  if (sense == Sense::backwards) {
    std::ranges::reverse(pieces);
    for (Segment& piece : pieces) std::swap(piece.start, piece.end);
  }
  return pieces;
}

// Needs at least one piece, because of `back()`. With a clearance of 6 the limit is 36: a gap of 5
// (25) is bridged, one of 6 stays open.
std::vector<Segment> with_short_gaps_bridged(const std::vector<Segment>& pieces) {
  const double least_squared_gap = squared_norm(replunge_vector(pieces.back()));
  std::vector<Segment> bridged;
  for (const Segment& piece : pieces) {
    if (bridged.empty() || squared_distance(bridged.back().end, piece.start) >= least_squared_gap) {
      bridged.push_back(piece);
    } else {
      bridged.back().end = piece.end;
    }
  }
  return bridged;
}

void trace_request(ContourNumber domain, const PassStacks& stacks) {
  trace_integer("NUMDOM     = ", domain);
  trace_integer("CONSTK     = ", stacks.passes.handle());
  trace_integer("XDEBSTK    = ", stacks.pieces.starts.x.handle());
  trace_integer("YDEBSTK    = ", stacks.pieces.starts.y.handle());
  trace_integer("XFINSTK    = ", stacks.pieces.ends.x.handle());
  trace_integer("YFINSTK    = ", stacks.pieces.ends.y.handle());
}

void add_link(ParallelPassPath& path, ContourNumber domain, const Segment& before, const Segment& after) {
  const int earlier = path.elements.size();
  append_link(domain, before, after, path.elements);
  path.end_move(MoveKind::link, earlier);
}

void add_piece(ParallelPassPath& path, const Element& piece) {
  trace_rows("TMAT =", piece);
  trace_codes("ICER =", piece);
  trace_point("PTDEB = ", start_point(piece));
  const int earlier = path.elements.size();
  append_elements(path.elements, piece);
  // A piece that appended no element must not close a move.
  if (path.elements.size() > earlier) path.end_move(MoveKind::pass, earlier);
}

}  // namespace

ParallelPassPath assemble_path(ContourNumber domain, const PassStacks& stacks) {
  const TracedRoutine traced{"NUTM120F"};
  trace_request(domain, stacks);
  PointStacks points;
  const ScopeExit clean_up{[&] { points.destroy(); }};
  points.create();
  const int pass_count = on_stack([&] { return stacks.passes.size(); });
  const bool zig_zag = settings::linking() == Linking::zig_zag;

  ParallelPassPath path;
  std::optional<Segment> previous;
  for (int k = 1; k <= pass_count; ++k) {
    const Sense sense = zig_zag && k % 2 == 0 ? Sense::backwards : Sense::forwards;
    push_pass_points(stacks, k, sense, settings::replunges(), points);
    for (int j = 1; j < points.size(); j += 2) {
      const Segment piece{points[j], points[j + 1]};
      trace_rows("TMAT =", Element{piece});
      // `previous` outlives its pass, so a pass without pieces is stepped over and the link starts
      // from the last piece cut. Gaps within a pass get no link.
      if (zig_zag && j == 1 && previous) add_link(path, domain, *previous, piece);
      add_piece(path, piece);
      previous = piece;
    }
    // `push_pass_points` only adds, and the next pass reads from 1 again.
    points.clear();
  }
  return path;
}

void push_pass_points(const PassStacks& stacks, int k, Sense sense, bool replunge, const PointStacks& points) {
  const TracedRoutine traced{"NUTM121"};
  std::vector<Segment> pieces = pieces_of_pass(stacks, k, sense);
  if (replunge && pieces.size() > 1) pieces = with_short_gaps_bridged(pieces);
  for (const Segment& piece : pieces) {
    points.push(piece.start);
    points.push(piece.end);
  }
  points.trace("XPTSTK =", "YPTSTK =");
}

Vec2 replunge_vector(const Segment& piece) {
  const TracedRoutine traced{"NUTM123"};
  // Diameter 10 and stock 0.5 give 5.5, so a piece running along +x yields (-5.5, 0).
  const double clearance = current_tool().diameter / 2 + settings::stock();
  trace_real("OFFSET DE REPLONGEE = ", clearance);
  return -clearance * direction_of(piece);
}

}  // namespace qor::contour_store
