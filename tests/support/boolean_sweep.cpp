/*
 * Puts a routine that combines two contours through many pairs and reports what it gets wrong. The
 * generators make the pairs, some at random, some on a grid where edges coincide, some almost
 * coinciding or touching; a sweep hands each pair to the combiner for union, intersection and
 * difference. Random and grid pairs are judged by probe points and by how the three areas add up.
 * For near pairs the right areas are worked out beforehand from a shared area found by strips, and
 * only closure and area are judged.
 */
#include "support/boolean_sweep.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "support/measures.hpp"

namespace qor::test {
namespace {

constexpr double pitch = 10;
constexpr double on_contour = 1e-6;
constexpr double no_width = 1e-11;  ///< rounding; a true sliver may be only a little wider
/// Results may be off by the point tolerance, 0.001, along their whole length.
constexpr double widest_gap = 0.002;
constexpr double area_tolerance = 0.05;

bool boundaries_meet(const ShapePair& pair) {
  // Signed distances are positive inside. A sample within 1e-6 of the other contour sets both
  // flags, so touching counts as meeting.
  const auto runs_into = [](const Shape& a, const Shape& b) {
    bool inside = false, outside = false;
    for (const Point point : samples(a, pitch / 4)) {
      const double depth = signed_distance(point, b);
      inside |= depth > -on_contour;
      outside |= depth < on_contour;
      if (inside && outside) return true;
    }
    return false;
  };
  return runs_into(pair.a, pair.b) || runs_into(pair.b, pair.a);
}

void offer(std::vector<ShapePair>& pairs, const ShapePair& pair, Pairs which, Random& random) {
  if (pair.a == pair.b || (which == Pairs::that_meet && !boundaries_meet(pair))) return;
  // The first element is drawn at random, since a result must not depend on where a contour
  // starts.
  pairs.push_back({starting_at(pair.a, random.integer(1, pair.a.n)), starting_at(pair.b, random.integer(1, pair.b.n))});
}

Shape rounded_on_grid(Random& random) {
  const int columns = random.integer(1, 4);
  const int rows = random.integer(1, 4);
  // A radius of 10 needs 20 across, so it is drawn only when both sides span at least two squares.
  const double radius = std::min(columns, rows) > 1 && random.chance(0.5) ? pitch : pitch / 2;
  const Point corner{pitch * random.integer(0, 4 - columns), pitch * random.integer(0, 4 - rows)};
  Shape shape;
  for (const Curve& curve : rounded_rectangle(pitch * columns, pitch * rows, radius, corner).elements()) {
    // A side 10 long with two corners of radius 5 has no straight part left, and such elements of
    // length 0 are dropped.
    if (length(curve) > on_contour) shape.add(curve);
  }
  return shape;
}

bool lies_inside(const Shape& inner, const Shape& outer) {
  for (const Point point : samples(inner, length(inner) / 20)) {
    const double depth = signed_distance(point, outer);
    // The first sample clear of the outer contour decides, which holds as long as the two do not
    // cross. If all samples lie on it the answer is no.
    if (std::abs(depth) > widest_gap) return depth > 0;
  }
  return false;
}

template <class AreaOf>
double area_inside(const std::vector<Shape>& contours, AreaOf area_of) {
  double area = 0;
  for (const Shape& contour : contours) {
    const auto surrounds = [&](const Shape& other) { return &other != &contour && lies_inside(contour, other); };
    // A contour inside an even number of others adds its area, one inside an odd number is a hole:
    // 400 with a hole of 100 and a piece of 25 in that gives 325. The sense of the contours plays
    // no part.
    area += std::abs(area_of(contour)) * (std::ranges::count_if(contours, surrounds) % 2 == 0 ? 1 : -1);
  }
  return area;
}

double area_with_gaps_closed(const Shape& contour) {
  double twice = 2 * signed_area(contour);
  const Point origin = start_of(contour);
  for (int k = 1; k <= contour.n; ++k) {
    const Point from = end_of(contour.element(k)), to = start_of(contour.element(k % contour.n + 1));
    // Adds twice the triangle from the start of the contour over each gap. A joint that meets adds
    // 0.
    twice += (from.x - origin.x) * (to.y - origin.y) - (from.y - origin.y) * (to.x - origin.x);
  }
  return twice / 2;
}

}  // namespace

double enclosed_area(const std::vector<Shape>& contours) {
  return area_inside(contours, [](const Shape& contour) { return signed_area(contour); });
}

double enclosed_area_with_gaps_closed(const std::vector<Shape>& contours) {
  return area_inside(contours, area_with_gaps_closed);
}

namespace {

struct Probe {
  Point point;
  bool in_a;
  bool in_b;

