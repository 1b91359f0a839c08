/*
 * Decides where a side begins, so that the cutting of its loops sets off from a point that keeps
 * its distance from the source. Whole raw offsets and closed parallels look for a meeting of two
 * elements, searched backwards from each element in turn; loops set aside by an earlier pass look
 * for a segment at the offset distance, then for a joint with a valid way onward. The side is then
 * rotated in place, and where the start falls inside an element, that element is split or
 * shortened.
 */
#include "offsets_booleans/offset/start_choice.hpp"

#include <optional>
#include <vector>

#include "kernel/sides/side_editing.hpp"
#include "offsets_booleans/contour_sets/contour_edits.hpp"
#include "offsets_booleans/offset/cut_point.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

// As multiples of TOL_POINT:
constexpr double least_promising_length = 100;
constexpr double least_first_step = 5;

struct Start {
  int element;
  int earlier;  ///< the element that meets it there
  // Measured with `element` first and `earlier` second, which is why `on_first` goes with the one
  // and `on_second` with the other.
  IntersectionPoint at;
};

/// Looks from an element of a closed side back over half the side, nearest element first.
class LookBack {
 public:
  explicit LookBack(SideView side) : side_{side} {}

  /// The first meeting of element `i` with an earlier one for which `accept(earlier, meeting)` holds.
  template <class Accept>
  std::optional<Start> from(int i, Accept accept) {
    const auto start_with = [&](int j) -> std::optional<Start> {
      const ElementIntersection meeting = intersect(side_[i], side_[j]);
      if (meeting && accept(side_[j], meeting)) return Start{i, j, meeting.points[0]};
      return std::nullopt;
    };
    // A lone element has no other to meet.
    if (side_.size() < 2) return std::nullopt;
    // The neighbour nearly always serves, and then no index is needed.
    if (const auto start = start_with(side_.previous(i))) return start;
    for (const int j : candidates_beyond_neighbour(i)) {
      if (const auto start = start_with(j)) return start;
    }
    return std::nullopt;
  }

 private:
  std::vector<int> candidates_beyond_neighbour(int i) {
    if (index_.size() == 0) index_ = BoxIndex{side_};
    // Counts backwards around the closed side: of 10 elements, 9 lies 2 + 10 - 9 = 3 steps behind
    // 2. An element is a full round behind itself, so the limit of half the side leaves it out.
    // Half is enough, as a pair farther apart is found from its other element.
    const auto steps_back = [&](int j) { return j < i ? i - j : side_.size() + i - j; };
    std::vector<int> candidates;
    index_.for_each(index_.box(i), [&](int j) {
      if (steps_back(j) > 1 && steps_back(j) <= side_.size() / 2) candidates.push_back(j);
    });
    // The index knows nothing of the order along the side, and the nearest element behind has to
    // be tried first.
    std::ranges::sort(candidates, {}, steps_back);
    return candidates;
  }

  SideView side_;
  BoxIndex index_;
};

// The first round tries only elements of some length whose middle is valid; the second takes
// whatever has not collapsed. The meeting may lie neither at the end of the element nor at the
// start of the earlier one, so that something of both remains, and an overlap offers no single
// point.
std::optional<Start> find_valid_start(const SourceClearance& clearance, SideView raw) {
  const auto is_promising = [&](const Element& element) {
    return length(element) >= least_promising_length * tol(TOL_POINT) && clearance.admits(point_at(element, 0.5), raw);
  };
  LookBack look_back{raw};
  for (const bool promising_only : {true, false}) {
    for (int i = 1; i <= raw.size(); ++i) {
      const Element element = raw[i];
      if (is_collapsed(element) || (promising_only && !is_promising(element))) continue;
      const auto start = look_back.from(i, [&](const Element& earlier, const ElementIntersection& meeting) {
        const Point p = meeting.points[0].point;
        return !is_collapsed(earlier) && !meeting.is_overlap() && !ends_at(element, p).end &&
               !ends_at(earlier, p).start && clearance.admits(p, raw);
      });
      if (start) return start;
    }
  }
  return std::nullopt;
}

/// A valid crossing of the source's own offsets if there is one, or else of any two elements.
std::optional<Start> find_valid_crossing(const SourceClearance& clearance, SideView side) {
  LookBack look_back{side};
  for (const int32_t highest_code : {ICER_ARC, ICER_JOIN_SEGMENT}) {
    for (int i = 1; i <= side.size(); ++i) {
      if (side.code(i) > highest_code) continue;
      const auto start = look_back.from(i, [&](const Element& earlier, const ElementIntersection& meeting) {
        return earlier.code <= highest_code && clearance.admits(meeting.points[0].point, side);
      });
      if (start) return start;
    }
  }
  return std::nullopt;
}

// The absolute value keeps the limit from turning negative when the distance is smaller than the
// tolerance. Unlike `admits`, this takes no account of corner triangles.
bool is_too_close(const SourceClearance& clearance, Point p) {
  return clearance.is_within(p, std::abs(clearance.distance() - tol(TOL_POINT)));
}

/// The first segment whose ends and middle all lie at the offset distance, or 0.
int first_valid_segment(const SourceClearance& clearance, SideView loops) {
  const auto is_at_distance = [&](Point p) {
    return !is_too_close(clearance, p) && clearance.is_within(p, clearance.distance() + tol(TOL_POINT));
  };
  for (int k = 1; k <= loops.size(); ++k) {
    if (!is_segment_code(loops.code(k))) continue;
    const auto [start, end] = loops[k].segment();
    if (is_at_distance(start) && is_at_distance(midpoint(start, end)) && is_at_distance(end)) return k;
  }
  return 0;
}

