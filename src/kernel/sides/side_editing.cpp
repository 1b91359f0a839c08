/*
 * Edits whole sides according to the geometry of their elements. Insertion and replacement share
 * one path, which splices everything in and then squeezes out what is too small. Several edits run
 * on a view without attributes, so that geometry moves while the attributes stay at their
 * positions. Such views share the arrays of the table but have a count of their own, so a smaller
 * size has to be passed on.
 */
#include "kernel/sides/side_editing.hpp"

#include <optional>

#include "kernel/contours/closure.hpp"
#include "kernel/contours/proximity.hpp"
#include "kernel/sides/portions.hpp"
#include "platform/error_trail.hpp"

namespace qor::inline kernel {
namespace {

bool is_degenerate(const Element& element) {
  if (!element.is_arc()) return squared_norm(element.segment().vector()) < tol(TOL_POINT_SQ);
  return squared(element.arc().radius) < tol(TOL_POINT_SQ) || element.arc().length() < tol(TOL_POINT);
}

template <class Predicate>
void splice_without(Predicate unwanted, GrowableSideTable& side, int first, int last, SideView elements) {
  // Four elements put in at 3 take places 3 to 6. If one is unwanted, `added` shrinks to 3 and
  // place 6 is erased from `side`. The window is taken after the splice because growth may move
  // the blocks.
  side.splice(first, last, elements);
  const int last_new = first + elements.size() - 1;
  SideTable added = side.window(first, last_new);
  added.erase_if(unwanted);
  side.erase(first + added.size(), last_new);
}

template <class Flip>
void reverse_with(Flip flip, SideTable side) {
  for (int i = 1, j = side.size(); i <= j; ++i, --j) {
    // Both reads come before the write that would spoil them. In the middle of an odd count i
    // equals j, and both writes then store the same element, flipped once.
    const Element early = side[i];
    side.set(i, flip(side[j]));
    side.set(j, flip(early));
  }
}

/// The elements after which the first and the last gap lie; 0 where there is none.
std::pair<int, int> outer_gaps(SideView side) {
  std::pair gaps{0, 0};
  for (int i = 1; i < side.size(); ++i) {
    // The first gap found fills `first` and each later one overwrites `second`: gaps after 2, 5
    // and 7 give 2 and 7, and a single gap after 2 gives 2 and 0.
    if (squared_distance(end_point(side[i]), start_point(side[i + 1])) > squared(tol(TOL_COARSE)))
      (gaps.first == 0 ? gaps.first : gaps.second) = i;
  }
  return gaps;
}

}  // namespace

bool is_too_small_to_insert(const Element& element) {
  // The marks of a lathe contour count as one unit long.
  return element.code > ICER_JOIN_SEGMENT ? 1 < tol(TOL_POINT_SQ) : is_degenerate(element);
}

void insert_elements(GrowableSideTable& side, int position, SideView elements) {
  if (position < 1 || position > side.size() + 1) fail(Error::bad_argument);
  splice_without(is_too_small_to_insert, side, position, position - 1, elements);
}

void replace_elements(GrowableSideTable& side, int first, int last, SideView elements) {
  splice_without(is_degenerate, side, first, last, elements);
}

void reverse(SideTable side) {
  if (side.empty()) error_trail().record(Error::bad_value, "NCSINV;");
  reverse_with([](const Element& e) { return reversed(e); }, side);
}

Contour reversed(SideView side) {
  Contour copy{side};
  reverse(copy);
  return copy;
}

void reverse_geometry(SideTable side) {
  const auto flip = [](const Element& e) {
    // The element is rebuilt from its bare arc or segment before it is reversed, and then gets its
    // own code back, so the code travels with the geometry.
    return reversed(e.is_arc() ? Element{e.arc()} : Element{e.segment()}).with_code(e.code);
  };
  reverse_with(flip, side.without_attributes());
}

void rotate_start(SideTable side, int count) {
  if (count <= 0 || count >= side.size()) return;
  SideTable plain = side.without_attributes();
  // The head needs a copy, as the next step overwrites it. For a count of 2 on 5 elements, 3 to 5
  // move to 1 to 3 and the head goes to 4 and 5.
  const Contour head{plain.window(1, count)};
  plain.overwrite(1, plain.window(count + 1, plain.size()));
  plain.overwrite(plain.size() - count + 1, head);
}

void remove_short_elements(SideTable& side) {
  side.erase_if([](const Element& e) {
    const double squared_length = e.is_arc() ? squared(length(e)) : squared_norm(e.segment().vector());
    // An element of exactly TOL_POINT goes here but stays in `remove_degenerate_elements`; a NaN
    // length is dropped by both.
    return !(squared_length > squared(tol(TOL_POINT)));
  });
}

void remove_degenerate_elements(SideTable& side) {
  const TrailEntry trail{"CNKNET  "};
  SideTable plain = side.without_attributes();
  plain.erase_if([](const Element& e) {
    if (e.is_segment()) return !(squared_norm(e.segment().vector()) >= squared(tol(TOL_POINT)));
    if (!e.is_arc()) fail(Error::bad_argument);
    return !(length(e) >= tol(TOL_POINT));
  });
  // Erasing lowered only the count of `plain`; without this, `side` would still include the
  // leftover places at its end.
  side.truncate(plain.size());
  if (side.empty()) fail(Error::nothing_left);
}

void extend(GrowableSideTable& side, End end, double added_length, int32_t attribute) {
  if (side.empty()) fail(Error::bad_value);
  const bool at_start = end == End::start;
  const Element outer = at_start ? side.front() : side.back();
  const Point tip = point_at(outer, end);
  const Vec2 step = added_length * tangent_at(outer, at_start ? 0.0 : 1.0);
  // Both segments run in the side's direction of travel: at the start the new one ends in the tip,
  // at the end it begins there. One that is too short is dropped by `insert_elements`.
  const Element extension{at_start ? Segment{tip - step, tip} : Segment{tip, tip + step}, ICER_SEGMENT,
                          attribute != 0 ? attribute : outer.attribute};
  insert_elements(side, at_start ? 1 : side.size() + 1, extension);
}

void keep_longer_continuous_part(SideTable& side, Error& unconverted) {
  if (side.size() < 2 || ends_coincide(side)) return;
  const auto [first_gap, last_gap] = outer_gaps(side);
  if (first_gap == 0) return;

  std::optional<Point> lost_start;
  std::optional<Point> lost_end;
  // With gaps after 2 and 7 of ten elements, 1 to 7 are weighed against 8 to 10. If the former
  // stay, 1 to 2 are weighed against 3 to 7. Taking the last gap first keeps the number of the
  // first one valid, and equal lengths keep the earlier part.
  for (const int gap : {last_gap, first_gap}) {
    if (gap == 0 || lost_start) continue;  // The first gap goes with the part before the last.
    if (length(side.window(1, gap)) < length(side.window(gap + 1, side.size()))) {
      // The outer point of the lost part must be read before the edit removes it; its projection
      // on what remains sets the final cut.
      lost_start = start_point(side);
      side.erase(1, gap);
    } else {
      lost_end = end_point(side);
      side.truncate(gap);
    }
  }

  // What the discarded parts overlapped is cut away too.
  const auto w_facing = [&](const std::optional<Point>& lost, Ties ties, double w) {
    if (!lost) return w;
    const SideProjection foot = project_on_side(*lost, side, ties);
    // On failure `w` keeps the value passed in, 1 or `end_w`, so that end is left uncut.
    if (const Error error = attempt([&] { w = w_of(side, foot.element, foot.value); }); error != Error::none)
      unconverted = error;
    return w;
  };
  keep_portion(side, w_facing(lost_start, Ties::last, 1), w_facing(lost_end, Ties::first_inside, side.end_w()));
}

}  // namespace qor::inline kernel
