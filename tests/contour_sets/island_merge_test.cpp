#include "platform/allocation_faults.hpp"
#include "qor/offsets_booleans.h"
#include "support/held_set.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Merged {
  std::vector<Shape> contours;
  std::vector<int32_t> marks;
  int32_t ier = -1;
};

/// The islands are given as they are to be stored, clockwise as a rule.
Merged merged(const std::vector<Shape>& domains, std::vector<Shape> islands, double clearance, double step = 0.04,
              std::vector<int32_t> marks = {}) {
  Merged result;
  result.marks = std::move(marks);
  result.marks.resize(islands.size());
  islands.insert(islands.begin(), square(1000, {-500, -500}));
  const ShapeSet pocket = set_of(islands);
  const ShapeSet given = set_of(domains);
  HeldSet<3> out;
  EXPECT_EQ(nrkilo(&clearance, nullptr, nullptr, in(1), &step, nullptr, &pocket.count, pocket.bounds.data(),
                   pocket.tmat.data(), pocket.icer.data(), &given.count, given.bounds.data(), given.tmat.data(),
                   given.icer.data(), result.marks.data(), &out.count, out.bounds, out.tmat, out.icer, out.idx,
                   out.handles, &result.ier),
            0);
  result.contours = out.shapes();
  return result;
}

Shape island(double width, double height, Point corner) { return reversed(rectangle(width, height, corner)); }

TEST(IslandMerge, TakesOutTheIslandsThatCrossADomain) {
  const std::vector<Shape> islands{island(10, 10, {40, 40}), island(20, 20, {90, 40}), island(10, 120, {10, -10})};
  const double bite = 12 * 24 - (8 - 2 * pi);
  const Merged all = merged({square(100)}, islands, 2);
  EXPECT_EQ(all.ier, 0);
  EXPECT_THAT(all.contours, HasPiecesOfArea(2, 10000 - bite - 1400));
  EXPECT_THAT(all.marks, ElementsAre(0, -5, -6));

  EXPECT_THAT(merged({square(100)}, islands, 2, 0.04, {0, 0, 1}).contours, HasPiecesOfArea(1, 10000 - bite));
  EXPECT_THAT(merged({square(100)}, {}, 2).contours, testing::IsEmpty());
}

TEST(IslandMerge, GoesBackForIslandsThatTheNewBorderReaches) {
  // Each is reached only by the growth of the one after it.
  const Merged result =
      merged({square(100)}, {island(10, 4, {68, 48}), island(10, 8, {79, 46}), island(20, 20, {90, 40})}, 2);
  EXPECT_THAT(result.marks, ElementsAre(-4, -5, -6));
  ASSERT_THAT(result.contours, ElementsAre(IsClosed()));
  EXPECT_NEAR(distance({68, 50}, result.contours), 2, 1e-9);
}

TEST(IslandMerge, KeepsTheOtherDomainsWhenOneIsSwallowed) {
  const Shape kept = square(10);
  const Shape swallowed = square(10, {50, 0});
  const std::vector<Shape> islands{island(30, 30, {40, -10})};
  const Merged last = merged({kept, swallowed}, islands, 1);
  EXPECT_EQ(last.ier, 30);
  EXPECT_THAT(last.contours, ElementsAre(kept));

  const Merged first = merged({swallowed, kept}, islands, 1);
  EXPECT_EQ(first.ier, 0);
  EXPECT_THAT(first.contours, ElementsAre(kept));
}

/// A block of 60 with a chamber of 20 at its centre, open to the top through a mouth 2 wide.
Shape chambered_island() {
  return reversed(polygon({{0, 0},
                           {60, 0},
                           {60, 60},
                           {31, 60},
                           {31, 40},
                           {40, 40},
                           {40, 20},
                           {20, 20},
                           {20, 40},
                           {29, 40},
                           {29, 60},
                           {0, 60}}));
}

TEST(IslandMerge, LeavesTheBayThatAGrownIslandClosesOff) {
  const Merged result = merged({square(40, {10, 10})}, {chambered_island()}, 2);
  EXPECT_EQ(result.ier, 0);
  EXPECT_THAT(result.contours, HasPiecesOfArea(1, 16 * 16, 0.2));
}

