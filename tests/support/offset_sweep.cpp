/*
 * Draws random offset cases, hands them to a routine and judges the pieces by distances alone.
 * Each judgement runs both ways: samples of the pieces must lie at the right distance from the
 * source, and points of the true offset, found by brute force among candidates, must lie near some
 * piece. Closed sources use a signed distance, open profiles an unsigned one. A sweep owns its
 * random generator, so the seed and the order of draws fix its cases, and the first fault found
 * describes a case.
 */
#include "support/offset_sweep.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "support/measures.hpp"

namespace qor::test {
namespace {

constexpr double distance_tolerance = 0.02;
// Also how near the middle of an element must be to another piece for runs_along to count it as
// lying there.
constexpr double widest_gap = 0.002;
constexpr double sampling_step = 1;
/// A slot exactly twice as wide as the distance has no area in the result, so coverage is judged this much deeper.
constexpr double hair = 0.002;

std::string fault_at(const char* what, Point where) {
  std::ostringstream text;
  text << what << " at " << where;
  return text.str();
}

/// The distance from the source, positive on its left.
double leftward_distance(Point point, const Shape& source, bool counter_clockwise) {
  // The inside of a counter-clockwise contour is on its left, and that of a clockwise one on its
  // right, hence the change of sign.
  return counter_clockwise ? signed_distance(point, source) : -signed_distance(point, source);
}

/// Points at the distance from some element or vertex. The true offset is those of them that no other comes closer to.
std::vector<Point> candidate_points(const OffsetCase& offset) {
  std::vector<Point> points;
  for (const Curve& curve : offset.source.elements()) {
    const int steps = static_cast<int>(std::ceil(length(curve) / sampling_step));
    for (int k = 0; k < steps; ++k) {
      // Samples sit in the middle of their steps, away from the vertices, which get circles of
      // their own: a length of 2.5 gives three, at 1/6, 1/2 and 5/6.
      const double t = (k + 0.5) / steps;
      const Point tangent = tangent_on(curve, t);
      // (-y, x) is the tangent turned a quarter to the left, so a negative distance lands on the
      // right.
      points.push_back(point_on(curve, t) + offset.distance * Point{-tangent.y, tangent.x});
    }
    for (const Point point : samples(arc(end_of(curve), std::abs(offset.distance), 0, 2 * pi), sampling_step))
      points.push_back(point);
  }
  return points;
}

// Every element must have its middle on the other piece, so pieces that merely cross or touch do
// not count as repeated.
bool runs_along(const Shape& piece, const Shape& other) {
  return std::ranges::all_of(piece.elements(),
                             [&](const Curve& curve) { return distance(point_on(curve, 0.5), other) < widest_gap; });
}

/// Points of the one-sided offset of each element, and of the circles about the corners that turn away from the
/// side of the distance, at most `step` apart along each. The true offset is those of them that no other part of the
/// profile comes closer to.
std::vector<Point> open_candidate_points(const OpenOffsetCase& offset, double step) {
  std::vector<Point> points;
  const std::vector<Curve> curves = offset.profile.elements();
  for (size_t i = 0; i < curves.size(); ++i) {
    const Curve& curve = curves[i];
    // The offset of an arc can be longer than the arc, by up to the distance times the sweep. For
    // radius 2, a quarter turn and distance 6 outwards, 3.14 plus 9.42 is the 12.57 of the offset
    // arc, so its points stay within `step`.
    const double longest = length(curve) + (curve.is_arc() ? std::abs(offset.distance * curve.sweep()) : 0);
    const int steps = static_cast<int>(std::ceil(longest / step));
    for (int k = 0; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      const Point tangent = tangent_on(curve, t);
      points.push_back(point_on(curve, t) + offset.distance * Point{-tangent.y, tangent.x});
    }
    if (i + 1 == curves.size()) continue;
    const double turn = turn_between(curve, curves[i + 1]);
    // On the left side a right turn opens a gap between the offsets of the two elements, and on
    // the right side a left turn does. The slack leaves out smooth joins.
    if (offset.distance > 0 ? turn < -1e-9 : turn > 1e-9) {
      for (const Point point : samples(arc(end_of(curve), std::abs(offset.distance), 0, 2 * pi), step))
        points.push_back(point);
    }
  }
  return points;
}

bool is_on_true_offset(Point point, const OpenOffsetCase& offset) {
  // A candidate is at the distance from the part that produced it, so it can only fail by being
  // closer to something else. The slack absorbs rounding.
  return distance(point, offset.profile) >= std::abs(offset.distance) - 1e-9;
}

/// Whether the true offset about `point` is a speck: shorter than the least length of a piece, TOL_COARSE, and
/// apart from the rest. A stretch longer than about 1.5 TOL_COARSE has points between 1 and 3 TOL_COARSE from it.
bool is_in_speck(Point point, const OpenOffsetCase& offset) {
  constexpr double least_length = 0.1;
  // The step of 0.005 is fine against the ring from 0.1 to 0.3 round the point; a single true
  // offset point in that ring rules out a speck.
  for (const Point other : open_candidate_points(offset, least_length / 20)) {
    const double apart = distance(point, other);
    if (apart >= least_length && apart <= 3 * least_length && is_on_true_offset(other, offset)) return false;
  }
  return true;
}

}  // namespace

OffsetCase random_offset_case(Random& random) {
  Shape source = random_contour(random);
  // The contour, the size and the side are drawn in this order; changing it changes the cases of
  // every sweep.
  const double size = random.real(0.5, 20);
  return {std::move(source), random.chance(0.5) ? size : -size};
}

std::string fault_of_offset(const OffsetCase& offset, const std::vector<Shape>& pieces, Holes holes) {
  const bool counter_clockwise = signed_area(offset.source) > 0;
  const auto error_at = [&](Point point, double expected) {
    return std::abs(leftward_distance(point, offset.source, counter_clockwise) - expected);
  };
  for (const Shape& piece : pieces) {
    if (piece.n < 1) return "an empty piece";
    // Written as a negated comparison so that a NaN gap, which largest_gap passes on, counts as a
    // fault.
    if (!(largest_gap(piece) <= widest_gap)) return fault_at("a gap in the piece that starts", start_of(piece));
    for (const Point point : samples(piece, sampling_step)) {
      if (!(error_at(point, offset.distance) <= distance_tolerance)) return fault_at("a wrong distance", point);
    }
    for (const Shape& other : pieces) {
      // Compares addresses, not contents, so that an identical copy elsewhere in the list is still
      // caught.
      if (&other != &piece && runs_along(piece, other)) return fault_at("a repeated piece", start_of(piece));
    }
  }

  // True for an outward offset: to the right of a counter-clockwise source or to the left of a
  // clockwise one. A missing point inside the pieces is then taken for part of a dropped hole.
  const bool may_lack_holes = holes == Holes::dropped && (offset.distance < 0) == counter_clockwise;
  // Grows the distance on its own side, 5 to 5.002 and -5 to -5.002. The shift is well below
  // distance_tolerance, so correct pieces still cover these points.
  const double deeper = offset.distance + std::copysign(hair, offset.distance);
  for (const Point point : candidate_points({offset.source, deeper})) {
    if (!pieces.empty() && distance(point, pieces) <= distance_tolerance) continue;
    // An uncovered candidate matters only if it is on the true offset; the others are closer to
    // another part of the source or on its wrong side.
    if (error_at(point, deeper) < 1e-9 && !(may_lack_holes && contains(pieces, point)))
      return fault_at("a missing part", point);
  }
  return {};
}

std::vector<std::string> faults_in_offset_sweep(int count, Holes holes, const OffsetRoutine& routine) {
  Random random{1};
  std::vector<std::string> faults;
  for (int number = 1; number <= count; ++number) {
    const OffsetCase offset = random_offset_case(random);
    const auto pieces = routine(offset);
    // An error counts as a fault here, whereas open_offset_sweep tallies it apart. An empty list
    // of pieces is still judged, since an offset may vanish.
    const std::string fault = pieces ? fault_of_offset(offset, *pieces, holes) : "an error word";
    if (!fault.empty()) faults.push_back("case " + std::to_string(number) + ": " + fault);
  }
  return faults;
}

OpenOffsetCase random_open_offset_case(Random& random) {
  // The size is drawn first because the profile needs it, and without its sign.
  const double size = random.real(0.5, 20);
  const double distance = random.chance(0.5) ? size : -size;
  return {random_open_profile(random, size), distance};
}

std::string fault_of_open_offset(const OpenOffsetCase& offset, const std::vector<Shape>& pieces, double least_depth) {
  const double expected = std::abs(offset.distance);
  for (const Shape& piece : pieces) {
    if (piece.n < 1) return "an empty piece";
    if (!(largest_inner_gap(piece) <= widest_gap)) return fault_at("a gap in the piece that starts", start_of(piece));
    for (const Point point : samples(piece, sampling_step / 4)) {
      const double off = distance(point, offset.profile);
      // With the default depth and a distance of 5, samples may lie from 4.99 to 5.02 away.
      if (!(off >= expected - least_depth)) return fault_at("a gouge", point);
      if (!(off <= expected + distance_tolerance)) return fault_at("a wrong distance", point);
    }
    for (const Shape& other : pieces) {
      if (&other != &piece && runs_along(piece, other)) return fault_at("a repeated piece", start_of(piece));
    }
  }
  const OpenOffsetCase deeper{offset.profile, offset.distance + std::copysign(hair, offset.distance)};
  constexpr double step = sampling_step / 4;
  std::optional<Point> first_missing;
  int missing = 0;
  for (const Point point : open_candidate_points(deeper, step)) {
    if (!is_on_true_offset(point, deeper)) continue;
    // The speck test generates all candidates anew for each point, so it comes last, after the
    // cheaper tests have let few points through.
    if ((pieces.empty() || distance(point, pieces) > distance_tolerance) && !is_in_speck(point, deeper)) {
      if (!first_missing) first_missing = point;
      ++missing;
    }
  }
  if (!first_missing) return {};
  std::ostringstream text;
  // Each missing point stands for one step of length, so 12 of them read as 3. This is an
  // estimate, as spacing can be narrower than the step.
  text << "a missing part, some " << missing * step << " long all told, at " << *first_missing;
  return text.str();
}

SweepTally open_offset_sweep(int count, uint64_t seed, const OpenOffsetRoutine& routine, double least_depth) {
  Random random{seed};
  SweepTally tally;
  for (int number = 1; number <= count; ++number) {
    const OpenOffsetCase offset = random_open_offset_case(random);
    const auto pieces = routine(offset);
    if (!pieces) {
      // Such a case is not judged, so each case ends up in exactly one of the three tallies.
      ++tally.error_words;
    } else if (const std::string fault = fault_of_open_offset(offset, *pieces, least_depth); fault.empty()) {
      ++tally.right;
    } else {
      tally.faults.push_back("case " + std::to_string(number) + ": " + fault);
    }
  }
  return tally;
}

}  // namespace qor::test
