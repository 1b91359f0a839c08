/*
 * Makes the contours that tests run on: plain shapes from a few measures, and random ones from a
 * seeded generator. The plain shapes reduce to lists of segments and arcs, mostly by way of
 * polygon, and are shifted into place last. The random makers draw a candidate, test it for
 * elements that come too close, and start again with fresh numbers until one passes. Each draw
 * advances the one state in Random, so adding, dropping or reordering draws changes everything
 * that follows for a given seed.
 */
#include "support/shapes.hpp"

#include <cmath>

#include "support/measures.hpp"

namespace qor::test {
namespace {

Point polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

/// Whether two elements keep clear of each other. Neighbours are only expected to part as they leave their corner.
bool keep_clear(const Curve& a, const Curve& b, bool neighbours, Point corner, double clearance = 0.5) {
  // Tests samples of a against the whole of b. Between neighbours the demand grows with the
  // distance from their corner, since they touch there: with a clearance of 0.5, a point 2 away
  // from the corner must keep 0.2, and from 5 away the full 0.5 applies. The 1e-9 absorbs rounding
  // at the corner itself.
  for (const Point point : samples(a, clearance))
    if (distance(point, b) < (neighbours ? std::fmin(clearance, 0.1 * distance(point, corner)) - 1e-9 : clearance))
      return false;
  return true;
}

bool is_simple_with_sharp_corners(const Shape& contour) {
  const std::vector<Curve> curves = contour.elements();
  for (int i = 0; i < contour.n; ++i) {
    const int next = (i + 1) % contour.n;
    const double turn = std::abs(turn_between(curves[i], curves[next]));
    if (turn < degrees(2) || turn > degrees(165)) return false;
    // The element before i is skipped, because that pair is tested when the earlier element takes
    // its turn as i, with their shared corner at its end. Pairs that are not neighbours are tested
    // from both sides.
    for (int j = 0; j < contour.n; ++j)
      if (j != i && (j + 1) % contour.n != i && !keep_clear(curves[i], curves[j], j == next, end_of(curves[i])))
        return false;
  }
  return signed_area(contour) > 0;
}

/// Whether no element of an open side comes within `clearance` of another, but where neighbours meet.
bool is_simple_open(const Shape& side, double clearance) {
  const std::vector<Curve> curves = side.elements();
  for (int i = 0; i < side.n; ++i) {
    // Unlike in a closed contour, the last element is not a neighbour of the first, so in a side
    // of three or more elements the two ends must keep the full clearance too.
    for (int j = i + 1; j < side.n; ++j)
      if (!keep_clear(curves[i], curves[j], j == i + 1, end_of(curves[i]), clearance)) return false;
  }
  return true;
}

/// Rounds the corner between two segments, which it shortens, by an arc of `radius` if both have room for it.
bool fillet(Curve& before, Curve& after, double radius) {
  const Point corner = end_of(before);
  const double turn = turn_between(before, after);
  // The distance from the corner to where the arc touches each segment: a radius of 10 at a
  // right-angled corner cuts off 10 * tan(45 degrees) = 10, so both segments must be at least 22.3
  // long. The limit of 0.45 leaves over half of a segment, so one that is rounded at both ends is
  // not used up. On failure neither segment is changed.
  const double cut = radius * std::tan(std::abs(turn) / 2);
  if (std::abs(turn) < degrees(5) || std::abs(turn) > degrees(170) || cut > 0.45 * length(before) ||
      cut > 0.45 * length(after))
    return false;
  // Both directions are read before the segments they come from are replaced.
  const Point in = tangent_on(before, 1), out = tangent_on(after, 0);
  before = segment(start_of(before), corner - cut * in);
  after = segment(corner + cut * out, end_of(after));
  return true;
}

}  // namespace

Shape polyline(const std::vector<Point>& points) {
  Shape shape;
  for (size_t i = 1; i < points.size(); ++i) shape.add(segment(points[i - 1], points[i]));
  return shape;
}

Shape polygon(const std::vector<Point>& vertices) {
  // Needs at least one vertex. The first must not be repeated at the end, or the closing segment
  // has no length.
  return polyline(vertices).add(segment(vertices.back(), vertices.front()));
}

Shape bulge_polygon(const std::vector<BulgeVertex>& vertices) {
  Shape shape;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const BulgeVertex& from = vertices[i];
    const BulgeVertex& to = vertices[(i + 1) % vertices.size()];
    // atan(0) is exactly 0, so a vertex without a bulge gives a true segment; a bulge of 1 gives 4
    // * pi / 4 = pi.
    shape.add(arc_between({from.x, from.y}, {to.x, to.y}, 4 * std::atan(from.bulge)));
  }
  return shape;
}

