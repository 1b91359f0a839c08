/*
 * Removes loops from a side in one walk, in which each element is cut at its crossings with later
 * ones and what lies between is skipped. A closed side is prepared first, since its start may
 * itself lie on a loop: two elements are reduced to their lens, and longer sides to the longest
 * run that closes up. Cuts change the elements still ahead, so the walk must go in order. Two
 * flags carry the news of a cut from one element to the next for the optional marks in the codes.
 */
#include "offsets_booleans/offset/loop_removal.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "kernel/sides/portions.hpp"
#include "offsets_booleans/offset/cut_point.hpp"
#include "offsets_booleans/offset/splicing_walk.hpp"

namespace qor::offsets_booleans {
namespace {

bool is_at_start(double t) { return t < 1e-8; }
bool is_at_end(double t) { return t > 0.99999999; }

/// Two elements that cross twice keep what lies between the crossings.
void cut_to_lens(SideTable side) {
  const ElementIntersection meeting = intersect(side[1], side[2]);
  if (meeting.kind != IntersectionKind::two_points) return;
  const auto keep_between = [&](int i, double t, double other_t) {
    SideTable element = side.window(i, i);
    // Positions count from 1 within the one-element window, so crossings at 0.2 and 0.7 keep the
    // portion from 1.2 to 1.7. The minimum and maximum are needed because the two crossings may
    // come in opposite order on the two elements.
    keep_portion(element, 1 + std::clamp(std::min(t, other_t), 0.0, 1.0),
                 1 + std::clamp(std::max(t, other_t), 0.0, 1.0));
  };
  const auto& [p, q] = meeting.points;
  keep_between(1, p.t1, q.t1);
  keep_between(2, p.t2, q.t2);
}

/// Whether elements `first` to `last` come round to where they began.
bool closes_up(SideView side, int first, int last) {
  constexpr double near_start = 1e-5;
  if (side.code(first) == 0 || side.code(last) == 0) return false;
  const ElementIntersection meeting = intersect(side[first], side[last]);
  if (meeting.kind != IntersectionKind::one_point) return meeting.kind == IntersectionKind::two_points;
  const IntersectionPoint& at = meeting.points[0];
  // Meeting at the end of the first element or at the start of the last would leave nothing of
  // that element in the closed run.
  if (is_at_end(at.t1) || is_at_start(at.t2)) return false;
  // A crossing so near the start of the last element may really be the joint with the one before.
  // If that one meets the first element too, the shorter run is the one that closes.
  const bool belongs_to_previous = at.t2 < near_start && first < last - 1 && intersect(side[first], side[last - 1]);
  return !belongs_to_previous;
}

/// Keeps the longest run of elements that closes up, the earliest of equals.
void drop_loop_through_start(SideTable& side) {
  if (closes_up(side, 1, side.size())) return;
  const BoxIndex index{side};
  int first = 0;
  int span = 0;  // the run's last element less its first
  for (int a = 1; a + span < side.size(); ++a) {
    // Only runs longer than the best so far are tried, which is why the earliest of equals stays.
    // Once 2 to 5 is found in a side of 6, span is 3 and the search ends, as no later start leaves
    // room for more.
    index.find(index.box(a), a + span + 1, side.size(), [&](int b) {
      if (closes_up(side, a, b)) std::tie(first, span) = std::pair{a, b - a};
      return false;
    });
  }
  if (first == 0) return;
  // The tail goes first, while first and span still fit the numbering.
  side.truncate(first + span);
  side.erase(1, first - 1);
}

class LoopRemoval {
 public:
  LoopRemoval(SideTable& side, const LoopOptions& options) : walk_{side}, options_{options} {}

  void run() {
    while (walk_.has_next()) {
      walk_.advance();
      // The cut that ended the previous element is also the one that starts this one.
      start_was_cut_ = std::exchange(end_was_cut_, false);
      const bool stays = is_collapsed(walk_.current()) ? keeps_collapsed_arc() : cut_at_crossings();
      if (!stays) {
        // A dropped element hands on both of its cuts, so that the next one still counts as cut at
        // its start.
        end_was_cut_ = end_was_cut_ || start_was_cut_;
        walk_.drop_current();
      } else if (options_.mark_cuts) {
        mark_current();
      }
    }
    walk_.keep_walked();
  }

