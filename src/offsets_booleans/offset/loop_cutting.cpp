#include "offsets_booleans/offset/loop_cutting.hpp"

#include <optional>
#include <vector>

#include "offsets_booleans/offset/cut_point.hpp"
#include "offsets_booleans/offset/splicing_walk.hpp"

namespace qor::offsets_booleans {
namespace {

// The room that a full loop buffer gains beyond its need. Callers see its capacity.
constexpr int spare_elements = 100;
constexpr int spare_elements_after_overshoot = 50;

/// Where element `with`, which lies ahead, meets the current one.
struct Crossing {
  int with;
  IntersectionPoint at;
  bool one_of_two = false;
};

/// What the two passes share: closing the piece, and splicing a loop out of it.
class CuttingPass {
 public:
  CuttingPass(SideTable& contour, GrowableSideTable& loops, const SourceClearance* clearance)
      : walk_{contour}, loops_{loops}, clearance_{clearance} {
    loops.clear();
  }

 protected:
  bool is_known_valid(Point p) const { return clearance_ && clearance_->admits(p, {}); }

  /// The start of the piece is where it closes, and never a crossing.
  bool is_start_of_piece(Point p) const { return walk_.walked() == 1 && ends_at(walk_.current(), p).start; }

  /// Ends the piece where another element runs through its start. One that merely begins there closes nothing.
  void close_piece(const Crossing& closing) {
    const Element whole = walk_.ahead(closing.with);
    const EndsNear ends = ends_at(whole, closing.at.point);
    if (ends.start) return;
    if (!ends.end) overshoot_ = starting_at(whole, on_second(closing.at));
    walk_.set_ahead(closing.with, ending_at(whole, on_second(closing.at)));
    walk_.end_at(closing.with);
  }

  /// A dead end: the element that was to close the piece gets its end back.
  void reopen_piece() {
    if (!overshoot_) return;
    const CutPoint old_end{end_point(*overshoot_), overshoot_->arc().end_angle};
    walk_.set_ahead(walk_.last(), ending_at(walk_.ahead(walk_.last()), old_end));
    overshoot_.reset();
  }

  struct Spliced {
    bool current_dropped;  ///< the crossing was at its start
    bool other_dropped;    ///< the crossing was at its end
  };

  /// Turns off onto the other element at the crossing.
  Spliced splice(const Crossing& crossing) {
    const Element current = walk_.current();
    const Element other = walk_.ahead(crossing.with);
    const EndsNear on_current = ends_at(current, on_first(crossing.at));
    const EndsNear on_other = ends_at(other, on_second(crossing.at));
    if (encloses_loop(crossing)) {
      set_loop_aside(crossing, !on_current.end, !on_other.start);
    } else {
      set_valid_lens_aside(crossing);
    }

    if (on_current.start) {
      walk_.drop_current();
    } else {
      walk_.set_current(ending_at(current, on_first(crossing.at)));
    }
    walk_.skip_to(on_other.end ? crossing.with + 1 : crossing.with);
    if (!on_other.end) walk_.set_ahead(crossing.with, starting_at(other, on_second(crossing.at)));
    return {on_current.start, on_other.end};
  }

  /// Looks at the two ends that the crossing is about to trim off a pair of neighbours.
  void set_valid_lens_aside(const Crossing& crossing) {
    if (!crossing.one_of_two) return;
    const Element out = starting_at(walk_.current(), on_first(crossing.at));
    const Element back = ending_at(walk_.ahead(crossing.with), on_second(crossing.at));
    for (const IntersectionPoint& tip : intersect(out, back)) {
      const Element flank = ending_at(out, on_first(tip));
      if (length(flank) <= tol(TOL_COARSE) || !is_known_valid(point_at(flank, 0.5))) continue;
      loops_.push_back(flank);
      loops_.push_back(starting_at(back, on_second(tip)));
    }
  }

  void make_room(int added, int spare = spare_elements) {
    const int64_t need = int64_t{loops_.size()} + added;
    if (need > loops_.capacity()) loops_.grow_to(need + spare);
  }

  void finish() {
    if (overshoot_ && !walk_.remainder().empty()) {
      make_room(1, spare_elements_after_overshoot);
      loops_.push_back(*overshoot_);
    }
    make_room(walk_.remainder().size());
    loops_.append(walk_.remainder());
    walk_.keep_walked();
  }

  SplicingWalk walk_;
  GrowableSideTable& loops_;
  const SourceClearance* clearance_;
  std::optional<Element> overshoot_;  // the part of the closing element beyond the start of the piece

 private:
  bool encloses_loop(const Crossing& crossing) const {
    const int between = crossing.with - walk_.next();
    return between > 1 || (between == 1 && !is_collapsed(walk_.ahead(walk_.next())));
  }

  void set_loop_aside(const Crossing& crossing, bool with_rest_of_current, bool with_start_of_other) {
    const SideView between = walk_.ahead(walk_.next(), crossing.with - 1);
    make_room(int{with_rest_of_current} + between.size() + int{with_start_of_other});
    if (with_rest_of_current) loops_.push_back(starting_at(walk_.current(), on_first(crossing.at)));
    loops_.append(between);
    if (with_start_of_other) loops_.push_back(ending_at(walk_.ahead(crossing.with), on_second(crossing.at)));
  }
};

class NearestCrossingPass : CuttingPass {
 public:
  using CuttingPass::CuttingPass;

