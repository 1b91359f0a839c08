/*
 * Finds the lowest and highest level of a contour from its vertices first and then from the arcs
 * that pass a top or bottom. Two `LowestPoints` collect the candidates; the one for the highest
 * level sees negated points, which `turned_back` negates again. The vertices must come first,
 * because `add_summit` compares with a level that is already set. An empty contour leaves both
 * counts at 0.
 */
#include "kernel/contours/extremes.hpp"

#include "kernel/elements/projection.hpp"

namespace qor::inline kernel {
namespace {

/// Keeps the lowest points that it is shown. Shown a contour turned by half a turn, it finds the highest.
class LowestPoints {
 public:
  explicit LowestPoints(int multiplier) : multiplier_{multiplier} {}

  const ExtremeLevel& level() const { return level_; }

  void add_vertex(const ExtremePoint& vertex) {
    auto& [first, second, count] = level_;
    if (count == 0 || is_below(vertex.point)) {
      level_ = {vertex, vertex, 1};
    } else if (is_level(vertex.point) && vertex.point.x < first.point.x) {
      level_ = {vertex, second, 2};
    } else if (is_level(vertex.point) && vertex.point.x > second.point.x) {
      level_ = {first, vertex, 2};
    }
  }

  void add_summit(Point p, int arc) {
    const ExtremePoint summit{p, arc};
    auto& [first, second, count] = level_;
    // An arc that leaves the left point and arrives at the right one has its summit between them,
    // so the summit replaces both.
    if (is_below(p) || (is_level(p) && leaving(first) == arc && arriving(second) == arc)) {
      level_ = {summit, summit, 1};
    } else if (!is_level(p)) {
      return;
    } else if (arriving(first) != arc && p.x < first.point.x - tol(TOL_POINT)) {
      level_ = {summit, second, 2};
    } else if (leaving(second) != arc && p.x > second.point.x + tol(TOL_POINT)) {
      level_ = {first, summit, 2};
    }
  }

 private:
  bool is_below(Point p) const { return p.y < level_.first.point.y - tol(TOL_POINT); }
  // The reference is the first point, so it shifts slightly when a level point farther left takes
  // that place.
  bool is_level(Point p) const { return std::abs(p.y - level_.first.point.y) <= tol(TOL_POINT); }
  // With multiplier 5, the vertex between elements 4 and 1 has place 4 x 5 + 1 = 21, which splits
  // into 21 / 5 = 4 and 21 % 5 = 1. A summit's place is below the multiplier, so this gives 0 for
  // it, which is no element.
  int64_t arriving(const ExtremePoint& vertex) const { return vertex.place / multiplier_; }
  int64_t leaving(const ExtremePoint& vertex) const { return vertex.place % multiplier_; }

  int64_t multiplier_;
  ExtremeLevel level_;
};

ExtremeLevel turned_back(ExtremeLevel level) {
  level.first.point = -level.first.point;
  level.second.point = -level.second.point;
  return level;
}

}  // namespace

ArcSummits summits_of(const Arc& arc) {
  const double tolerance = foot_tolerance(arc.radius);
  return {match_angle(pi / 2, arc, tolerance).on_arc, match_angle(3 * pi / 2, arc, tolerance).on_arc};
}

Extremes extremes_of(SideView contour, int multiplier) {
  if (multiplier == 0) multiplier = contour.size() + 1;
  LowestPoints lowest{multiplier};
  LowestPoints highest{multiplier};
  for (int i = 1; i <= contour.size(); ++i) {
    const Point vertex = start_point(contour[i]);
    const auto place = static_cast<int32_t>(int64_t{contour.previous(i)} * multiplier + i);
    lowest.add_vertex({vertex, place});
    highest.add_vertex({-vertex, place});
  }
  for (int i = 1; i <= contour.size(); ++i) {
    if (!contour[i].is_arc()) continue;
    const Arc arc = contour[i].arc();
    const auto [top, bottom] = summits_of(arc);
    // Such an arc has its extremes at its ends, which were shown as vertices.
    if (!top && !bottom) continue;
    const Vec2 up{0, arc.radius};
    lowest.add_summit(bottom ? arc.centre - up : arc.centre + up, i);
    highest.add_summit(-(top ? arc.centre + up : arc.centre - up), i);
  }
  return {lowest.level(), turned_back(highest.level())};
}

}  // namespace qor::inline kernel