TEST(IslandMerge, GivesBackWhatADomainHasInABayOfTheGrownIsland) {
  // Grown by 5, the neck 8 wide closes, and the bay is 10..20 by 10..15 and what lies above it further than 5 from
  // the corners (11, 20) and (19, 20). Over the 4 wide strip of x from 11 to 15 above y = 15, the first leaves the bay
  // 5 - sqrt(25 - u^2) high.
  const double bump = 20 - (6 + 12.5 * std::asin(0.8));
  struct Case {
    Shape domain;
    int pieces;
    double area;  // left of the domain beyond the outline, then what it has in the bay
  };
  const Case cases[] = {{rectangle(16, 12, {2, 2}), 1, 8 * 4},              // wholly within the outline
                        {rectangle(25, 12, {-10, 2}), 2, 5 * 12 + 5 * 4},   // across the outline and half the bay
                        {rectangle(32, 12, {-10, 2}), 2, 5 * 12 + 10 * 4},  // across the whole bay below its top
                        {rectangle(25, 19, {-10, 11}), 2, 5 * 19 + 5 * 4 + bump}};  // up into the neck
  for (const Case& c : cases) {
    const Merged result = merged({c.domain}, {bottle()}, 5, 1);
    EXPECT_EQ(result.ier, 0) << c.domain;
    EXPECT_THAT(result.contours, HasPiecesOfArea(c.pieces, c.area)) << c.domain;
  }
}

TEST(IslandMerge, LeavesWhatIsClearOfRandomBottlesInRandomDomains) {
  Random random(2118);
  int refused = 0;
  for (int trial = 0; trial < 150; ++trial) {
    const double neck = random.real(2, 9);
    const double clearance = random.real(neck / 2 + 0.2, 7);  // enough to close the neck
    const double angle = random.real(0, 2 * pi);
    // The domain holds a point of the bottle's outline and is too small to hold the bottle, so that the two cross.
    const Shape upright = bottle(neck);
    const Point place = point_at(upright, random.real(1, upright.n + 1));
    const Point size{random.real(3, 28), random.real(3, 28)};
    const Point low{place.x - random.real(0.05, 0.95) * size.x, place.y - random.real(0.05, 0.95) * size.y};
    const Shape domain = turned(rectangle(size.x, size.y, low), angle);
    // Half the time a small island in the cavity, merged before the bottle or after it.
    std::vector<Shape> islands{turned(upright, angle)};
    if (trial % 2 == 1) {
      const double side = random.real(1, 3);
      const Shape pebble = turned(island(side, side, {random.real(6, 22), random.real(6, 17)}), angle);
      islands.insert(random.integer(0, 1) == 0 ? islands.begin() : islands.end(), pebble);
    }
    const Merged result = merged({domain}, islands, clearance, 1);
    if (result.ier == 31) {  // a fault of the growth that has been caught
      ++refused;
      continue;
    }
    ASSERT_EQ(result.ier, 0) << trial;
    EXPECT_THAT(result.contours, testing::Each(IsClosed(1e-3))) << trial;

    const auto wrong = std::ranges::count_if(grid_over(extent_of({domain}), 0.5), [&](Point p) {
      double depth = signed_distance(p, domain);
      for (std::size_t i = 0; i < islands.size(); ++i) {
        if (result.marks[i] < 0) depth = std::min(depth, -signed_distance(p, islands[i]) - clearance);
      }
      return std::abs(depth) > 0.02 && contains(result.contours, p) != (depth > 0);
    });
    EXPECT_EQ(wrong, 0) << trial << ": " << domain;
  }
  EXPECT_LT(refused, 15);
}

TEST(IslandMerge, GivesBackTheBayOfANeckWhoseShouldersAreShorterThanTheClearance) {
  // Beside the neck the cavity's top walls are 6.7 long, less than the clearance. The bay lies within the domain:
  // over x from 11.75 to 18.25, from y = 11.75 up to the circles of 6.75 about the corners (11.7, 20) and (18.3, 20).
  const auto under_circle = [](double u) {  // from the lowest point of the circle to u beside it
    return (u * std::sqrt(6.75 * 6.75 - u * u) + 6.75 * 6.75 * std::asin(u / 6.75)) / 2;
  };
  const double bay = 2 * (8.25 * (3.3 - 0.05) - under_circle(3.3) + under_circle(0.05));
  const ShapeSet domain = set_of({rectangle(10, 6, {10, 10})});
  const Shape island = bottle(6.6);
  HeldSet<4> zone({rectangle(10, 6, {10, 10})});
  int32_t ier = -1;
  nrkilof(in(6.75), nullptr, in(1), in(1.0), &island.n, island.tmat.data(), island.icer.data(), &zone.count,
          zone.bounds, zone.ityp, zone.tmat, zone.icer, zone.idx, zone.handles, &domain.count, domain.bounds.data(),
          domain.tmat.data(), domain.icer.data(), in(1), &ier);
  // The outline covers the domain, which is left first, and the bay follows it.
  EXPECT_EQ(ier, 1138);
  const std::vector<Shape> left = zone.shapes();
  ASSERT_THAT(left, SizeIs(2));
  EXPECT_EQ(left[0], rectangle(10, 6, {10, 10}));
  EXPECT_THAT(std::vector{left[1]}, HasPiecesOfArea(1, bay));
}

