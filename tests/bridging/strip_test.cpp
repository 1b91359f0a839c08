/*
 * Checks the strip routines from the smallest part up: one step between walls, the band drawn
 * around a path, the walk made of steps, and the whole strip. Small wrappers turn shapes into the
 * pointer arguments of each call and hand back its outputs. Status variables start at -1, so a
 * routine that leaves them unwritten does not pass as a success. Expected points and areas come
 * from plain geometry rather than from stored results.
 */
#include <cmath>

#include "support/held_set.hpp"
#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

/// A quarter of a ring 4 wide about the circle of radius 30, from (30, 0) to (0, 30).
Shape bend() {
  return Pen({28, 0}).line_to({32, 0}).arc_to({0, 32}, pi / 2).line_to({0, 28}).arc_to({28, 0}, -pi / 2).shape();
}

struct Step {
  int32_t status = -1;
  int32_t ier = -1;
  Point next, direction;
};

Step step(int32_t number, Point here, Point target, const Shape& walls) {
  Step s;
  nrkbcsi(&number, here.data(), in(5.0), nullptr, nullptr, target.data(), &walls.n, walls.tmat.data(),
          walls.icer.data(), s.next.data(), &s.status, s.direction.data(), &s.ier);
  return s;
}

TEST(StripStep, GoesMidwayBetweenTheCutsNearestToTheTarget) {
  const Shape channel = rectangle(100, 6, {0, -3});
  for (const double way : {-1, 1}) {
    const Step s = step(2, {50, 0}, {50 + 40 * way, 0}, channel);
    EXPECT_EQ(s.status, 2);
    // The circle of radius 5 about (50, 0) cuts the walls y = 3 and y = -3 at x = 50 ± 4, as 4 =
    // sqrt(25 - 9). Midway between the two cuts on the target's side lies (54, 0) or (46, 0).
    EXPECT_THAT(s.next, NearPoint({50 + 4 * way, 0}));
    EXPECT_THAT(s.direction, NearPoint({way, 0}));
  }
  EXPECT_EQ(step(2, {50, 0}, {60, 0}, channel).status, 0);
  EXPECT_EQ(step(1, {50, 20}, {0, 0}, channel).ier, 0);
  EXPECT_EQ(step(2, {50, 20}, {0, 0}, channel).ier, 256);
  // From (50, 8) the circle just touches the wall y = 3, which already fails, while from (50, 20)
  // it stays clear and number 1 accepts that.
  EXPECT_EQ(step(1, {50, 8}, {0, 0}, channel).ier, 256);
}

TEST(StripBand, SurroundsThePathClockwise) {
  for (const auto& [corner_radius, w] : {std::pair{1.0, 1.0}, {0.0, 0.1}}) {
    CallerSide path(polyline({{0, 0}, {4, 0}, {10, 0}, {10, 10}}));
    int32_t ier = -1;
    nrkbcsr(&corner_radius, in(0.01), &path.n, path.tmat, path.icer, path.ityp, path.idx, path.handles, &path.cap,
            &ier);
    EXPECT_EQ(ier, 0);
    // The path is 20 long and the band 2w wide, which gives 40w. Two round ends add pi w², the
    // rounded outer corner a quarter of that, and the overlap inside the corner takes w² off. The
    // sign is negative because the band runs clockwise.
    EXPECT_THAT(path.shape(), testing::AllOf(IsClosed(), HasArea(-(40 * w + (1.25 * pi - 1) * w * w))));
    EXPECT_THAT(path.shape().ityp, testing::Each(0));
  }
}

TEST(StripWalk, FailsWithoutAFirstStepOrAnEnd) {
  const ShapeSet level = set_of({circle(20, {-25, 0})});
  const auto error = [&](int32_t mode, Point start, const Shape& walls) {
    CallerSide path;
    int32_t ier = -1;
    nrkbcsb(&mode, in(1.0), in(0.01), in(5.0), start.data(), Point{-5, 0}.data(), &level.count, level.bounds.data(),
            level.tmat.data(), level.icer.data(), &walls.n, walls.tmat.data(), walls.icer.data(), &path.n, path.tmat,
            path.icer, path.ityp, path.idx, path.handles, &path.cap, &ier);
    return ier;
  };
  EXPECT_EQ(error(1, {50, 0}, circle(1, {50, 0})), 23);
  EXPECT_EQ(error(2, {50, 0}, circle(1, {50, 0})), 256);
  // Each step gains 4 along this channel, so 700 takes about 176 steps and ends, whereas 900 would
  // take about 226 and is given up.
  EXPECT_EQ(error(1, {700, 0}, rectangle(700, 6, {0, -3})), 0);
  EXPECT_EQ(error(1, {900, 0}, rectangle(900, 6, {0, -3})), 256);
}

// The second set has count 0 and borrows the arrays of the first, so it adds no contours.
Shape strip(const Shape& domain, const Shape& zone, const Shape& next_level, Point far_end, Point foot) {
  const ShapeSet a = set_of({domain});
  const ShapeSet c = set_of({next_level});
  CallerSide path;
  int32_t ier = -1;
  nrkbcst(in(0.5), in(0.01), in(2.5), far_end.data(), foot.data(), &a.count, a.bounds.data(), a.tmat.data(),
          a.icer.data(), in(0), a.bounds.data(), a.tmat.data(), a.icer.data(), &c.count, c.bounds.data(), c.tmat.data(),
          c.icer.data(), &zone.n, zone.tmat.data(), zone.icer.data(), &path.n, path.tmat, path.icer, path.ityp,
          path.idx, path.handles, &path.cap, &ier);
  EXPECT_EQ(ier, 0);
  return path.shape();
}

void expect_follows_the_bend(const Shape& band, Point far_end) {
  ASSERT_THAT(band, IsClosed());
  EXPECT_TRUE(contains(band, far_end));
  EXPECT_TRUE(contains(band, {30, -1}));
  for (const Point p : samples(band, 1)) EXPECT_NEAR(distance(p, Point{}), 30, 1.5) << p;
}

TEST(Strip, FollowsABentZoneIntoARoundOrAStraightLevel) {
  for (const Shape& level : {circle(10, {30, -11}), square(20, {20, -21})}) {
    expect_follows_the_bend(strip(circle(100), bend(), level, {0, 30}, {30, -1}), {0, 30});
  }
}

TEST(Strip, WalksThroughTheFreeAreaFromAZoneTooSmallForAStep) {
  // 2² + 896 = 30², so the far end lies on the middle circle of the bend, just short of its end at
  // x = 0.
  const Point far_end{2, std::sqrt(896)};
  expect_follows_the_bend(strip(bend(), circle(0.3, far_end), circle(10, {30, -11}), far_end, {30, -1}), far_end);
}

}  // namespace
}  // namespace qor::test
