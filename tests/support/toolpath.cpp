/*
 * Makes random pockets and tool settings, runs the path computation and measures the moves that
 * come out. A pocket starts as a boundary, and with_islands adds islands that keep clear of the
 * walls and of each other. judge_path then measures how far the path leaves the pocket, how much
 * stock it misses and how wide its breaks are. The contours bound the centre of the tool, not its
 * edge, and the measures for trespass and stock both rest on that.
 */
#include "support/toolpath.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "support/measures.hpp"
#include "support/svg.hpp"

namespace qor::test {
namespace {

constexpr double sampling_step = 0.2;
constexpr double grid_step = 0.7;
/// Stock thinner than this is not held against a path.
constexpr double stock_allowance = 0.05;
constexpr double island_clearance = 1;
constexpr int32_t finish_contours_option = 23;
constexpr int32_t entry_link = 1004;

bool keeps_clear(const Shape& island, const Pocket& pocket, double clearance = island_clearance) {
  const std::vector<Shape> contours = pocket.contours();
  const auto is_free = [&](Point p) { return contains(contours, p) && distance(p, contours) > clearance; };
  const auto is_enclosed = [&](const Shape& other) { return contains(island, start_of(other)); };
  // Samples lie on the island's outline only, so an island drawn around an earlier one could pass
  // the first test; the second looks for an earlier island that starts inside it.
  return std::ranges::all_of(samples(island, 0.5), is_free) && std::ranges::none_of(pocket.islands, is_enclosed);
}

Shape random_island(Random& random) {
  const double size = random.real(3, 12);
  switch (random.integer(0, 2)) {
    case 0: return circle(size);
    case 1: return turned(rectangle(size, random.real(5, 25)), random.real(0, pi));
    // random_contour puts its vertices 20 to 60 from the origin, 40 on average, so dividing by 40
    // brings them to about size: 0.5 to 1.5 times it.
    default: return scaled(random_contour(random, random.integer(4, 7)), size / 40);
  }
}

// Halves the limits, draws a whole number and doubles it, so both limits should be even: -20 to 30
// draws from -10 to 15.
double even(Random& random, int low, int high) { return 2 * random.integer(low / 2, high / 2); }

/// Columns side by side, each of which reaches both below and above the x axis.
Shape random_skyline(Random& random) {
  std::vector<Point> bottom, top;
  const auto add_ledge = [](std::vector<Point>& outline, double left, double right, double y) {
    // Neighbouring columns of equal height share one ledge, which is stretched instead of gaining
    // a second vertex at the same place. The exact comparison holds because the heights are whole
    // numbers.
    if (!outline.empty() && outline.back().y == y) {
      outline.back().x = right;
    } else {
      outline.insert(outline.end(), {{left, y}, {right, y}});
    }
  };
  double left = 0;
  for (int columns = random.integer(1, 5); columns > 0; --columns) {
    const double right = left + even(random, 8, 40);
    add_ledge(bottom, left, right, -even(random, 2, 30));
    add_ledge(top, left, right, even(random, 2, 40));
    left = right;
  }
  // The bottom runs left to right and the top is appended backwards, which makes the outline
  // counter-clockwise.
  bottom.insert(bottom.end(), top.rbegin(), top.rend());
  return polygon(bottom);
}

template <class IslandMaker>
Pocket with_islands(const Shape& boundary, Random& random, IslandMaker make_island, int most = 3,
                    double clearance = island_clearance) {
  Pocket pocket{boundary, {}};
  // The number aimed for, not promised: after 50 tries the pocket keeps the islands that fitted.
  const std::size_t wanted = random.integer(0, most);
  for (int tries = 0; tries < 50 && pocket.islands.size() < wanted; ++tries) {
    if (const Shape island = make_island(); keeps_clear(island, pocket, clearance)) pocket.islands.push_back(island);
  }
  return pocket;
}

bool removes_stock(const Move& move) {
  return move.kind == MOVE_CUT || move.kind == MOVE_LINK || move.kind == MOVE_FINISH;
}

bool is_judged(const Move& move) { return removes_stock(move) || move.kind == MOVE_RETURN; }

double worst_trespass(const std::vector<Shape>& contours, const std::vector<Shape>& shapes) {
  double worst = 0;
  for (const Shape& shape : shapes) {
    for (const Curve& curve : shape.elements()) {
      // No point can be outside that is nearer to the last sample than that is to a wall.
      const double total = length(curve);
      // Running one step past the length lets the last pass, clamped to 1, test the very end of
      // the curve. A curve without length is tested once, at its start.
      for (double along = 0; along < total + sampling_step;) {
        const Point p = point_on(curve, total > 0 ? std::min(along / total, 1.0) : 0);
        const double clearance = distance(p, contours);
        // A point on a wall counts as inside, whichever way rounding tips the containment test.
        const bool inside = clearance < 1e-6 || contains(contours, p);
        if (!inside) worst = std::max(worst, clearance);
        along += std::max(sampling_step, inside ? clearance : 0);
      }
    }
  }
  return worst;
}

double uncleared_share(const std::vector<Shape>& contours, const std::vector<Move>& moves, double tool_radius) {
  std::vector<Curve> cuts;
  for (const Move& move : moves) {
    if (removes_stock(move)) std::ranges::copy(move.shape.elements(), std::back_inserter(cuts));
  }
  int reachable = 0, uncleared = 0;
  for (const Point p : grid_over(extent_of(contours), grid_step, tool_radius)) {
    // The tool's edge reaches one radius beyond the contours, so stock outside them counts as well
    // if it is near enough. With a radius of 4, a point 3.9 outside is reachable and one 3.97
    // outside is not.
    if (distance(p, contours) > tool_radius - stock_allowance && !contains(contours, p)) continue;
    ++reachable;
    const auto sweeping = std::ranges::find_if(cuts, [&](const Curve& cut) { return distance(p, cut) <= tool_radius; });
    if (sweeping == cuts.end()) {
      ++uncleared;
    } else {
      std::rotate(cuts.begin(), sweeping, sweeping + 1);  // it is likely to sweep the next point too
    }
  }
  return static_cast<double>(uncleared) / reachable;
}

double widest_jump(const std::vector<Move>& moves) {
  double widest = 0;
  for (std::size_t k = 0; k < moves.size(); ++k) {
    widest = std::max(widest, largest_inner_gap(moves[k].shape));
    // A break is expected before an approach and after a retract, and the first move has nothing
    // before it. Between other moves the end of one is held against the start of the next.
    if (k == 0 || moves[k].kind == MOVE_APPROACH || moves[k - 1].kind == MOVE_RETRACT) continue;
    widest = std::max(widest, distance(end_of(moves[k - 1].shape), start_of(moves[k].shape)));
  }
  return widest;
}

}  // namespace

std::vector<Shape> Pocket::contours() const {
  std::vector<Shape> all = islands;
  all.insert(all.begin(), boundary);
  return all;
}

Pocket reference_pocket() {
  // The islands leave 12 to the left, upper and lower walls, 16 between each other and 14 to the
  // right wall.
  return {rounded_rectangle(90, 50, 5, {5, 5}), {circle(13, {30, 30}), circle(11, {70, 30})}};
}

Pocket random_pocket(Random& random) {
  return with_islands(random_contour(random), random, [&] {
    // Drawn in a statement of its own, so that the island takes its random numbers before the
    // shift does.
    const Shape centred = random_island(random);
    return translated(centred, random.point(-35, 35));
  });
}

Pocket random_grid_pocket(Random& random) {
  return with_islands(random_skyline(random), random, [&] {
    const Point place{even(random, 0, 80), even(random, -20, 30)}, size{even(random, 4, 20), even(random, 4, 20)};
    switch (random.integer(0, 2)) {
      case 0: return circle(size.x / 2, place);
      case 1: return rectangle(size.x, size.y, place);
      // The added 2 makes the least size 6 by 6, so with corners of radius 2 every side keeps a
      // straight part of at least 2.
      default: return rounded_rectangle(size.x + 2, size.y + 2, 2, place);
    }
  });
}

Pocket random_block_pocket(Random& random) {
  const Point size{random.real(40, 100), random.real(40, 100)};
  const auto make_island = [&] {
    const Point centre{random.real(0, size.x), random.real(0, size.y)};
    const double half = random.real(2, 12);
    return random.chance(0.5) ? circle(half, centre) : square(2 * half, centre - Point{half, half});
  };
  // Up to five islands may lie as close as 0.2 to a wall or to each other, which can leave
  // passages far narrower than the least tool diameter of 3 below.
  return with_islands(rectangle(size.x, size.y), random, make_island, 5, 0.2);
}

double write_random_tool(Random& random) {
  // Gives exactly 0 in a fifth of the cases, which a plain draw from the range would hardly ever
  // do.
  const auto nothing_or = [&](double low, double high) { return random.chance(0.2) ? 0 : random.real(low, high); };
  const double diameter = random.real(3, 16);
  set_real(2, diameter);
  set_real(3, diameter);
  // Several settings are drawn in proportion to the diameter, so they fit the tool whatever its
  // size: for a diameter of 10 this one lies from 2.5 to 9.
  set_real(26, diameter * random.real(0.25, 0.9));
  set_real(27, random.real(0.1, 1));
  set_real(37, nothing_or(0.2, 0.25 * diameter));
  set_real(49, random.real(0, 1.2));
  set_real(50, nothing_or(0.2, 0.3 * diameter));
  set_real(51, random.real(0, 2));
  set_real(76, nothing_or(0, 5));
  set_integer(6, random.integer(1, 2));
  return diameter / 2;
}

int32_t compute_path() {
  int32_t ier = 0;
  nrhsspi(&ier);
  return ier;
}

PathVerdict judge_path(const Pocket& pocket, const std::vector<Move>& moves, double tool_radius) {
  const std::vector<Shape> contours = pocket.contours();
  std::vector<Shape> judged;
  for (const Move& move : moves) {
    if (is_judged(move)) judged.push_back(move.shape);
  }
  // Each measure looks at its own choice of moves. Trespass includes return moves, the stock
  // measure leaves them out because they do not count as clearing, and the jump needs the full
  // list in order, approaches and retracts included.
  return {worst_trespass(contours, judged), uncleared_share(contours, moves, tool_radius), widest_jump(moves)};
}

double trespass(const Pocket& pocket, const std::vector<Shape>& shapes) {
  return worst_trespass(pocket.contours(), shapes);
}

std::vector<int32_t> finish_entries() {
  std::vector<int32_t> entries;
  for (const int32_t finish : records_in_option(finish_contours_option)) {
    // The link's fourth record holds the trajectory that it runs along.
    const std::vector<IntPair> link = CallerStack<IntPair>::records_of(trajectory_attribute(finish, entry_link));
    // at throws std::out_of_range when a link has fewer than four records, so a malformed link
    // ends the test with an error instead of a stray value.
    entries.push_back(link.at(3).first);
  }
  return entries;
}

std::ostream& operator<<(std::ostream& out, const PathVerdict& verdict) {
  return out << "trespass " << verdict.trespass << ", uncleared " << 100 * verdict.uncleared << " %, jump "
             << verdict.jump;
}

std::ostream& operator<<(std::ostream& out, const Move& move) {
  return out << "kind " << move.kind << " from " << start_of(move.shape) << " to " << end_of(move.shape);
}

std::vector<Shape> shapes_of_kind(const std::vector<Move>& moves, int32_t kind) {
  std::vector<Shape> shapes;
  for (const Move& move : moves) {
    if (move.kind == kind) shapes.push_back(move.shape);
  }
  return shapes;
}

void draw_path(const std::string& file, const Pocket& pocket, const std::vector<Move>& moves) {
  // SVG paints in the order written, so later kinds cover earlier ones and the red links end up on
  // top.
  Svg()
      .draw(pocket.contours(), "black")
      .draw(shapes_of_kind(moves, MOVE_APPROACH), "limegreen")
      .draw(shapes_of_kind(moves, MOVE_CUT), "royalblue")
      .draw(shapes_of_kind(moves, MOVE_FINISH), "darkviolet")
      .draw(shapes_of_kind(moves, MOVE_RETURN), "goldenrod")
      .draw(shapes_of_kind(moves, MOVE_RETRACT), "deeppink")
      .draw(shapes_of_kind(moves, MOVE_LINK), "red")
      .save(file);
}

}  // namespace qor::test
