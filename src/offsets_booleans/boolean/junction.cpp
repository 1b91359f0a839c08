#include "offsets_booleans/boolean/junction.hpp"

#include <algorithm>
#include <cmath>

#include "kernel/elements/element_edits.hpp"
#include "kernel/elements/intersection.hpp"
#include "platform/error_trail.hpp"

namespace qor::offsets_booleans {
namespace {

/// A piece as seen from the point. Of two tangent rays, the one with the greater curvature lies counter-clockwise.
struct Ray {
  double angle;
  Curvature curvature;
  const Element* piece;  ///< lives while the ray is compared
  Point origin;          ///< the piece's end at the point
};

/// The ray along a piece that has its `end` at the point.
Ray ray_along(const Element& piece, End end) {
  if (piece.is_segment()) {
    const Vec2 forwards = piece.segment().vector();
    return {angle_of(end == End::start ? forwards : -forwards), {0, true}, &piece, point_at(piece, end)};
  }
  const Arc arc = piece.arc();
  const double turn = (arc.sweep() >= 0) == (end == End::start) ? 1 : -1;
  return {(end == End::start ? arc.start_angle : arc.end_angle) + turn * pi / 2,
          {arc.radius > 0 ? turn / arc.radius : 0, false},
          &piece,
          point_at(piece, end)};
}

/// Whether the pieces of two rays cross again at a meeting of its own: twice the point tolerance or more from where
/// they start, for the intersection of two elements gives two crossings that lie closer than that as one.
bool meet_again(const Ray& a, const Ray& b) {
  const ElementIntersection found = intersect(*a.piece, *b.piece);
  if (!found || found.is_overlap()) return false;
  return std::ranges::any_of(found, [&](const IntersectionPoint& p) {
    return distance(p.point, a.origin) >= 2 * tol(TOL_POINT) && distance(p.point, b.origin) >= 2 * tol(TOL_POINT);
  });
}

/// Rays whose directions differ a little, and whose curvatures turn them back across each other within four times the
/// point tolerance of the point, are tangent too: the meeting of the pieces lies within the tolerance, and beyond it
/// they stand farther apart than that the other way. Seen by their directions alone, the meeting would be taken one way
/// here and the other way a tolerance away. The gap is that of two parabolas, measured no farther than the shorter
/// piece and the radius of the difference of curvatures. Pieces that do cross back at a meeting of their own are not:
/// that meeting reads them as crossing, and so must this one.
bool are_tangent(const Ray& a, const Ray& b) {
  const double apart = std::remainder(a.angle - b.angle, two_pi);
  if (std::abs(apart) < tangency_tolerance()) return true;
  // They cross 2 |apart / bending| from the point, on the side that their directions give.
  const double bending = a.curvature.value - b.curvature.value;
  if (apart * bending >= 0 || std::abs(apart) > 2 * tol(TOL_POINT) * std::abs(bending)) return false;
  const double reach = std::min({length(*a.piece), length(*b.piece), 1 / std::abs(bending)});
  return std::abs(bending) * reach * reach / 2 - std::abs(apart) * reach > tol(TOL_POINT) && !meet_again(a, b);
}

/// From 0 to 2 pi.
double counter_clockwise_turn(const Ray& from, const Ray& to) {
  const double turn = std::fmod(to.angle - from.angle, two_pi);
  return turn < 0 ? turn + two_pi : turn;
}

using CurvatureTest = bool (*)(Curvature, Curvature);

bool equal_as_radii(Curvature a, Curvature b) { return compare_curvatures(a, b, tol(TOL_POINT)).equal; }
bool equal_as_values(Curvature a, Curvature b) { return std::abs(a.value - b.value) < tol(TOL_POINT); }

/// The two rays of a passage. Its left side is the sector from the leaving ray counter-clockwise to the arriving one.
class Corner {
 public:
  Corner(const Passage& passage, CurvatureTest equally_curved)
      : arriving_{ray_along(passage.arriving, End::end)},
        leaving_{ray_along(passage.leaving, End::start)},
        is_cusp_{are_tangent(leaving_, arriving_)},
        equally_curved_{equally_curved} {}

  const Ray& ray(Pieces piece) const { return piece == Pieces::arriving ? arriving_ : leaving_; }

