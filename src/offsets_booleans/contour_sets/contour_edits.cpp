/*
 * Changes a closed contour without changing its course beyond the given radius: it rotates the
 * rows, splits an element or fills in attributes. Starting at a point takes two steps, finding or
 * making a vertex and then rotating by the number of elements before it. Adding a vertex is the
 * first step alone.
 */
#include "offsets_booleans/contour_sets/contour_edits.hpp"

#include <optional>

#include "kernel/contours/proximity.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"

namespace qor::offsets_booleans {
namespace {

/// The end of the element that stands for `p`: one within `radius`, or that of an arc beyond which `p` lies.
std::optional<End> end_standing_for(Point p, const Element& element, const Foot& foot, double radius) {
  const EndsNear near = ends_near(element, p, radius);
  // When both ends are within the radius, the start wins.
  if (near.any()) return near.start ? End::start : End::end;
  if (element.is_segment()) return std::nullopt;

  const Arc arc = element.arc();
  // The product is positive only for an angle strictly between the two ends, whichever way the arc
  // runs. From 2 to 1 with the foot at 1.5 it is -0.5 * -0.5 = 0.25, so the arc is split; at an
  // end it is 0.
  if (foot.inside && (foot.angle - arc.start_angle) * (arc.end_angle - foot.angle) > 0) return std::nullopt;
  return squared_distance(p, arc.end()) < squared_distance(p, arc.start()) ? End::end : End::start;
}

/// Segments meet at `p` itself, arcs at its foot.
void split_element(GrowableSideTable& contour, int i, Point p, const Foot& foot) {
  const Element whole = contour[i];
  const Segment segment = whole.segment();
  const Arc arc = whole.arc();
  const Element before = whole.is_segment() ? whole.with(Segment{segment.start, p})
                                            : whole.with(Arc{arc.centre, arc.radius, arc.start_angle, foot.angle});
  const Element after = whole.is_segment() ? whole.with(Segment{p, segment.end})
                                           : whole.with(Arc{arc.centre, arc.radius, foot.angle, arc.end_angle});
  contour.grow_to(contour.size() + 1);
  // The empty range from `i` to `i - 1` makes this an insertion: the old element moves to `i + 1`,
  // where the second half then replaces it.
  contour.splice(i, i - 1, before);
  contour.set(i + 1, after);
}

/// Gives the number of elements before the vertex that stands for `p`, which it makes if need be.
int vertex_for(GrowableSideTable& contour, Point p, double radius) {
  if (contour.empty()) return 0;
  const auto [nearest, foot] = nearest_element(p, contour);
  const std::optional<End> end = end_standing_for(p, contour[nearest], foot, radius);
  if (!end) split_element(contour, nearest, p, foot);
  // For nearest element 3, its start gives 2 and its end gives 3. A split also gives 3, since the
  // new vertex follows the first half.
  return end == End::start ? nearest - 1 : nearest;
}

}  // namespace

void move_start(SideTable contour, int count) {
  if (count <= 0 || count >= contour.size()) return;
  // The head is copied because the next line writes over it. With 5 elements and a count of 2,
  // elements 3 to 5 move to 1 to 3 and the head goes to 4 and 5.
  const Contour head{contour.window(1, count)};
  contour.overwrite(1, contour.window(count + 1, contour.size()));
  contour.overwrite(contour.size() - count + 1, head);
}

MovedStarts start_at_untouched_elements(SideTable first, SideTable second) {
  const int first_start = first_untouched_element(first, second);
  const int second_start = first_untouched_element(second, first);
  move_start(first, first_start - 1);
  move_start(second, second_start - 1);
  return {first_start > 1, second_start > 1};
}

void start_at_point(GrowableSideTable& contour, Point p, double radius) {
  const int count = vertex_for(contour, p, radius);
  move_start(contour, count);
}

void add_vertex(GrowableSideTable& contour, Point p, double radius) { vertex_for(contour, p, radius); }

void fill_attributes(SideTable contour, AttributeFill fill) {
  bool in_run = false;
  for (int i = 1; i <= contour.size(); ++i) {
    const bool is_zero = contour.attribute(i) == 0;
    if (is_zero) {
      const int32_t before = contour.attribute(contour.previous(i));
      const int32_t after = contour.attribute(contour.next(i));
      if (before == after || (fill == AttributeFill::runs_too && after == 0)) {
        // Values filled in earlier are read as `before`, which carries them along a run: with
        // `runs_too`, 5, 0, 0, 0, 7 becomes 5, 5, 5, 7, 7. A lone zero between 5 and 7 stays.
        contour.set_attribute(i, before);
      } else if (fill == AttributeFill::runs_too && in_run) {
        contour.set_attribute(i, after);
      }
    }
    // Remembers the value from before the filling; the attribute itself may no longer be zero.
    in_run = is_zero;
  }
}

}  // namespace qor::offsets_booleans
