/*
 * Answers questions about how two contours lie against each other, either by intersecting their
 * elements or by locating the vertices of one against the other. The intersecting functions index
 * the second contour by boxes and walk through the first, and a callback decides on each
 * intersection whether the search may stop. The locating functions turn a failure to locate into
 * an empty optional, and each caller then chooses what an undecided vertex means. Nothing here
 * changes the contours.
 */
#include "offsets_booleans/contour_sets/relations.hpp"

#include <optional>

#include "kernel/contours/closure.hpp"
#include "kernel/contours/containment.hpp"
#include "kernel/sides/box_index.hpp"
#include "kernel/sides/w_parameter.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

/// A side that single elements are intersected with.
class IndexedSide {
 public:
  explicit IndexedSide(SideView side) : side_{side}, index_{side} {}

  /// Whether `accept` holds for one of the intersections of `element` with the side, which it is shown in order.
  template <class Accept>
  bool any_intersection(const Element& element, Accept accept) const {
    // The index offers the elements whose boxes meet the padded one, and `find` gives 0 when the
    // callback takes none. An `accept` that returns false therefore sees the further intersections
    // too, which `contact_between` needs for its count.
    return 0 != index_.find(padded_box(element), 1, side_.size(), [&](int j) {
      const ElementIntersection found = intersect(element, side_[j]);
      return found && accept(found);
    });
  }

 private:
  // A view beside an index built once: the side must outlive this object and must not change
  // meanwhile.
  SideView side_;
  BoxIndex index_;
};

// True for an empty `contour`, since no element fails the test.
template <class Accept>
bool every_element_meets(SideView contour, SideView other, Accept accept) {
  const IndexedSide indexed{other};
  return std::all_of(contour.begin(), contour.end(),
                     [&](const Element& element) { return indexed.any_intersection(element, accept); });
}

std::optional<PointPosition> position_if_decided(Point p, SideView contour) {
  PointPosition position{};
  if (attempt([&] { position = locate(p, contour); }) != Error::none) return std::nullopt;
  return position;
}

/// Whether nothing of the indexed side comes between two points.
bool is_clear_between(Point a, Point b, const BoxIndex& index) {
  // The test errs on the careful side: a box may meet this one though its element does not pass
  // between the points. That costs the caller one more call of `locate`, not a wrong answer.
  Box box = Box::around(a);
  box.add(Box::around(b));
  return index.find(box, 1, index.size(), [](int) { return true; }) == 0;
}

}  // namespace

ElementIntersection first_intersection(SideView a, SideView b) {
  const IndexedSide indexed{b};
  ElementIntersection first;
  const auto keep = [&](const ElementIntersection& found) {
    first = found;
    return true;
  };
  for (const Element& element : a) {
    if (indexed.any_intersection(element, keep)) break;
  }
  // Still the default value when nothing meets, which converts to false; `meet` relies on that.
  return first;
}

bool lies_inside(SideView inner, SideView outer) {
  for (const Element& element : inner) {
    const auto position = position_if_decided(start_point(element), outer);
    if (!position) {
      // An undecided vertex leaves a word in the trail and the next vertex is asked, so a single
      // bad one does not settle the answer.
      error_trail().record(Error::undecidable, "RHCCON;");
    } else if (*position != PointPosition::on_contour) {
      return *position == PointPosition::inside;
    }
  }
  return false;
}

PositionScan scan_position(SideView contour, SideView reference) {
  if (contour.empty()) return {RelativePosition::no_vertex, false};

  // A vertex lies where the one before does unless the reference comes between them, or has a gap to slip through.
  const bool is_watertight = is_joined(reference, true, tol(TOL_POINT));
  const BoxIndex index{reference};
  RelativePosition so_far = RelativePosition::no_vertex;
  std::optional<Point> previous;
  for (const Element& element : contour) {
    const Point vertex = start_point(element);
    // Compares with the vertex just before, whether that one was located or itself skipped, so a
    // long run of vertices far from the reference costs one `locate`.
    const bool lies_as_previous = is_watertight && previous && is_clear_between(*previous, vertex, index);
    previous = vertex;
    if (lies_as_previous) continue;

    const auto position = position_if_decided(vertex, reference);
    // Reports the side found up to here, so that a caller can still use it; `position_against`
    // discards it.
    if (!position) return {so_far, true};
    if (*position == PointPosition::on_contour) continue;
    const auto here = *position == PointPosition::inside ? RelativePosition::inside : RelativePosition::outside;
    // One vertex on each side settles the matter, and the rest are not looked at.
    if (so_far != RelativePosition::no_vertex && so_far != here) return {RelativePosition::both_sides, false};
    so_far = here;
  }
  return {so_far == RelativePosition::no_vertex ? RelativePosition::inside : so_far, false};
}

RelativePosition position_against(SideView contour, SideView reference) {
  const PositionScan scan = scan_position(contour, reference);
  if (!scan.undecided) return scan.position;
  error_trail().record(Error::undecidable, "NOCCON;");
  return RelativePosition::both_sides;
}

Contact contact_between(SideView a, SideView b) {
  const IndexedSide indexed{b};
  Contact contact = Contact::none;
  int single_points = 0;
  const auto settles_it = [&](const ElementIntersection& found) {
    if (found.kind == IntersectionKind::one_point) {
      // A single point does not end the search, because a later pair may still overlap or cross
      // twice and then replaces this result. Two squares that cross at two points give `none`
      // after the first and `several_points` after the second.
      if (++single_points > 1) contact = Contact::several_points;
      return false;
    }
    contact = found.is_overlap() ? Contact::overlap : Contact::double_crossing;
    return true;
  };
  for (const Element& element : a) {
    if (indexed.any_intersection(element, settles_it)) break;
  }
  return contact;
}

bool coincide(SideView a, SideView b) {
  // The contour with more elements is the one tested throughout. Tested the other way, a contour
  // could pass while extra elements of the larger one lie elsewhere.
  if (a.size() < b.size()) std::swap(a, b);
  return every_element_meets(a, b, [](const ElementIntersection& found) { return found.is_overlap(); });
}

// Every element overlaps one of the other also where a circle meets its own half, so the lengths must agree too.
bool are_equal(SideView a, SideView b) {
  // A closed contour shifted sideways by TOL_POINT changes its length by two pi times that, and
  // this much is granted for each element of both. Two contours of four elements may differ by 16
  // pi * TOL_POINT.
  const double slack = two_pi * tol(TOL_POINT) * (a.size() + b.size());
  return coincide(a, b) && std::abs(length(a) - length(b)) <= slack;
}

bool repeats(SideView contour, SideView other) {
  // Elements of `contour` alone are tested, so the equal size is what keeps a longer `other` from
  // passing.
  return contour.size() == other.size() &&
         every_element_meets(contour, other, [](const ElementIntersection& found) { return found.count() == 2; });
}

int first_untouched_element(SideView contour, SideView other) {
  const IndexedSide indexed{other};
  for (int i = 1; i <= contour.size(); ++i) {
    if (!indexed.any_intersection(contour[i], [](const ElementIntersection&) { return true; })) return i;
  }
  return 0;
}

}  // namespace qor::offsets_booleans
