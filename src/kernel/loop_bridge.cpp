/*
 * Turns contours into loops, has them measured or smoothed, and writes smoothed ones back in
 * place. loop_orientation tries a cheap estimate first and asks for the full area only when the
 * estimate cannot tell the sign. loop_area and smooth report a failure on standard error before
 * passing it on, whereas write_side_dump keeps it from its caller.
 */
#include "kernel/loop_bridge.hpp"

#include <algorithm>
#include <string>

#include "kernel/elements/estimates.hpp"
#include "platform/error_trail.hpp"
#include "platform/loops/drawing_file.hpp"
#include "platform/loops/smoothing.hpp"
#include "platform/text.hpp"

namespace qor::inline kernel {
namespace {

constexpr double simplification_tolerance = 0.01;
constexpr int most_dump_files = 100;

/// Gives a loop that has no area a second chance once it is simplified.
double area_of(SideView contour) {
  const double area = failing_as(Error::service_failed, [&] {
    const Loop loop = loop_of(contour);
    const double first_try = signed_area(loop);
    return first_try != 0 ? first_try : signed_area(smoothed(loop, simplification_tolerance));
  });
  // Tested outside the call above, so that this error is not turned into service_failed.
  if (area == 0) fail(Error::undecidable);
  return area;
}

/// An estimate of the area that is sure to have its sign; 0 where it is too close to tell.
double estimated_area(SideView contour) {
  if (contour.empty()) return 0;
  const Point apex = start_point(contour);
  double twice_area = 0;
  double size = norm(apex);  // grows beyond the sum of the radii, and beyond any distance from the apex
  Vec2 previous_end;
  for (const Element& given : contour) {
    const Element element = given.by_bit_rule();
    const Vec2 start = estimated_end(element, End::start).point - apex;
    const Vec2 end = estimated_end(element, End::end).point - apex;
    // Sums a fan of triangles from the apex; the first term covers any gap between two elements. A
    // rectangle 4 by 3 from (0,0) gives 12 + 12 = 24, twice its area.
    twice_area += cross(previous_end, start) + cross(start, end);
    size += norm(start - previous_end) + std::abs(length(element));
    if (const Arc arc = element.arc(); element.is_arc()) {
      // Adds twice the area between chord and arc, r² (span - sin span), or subtracts it for a
      // clockwise arc. A half circle of radius 2 gives 4 pi, twice its 2 pi.
      twice_area += squared(arc.radius) * std::copysign(arc.span() - estimated_direction_at(arc.span()).y, arc.sweep());
      size += std::abs(arc.radius);
    }
    previous_end = end;
  }
  // The terms are products of two lengths, so the error bound grows with the square of the size. A
  // sum that is not a number fails the test and gives 0 as well.
  return std::abs(twice_area) > 8 * estimate_error * squared(size) ? twice_area / 2 : 0;
}

/// Fails with the word, after a line on standard error, unless it is `Error::none`.
void pass_on_aloud(Error error, std::string_view routine) {
  if (error != Error::none) write_error_line(line_of(routine, " --> Error ", std::to_string(word(error))));
  pass_on(error);
}

bool comes_to_nothing(const Loop& loop) { return loop.size() <= 2 && std::ranges::none_of(loop, &LoopElement::is_arc); }

/// The smoothed loop, or the loop itself where smoothing would reverse it or overrun its place.
Loop replacement_for(const Loop& loop, double tolerance) {
  Loop result = smoothed(loop, tolerance);
  if (comes_to_nothing(result)) return {};
  const int sense = orientation_sign(loop);
  if (result.size() > loop.size() || (sense != 0 && sense != orientation_sign(result))) return loop;
  return result;
}

void smooth_each(ContourSet& contours, double tolerance) {
  // After an erase the next contour has moved into place k, so k advances only when a contour is
  // kept.
  for (int k = 1; k <= contours.size();) {
    const Loop loop = replacement_for(loop_of(contours[k]), tolerance);
    if (loop.empty()) {
      contours.erase(k);
      continue;
    }
    // This writes straight into the contour's own rows, which is why the loop may not be longer
    // than the contour; replace then closes the gap behind it. The loop is a copy, so nothing
    // still needed is overwritten.
    SideTable place = contours[k];
    place.truncate(static_cast<int>(loop.size()));
    for (int i = 1; const LoopElement& element : loop)
      place.set(i++, Element{element.row.data(), element.is_arc() ? ICER_ARC : ICER_SEGMENT});
    contours.replace(k++, place);
  }
}

}  // namespace

Loop loop_of(SideView side) {
  Loop loop;
  loop.reserve(side.size());
  for (const Element& e : side) {
    loop.push_back(e.is_segment() ? LoopElement::segment(e.segment().start, e.segment().end)
                                  : LoopElement{LoopElement::Type::arc, e.row});
    if (!loop.back().is_finite()) fail(Error::service_failed);
  }
  return loop;
}

double loop_area(SideView contour) {
  double area = 0;
  pass_on_aloud(attempt([&] { area = area_of(contour); }), "ncarea()");
  return area;
}

OrientationCode loop_orientation(SideView contour) {
  const TrailEntry trail{"NCORI()"};
  const double estimate = estimated_area(contour);
  // area_of fails rather than return 0, so a contour without area is never taken for clockwise.
  return (estimate != 0 ? estimate : area_of(contour)) > 0 ? OrientationCode::counter_clockwise
                                                           : OrientationCode::clockwise;
}

void smooth(ContourSet& contours, double tolerance) {
  // Contours are changed one by one, so those finished before a failure stay smoothed.
  const bool failed = attempt([&] { smooth_each(contours, tolerance); }) != Error::none;
  pass_on_aloud(failed ? Error::service_failed : Error::none, "ncsmooth()");
}

void write_side_dump(SideView side, std::string_view name) {
  attempt([&] {
    const TrailEntry trail{"NLHWISU()"};
    const Loop elements = loop_of(side);
    // Tries the next number each time a drawing is not written; an empty side goes straight to the
    // failure.
    for (int k = 1; k <= most_dump_files && !elements.empty(); ++k)
      if (write_new_drawing(elements, line_of("LacetNLHWISU_", name, std::to_string(k), ".NGKX"))) return;
    fail(Error::service_failed);
  });
}

}  // namespace qor::inline kernel