Shape rectangle(double width, double height, Point corner) {
  return translated(polygon({{0, 0}, {width, 0}, {width, height}, {0, height}}), corner);
}

Shape square(double side, Point corner) { return rectangle(side, side, corner); }

Shape rounded_rectangle(double width, double height, double radius, Point corner) {
  const double right = width - radius;
  const double top = height - radius;
  // The first arc ends at 2 pi rather than 0, which keeps its sweep a positive quarter turn. The
  // radius must stay below half the shorter side for the segments to keep their length and
  // direction.
  return translated(shape_of({segment({radius, 0}, {right, 0}), arc({right, radius}, radius, 1.5 * pi, 2 * pi),
                              segment({width, radius}, {width, top}), arc({right, top}, radius, 0, pi / 2),
                              segment({right, height}, {radius, height}), arc({radius, top}, radius, pi / 2, pi),
                              segment({0, top}, {0, radius}), arc({radius, radius}, radius, pi, 1.5 * pi)}),
                    corner);
}

Shape circle(double radius, Point centre) {
  return shape_of({arc(centre, radius, 0, pi), arc(centre, radius, pi, 2 * pi)});
}

Shape pill(Point from, Point to, double radius) {
  const Point axis = to - from;
  const double heading = std::atan2(axis.y, axis.x);
  // The axis turned clockwise and scaled to the radius: from (0, 0) to (10, 0) with radius 2 it is
  // (0, -2). The two points must differ, as their distance is the divisor.
  const Point right = (radius / distance(from, to)) * Point{axis.y, -axis.x};
  return shape_of({segment(from + right, to + right), arc(to, radius, heading + 1.5 * pi, heading + 2.5 * pi),
                   segment(to - right, from - right), arc(from, radius, heading + 0.5 * pi, heading + 1.5 * pi)});
}

Shape l_shape(double side, double notch) {
  const double inner = side - notch;
  return polygon({{0, 0}, {side, 0}, {side, inner}, {inner, inner}, {inner, side}, {0, side}});
}

Shape u_shape(double width, double height, double slot_width, double slot_depth) {
  // Two teeth with the slot as their gap: the defaults give teeth 30 wide and 60 high on a back of
  // 40.
  return comb(2, (width - slot_width) / 2, slot_width, slot_depth, height - slot_depth);
}

Shape bottle(double neck) {
  const double left = 15 - neck / 2, right = 15 + neck / 2;
  // The vertices are listed counter-clockwise and then reversed. The result still starts at the
  // origin, but runs up the left side first and its attributes count down from 12 to 1.
  return reversed(polygon({{0, 0},
                           {30, 0},
                           {30, 30},
                           {right, 30},
                           {right, 20},
                           {25, 20},
                           {25, 5},
                           {5, 5},
                           {5, 20},
                           {left, 20},
                           {left, 30},
                           {0, 30}}));
}

Shape dumbbell(double side, double neck_length, double neck_width) {
  const double low = (side - neck_width) / 2;
  const double high = low + neck_width;
  const double second = side + neck_length;
  const double end = second + side;
  return polygon({{0, 0},
                  {side, 0},
                  {side, low},
                  {second, low},
                  {second, 0},
                  {end, 0},
                  {end, side},
                  {second, side},
                  {second, high},
                  {side, high},
                  {side, side},
                  {0, side}});
}

Shape comb(int teeth, double tooth_width, double gap, double tooth_height, double back_height) {
  const double pitch = tooth_width + gap;
  const double top = back_height + tooth_height;
  std::vector<Point> vertices{{0, 0}, {teeth * pitch - gap, 0}};
  // Goes back from right to left over the tooth tops, dropping to the back between teeth. With two
  // default teeth the way is (50, 80), (30, 80), (30, 20), (20, 20), (20, 80), (0, 80); tooth 0
  // adds no drop, because polygon closes down its left side.
  for (int tooth = teeth - 1; tooth >= 0; --tooth) {
    const double left = tooth * pitch;
    vertices.insert(vertices.end(), {{left + tooth_width, top}, {left, top}});
    if (tooth > 0) vertices.insert(vertices.end(), {{left, back_height}, {left - gap, back_height}});
  }
  return polygon(vertices);
}