  void run() {
    if (walk_.has_next()) walk_.advance();
    while (walk_.has_next()) {
      if (is_collapsed(walk_.current())) {
        walk_.advance();
      } else if (const auto crossing = nearest_crossing()) {
        const Spliced spliced = splice(*crossing);
        const bool look_again = spliced.other_dropped && !spliced.current_dropped;
        if (!look_again && walk_.has_next()) walk_.advance();
      } else {
        reopen_piece();
        break;
      }
    }
    finish();
  }

 private:
  std::optional<Crossing> nearest_crossing() {
    constexpr double beyond_the_end = 2;
    const Element current = walk_.current();
    std::optional<Crossing> nearest;
    double least = beyond_the_end;
    walk_.find(walk_.next(), [&](int j) {
      const bool is_neighbour = j == walk_.next();
      const Element other = walk_.ahead(j);
      if (is_collapsed(other) && !is_neighbour) return false;
      const ElementIntersection meeting = intersect(current, other);
      for (const IntersectionPoint& at : meeting) {
        if (is_start_of_piece(at.point)) {
          close_piece({j, at});
        } else if (const double t = position_on(current, at); t < least) {
          nearest = {j, at, meeting.kind == IntersectionKind::two_points};
          // Where the neighbour doubles back, any other crossing is the better way out.
          if (!(is_neighbour && meeting.is_overlap())) least = t;
        }
      }
      return false;
    });
    return nearest;
  }

  static double position_on(const Element& element, const IntersectionPoint& at) {
    const double t = parameter_of(element, on_first(at));
    return element.is_arc() ? std::clamp(t, 0.0, 1.0) : t;
  }
};

class OrderedCrossingPass : CuttingPass {
 public:
  OrderedCrossingPass(SideTable& contour, GrowableSideTable& loops, const SourceClearance* clearance, bool open)
      : CuttingPass{contour, loops, clearance}, open_{open} {}

  void run() {
    if (walk_.has_next()) walk_.advance();
    while (walk_.has_next()) {
      if (is_collapsed(walk_.current())) {
        walk_.drop_current();
        walk_.advance();
        continue;
      }
      const bool joined = join_neighbour();
      if (const auto crossing = first_crossing_from(walk_.next() + 1)) {
        splice(*crossing);
        if (walk_.walked() == 0 && walk_.has_next()) walk_.advance();
      } else if (joined) {
        walk_.advance();
      } else {
        reopen_piece();
        break;
      }
    }
    finish();
  }

 private:
  bool join_neighbour() {
    const auto joint = crossing_with(walk_.next());
    if (!joint) return false;
    set_valid_lens_aside(*joint);
    walk_.set_current(ending_at(walk_.current(), on_first(joint->at)));
    walk_.set_ahead(joint->with, starting_at(walk_.ahead(joint->with), on_second(joint->at)));
    return true;
  }

  std::optional<Crossing> first_crossing_from(int first) {
    std::optional<Crossing> crossing;
    walk_.find(first, [&](int j) { return (crossing = crossing_with(j)).has_value(); });
    return crossing;
  }

  /// Closes the piece on the way, when element `j` runs through its start.
  std::optional<Crossing> crossing_with(int j) {
    const Element other = walk_.ahead(j);
    if (is_collapsed(other)) return std::nullopt;
    const ElementIntersection meeting = intersect(walk_.current(), other);
    for (const IntersectionPoint& at : meeting) {
      if (!is_start_of_piece(at.point)) return Crossing{j, at, meeting.kind == IntersectionKind::two_points};
      if (j == walk_.last()) continue;
      close_piece({j, at});
      // What follows in an open offset is the rest of it, which may come clear of the source later.
      if (overshoot_ && !open_ && !sets_off_validly(*overshoot_)) overshoot_.reset();
    }
    return std::nullopt;
  }

  bool sets_off_validly(const Element& element) const {
    return is_known_valid(point_at(element, std::min(0.5, tol(TOL_COARSE) / length(element))));
  }

  bool open_;
};

}  // namespace

void cut_at_nearest_crossings(SideTable& contour, GrowableSideTable& loops, const SourceClearance* clearance) {
  NearestCrossingPass{contour, loops, clearance}.run();
}

void cut_at_crossings_in_order(SideTable& contour, GrowableSideTable& loops, const SourceClearance* clearance,
                               bool open) {
  OrderedCrossingPass{contour, loops, clearance, open}.run();
}

void drop_dangling_elements(SideTable& contour) {
  if (contour.size() < 2) return contour.clear();
  contour.erase_if(is_collapsed);

  const BoxIndex index{contour};
  std::vector<bool> dropped(contour.size() + 1);
  const auto is_held = [&](int i) {
    int points = 0;
    return index.find(index.box(i), 1, contour.size(), [&](int j) {
      if (j != i && !dropped[j]) points += intersect(contour[i], contour[j]).count();
      return points >= 2;
    }) != 0;
  };

  // An element that goes may leave the one before it dangling.
  std::vector<int> held;
  int left = contour.size();
  for (int next = 1; next <= contour.size(); ++next) {
    for (held.push_back(next); left > 2 && !held.empty() && !is_held(held.back()); held.pop_back()) {
      dropped[held.back()] = true;
      --left;
    }
  }
  int kept = 0;
  for (const int i : held) contour.set(++kept, contour[i]);
  contour.truncate(kept);
}

}  // namespace qor::offsets_booleans