 private:
  bool is_first() const { return walk_.walked() == 1; }

  bool keeps_collapsed_arc() const {
    return !options_.closed && !options_.drop_collapsed_ends && (is_first() || !walk_.has_next());
  }

  /// False when nothing is left of the current element.
  bool cut_at_crossings() {
    // Each round works on the current element as already shortened. The neighbour is looked at
    // only in the first round, since later rounds begin behind it.
    for (int from = walk_.next();; from = walk_.next() + 1) {
      std::optional<IntersectionPoint> at;
      const int j = walk_.find(from, [&](int other) { return (at = crossing_with(other)).has_value(); });
      if (j == 0) return true;

      const bool is_neighbour = j == walk_.next();
      end_was_cut_ = true;
      // Everything between the two crossing elements is the loop, and it is passed over here.
      walk_.skip_to(j);
      if (is_interior(at->t1)) walk_.set_current(ending_at(walk_.current(), on_first(*at)));
      if (is_interior(at->t2)) walk_.set_ahead(j, starting_at(walk_.ahead(j), on_second(*at)));
      if (is_neighbour) continue;
      // Cut at its end, element j has nothing left either.
      if (is_at_end(at->t2)) walk_.skip_to(j + 1);
      if (is_at_start(at->t1)) return false;
    }
  }

  /// Trims the first and last element of a closed side against each other on the way.
  std::optional<IntersectionPoint> crossing_with(int j) {
    const Element current = walk_.current();
    const Element other = walk_.ahead(j);
    if (is_collapsed(other)) return std::nullopt;
    const ElementIntersection meeting = intersect(current, other);
    const bool is_last = j == walk_.last();
    if (meeting && options_.closed && is_first() && is_last) {
      // This closes the side rather than removing a loop, so it is not reported as a crossing and
      // sets no cut flag.
      close_side(meeting.points[0]);
      return std::nullopt;
    }
    for (const IntersectionPoint& at : meeting) {
      const EndsNear on_current = ends_at(current, at.point);
      const EndsNear on_other = ends_at(other, at.point);
      const bool is_end_of_side = (is_first() && on_current.start) || (is_last && on_other.end);
      // An ordinary joint is no crossing. Neighbours that meet in a second point do not pass as
      // one.
      const bool is_joint = j == walk_.next() && meeting.count() == 1 && on_current.end && on_other.start;
      if (!is_end_of_side && !is_joint) return at;
    }
    return std::nullopt;
  }

  void close_side(const IntersectionPoint& at) {
    if (is_interior(at.t1)) walk_.set_current(starting_at(walk_.current(), on_first(at)));
    if (is_interior(at.t2)) walk_.set_ahead(walk_.last(), ending_at(walk_.ahead(walk_.last()), on_second(at)));
  }

  void mark_current() {
    const Element current = walk_.current();
    // The old code moves up one decimal place: code 1 becomes 10 uncut, 11 cut at the start, 12 at
    // the end and 13 at both.
    const int64_t marked = 10 * int64_t{current.code} + (end_was_cut_ ? 2 : 0) + (start_was_cut_ ? 1 : 0);
    walk_.set_current(current.with_code(static_cast<int32_t>(marked)));
  }

  SplicingWalk walk_;
  LoopOptions options_;
  bool start_was_cut_ = false;
  bool end_was_cut_ = false;
};

}  // namespace

void remove_loops(SideTable& side, const LoopOptions& options) {
  // Two elements are finished here, without the walk and so without marks.
  if (options.closed && side.size() == 2) return cut_to_lens(side);
  if (options.closed && side.size() > 2) drop_loop_through_start(side);
  LoopRemoval{side, options}.run();
  if (side.empty()) fail(Error::empty_result);
}

}  // namespace qor::offsets_booleans
