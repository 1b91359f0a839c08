#include "booleans/driving.hpp"

namespace qor::test {
namespace {

void expect_all_right(const std::vector<ShapePair>& pairs) {
  const SweepOutcome outcome = sweep(combine_by_zone, pairs);
  EXPECT_EQ(outcome.wrong, 0) << "of " << outcome.pairs << '\n' << outcome.examples;
}

TEST(BooleanSweep, CrossingRandomContours) {
  Random random{1};
  expect_all_right(random_pairs(random, 300));
}

TEST(BooleanSweep, SharpRectanglesOnAGrid) {
  Random random{2};
  expect_all_right(sharp_grid_pairs(random));
}

TEST(BooleanSweep, RoundedRectanglesOnAGrid) {
  Random random{3};
  expect_all_right(rounded_grid_pairs(random, 600));
}

TEST(BooleanSweep, CoincidenceUpToRounding) {
  Random random{4};
  expect_all_right(set_askew(sharp_grid_pairs(random), random));
  expect_all_right(set_askew(rounded_grid_pairs(random, 400), random));
}

/// Discs of two arcs, and the parts that chords cut from them, all on one circle: arcs that touch or overlap at both
/// ends.
std::vector<ShapePair> pairs_on_one_circle() {
  const auto cap = [](int from, int eighths) {
    return turned(Pen({20, 0}).arc_around({}, eighths * pi / 4).close(), from * pi / 4);
  };
  std::vector<ShapePair> pairs;
  for (int from = 0; from < 8; ++from) {
    for (int eighths = 1; eighths < 8; ++eighths) {
      const Shape part = cap(from, eighths);
      for (const int other : {2, 4, 5}) {
        const Shape disc = Pen({20, 0}).arc_around({}, other * pi / 4).arc_around({}, (8 - other) * pi / 4).shape();
        pairs.insert(pairs.end(), {{disc, part}, {part, disc}});
      }
      if (from != 0 || eighths != 7) pairs.push_back({cap(0, 7), part});
    }
  }
  return pairs;
}

TEST(BooleanSweep, ArcsThatTogetherGoRoundOneCircle) {
  Random random{6};
  expect_all_right(pairs_on_one_circle());
  expect_all_right(set_askew(pairs_on_one_circle(), random));
}

/// The second contour of each pair moved by up to `noise` each way, far less than the point tolerance.
std::vector<ShapePair> disturbed(std::vector<ShapePair> pairs, double noise, Random& random) {
  for (ShapePair& pair : pairs) pair.b = translated(pair.b, random.point(-noise, noise));
  return pairs;
}

TEST(BooleanSweep, CoincidenceWithinTheTolerance) {
  Random random{5};
  expect_all_right(disturbed(sharp_grid_pairs(random), 5e-5, random));
  expect_all_right(disturbed(rounded_grid_pairs(random, 300), 1e-6, random));
  expect_all_right(disturbed(rounded_grid_pairs(random, 300), 5e-5, random));
}

}  // namespace
}  // namespace qor::test