Shape flower(int n) {
  const auto vertex = [&](int i) { return polar(5 * n / pi, 2 * pi * (i % n) / n); };
  Shape shape;
  // An arc leaves its chord by half its sweep at either end, so neighbours are tangent when their
  // half sweeps add up to the turn between chords, 2 pi / n. The thirds of pi cancel in each pair:
  // for n = 12 the sweeps are 150 and -90 degrees, whose halves sum to 30. An odd n would put two
  // bulging arcs side by side where the contour closes.
  for (int i = 0; i < n; ++i) shape.add(arc_between(vertex(i), vertex(i + 1), 2 * (pi / n + (i % 2 ? -pi : pi) / 3)));
  return shape;
}

Shape star(int n) {
  std::vector<Point> vertices;
  for (int i = 0; i < n; ++i) vertices.push_back(polar(5 * n / pi + (i % 2 ? -5 : 5), 2 * pi * i / n));
  return polygon(vertices);
}

double Random::real(double low, double high) {
  // SplitMix64.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  bits ^= bits >> 31;
  // The top 53 bits, as many as a double holds exactly, become a fraction from 0 up to but not
  // including 1.
  return low + (high - low) * static_cast<double>(bits >> 11) * 0x1p-53;
}

// The range is widened by one before truncation, so that high can occur: for 4 to 14 the draw from
// 0 up to 11 truncates to 0 to 10.
int Random::integer(int low, int high) { return low + static_cast<int>(real(0, high - low + 1)); }

Shape random_contour(Random& random) { return random_contour(random, random.integer(4, 14)); }

Shape random_contour(Random& random, int elements, double share_of_arcs) {
  while (true) {
    const double first_angle = random.real(0, 2 * pi);
    std::vector<BulgeVertex> vertices;
    for (int i = 0; i < elements; ++i) {
      // A shift of at most 0.35 of a step leaves successive vertices at least 0.3 of a step apart,
      // so they keep their order around the origin.
      const double angle = first_angle + 2 * pi * (i + random.real(-0.35, 0.35)) / elements;
      const Point vertex = polar(random.real(20, 60), angle);
      const double bulge = random.chance(share_of_arcs) ? random.real(0.05, 0.6) : 0;
      vertices.push_back({vertex.x, vertex.y, random.chance(0.5) ? bulge : -bulge});
    }
    if (Shape contour = bulge_polygon(vertices); is_simple_with_sharp_corners(contour)) return contour;
  }
}

Shape random_open_profile(Random& random, double fillet_radius) {
  while (true) {
    const int legs = random.integer(1, 7);
    const bool nearly_closed = legs >= 3 && random.chance(0.2);
    const bool filleted = random.chance(0.5);
    std::vector<Point> vertices{{0, 0}};
    double heading = random.real(0, 2 * pi);
    for (int leg = 0; leg < legs; ++leg) {
      if (leg > 0) {
        const double turn =
            random.chance(0.15) ? random.real(degrees(160), degrees(178)) : random.real(0, degrees(150));
        heading += random.chance(0.5) ? turn : -turn;
      }
      vertices.push_back(vertices.back() + random.real(8, 60) * polar(1, heading));
    }
    // Replaces the end of the last leg, whose length and direction then no longer follow from the
    // draws above.
    if (nearly_closed) vertices.back() = vertices.front() + polar(random.real(0.2, 3), random.real(0, 2 * pi));

    std::vector<Curve> curves;
    for (size_t i = 1; i < vertices.size(); ++i) {
      const double sweep = random.chance(0.3) ? random.real(degrees(15), degrees(200)) : 0;
      curves.push_back(arc_between(vertices[i - 1], vertices[i], random.chance(0.5) ? sweep : -sweep));
    }
    Shape profile;
    for (size_t i = 0; i < curves.size(); ++i) {
      const bool between_segments = i + 1 < curves.size() && !curves[i].is_arc() && !curves[i + 1].is_arc();
      const double radius = random.chance(0.3) ? fillet_radius : random.real(0.5, 15);
      // The last element has no successor and stands in for it only so that the reference can
      // bind; between_segments is false there, so it is never rounded against itself.
      Curve& next = i + 1 < curves.size() ? curves[i + 1] : curves[i];
      // fillet shortens next inside curves, so the following round adds, or rounds again, the
      // shortened segment.
      if (filleted && between_segments && fillet(curves[i], next, radius)) {
        profile.add(curves[i]);
        profile.add(arc_between(end_of(curves[i]), start_of(next), turn_between(curves[i], next)));
      } else {
        profile.add(curves[i]);
      }
    }
    if (is_simple_open(profile, 0.2)) return profile;
  }
}

}  // namespace qor::test
