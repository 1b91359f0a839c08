#include "offsets_booleans/offset/piece_repair.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "kernel/contours/closure.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/loop_bridge.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "offsets_booleans/offset/cut_point.hpp"
#include "offsets_booleans/offset/outline.hpp"
#include "offsets_booleans/offset/stretches.hpp"

namespace qor::offsets_booleans {
namespace {

/// Each of two elements may pass TOL_POINT from the point at which they meet.
double widest_joint() { return 2 * tol(TOL_POINT); }

/// A part of a raw offset that nothing crosses, so that its middle speaks for all of it.
struct Stretch {
  Element element;
  int origin;  ///< the raw element that it is part of
  Point start = start_point(element);
  Point middle = point_at(element, 0.5);
};

std::vector<Stretch> stretches_of(SideView raw, const StretchCutter& cutter) {
  std::vector<Stretch> stretches;
  for (int i = 1; i <= raw.size(); ++i) {
    if (is_collapsed(raw[i])) continue;
    for (const Element& part : cutter.stretches_of(raw[i])) stretches.push_back({part, i});
  }
  return stretches;
}

/// Neighbours that come from one raw element are made one again.
Contour contour_of(std::span<const Stretch> chain) {
  Contour contour;
  int origin = 0;
  for (const Stretch& stretch : chain) {
    if (std::exchange(origin, stretch.origin) == stretch.origin) {
      const CutPoint end{end_point(stretch.element), stretch.element.arc().end_angle};
      contour.set(contour.size(), ending_at(contour.back(), end));
    } else {
      contour.push_back(stretch.element);
    }
  }
  return contour;
}

/// Stretches that wait to be chained, by the abscissa of their start.
class LooseStretches {
 public:
  bool empty() const { return by_start_.empty(); }
  void add(const Stretch& stretch) { by_start_.emplace(stretch.start.x, stretch); }
  Stretch take_any() { return by_start_.extract(by_start_.begin()).mapped(); }

  std::optional<Stretch> take_from(Point p) {
    const auto beyond = by_start_.upper_bound(p.x + widest_joint());
    const auto found = std::find_if(by_start_.lower_bound(p.x - widest_joint()), beyond, [&](const auto& entry) {
      return distance(entry.second.start, p) < widest_joint();
    });
    return found == beyond ? std::nullopt : std::optional{by_start_.extract(found).mapped()};
  }

