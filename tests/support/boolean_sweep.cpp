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
  pairs.push_back({starting_at(pair.a, random.integer(1, pair.a.n)), starting_at(pair.b, random.integer(1, pair.b.n))});
}

Shape rounded_on_grid(Random& random) {
  const int columns = random.integer(1, 4);
  const int rows = random.integer(1, 4);
  const double radius = std::min(columns, rows) > 1 && random.chance(0.5) ? pitch : pitch / 2;
  const Point corner{pitch * random.integer(0, 4 - columns), pitch * random.integer(0, 4 - rows)};
  Shape shape;
  for (const Curve& curve : rounded_rectangle(pitch * columns, pitch * rows, radius, corner).elements()) {
    if (length(curve) > on_contour) shape.add(curve);
  }
  return shape;
}

bool lies_inside(const Shape& inner, const Shape& outer) {
  for (const Point point : samples(inner, length(inner) / 20)) {
    const double depth = signed_distance(point, outer);
    if (std::abs(depth) > widest_gap) return depth > 0;
  }
  return false;
}

/// The area inside an odd number of the contours.
double enclosed_area(const std::vector<Shape>& contours) {
  double area = 0;
  for (const Shape& contour : contours) {
    const auto surrounds = [&](const Shape& other) { return &other != &contour && lies_inside(contour, other); };
    area += std::abs(signed_area(contour)) * (std::ranges::count_if(contours, surrounds) % 2 == 0 ? 1 : -1);
  }
  return area;
}

struct Probe {
  Point point;
  bool in_a;
  bool in_b;

  bool belongs_to(Operation operation) const {
    return operation == Operation::unite ? in_a || in_b : in_a && in_b == (operation == Operation::intersect);
  }
};

std::vector<Probe> probes_over(const ShapePair& pair) {
  const Extent extent = extent_of({pair.a, pair.b});
  std::vector<Probe> probes;
  for (const Point point : grid_over(extent, distance(extent.low, extent.high) / 20)) {
    const double depth_in_a = signed_distance(point, pair.a);
    const double depth_in_b = signed_distance(point, pair.b);
    if (std::min(std::abs(depth_in_a), std::abs(depth_in_b)) < widest_gap) continue;
    probes.push_back({point, depth_in_a > 0, depth_in_b > 0});
  }
  return probes;
}

std::string fault_in(const std::vector<Shape>& result, Operation operation, const std::vector<Probe>& probes) {
  for (const Shape& contour : result) {
    if (contour.n == 0 || !(largest_gap(contour) < widest_gap)) return "is not closed";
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
