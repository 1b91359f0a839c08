/*
 * Judges a finished path by geometry alone and names the first fault it meets. fault_in_path runs
 * the checks in turn, on spacing, direction, reach and links, each returning an empty text when
 * satisfied. Passes are grouped by height through levels_of, and the links are held against the
 * contour that domain_of has the library compute. widest_miss stands apart and measures how far
 * the part's face lies from the moves.
 */
#include "contour_store/path_checks.hpp"

#include <algorithm>
#include <cmath>

namespace qor::test {
namespace {

constexpr double slack = 0.06;  // one-way re-plunge may grow a contour by 0.025, twice

std::string at(const char* fault, Point p) { return fault + (" at " + testing::PrintToString(p)); }

// How far inside the part's outline the passes must end; negative means outside. With diameter 10
// an overhang of 0.2 gives 3 and an overhang of 1 gives -5.
double inset_of(const Job& job) {
  const double effective = job.tool_kind == 8   ? job.cone_diameter
                           : job.tool_kind == 9 ? job.diameter - 2 * job.corner_radius
                                                : job.diameter;
  return (0.5 - job.overhang) * effective;
}

std::string fault_in_spacing(const std::vector<double>& levels, double step) {
  if (levels.empty()) return "no pass";
  for (std::size_t k = 1; k < levels.size(); ++k) {
    const double rise = levels[k] - levels[k - 1];
    if (std::abs(rise) > step * 1.001) return at("passes too far apart", {0, levels[k]});
    // The rises are compared with their sign, so levels that turn back, such as 0, 5, 0, count as
    // uneven even though each step is short enough.
    if (std::abs(rise - (levels[1] - levels[0])) > 2e-3) return at("uneven passes", {0, levels[k]});
  }
  return "";
}

std::string fault_in_directions(const std::vector<Shape>& passes, bool alternate) {
  for (std::size_t k = 0; k < passes.size(); ++k) {
    const Point way = end_of(passes[k]) - start_of(passes[k]);
    if (passes[k].n != 1 || passes[k].icer[0] != 1 || std::abs(way.y) > 2e-3) return at("askew", start_of(passes[k]));
    if (k == 0) continue;
    const bool new_level = std::abs(start_of(passes[k]).y - start_of(passes[k - 1]).y) > 0.01;
    const bool turns = way.x * (end_of(passes[k - 1]) - start_of(passes[k - 1])).x < 0;
    // Pieces on one level must keep their direction. A new level must reverse it when the passes
    // alternate and must not otherwise.
    if (turns != (alternate && new_level)) return at("wrong direction", start_of(passes[k]));
  }
  return "";
}

std::string fault_in_reach(const Path& path, const Shape& part, const Job& job) {
  const std::vector<Shape> passes = path.shapes(Move::pass);
  const double clearance = job.diameter / 2 + job.stock;
  const bool runs_clear = !job.replunge && job.linking != within_overhang;
  // Points deeper than this have to be cut. For diameter 10 without stock, a path that runs clear
  // must cover points up to 4.94 outside the part, while an inset of 3 demands only those deeper
  // than 3.06.
  const double must_reach = (runs_clear ? -clearance : inset_of(job)) + slack;
  // The furthest outside that a pass may end. With a clearance of 5 and an inset of 3 this is
  // -5.06, or -7.56 with re-plunging, which is allowed another half clearance.
  const double may_reach = -std::max(clearance, -inset_of(job)) - (job.replunge ? clearance / 2 : 0) - slack;
  const Extent extent = extent_of({part});
  for (const double y : levels_of(path)) {
    for (double x = extent.low.x - 20.123; x < extent.high.x + 20; x += 1.7) {
      const double depth = signed_distance({x, y}, part);
      const bool is_cut = distance({x, y}, passes) < 0.01;
      if (depth > must_reach && !is_cut) return at("not cut", {x, y});
    }
  }
  for (const Shape& pass : passes) {
    // Only the ends are judged, so a pass may cross a gap in the part between them.
    for (const Point end : {start_of(pass), end_of(pass)}) {
      if (signed_distance(end, part) < may_reach) return at("strays", end);
    }
  }
  return "";
}

std::string fault_in_links(const Path& path, const Shape& domain) {
  for (std::size_t k = 0; k < path.moves.size(); ++k) {
    const Shape& move = path.moves[k].shape;
    if (path.moves[k].kind == Move::link) {
      if (move.n == 0 || largest_inner_gap(move) > 2e-3) return "broken link";
      for (const Point p : samples(move, 2)) {
        if (distance(p, domain) > 2e-3) return at("link off the domain", p);
      }
    }
    // The first move has no predecessor to join, but if it is a link it has already been checked
    // above.
    if (k == 0) continue;
    const Point from = end_of(path.moves[k - 1].shape);
    // Two passes in a row on the same level are pieces with a gap between them, so they need not
    // touch. Any other pair must meet end to start.
    const bool lifts = path.moves[k].kind == Move::pass && path.moves[k - 1].kind == Move::pass &&
                       std::abs(from.y - start_of(move).y) < 0.01;
    if (!lifts && distance(from, start_of(move)) > 2e-3) return at("not joined", from);
  }
  return "";
}

}  // namespace

std::vector<double> levels_of(const Path& path) {
  std::vector<double> levels;
  for (const Shape& pass : path.shapes(Move::pass)) {
    if (levels.empty() || std::abs(start_of(pass).y - levels.back()) > 0.01) levels.push_back(start_of(pass).y);
  }
  return levels;
}

std::vector<Shape> domain_of(const Shape& part, const Job& job) {
  int32_t ier = 0;
  gngain(xy_plane, &ier);
  write(job);
  // The part is stored only after gngain has opened the store and the job has been written, since
  // nutd100 is given just the diameter and the stack and the rest of the job has to be in place.
  const CallerStack<int32_t> parts{store_closed(part)};
  auto domain = CallerStack<int32_t>::adopt();
  nutd100(&parts.handle, &job.diameter, &domain.handle, &ier);
  require_success(ier, "nutd100");
  return Outcome{.numbers = domain.records()}.shapes();
}

std::string fault_in_path(const Path& path, const Shape& part, const Job& job, double step) {
  if (path.ier != 0) return "error " + std::to_string(path.ier);
  const bool is_linked = job.linking == zig_zag;
  // Spacing has to come first because it reports an empty path. The later checks loop over passes
  // and moves and would find nothing wrong with none.
  std::string fault = fault_in_spacing(levels_of(path), step);
  if (fault.empty()) fault = fault_in_directions(path.shapes(Move::pass), is_linked);
  if (fault.empty()) fault = fault_in_reach(path, part, job);
  // This opens the store anew, so the path must already have been read out into shapes. It runs
  // only for a zig-zag path that has shown no fault so far.
  if (fault.empty() && is_linked) fault = fault_in_links(path, domain_of(part, job).front());
  if (fault.empty() && !is_linked && !path.shapes(Move::link).empty()) fault = "a link between one-way passes";
  return fault;
}

double widest_miss(const Path& path, const Shape& part) {
  const std::vector<Shape> moves = path.shapes();
  double widest = 0;
  // The outline is sampled as well as the grid, because grid points inside the part need not come
  // near its edge, where the widest miss may be.
  for (const Point p : samples(part, 1)) widest = std::max(widest, distance(p, moves));
  for (const Point p : grid_over(extent_of({part}), 4)) {
    if (contains(part, p)) widest = std::max(widest, distance(p, moves));
  }
  return widest;
}

}  // namespace qor::test
