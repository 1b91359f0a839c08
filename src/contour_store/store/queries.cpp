/*
 * Answers geometric questions about stored contours and stores horizontal and other construction
 * lines. Contours are fetched through read_contour, which turns a store failure into 10; kernel
 * and offset routines do the geometry, and the functions here choose a result from their answers.
 * What is read is a view, so lines are stored only after the last look at a contour.
 */
#include "contour_store/store/queries.hpp"

#include <tuple>

#include "kernel/contours/containment.hpp"
#include "kernel/sides/box_index.hpp"
#include "offsets_booleans/contour_sets/distances.hpp"
#include "offsets_booleans/contour_sets/relations.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_store {
namespace {

using namespace offsets_booleans;

constexpr const char* nearest_contour_name = "NOG005  ";

SideView read_closed(ContourNumber number) {
  const FlaggedContour contour = read_contour(number);
  // Only the open flag is refused; a contour whose flag is neither value passes as closed.
  if (contour.is_open()) fail(step_error::not_closed);
  return contour;
}

Extremes extremes_of_stored(ContourNumber closed) {
  const SideView contour = read_closed(closed);
  return extremes_of(contour, contour.size() + 1);
}

}  // namespace

FlaggedContour read_contour(ContourNumber number) {
  return in_store([&] { return stored_contours().read(number); });
}

ContourNumber store_line(const Segment& line) {
  constexpr int32_t construction_line = 2;
  return in_store([&] { return stored_contours().add(Element{line, ICER_SEGMENT, construction_line}, Closure::open); });
}

ContourNumber store_horizontal(double y) {
  const double reach = tol(TOL_INFINITE);
  return store_line({{-reach / 2, y}, {reach, y}});
}

Extremes extremities_of(ContourNumber closed) {
  const TrailEntry trail{"NOG007  "};
  return extremes_of_stored(closed);
}

Band store_extreme_lines(ContourNumber closed) {
  const TrailEntry trail{"NOG001  "};
  const auto [lowest, highest] = extremes_of_stored(closed);
  // The top line is stored first and so gets the lower number. Both heights were worked out before
  // the store changes.
  return {store_horizontal(highest.first.point.y), store_horizontal(lowest.first.point.y)};
}

void find_nearest_contour(const ContourNumbers& contours, Point p, NearestContour& nearest) {
  const TrailEntry trail{nearest_contour_name};
  for (const ContourNumber number : contours) {
    const FlaggedContour contour = read_contour(number);
    if (contour.is_open()) continue;
    const std::optional<PointPosition> position = try_locate(p, contour);
    if (!position) fail(step_error::not_closed);
    if (*position != PointPosition::outside) {
      // The first contour that holds the point ends the search, even if a later one lies within
      // it.
      nearest = {number, *position == PointPosition::inside ? Whereabouts::inside : Whereabouts::on_contour, 0};
      return;
    }
    const double gap = least_distance(p, contour);
    // Strictly less, so of gaps 5, 3 and 3 the second contour stays. The distance passed in is the
    // first one to beat.
    if (gap < nearest.distance) nearest = {number, Whereabouts::outside, gap};
  }
}

void find_nearest_contour(NumberStack contours, Point p, NearestContour& nearest) {
  ContourNumbers numbers;
  // The whole list is read before any contour is looked at, so a bad stack leaves `nearest`
  // unchanged.
  if (attempt([&] { numbers = contours.items(); }) != Error::none) fail(step_error::bad_stack, nearest_contour_name);
  find_nearest_contour(numbers, p, nearest);
}

Relation relation_between(ContourNumber closed, ContourNumber other, Touching touching) {
  const TrailEntry trail{"NOG006  "};
  const SideView first = read_closed(closed);
  const FlaggedContour second = read_contour(other);
  const ElementIntersection contact = first_intersection(first, second);
  if (second.is_open()) return contact ? Relation::meeting : Relation::apart;
  // Only the first contact is excused; the two still count as meeting if the second contour turns
  // out to lie on both sides of the first.
  const bool is_excused = touching == Touching::does_not_meet && contact.kind == IntersectionKind::one_point;
  if (contact && !is_excused) return Relation::meeting;

  const RelativePosition position = position_against(second, first);
  if (position == RelativePosition::inside) return Relation::second_inside;
  if (position == RelativePosition::both_sides) return Relation::meeting;
  // The second is not inside the first by now, so either the first lies within the second or the
  // two are apart.
  return lies_inside(first, second) ? Relation::first_inside : Relation::apart;
}

std::vector<Point> meeting_points(SideView first, SideView second) {
  std::vector<Point> points;
  const BoxIndex index{second};
  for (const Element& element : first) {
    // The boxes only narrow down the candidates; intersect() decides which pairs meet.
    index.for_each(padded_box(element), [&](int j) {
      for (const IntersectionPoint& hit : intersect(element, second[j])) points.push_back(hit.point);
    });
  }
  return points;
}

Crossings crossings_of(ContourNumber line, ContourNumber contour) {
  const TrailEntry trail{"NOG010  "};
  const SideView first = read_contour(line);
  Crossings crossings;
  double least = 1e12;
  double most = 0;
  for (const Point p : meeting_points(first, read_contour(contour))) {
    // The first two reals of the row, which for an arc are its centre.
    const double squared_way = squared_distance(p, first.front().segment().start);
    // Both limits are squared distances. Equality is let through, so a single hit at the very
    // start of the line, at 0, becomes both nearest and farthest, and of equally distant hits the
    // last one wins.
    if (squared_way <= least) std::tie(least, crossings.nearest) = std::pair{squared_way, p};
    if (squared_way >= most) std::tie(most, crossings.farthest) = std::pair{squared_way, p};
    ++crossings.count;
  }
  return crossings;
}

Approach approach_of(ContourNumber contour, ContourNumber open) {
  const TrailEntry trail{"NOG404  "};
  const SideView first = read_contour(contour);
  const FlaggedContour second = read_contour(open);
  // The first contour may have any flag. For the second, a flag that is neither open nor closed is
  // refused too.
  if (!second.is_open()) fail(step_error::bad_contour);
  return closest_approach(first, second);
}

}  // namespace qor::contour_store