/// How many elements it takes to come back to the start; all of them when none does.
int size_of_first_loop(SideView loops) {
  // Element 1 is not asked, so the result is at least 2 and callers must first make sure of two
  // elements. If element 4 of 7 is the first to end at the start, the result is 4.
  const Point start = start_point(loops);
  int size = 2;
  while (size < loops.size() && !ends_at(loops[size], start).end) ++size;
  return size;
}

/// Element `k` as far as the first point at which another element of the loop crosses it.
Element up_to_first_crossing(SideView loop, int k, const BoxIndex& index) {
  // `part` shrinks as crossings turn up, and later elements are met with what is left of it.
  // Crossed at 7 and then at 3 of its length, it ends at 3; met the other way round, the crossing
  // at 7 no longer counts.
  Element part = loop[k];
  index.for_each(index.box(k), [&](int j) {
    if (j == k) return;
    for (const IntersectionPoint& at : intersect(part, loop[j])) {
      // Meetings at the ends are mostly the joints with the neighbours and cut nothing off.
      if (ends_at(part, at.point).any()) continue;
      part = ending_at(part, on_first(at));
      break;
    }
  });
  return part;
}

/// The first element that sets off from a valid joint in a valid direction, or 0.
int first_valid_joint(const SourceClearance& clearance, SideView loop) {
  const BoxIndex index{loop};
  for (int k = 1; k <= loop.size(); ++k) {
    const Point start = start_point(loop[k]);
    // Element 1 needs no predecessor; any later one must continue from where the one before it
    // ends, or there is no joint.
    if (is_too_close(clearance, start) || (k > 1 && !ends_at(loop[k - 1], start).end)) continue;
    const Element part = up_to_first_crossing(loop, k, index);
    // The direction is judged by the middle of the stretch before the first crossing, which must
    // be long enough to tell.
    if (distance(start, end_point(part)) > least_first_step * tol(TOL_POINT) &&
        !is_too_close(clearance, point_at(part, 0.5)))
      return k;
  }
  return 0;
}

}  // namespace

bool choose_valid_start(const SourceClearance& clearance, bool closed, GrowableSideTable& raw) {
  constexpr const char* name = "RHPTRO;";
  const TrailEntry trail{name};
  // A single element stays as it is, and an open offset keeps a start that is already valid.
  if (raw.size() == 1 || (!closed && !raw.empty() && clearance.admits(start_point(raw), raw))) return true;

  const auto start = find_valid_start(clearance, raw);
  if (!start) {
    error_trail().record(Error::empty_result, name);
    return false;
  }
  move_start(raw, start->element - 1);
  // The part before the meeting goes to the end, so the table grows by one. Starting within
  // element 4 of 6 gives the rest of 4, then 5, 6, 1, 2, 3 and the beginning of 4.
  if (const Element first = raw.front(); !ends_at(first, start->at.point).start) {
    raw.push_back(ending_at(first, on_first(start->at)));
    raw.set(1, starting_at(first, on_first(start->at)));
  }
  return true;
}

void choose_start_of_loops(const SourceClearance& clearance, SideTable loops) {
  const TrailEntry trail{"RHPTRO2 "};
  if (loops.size() < 2) return;
  // A segment may be found in any of the loops, and then the whole table is rotated; a joint
  // rotates the first loop alone.
  if (const int segment = first_valid_segment(clearance, loops)) return move_start(loops, segment - 1);
  const SideTable loop = loops.window(1, size_of_first_loop(loops));
  if (const int element = first_valid_joint(clearance, loop)) move_start(loop, element - 1);
}

void choose_start_of_open_loops(const SourceClearance& clearance, SideTable loops) {
  const TrailEntry trail{"RHPTRO2 "};
  if (loops.size() < 2) return;
  const int size = size_of_first_loop(loops);
  // The size is also that of the whole table when nothing returns to the start. Only a loop that
  // closes may be rotated, since what follows it runs on to an open end.
  if (!ends_at(loops[size], start_point(loops)).end) return;
  const SideTable loop = loops.window(1, size);
  if (const int segment = first_valid_segment(clearance, loop)) return move_start(loop, segment - 1);
  if (const int element = first_valid_joint(clearance, loop)) move_start(loop, element - 1);
}

void cut_loop_at_start(SideView source, double distance, GrowableSideTable& side) {
  const auto start = find_valid_crossing({source, distance, CornerFlag::chords}, side);
  if (!start) fail(Error::offset_vanished);
  const auto& [first, last, at] = *start;
  // Both elements are cut before anything is copied, so the copy below already ends at the
  // crossing.
  side.set(first, starting_at(side[first], on_first(at)));
  side.set(last, ending_at(side[last], on_second(at)));

  // At most `first - 1` elements are appended below, because `last` is then smaller than `first`.
  side.reserve(int64_t{side.size()} + first - 1);
  if (last > first) {
    // What is kept runs from `first` to `last`. Of 10 elements, 2 and 9 leave 2 to 9; 6 and 3
    // leave 6 to 10 followed by 1 to 3, and the loop of 4 and 5 is gone.
    side.truncate(last);
  } else {
    append_elements(side, Contour{side.window(1, last)});
  }
  side.erase(1, first - 1);
}

}  // namespace qor::offsets_booleans
