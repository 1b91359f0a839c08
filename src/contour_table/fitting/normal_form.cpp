/*
 * Turns a constructed element into a table row. Segments pass unchanged, while an arc has its
 * angles reduced and then ordered by the sign of its radius, which is dropped last.
 */
#include "contour_table/fitting/normal_form.hpp"

#include "kernel/numeric.hpp"

namespace qor::contour_table {
namespace {

double within_one_turn(double angle) { return remainder_of(angle + four_pi, two_pi); }

}  // namespace

Element normal_form(const Element& constructed, double length_tolerance, double angle_tolerance) {
  if (constructed.is_segment()) return constructed;

  Arc arc = constructed.arc();
  arc.start_angle = within_one_turn(arc.start_angle);
  arc.end_angle = within_one_turn(arc.end_angle);
  if (arc.radius < length_tolerance) {
    // A clockwise arc runs from the larger angle down to the smaller: radius -2 from 0 to 3π/2
    // becomes radius 2 from 2π to 3π/2, a quarter turn.
    if (arc.start_angle + angle_tolerance < arc.end_angle) arc.start_angle += two_pi;
  } else if (arc.end_angle < arc.start_angle - angle_tolerance) {
    arc.end_angle += two_pi;
  }
  arc.radius = std::abs(arc.radius);

  const auto direction = [&](double angle) {
    const double reduced = within_one_turn(angle);
    // An angle just short of a full turn counts as slightly negative, so that directions on either
    // hand of zero compare as near.
    return reduced > two_pi - angle_tolerance ? reduced - two_pi : reduced;
  };
  if (std::abs(direction(arc.end_angle) - direction(arc.start_angle)) <= angle_tolerance) {
    return {Segment{arc.start(), arc.end()}, ICER_SEGMENT, constructed.attribute};
  }
  return constructed.with(arc);
}

}  // namespace qor::contour_table