TEST(IslandMerge, EndsADomainThatIsSwallowedWithoutABay) {
  // The second island crosses the domain as it was, and must not take its place.
  const Merged result = merged({square(10, {4, 4})}, {chambered_island(), island(4, 30, {7, -10})}, 2);
  EXPECT_EQ(result.ier, 0);
  EXPECT_THAT(result.contours, testing::IsEmpty());
}

TEST(IslandMerge, WidensTheClearanceWhileAnOffsetVanishes) {
  const std::vector<Shape> islands{island(4, 40, {48, -20})};
  // A negative clearance shrinks the island: -3 and -2.25 leave nothing, -1.5 a width of 1.
  EXPECT_THAT(merged({square(100)}, islands, -3, 3).contours, HasPiecesOfArea(1, 10000 - 18.5));
  EXPECT_EQ(merged({square(100)}, islands, -3, 0.5).ier, 31);
  EXPECT_THAT(trail_records(), testing::Contains("NRKILO 31"));
}

TEST(IslandMerge, OneIslandInsideAZoneBecomesAHoleOnce) {
  const ShapeSet domain = set_of({square(100)});
  const Shape inner = reversed(circle(5, {50, 50}));
  HeldSet<4> zone({square(100)});
  for (int repeat = 0; repeat < 2; ++repeat) {
    int32_t ier = -1;
    nrkilof(in(2.0), nullptr, in(1), in(0.04), &inner.n, inner.tmat.data(), inner.icer.data(), &zone.count, zone.bounds,
            zone.ityp, zone.tmat, zone.icer, zone.idx, zone.handles, &domain.count, domain.bounds.data(),
            domain.tmat.data(), domain.icer.data(), in(1), &ier);
    EXPECT_EQ(ier, 0);
    EXPECT_THAT(zone.shapes(), HasPiecesOfArea(2, 10000 - 49 * pi));
  }
}

TEST(IslandMerge, ReportsEveryWantOfMemory) {
  const ShapeSet pocket = set_of({square(1000, {-500, -500}), island(20, 20, {90, 40}), island(10, 120, {10, -10})});
  const ShapeSet domains = set_of({square(100), square(10, {200, 0})});
  const Merged whole =
      merged({square(100), square(10, {200, 0})}, {island(20, 20, {90, 40}), island(10, 120, {10, -10})}, 2);
  ASSERT_EQ(whole.ier, 0);
  for (int k = 1;; ++k) {
    std::vector<int32_t> marks(2);
    HeldSet<3> out;
    int32_t ier = -1;
    fail_allocation(k);
    const int32_t failed = nrkilo(in(2.0), nullptr, nullptr, in(1), in(0.04), nullptr, &pocket.count,
                                  pocket.bounds.data(), pocket.tmat.data(), pocket.icer.data(), &domains.count,
                                  domains.bounds.data(), domains.tmat.data(), domains.icer.data(), marks.data(),
                                  &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
    if (allocation_failure_pending()) {
      EXPECT_GT(k, 3);
      EXPECT_EQ(failed, 0);
      EXPECT_EQ(ier, 0);
      EXPECT_EQ(out.shapes(), whole.contours);
      break;
    }
    EXPECT_EQ(ier, 36) << k;
    if (failed == 1) {
      EXPECT_EQ(out.count, 0) << k;
    }
  }
}

TEST(IslandMerge, LeavesWhatIsClearOfRandomIslandsOnTheBorder) {
  Random random(118);
  for (int trial = 0; trial < 150; ++trial) {
    const Shape domain = random_contour(random);
    const Point place = point_at(domain, random.real(1, domain.n + 1));
    const Shape obstacle = reversed(translated(scaled(random_contour(random), 0.3), place));
    const double clearance = random.real(0.5, 5);
    const Merged result = merged({domain}, {obstacle}, clearance);
    ASSERT_EQ(result.ier, 0) << trial;
    EXPECT_THAT(result.contours, testing::Each(IsClosed(1e-3))) << trial;

    const auto wrong = std::ranges::count_if(grid_over(extent_of({obstacle}), 3, 8), [&](Point p) {
      const double depth = std::min(signed_distance(p, domain), -signed_distance(p, obstacle) - clearance);
      return std::abs(depth) > 0.02 && contains(result.contours, p) != (depth > 0);
    });
    EXPECT_EQ(wrong, 0) << trial;
  }
}

}  // namespace
}  // namespace qor::test