  /// Nothing when two of the three rays cannot be told apart.
  std::optional<bool> has_on_left(const Ray& ray) const {
    const bool along_leaving = are_tangent(ray, leaving_);
    const bool along_arriving = are_tangent(ray, arriving_);
    if ((is_cusp_ && equally_curved_(leaving_.curvature, arriving_.curvature)) ||
        (along_leaving && equally_curved_(ray.curvature, leaving_.curvature)) ||
        (along_arriving && equally_curved_(ray.curvature, arriving_.curvature))) {
      return std::nullopt;
    }
    const bool past_leaving = ray.curvature.value >= leaving_.curvature.value;
    const bool short_of_arriving = ray.curvature.value < arriving_.curvature.value;
    if (along_leaving && along_arriving) {
      return is_left_side_thin() ? past_leaving && short_of_arriving : past_leaving || short_of_arriving;
    }
    if (along_leaving) return past_leaving;
    if (along_arriving) return short_of_arriving;
    if (is_cusp_) return !is_left_side_thin();
    return counter_clockwise_turn(leaving_, ray) < counter_clockwise_turn(leaving_, arriving_);
  }

 private:
  /// At a cusp: whether the left side is the sliver between the two pieces, and not all the rest.
  bool is_left_side_thin() const { return leaving_.curvature.value < arriving_.curvature.value; }

  Ray arriving_;
  Ray leaving_;
  bool is_cusp_;  ///< the rays are tangent
  CurvatureTest equally_curved_;
};

std::optional<Pieces> pieces_on_left(const Corner& corner, Pieces asked, const Corner& other) {
  Pieces left = Pieces::neither;
  for (const Pieces piece : {Pieces::arriving, Pieces::leaving}) {
    if (!includes(asked, piece)) continue;
    const std::optional<bool> on_left = other.has_on_left(corner.ray(piece));
    if (!on_left) return std::nullopt;
    if (*on_left) left = left | piece;
  }
  return left;
}

bool is_inside_overlap(const Junction& junction) {
  return intersect(junction.first.arriving, junction.second.arriving).is_overlap() &&
         intersect(junction.first.leaving, junction.second.leaving).is_overlap();
}

}  // namespace

Element cut_at(const Element& element, End end, const Place& place, Point point) {
  return with_end_placed(element, end, point, place.angle);
}

Passage passage_at(const Place& place, Point point, const Operands& operands) {
  const Element element = operands[place.element()];
  if (place.vertex == AtVertex::start) return {operands[operands.previous(place.element())], element};
  if (place.vertex == AtVertex::end) return {element, operands[operands.next(place.element())]};
  return {cut_at(element, End::end, place, point), cut_at(element, End::start, place, point)};
}

Junction junction_at(const CrossingRecord& record, const Operands& operands) {
  // The record's point may lie a tolerance off a segment, and a piece that was cut there would point the wrong way.
  const auto passage_through = [&](const Place& place) {
    const Element element = operands[place.element()];
    const double t = place.w - place.element();
    return passage_at(place, element.is_segment() ? element.segment().point_at(t) : record.point, operands);
  };
  return {passage_through(record.arrival), passage_through(record.departure)};
}

Sides classify_sides(const Junction& junction, PiecePair asked) {
  const Corner first{junction.first, equal_as_radii};
  const Corner second{junction.second, equal_as_radii};
  if (const auto left_of_first = pieces_on_left(second, asked.second, first)) {
    if (const auto left_of_second = pieces_on_left(first, asked.first, second)) {
      return {{*left_of_second, *left_of_first}};
    }
  }
  const Error error = is_inside_overlap(junction) ? junction_error::inside_overlap : junction_error::undecided;
  error_trail().record(error, "RHBNTI;");
  return {.error = error};
}

std::optional<bool> lies_on_left(const Passage& passage, const Element& element, End end) {
  return Corner{passage, equal_as_values}.has_on_left(ray_along(element, end));
}

CurvatureComparison compare_curvatures(Curvature first, Curvature second, double tolerance) {
  CurvatureComparison result{first.value - second.value, false};
  if (std::abs(result.difference) >= tolerance) return result;
  if (std::abs(first.value) <= tolerance || std::abs(second.value) <= tolerance) return result;
  if (!first.of_segment && !second.of_segment) result.difference = 1 / second.value - 1 / first.value;
  result.equal = std::abs(result.difference) < tolerance;
  if (result.equal) error_trail().record(junction_error::undecided, "RHBNCIR;");
  return result;
}

}  // namespace qor::offsets_booleans
