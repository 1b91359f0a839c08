/*
 * Moves sides rigidly by passing each element through a mapping and writing the result under the
 * same number in the target. An element is read as a copy before its place is written, so source
 * and target may be the same arrays. Points are mapped first; the angles of an arc are then
 * corrected on their own, since a shift leaves them alone but a turn or a reflection does not.
 */
#include "kernel/sides/transforms.hpp"

#include "kernel/numeric.hpp"

namespace qor::inline kernel {
namespace {

template <class Motion>
void transform(SideView source, SideTable target, Motion moved) {
  for (int i = 1; i <= source.size(); ++i) target.set(i, moved(source[i]));
}

/// Moves the ends of a segment, or the centre of an arc.
template <class Map>
Element with_points_mapped(const Element& element, Map image) {
  const auto [first, second] = element.segment();
  return element.with(Segment{image(first), element.is_segment() ? image(second) : second});
}

/// The arc turned about its centre, with its lower angle in the first turn.
Arc turned_into_range(const Arc& arc, double angle) {
  // The added two turns keep the sum positive for a lower angle above -3 pi, as `rotate` passes at
  // most half a turn either way. An arc from 350 to 370 degrees turned by 20 becomes 10 to 30.
  const double low = remainder_of(std::min(arc.start_angle, arc.end_angle) + angle + four_pi, two_pi);
  const double high = low + arc.span();
  return arc.sweep() >= 0 ? Arc{arc.centre, arc.radius, low, high} : Arc{arc.centre, arc.radius, high, low};
}

// The reflection of angle a is twice the axis angle less a, which reverses the sweep. With a
// horizontal axis, 0 to 90 degrees first gives 720 to 630, then 360 to 270.
Arc with_angles_mirrored(const Arc& arc, double axis_angle) {
  const double sum = 2 * axis_angle + four_pi;
  Arc image{arc.centre, arc.radius, sum - arc.start_angle, sum - arc.end_angle};
  if (std::max(image.start_angle, image.end_angle) > four_pi) image = image.turned(-two_pi);
  if (std::min(image.start_angle, image.end_angle) > two_pi) image = image.turned(-two_pi);
  return image;
}

}  // namespace

Element translated(const Element& element, Vec2 shift) {
  return with_points_mapped(element, [&](Point p) { return p + shift; });
}

void translate(SideView source, Vec2 shift, SideTable target) {
  transform(source, target, [&](const Element& element) { return translated(element, shift); });
}

void rotate(SideView source, double degrees, Point centre, SideTable target) {
  double angle = remainder_of(degrees * (pi / 180), two_pi);
  // A turn of nearly nothing, or of whole circles, copies the elements and so adds no rounding.
  if (std::abs(angle) <= tol(TOL_ANGLE)) return target.overwrite(1, source);
  // Takes the shorter way round: 270 degrees becomes -90.
  if (std::abs(angle) > pi) angle -= std::copysign(two_pi, angle);
  transform(source, target, [&](const Element& element) {
    const Element image = with_points_mapped(element, [&](Point p) { return centre + rotated(p - centre, angle); });
    return image.is_segment() ? image : image.with(turned_into_range(image.arc(), angle));
  });
}

void mirror(SideView source, const Segment& axis, SideTable target) {
  constexpr double least_squared_rise = 1e-9;
  constexpr int32_t point_code = 0;
  constexpr int32_t last_marker_code = 8;

  double angle = squared(axis.vector().y) >= least_squared_rise ? angle_of(axis.vector()) : 0;
  // A line has no direction, so -30 degrees and 150 degrees are the same axis.
  if (angle < 0) angle += pi;
  const Vec2 doubled = direction_at(2 * angle);
  const auto image_of = [&](Point p) {
    // Reflects by the doubled axis angle: for a horizontal axis `doubled` is (1, 0), and an offset
    // (x, y) becomes (x, -y).
    return axis.start + Vec2{dot(doubled, p - axis.start), cross(p - axis.start, doubled)};
  };
  transform(source, target, [&](const Element& element) {
    if (element.code < point_code || element.code > last_marker_code) return element;
    // Passes as a segment for the mapping, so that both points move, and then gets its own code
    // back.
    if (element.code > ICER_JOIN_SEGMENT)
      return with_points_mapped(element.with_code(ICER_SEGMENT), image_of).with_code(element.code);
    const Element image = with_points_mapped(element, image_of);
    return image.is_arc() ? image.with(with_angles_mirrored(image.arc(), angle)) : image;
  });
}

}  // namespace qor::inline kernel
