/*
 * Joins two headings by a pair of elements that share a tangent where they meet. `biarc` sends
 * headings of the same direction to `s_curve`, which puts the junction at the middle of the chord,
 * and the rest to `biarc_with_centres_through`. That one takes up to two candidate tangents from
 * `junction_tangents`, has `biarc_meeting_along` build a pair for each, and chooses between them
 * by `turning`. Failure travels back in the result's `error`, and a clockwise arc keeps its
 * negative radius throughout.
 */
#include "contour_table/fitting/biarc.hpp"

#include <optional>

#include "contour_table/fitting/point_circles.hpp"

namespace qor::contour_table {
namespace {

Biarc no_biarc(Error error) { return {.error = error}; }

// The angles are stored as `angle_of` gives them, so the end may be below the start even on a
// counter-clockwise arc; `turning` allows for that.
Arc signed_arc(Point centre, double signed_radius, Point start, Point end) {
  return {centre, signed_radius, angle_of(start - centre), angle_of(end - centre)};
}

/// Positive when the way through `heading` goes counter-clockwise round `centre`.
double signed_radius(Point centre, const Heading& heading) {
  // With the centre at (0, 0), the point (1, 0) and the tangent (0, 1), the cross product is 1 and
  // the radius +1; the tangent (0, -1) gives -1.
  return std::copysign(distance(centre, heading.point), cross(heading.point - centre, heading.tangent));
}

/// By how much the two arcs turn together, whichever way.
double turning(const Biarc& biarc) {
  double total = 0;
  for (const Element& element : biarc.elements) {
    // Negating the sweep of a clockwise arc measures both arcs in their own sense. A value still
    // negative has wrapped: -pi/2 counts as 3 pi/2.
    const double sweep = element.arc().radius < 0 ? -element.arc().sweep() : element.arc().sweep();
    total += sweep < 0 ? sweep + two_pi : sweep;
  }
  return total;
}

/// The two tangents that the junction can have when its normal passes through `guide`.
///
/// The chord of an arc bisects its end tangents. For a given tangent t at the junction, that tells for each arc where
/// it meets the normal; asking for the same place of both leaves cross(t, pivot) = lean, with the values below.
std::optional<std::array<Vec2, 2>> junction_tangents(Point guide, const Heading& from, const Heading& to,
                                                     double tolerance) {
  const double half_turn = angle_between(from.tangent, to.tangent) / 2;
  const Vec2 chord = to.point - from.point;
  const Vec2 pivot = rotated(from.point - guide, half_turn) - rotated(to.point - guide, -half_turn);
  const double lean = cross(unit(rotated(from.tangent, half_turn)), chord);
  // About the centre of one circle through both ends, every tangent serves.
  if (std::max(norm(pivot), std::abs(lean)) < tolerance * norm(chord)) return std::array{unit(chord), -unit(chord)};

  // The sine of the angle between tangent and pivot. A pivot of (2, 0) and a lean of 1 give 0.5,
  // hence a discriminant of 0.75 and the tangents (0.866, -0.5) and (-0.866, -0.5).
  const double sine = lean / norm(pivot);
  const double discriminant = 1 - squared(sine);
  // Near zero the two tangents merge, below it there are none. The negated comparison also turns
  // away the NaN that a zero pivot with a zero lean produces.
  if (!(discriminant >= tolerance)) return std::nullopt;
  const Vec2 along = std::sqrt(discriminant) * unit(pivot);
  const Vec2 aside = sine * right_normal(unit(pivot));
  return std::array{aside + along, aside - along};
}

// Each centre is where the normal at one end cuts the line through `guide` across the junction
// tangent. With both centres on that line, the arcs touch there if they reach it at the same
// point.
Biarc biarc_meeting_along(Vec2 junction_tangent, Point guide, const Heading& from, const Heading& to,
                          const FitToleranceBlock& tolerances) {
  const Vec2 centre_line = left_normal(junction_tangent);
  // The normal at the start would run parallel to the centre line, and `centre_for` would divide
  // by almost nothing.
  if (std::abs(dot(from.tangent, centre_line)) < tolerances.angle) {
    return no_biarc(biarc_error::start_across_centre_line);
  }
  if (std::abs(dot(to.tangent, centre_line)) < tolerances.angle) return no_biarc(biarc_error::end_across_centre_line);

  // Solves for the point of the line whose offset from the end is square to the end's tangent. For
  // guide (0, 0), centre line (0, 1), end (3, 4) and tangent (0, 1), that is (0, 4).
  const auto centre_for = [&](const Heading& end) {
    return guide + dot(end.tangent, end.point - guide) / dot(end.tangent, centre_line) * centre_line;
  };
  const Point first_centre = centre_for(from);
  const Point second_centre = centre_for(to);
  const double first_radius = signed_radius(first_centre, from);
  const double second_radius = signed_radius(second_centre, to);
  if (std::abs(first_radius) < tolerances.angle) return no_biarc(biarc_error::first_arc_degenerate);
  if (std::abs(second_radius) < tolerances.angle) return no_biarc(biarc_error::second_arc_degenerate);

  // The sign of the radius picks the side: a counter-clockwise arc has its centre to the left of
  // the junction tangent, a clockwise one to the right.
  const Point junction = first_centre - first_radius * centre_line;
  const bool touch = distance(junction, second_centre - second_radius * centre_line) <= tolerances.angle;
  if (!touch || std::min(std::abs(first_radius), std::abs(second_radius)) < tolerances.length) {
    return no_biarc(biarc_error::no_biarc);
  }
  return {{signed_arc(first_centre, first_radius, from.point, junction),
           signed_arc(second_centre, second_radius, junction, to.point)}};
}

// Since the tangents are parallel, half a turn about the middle maps one piece onto the other, so
// they agree in direction there. From (0, 0) to (2, 2), both along (1, 0), the centres are (0, 1)
// and (2, 1) and the radii +1 and -1.
Biarc s_curve(const Heading& from, const Heading& to, double curvature_limit) {
  const Point middle = midpoint(from.point, to.point);
  const Bend leaving = bend_along(from.point, from.tangent, middle, curvature_limit);
  const Bend arriving = bend_along(to.point, to.tangent, middle, curvature_limit);
  if (leaving.error != Error::none) return no_biarc(leaving.error);
  if (arriving.error != Error::none) return no_biarc(arriving.error);
  // No segment leads to an end that lies behind the start.
  if (!(leaving.curved && arriving.curved) && !(dot(from.tangent, to.point - from.point) > 0)) {
    return no_biarc(biarc_error::no_biarc);
  }

  const auto piece = [](const Bend& bend, const Heading& heading, Point start, Point end) -> Element {
    if (!bend.curved) return Segment{start, end};
    return signed_arc(bend.centre, signed_radius(bend.centre, heading), start, end);
  };
  return {{piece(leaving, from, from.point, middle), piece(arriving, to, middle, to.point)}};
}

}  // namespace

Biarc biarc_with_centres_through(Point guide, const Heading& from, const Heading& to, Winding winding,
                                 const FitToleranceBlock& tolerances) {
  if (winding != Winding::short_way && winding != Winding::long_way) return no_biarc(biarc_error::bad_mode);
  Biarc best = no_biarc(biarc_error::no_biarc);
  const auto tangents = junction_tangents(guide, from, to, tolerances.angle);
  if (!tangents) return best;

  for (const Vec2 tangent : *tangents) {
    const Biarc variant = biarc_meeting_along(tangent, guide, from, to, tolerances);
    if (!variant) {
      // The first specific reason replaces the general one, but neither a later reason nor a biarc
      // already found is overwritten.
      if (best.error == biarc_error::no_biarc) best = variant;
    } else if ((turning(variant) < two_pi + tolerances.angle) == (winding == Winding::short_way)) {
      // When both tangents give a biarc of the wanted winding, the one that turns less wins; on a
      // tie the first stays.
      if (!best || turning(variant) < turning(best)) best = variant;
    }
  }
  return best;
}

Biarc biarc(const Heading& from, const Heading& to, Point guide, const FitToleranceBlock& tolerances) {
  const Vec2 chord = to.point - from.point;
  const bool same_way =
      std::abs(cross(from.tangent, to.tangent)) < tolerances.angle && dot(from.tangent, to.tangent) > 0;
  // `guide` plays no part on this path. Ends that nearly coincide have no useful middle and go on
  // to the construction below.
  if (same_way && std::max(std::abs(chord.x), std::abs(chord.y)) > tolerances.length) {
    return s_curve(from, to, tolerances.curvature);
  }
  return biarc_with_centres_through(guide, from, to, Winding::short_way, tolerances);
}

}  // namespace qor::contour_table