 private:
  std::multimap<double, Stretch> by_start_;
};

struct Chains {
  std::vector<Contour> loops;
  std::vector<Stretch> dead_ends;
};

/// Follows stretches end to start. A loop is taken off as soon as it closes, and a dead end is backed out of.
Chains chained(LooseStretches loose) {
  Chains chains;
  std::vector<Stretch> path;
  while (!path.empty() || !loose.empty()) {
    if (path.empty()) path.push_back(loose.take_any());
    const Point tip = end_point(path.back().element);
    const auto loop =
        std::ranges::find_if(path, [&](const Stretch& s) { return distance(s.start, tip) < widest_joint(); });
    if (loop != path.end()) {
      chains.loops.push_back(contour_of({loop, path.end()}));
      path.erase(loop, path.end());
    } else if (const auto next = loose.take_from(tip)) {
      path.push_back(*next);
    } else {
      chains.dead_ends.push_back(path.back());
      path.pop_back();
    }
  }
  return chains;
}

/// The way along a slot twice as wide as the distance, and back, has none.
bool has_width(SideView loop) {
  return loop.size() >= 2 && std::abs(signed_area(loop_of(loop))) > tol(TOL_POINT) * length(loop);
}

/// Whether a stretch of a closed offset comes closer to the source than any tolerance explains. Where corners are
/// joined by chords, only a joining segment may cut a corner.
bool is_gouging(const Element& stretch, Point middle, const SourceClearance& clearance) {
  return clearance.is_gouged_at(middle) || (stretch.code != ICER_JOIN_SEGMENT && clearance.is_gouged_at(middle, 0));
}

/// Moves the pieces that a gouging stretch lies on to the set that is returned.
GrowableContourSet take_gouging_pieces(std::span<const Stretch> stretches, const SourceClearance& clearance,
                                       GrowableContourSet& pieces) {
  std::vector<Point> gouges;
  for (const Stretch& stretch : stretches) {
    if (is_gouging(stretch.element, stretch.middle, clearance)) gouges.push_back(stretch.middle);
  }
  GrowableContourSet gouging;
  for (int k = pieces.size(); k >= 1; --k) {
    const SourceClearance piece{pieces[k], tol(TOL_POINT)};
    if (std::ranges::none_of(gouges, [&](Point p) { return piece.is_within(p, tol(TOL_POINT)); })) continue;
    gouging.push_back(pieces[k]);
    pieces.erase(k);
  }
  return gouging;
}

LooseStretches missing_stretches(std::span<const Stretch> stretches, SideView raw, const SourceClearance& clearance,
                                 ContourSetView pieces) {
  const SourceClearance kept{pieces.elements(), tol(TOL_POINT)};
  LooseStretches missing;
  for (const Stretch& stretch : stretches) {
    if (clearance.admits(stretch.middle, raw) && !kept.is_within(stretch.middle, tol(TOL_POINT))) missing.add(stretch);
  }
  return missing;
}

/// Whether a stretch of an open offset comes too close to the source. Nothing crosses it, so it is too close all along
/// or nowhere; but where it leaves the source at a slant the depth grows towards one end, which then tells best. Only
/// a joining segment is a chord of a corner, which may cut it by the tolerance.
bool is_gouging(const Stretch& stretch, const SourceClearance& clearance, double chord_tolerance) {
  const double allowance = stretch.element.code == ICER_JOIN_SEGMENT ? chord_tolerance : 0;
  return std::ranges::any_of(std::array{stretch.start, stretch.middle, end_point(stretch.element)},
                             [&](Point p) { return clearance.is_gouged_at(p, allowance); });
}

void append_sound_parts(SideView piece, const StretchCutter& cutter, const SourceClearance& clearance,
                        double chord_tolerance, GrowableContourSet& parts) {
  const std::vector<Stretch> stretches = stretches_of(piece, cutter);
  const auto gouges = [&](const Stretch& stretch) { return is_gouging(stretch, clearance, chord_tolerance); };
  if (std::ranges::none_of(stretches, gouges)) return parts.push_back(piece);
  for (auto rest = stretches.begin(); rest != stretches.end();) {
    const auto first = std::find_if_not(rest, stretches.end(), gouges);
    rest = std::find_if(first, stretches.end(), gouges);
    if (const Contour part = contour_of({first, rest}); length(part) > tol(TOL_COARSE)) parts.push_back(part);
  }
}

/// Chains of stretches from end to start: first those that set off where no other ends, then the loops.
std::vector<Contour> chains_of(std::vector<Stretch> stretches) {
  const auto follows = [](const Stretch& after, const Stretch& before) {
    return distance(after.start, end_point(before.element)) < widest_joint();
  };
  std::vector<bool> taken(stretches.size());
  std::vector<Contour> chains;
  const auto follow_from = [&](size_t first) {
    std::vector<Stretch> chain{stretches[first]};
    taken[first] = true;
    for (bool more = true; more;) {
      more = false;
      for (size_t j = 0; j < stretches.size() && !more; ++j) {
        if (taken[j] || !follows(stretches[j], chain.back())) continue;
        chain.push_back(stretches[j]);
        taken[j] = more = true;
      }
    }
    chains.push_back(contour_of(chain));
  };
  for (size_t i = 0; i < stretches.size(); ++i) {
    const auto is_before = [&](const Stretch& other) {
      return &other != &stretches[i] && follows(stretches[i], other);
    };
    if (!taken[i] && std::ranges::none_of(stretches, is_before)) follow_from(i);
  }
  for (size_t i = 0; i < stretches.size(); ++i) {
    if (!taken[i]) follow_from(i);
  }
  return chains;
}

/// Appends what is valid of `raw` and lies on none of the pieces: a pass of the cutting that took a wrong turn where
/// several elements cross near one point can lose it.
void append_lost_stretches(SideView raw, const StretchCutter& cutter, const SourceClearance& clearance,
                           double chord_tolerance, GrowableContourSet& pieces) {
  const SourceClearance kept{pieces.elements(), tol(TOL_POINT)};
  // A raw element that a piece holds as it is lies on the piece all along: none of its stretches is lost.
  std::vector<std::array<double, Element::row_size>> kept_whole;
  for (const Element& element : pieces.elements()) kept_whole.push_back(element.row);
  std::ranges::sort(kept_whole);
  std::vector<Stretch> lost;
  for (int i = 1; i <= raw.size(); ++i) {
    if (is_collapsed(raw[i]) || std::ranges::binary_search(kept_whole, raw[i].row)) continue;
    for (const Element& part : cutter.stretches_of(raw[i])) {
      const Stretch stretch{part, i};
      if (length(stretch.element) > widest_joint() && !kept.is_within(stretch.middle, tol(TOL_POINT)) &&
          !is_gouging(stretch, clearance, chord_tolerance) && clearance.admits(stretch.middle, raw))
        lost.push_back(stretch);
    }
  }
  for (const Contour& chain : chains_of(std::move(lost))) {
    if (length(chain) > tol(TOL_COARSE)) pieces.push_back(chain);
  }
}

/// Pieces of an open offset that go on from one another's end become one.
void join_pieces_that_go_on(GrowableContourSet& pieces) {
  std::vector<Contour> paths;
  for (const SideView piece : pieces.contours()) paths.emplace_back(piece);
  const auto goes_on = [](SideView after, SideView before) {
    return &after != &before && distance(start_point(after), end_point(before)) < widest_joint();
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < paths.size() && !joined; ++i) {
      for (size_t j = 0; j < paths.size() && !joined; ++j) {
        if (i == j || paths[i].empty() || paths[j].empty() || !goes_on(paths[j], paths[i])) continue;
        paths[i].append(paths[j]);
        paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  pieces = GrowableContourSet{};
  for (const Contour& path : paths) pieces.push_back(path);
}

}  // namespace

bool is_wrong_turn(SideView rejected, bool nothing_kept, const SourceClearance& clearance) {
  return nothing_kept || std::any_of(rejected.begin(), rejected.end(), [&](const Element& element) {
           return length(element) > widest_joint() && clearance.admits(point_at(element, 0.5), {});
         });
}

bool keeps_a_gouge(SideView raw, const SourceClearance& clearance, ContourSetView pieces) {
  const StretchCutter cutter{raw};
  return std::ranges::any_of(pieces.elements(), [&](const Element& element) {
    // A joining segment of an inner corner bridges offsets that do not meet, and runs within the distance by design.
    if (is_collapsed(element) || element.code == ICER_JOIN_SEGMENT) return false;
    // Where no point of the element comes near, neither does a stretch of it, wherever the raw offset crosses it.
    if (clearance.keeps_clear_along(element)) return false;
    return std::ranges::any_of(cutter.stretches_of(element), [&](const Element& stretch) {
      return length(stretch) > widest_joint() && clearance.is_gouged_at(point_at(stretch, 0.5), 0);
    });
  });
}

bool repair_pieces(SideView raw, const SourceClearance& clearance, const std::function<bool(SideView)>& is_acceptable,
                   GrowableContourSet& pieces) {
  // What bridges a gap in the source has no distance to keep.
  if (!is_joined(clearance.source(), true, tol(TOL_COARSE))) return true;
  const std::vector<Stretch> stretches = stretches_of(raw, StretchCutter{raw});
  const GrowableContourSet gouging = take_gouging_pieces(stretches, clearance, pieces);
  const Chains chains = chained(missing_stretches(stretches, raw, clearance, pieces));
  for (const Contour& loop : chains.loops) {
    if (has_width(loop) && is_acceptable(loop)) pieces.push_back(loop);
  }
  return std::ranges::none_of(chains.dead_ends, [&](const Stretch& lost) {
    return length(lost.element) > tol(TOL_COARSE) && is_within(lost.middle, gouging.elements(), tol(TOL_POINT));
  });
}

void trim_gouges(SideView raw, const OffsetRule& rule, const SourceClearance& clearance, GrowableContourSet& pieces) {
  if (clearance.source().empty()) return;
  Contour knives = rest_of_outline(clearance.source(), rule.distance);
  knives.append(raw);
  const StretchCutter cutter{knives};

  GrowableContourSet trimmed;
  for (const SideView piece : pieces.contours())
    append_sound_parts(piece, cutter, clearance, rule.chord_tolerance, trimmed);
  pieces = std::move(trimmed);
  append_lost_stretches(raw, cutter, clearance, rule.chord_tolerance, pieces);
  join_pieces_that_go_on(pieces);
}

}  // namespace qor::offsets_booleans