  bool belongs_to(Operation operation) const {
    // For intersect the point must be in both, for subtract in a and not in b; == binds before &&,
    // so in_b is compared first.
    return operation == Operation::unite ? in_a || in_b : in_a && in_b == (operation == Operation::intersect);
  }
};

std::vector<Probe> probes_over(const ShapePair& pair) {
  const Extent extent = extent_of({pair.a, pair.b});
  std::vector<Probe> probes;
  for (const Point point : grid_over(extent, distance(extent.low, extent.high) / 20)) {
    const double depth_in_a = signed_distance(point, pair.a);
    const double depth_in_b = signed_distance(point, pair.b);
    // Results may be off by up to widest_gap, so a point this near to either contour could rightly
    // fall on either side.
    if (std::min(std::abs(depth_in_a), std::abs(depth_in_b)) < widest_gap) continue;
    probes.push_back({point, depth_in_a > 0, depth_in_b > 0});
  }
  return probes;
}

std::string fault_in(const std::vector<Shape>& result, Operation operation, const std::vector<Probe>& probes) {
  for (const Shape& contour : result) {
    // Written as a negated less-than so that a gap that is not a number fails too.
    if (contour.n == 0 || !(largest_gap(contour) < widest_gap)) return "is not closed";
    // The limit grows with the length: a contour 100 long needs an area of at least 1e-9.
    if (std::abs(signed_area(contour)) < no_width * length(contour)) return "has a contour without area";
  }
  const auto is_right = [&](const Probe& probe) {
    return contains(result, probe.point) == probe.belongs_to(operation);
  };
  return std::ranges::all_of(probes, is_right) ? "" : "holds the wrong points";
}

}  // namespace

std::vector<ShapePair> random_pairs(Random& random, int count, Pairs which) {
  std::vector<ShapePair> pairs;
  while (std::ssize(pairs) < count) {
    const Shape a = random_contour(random);
    const Shape b = random_contour(random);
    const Shape resized = scaled(b, random.real(0.3, 1.2));
    offer(pairs, {a, translated(resized, random.point(-60, 60))}, which, random);
  }
  return pairs;
}

std::vector<ShapePair> sharp_grid_pairs(Random& random, Pairs which) {
  // Two rectangles have four edges each way, so four grid lines give every order of them.
  constexpr std::pair<int, int> spans[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  std::vector<Shape> rectangles;
  for (const auto& [left, right] : spans) {
    for (const auto& [bottom, top] : spans) {
      rectangles.push_back(rectangle(pitch * (right - left), pitch * (top - bottom), {pitch * left, pitch * bottom}));
    }
  }
  std::vector<ShapePair> pairs;
  for (const Shape& a : rectangles) {
    // 36 rectangles give 36 * 36 - 36 = 1260 pairs of unlike ones, less those that do not meet if
    // that is asked for. Both orders are kept, as the difference is not symmetric.
    for (const Shape& b : rectangles) offer(pairs, {a, b}, which, random);
  }
  return pairs;
}

std::vector<ShapePair> rounded_grid_pairs(Random& random, int count, Pairs which) {
  std::vector<ShapePair> pairs;
  while (std::ssize(pairs) < count) offer(pairs, {rounded_on_grid(random), rounded_on_grid(random)}, which, random);
  return pairs;
}

std::vector<ShapePair> set_askew(std::vector<ShapePair> pairs, Random& random) {
  for (ShapePair& pair : pairs) {
    const double angle = random.real(0, 2 * pi);
    const Point shift = random.point(-100, 100);
    // One turn and one shift for both contours keep their areas and their position to each other;
    // edges that coincided on the grid now do so only to rounding.
    pair = {translated(turned(pair.a, angle), shift), translated(turned(pair.b, angle), shift)};
  }
  return pairs;
}

std::string fault_in(const Combiner& combine, const ShapePair& pair) {
  const std::vector<Probe> probes = probes_over(pair);
  constexpr std::pair<Operation, const char*> operations[] = {{Operation::unite, "the union "},
                                                              {Operation::intersect, "the intersection "},
                                                              {Operation::subtract, "the difference "}};
  std::vector<double> areas;
  for (const auto& [operation, name] : operations) {
    const auto result = combine(operation, pair.a, pair.b);
    const std::string fault = result ? fault_in(*result, operation, probes) : "fails";
    if (!fault.empty()) return name + fault;
    areas.push_back(enclosed_area(*result));
  }
  const double either = areas[0], both = areas[1], a_alone = areas[2];
  // With A 400, B 300 and 100 in common, the union is 600 and the difference 300. The areas of A
  // and B are taken with their sign, so both contours must run in the positive sense.
  const bool add_up = std::abs(either + both - signed_area(pair.a) - signed_area(pair.b)) < area_tolerance &&
                      std::abs(a_alone + both - signed_area(pair.a)) < area_tolerance;
  return add_up ? "" : "the areas do not add up";
}

SweepOutcome sweep(const Combiner& combine, const std::vector<ShapePair>& pairs) {
  constexpr int most_examples = 3;
  SweepOutcome outcome;
  std::ostringstream examples;
  for (const ShapePair& pair : pairs) {
    ++outcome.pairs;
    const std::string fault = fault_in(combine, pair);
    if (!fault.empty() && ++outcome.wrong <= most_examples) {
      examples << "pair " << outcome.pairs << ": " << fault << "\nA " << pair.a << "\nB " << pair.b << '\n';
    }
  }
  outcome.examples = examples.str();
  return outcome;
}

}  // namespace qor::test

namespace qor::test {
namespace {

/// The point tolerance at the tests' scale.
constexpr double point_tolerance = 0.001;

/// Where the vertical line at `x` enters and leaves a convex contour, if it meets it.
std::optional<std::pair<double, double>> chord_at(const Shape& contour, double x) {
  // Starting the wrong way round, low stays above high until something is taken, which is how a
  // miss is told.
  double low = INFINITY, high = -INFINITY;
  const auto take = [&](double y) { low = std::min(low, y), high = std::max(high, y); };
  for (const Curve& curve : contour.elements()) {
    if (!curve.is_arc()) {
      const Point from = start_of(curve), to = end_of(curve);
      // Vertical edges are passed over, as they would divide by 0; their end points belong to the
      // neighbouring elements as well.
      if (std::min(from.x, to.x) <= x && x <= std::max(from.x, to.x) && from.x != to.x) {
        take(from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x));
      }
      continue;
    }
    const double dx = x - curve.centre().x, radius = curve.radius();
    if (std::abs(dx) > radius) continue;
    const double dy = std::sqrt(radius * radius - dx * dx);
    for (const double y : {curve.centre().y + dy, curve.centre().y - dy}) {
      const double angle = std::atan2(y - curve.centre().y, dx);
      const double low_angle = std::min(curve.row[3], curve.row[4]), high_angle = std::max(curve.row[3], curve.row[4]);
      // Lifts the angle by whole turns to the first value not below the low end of the arc. On an
      // arc from 270 to 360 degrees a point at -45 becomes 315 and is taken.
      const double turns = std::ceil((low_angle - angle) / (2 * pi));
      if (angle + turns * 2 * pi <= high_angle + 1e-12) take(y);
    }
  }
  if (low > high) return std::nullopt;
  return std::pair{low, high};
}

double perimeter_of(const ShapePair& pair) { return std::min(length(pair.a), length(pair.b)); }

double log_uniform(Random& random, double low, double high) {
  // Spreads the draws evenly over powers of ten: between 1e-7 and 2e-3 half fall below 1.4e-5.
  // Both limits must be above 0.
  return std::exp(random.real(std::log(low), std::log(high)));
}

double either_way(Random& random, double value) { return random.chance(0.5) ? value : -value; }

/// A pair about the origin along the x axis, set at a random angle and place.
NearPair placed(const char* family, Shape a, Shape b, Random& random) {
  const double angle = random.real(0, 2 * pi);
  const Point shift = random.point(-50, 50);
  a = translated(turned(a, angle), shift);
  b = translated(turned(b, angle), shift);
  const ShapePair pair{starting_at(a, random.integer(1, a.n)), starting_at(b, random.integer(1, b.n))};
  return {family, pair, shared_area_of_convex(a, b), come_within_tolerance(pair)};
}

NearPair slots_end_to_end(Random& random) {
  const double radius = log_uniform(random, 0.5, 20);
  // With radii of 0.5 to 20 the shifts run from 5e-8 to 0.04, so they fall on both sides of the
  // point tolerance of 0.001.
  const double eps = either_way(random, log_uniform(random, 1e-7, 2e-3));
  const Shape a = pill({-radius * random.real(1, 8), 0}, {}, radius);
  const double length = radius * random.real(1, 8);
  if (random.chance(0.5))
    return placed("slots on one end circle, turned", a, turned(pill({}, {length, 0}, radius), eps), random);
  const double shift = eps * radius;
  return placed("slots on one end circle, shifted", a, pill({shift, 0}, {shift + length, 0}, radius), random);
}

NearPair slots_side_by_side(Random& random) {
  const double radius = log_uniform(random, 0.5, 20);
  const double eps = either_way(random, log_uniform(random, 1e-7, 2e-3));
  const double length = radius * random.real(1, 8);
  const Shape a = pill({}, {length, 0}, radius);
  const double from = length * random.real(-0.5, 1), to = from + length * random.real(0.2, 1.5);
  if (random.chance(0.5)) {
    const Shape b = pill({from, 2 * radius}, {to, 2 * radius}, radius);
    // Turns about the start of the lower edge of b, which lies on the line of the upper edge of a,
    // so the slots open or close like a wedge.
    return placed("slots side by side, turned", a, turned(b, eps, {from, radius}), random);
  }
  // Positive eps overlaps, negative leaves a gap: radius 5 with 0.001 sets the axes 9.995 apart,
  // an overlap of 0.005.
  const double height = 2 * radius - eps * radius;
  return placed("slots side by side, shifted", a, pill({from, height}, {to, height}, radius), random);
}

NearPair rounded_rectangles(Random& random) {
  const double radius = log_uniform(random, 0.5, 20);
  const double eps = log_uniform(random, 1e-7, 2e-3);
  const double width = radius * random.real(2, 6), height = radius * random.real(2, 6);
  const Shape a = rounded_rectangle(width, height, radius);
  const Point nudge = eps * radius * random.point(-1, 1);
  switch (random.integer(0, 3)) {
    case 0: return placed("rounded rectangles, one moved", a, translated(a, nudge), random);
    case 1:
      // The pivot is the centre of the arc at the first corner, so that arc stays on its own
      // circle.
      return placed("rounded rectangles, one turned", a, turned(a, either_way(random, eps), {radius, radius}), random);
    case 2: {
      const Shape b = rounded_rectangle(radius * random.real(2, 6), radius * random.real(2, 6), radius, {width, 0});
      return placed("rounded rectangles side by side", a, translated(b, nudge), random);
    }
    default: {
      const Shape b = rounded_rectangle(radius * random.real(2, 6), radius * random.real(2, 6), radius);
      return placed("rounded rectangles on one corner", a, translated(b, nudge), random);
    }
  }
}

}  // namespace

bool come_within_tolerance(const ShapePair& pair) {
  const auto within = [](const Shape& a, const Shape& b) {
    // Inside gives a positive distance, so overlapping contours count too; asking both ways finds
    // a contour that lies wholly within the other.
    return std::ranges::any_of(samples(a, point_tolerance),
                               [&](Point p) { return signed_distance(p, b) > -point_tolerance; });
  };
  return within(pair.a, pair.b) || within(pair.b, pair.a);
}

double shared_area_of_convex(const Shape& a, const Shape& b) {
  const Extent extent = extent_of({a, b});
  constexpr int strips = 20000;
  const double width = (extent.high.x - extent.low.x) / strips;
  double area = 0;
  for (int k = 0; k < strips; ++k) {
    const double x = extent.low.x + (k + 0.5) * width;
    const auto in_a = chord_at(a, x), in_b = chord_at(b, x);
    // Chords from 0 to 4 and from 3 to 9 share 1; separate chords would give a negative length,
    // which counts as 0. One chord per strip holds only for convex contours.
    if (in_a && in_b) area += std::max(0.0, std::min(in_a->second, in_b->second) - std::max(in_a->first, in_b->first));
  }
  return area * width;
}

std::vector<NearPair> near_pairs(Random& random, int count) {
  std::vector<NearPair> pairs;
  while (std::ssize(pairs) < count) {
    switch (random.integer(0, 2)) {
      case 0: pairs.push_back(slots_end_to_end(random)); break;
      case 1: pairs.push_back(slots_side_by_side(random)); break;
      default: pairs.push_back(rounded_rectangles(random)); break;
    }
  }
  return pairs;
}

std::string AreaJudge::fault_in(const std::optional<std::vector<Shape>>& result, double area) const {
  for (const Shape& contour : *result) {
    if (contour.n == 0 || !(largest_gap(contour) < widest_gap)) return "is not closed";
  }
  const double found = enclosed_area_with_gaps_closed(*result);
  if (std::abs(found - area) <= tolerance) return "";
  std::ostringstream fault;
  fault.precision(12);
  fault << "has the area " << found << " for " << area;
  return fault.str();
}

NearOutcome sweep(const Combiner& combine, const std::vector<NearPair>& pairs) {
  constexpr int most_examples = 3;
  NearOutcome outcome;
  std::ostringstream examples;
  for (const NearPair& near : pairs) {
    const ShapePair& pair = near.pair;
    const double area_a = std::abs(signed_area(pair.a)), area_b = std::abs(signed_area(pair.b));
    // Points may be off by 0.001, so a narrow strip along the shorter contour is forgiven: at a
    // length of 100 the tolerance is 0.2.
    const AreaJudge judge{2 * point_tolerance * perimeter_of(pair)};
    const std::pair<Operation, double> operations[] = {{Operation::unite, area_a + area_b - near.shared},
                                                       {Operation::intersect, near.shared},
                                                       {Operation::subtract, area_a - near.shared}};
    for (const auto& [operation, area] : operations) {
      ++outcome.results;
      const auto result = combine(operation, pair.a, pair.b);
      if (!result) {
        // A combiner that gives up is counted apart from a wrong area, and leaves no example.
        ++outcome.errors;
        continue;
      }
      const std::string fault = judge.fault_in(result, area);
      if (!fault.empty() && ++outcome.wrong <= most_examples) {
        examples << near.family << ", operation " << static_cast<int>(operation) << ": " << fault << "\nA " << pair.a
                 << "\nB " << pair.b << '\n';
      }
    }
  }
  outcome.examples = examples.str();
  return outcome;
}

}  // namespace qor::test
