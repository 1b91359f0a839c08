/*
 * Checks distances from a point to a side, positions along a side, and projections of points onto
 * a set of contours. Some tests call the routines directly; the others share a fixture whose block
 * of records is passed back in on each call, so records pile up within a test in the order of its
 * calls. Expected values come from simple geometry, such as feet on circles about the origin.
 */
#include <cstring>

#include "platform/allocation_faults.hpp"
#include "qor/offsets_booleans.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(PointDistance, TiesGoToTheFirstElementOrToTheLast) {
  const Shape side = Pen({0, 0}).line_to({10, 0}).arc_to({10, 4}, pi).line_to({0, 4}).shape();
  const Point p{5, 1.9999};
  double dist = 0;
  Point foot;
  int32_t number = 0;

  nmkdis(Point{15, 2}.data(), &side.n, side.tmat.data(), side.icer.data(), &dist);
  EXPECT_NEAR(dist, 3, 1e-12);
  // The point lies 1.9999 from element 1 and 2.0001 from element 3, near enough to count as a tie:
  // nmkdi1 gives the foot on element 1, nmkdi2 gives element 3 with its own, slightly greater
  // distance.
  nmkdi1(p.data(), &side.n, side.tmat.data(), side.icer.data(), &dist, foot.data());
  EXPECT_THAT(foot, NearPoint({5, 0}));
  nmkdi2(p.data(), &side.n, side.tmat.data(), side.icer.data(), &dist, foot.data(), &number);
  EXPECT_EQ(number, 3);
  EXPECT_NEAR(dist, 2.0001, 1e-12);

  // With no elements the distance comes out as 100000 and the foot is not written, so it still
  // holds (5, 4) from nmkdi2 above.
  nmkdi1(p.data(), in(0), side.tmat.data(), side.icer.data(), &dist, foot.data());
  EXPECT_EQ(dist, 100000);
  EXPECT_THAT(foot, NearPoint({5, 4}));
}

TEST(PortionLength, FindsThePointAtAFractionOfTheWay) {
  const Shape open = polyline({{0, 0}, {0.2, 0}, {0.2, 0.3}, {0.3, 0.3}});
  const struct {
    const char* name;
    Shape side;
    // The whole part of a position is the element number from 1, the rest the share of that
    // element: 4.5 to 2 on the square is 5 + 10 = 15 long, and half of it, 7.5, ends 2.5 along
    // element 1.
    double from, to, fraction;
    int32_t ier;
    double length;
    Point point;
  } cases[] = {
      {"start", square(10), 1.5, 3.5, 0, 0, 20, {5, 0}},
      {"across the closure", square(10), 4.5, 2, 0.5, 0, 15, {2.5, 0}},
      {"on an arc", circle(2), 1, 2.5, 1.0 / 3, 0, 3 * pi, {0, 2}},
      {"the very end, whatever the rounding", open, 1, 4, 1, 0, 0.6, {0.3, 0.3}},
      {"wrapping an open side", open, 3, 2, 0.5, 2, 0, {}},
      {"beyond the side", open, 1, 4.1, 0.5, 256, 0, {}},
      {"beyond the portion", open, 1, 4, 1.1, 256, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double len = 0;
    Point point{9, 9};
    int32_t ier = -1;
    nrconac(&c.side.n, c.side.tmat.data(), c.side.icer.data(), &c.from, &c.to, &c.fraction, &len, point.data(), &ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_NEAR(len, c.length, 1e-12);
    EXPECT_THAT(point, NearPoint(c.point));
  }
}

// Four 16-bit integers and two reals take 24 bytes, the room of three doubles, hence the step of 3
// in record() and a capacity of 90 for 30 records.
struct Record {
  int16_t contour, kind, side, tag;
  double x, y;
};

class PointRecords : public testing::Test {
 protected:
  int32_t project(int32_t mode, int16_t tag, Point p, int16_t contour) {
    int32_t ier = -1;
    nmk002(&mode, &tag, p.data(), &contour, &set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), at_origins,
           nullptr, &count, &block.origin, &block.index, &block.handle, &capacity, &ier);
    return ier;
  }

  void append(int16_t contour, Point p) {
    int32_t ier = -1;
    nmksto(&contour, in<int16_t>(1), in<int16_t>(1), in<int16_t>(0), p.data(), &count, &block.origin, &block.index,
           &block.handle, &capacity, &ier);
    ASSERT_EQ(ier, 0);
  }

  Record record(int number) const {
    Record r;
    std::memcpy(&r, block.data() + 3 * (number - 1), sizeof r);
    return r;
  }
  Point point(int number) const { return {record(number).x, record(number).y}; }

  ShapeSet set = set_of({circle(10), circle(20)});
  const int32_t at_origins[3] = {1, 1, 1};
  CallerBlock<double> block;
  int32_t count = 0;
  int32_t capacity = 0;
};

TEST_F(PointRecords, HoldTheFootOnTheContourAsked) {
  ASSERT_EQ(project(5, -7, {3, 4}, 2), 0);
  const Record r = record(1);
  EXPECT_THAT((std::array{r.contour, r.kind, r.side, r.tag}), ElementsAre(2, 2, 2, -7));
  EXPECT_THAT(point(1), NearPoint({12, 16}));

  EXPECT_EQ(project(1, 0, {3, 4}, 3), 228);
  EXPECT_EQ(count, 1);
  EXPECT_THAT(trail_names(), ElementsAre("NMK0BCQ", "NMK002"));
}

TEST_F(PointRecords, GrowThirtyAtATime) {
  for (int i = 1; i <= 31; ++i) {
    append(1, {1.0 * i, 0});
    EXPECT_EQ(capacity, i <= 30 ? 90 : 180);
  }
  EXPECT_EQ(point(30), (Point{30, 0}));
  // Record 31 takes doubles 90 to 92; the rest of the grown block must be zero.
  EXPECT_THAT(std::vector(block.data() + 93, block.data() + 180), testing::Each(0.0));
}

TEST_F(PointRecords, ChainBackwardsFromTheFourthLastUpToOneWithoutContour) {
  for (const int16_t contour : std::array<int16_t, 4>{1, 0, 2, 1}) append(contour, {1, 1});
  for (int i = 0; i < 3; ++i) append(1, {3, 4});

  // This routine takes 32-bit indexes, so the origin is the block itself.
  nmk005(nullptr, nullptr, set.bounds.data(), set.tmat.data(), set.icer.data(), at_origins, nullptr, &count,
         block.data(), in(1));
  // Record 4, the fourth last, takes record 5's (3, 4) onto the circle of 10 as (6, 8); record 3
  // takes that onto the circle of 20 as (12, 16); record 2 has contour 0 and ends the chain.
  EXPECT_THAT(
      (std::array{point(1), point(2), point(3), point(4), point(5)}),
      ElementsAre(NearPoint({1, 1}), NearPoint({1, 1}), NearPoint({12, 16}), NearPoint({6, 8}), NearPoint({3, 4})));
}

TEST(ContourProjection, TakesAFootOffTheTipOfASpike) {
  const ShapeSet set = set_of({circle(1), polygon({{0, 0}, {10, 0}, {15, -5}, {10, 0.001}, {10, 10}})});
  Point foot;
  int32_t number = 0, moved = -1, ier = -1;
  const auto project = [&](Point p) {
    nmk0bcq(&set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), in(2), p.data(), foot.data(), &number,
            &moved, &ier);
  };

  project({4, -1});
  EXPECT_THAT((std::array{number, moved, ier}), ElementsAre(3, 0, 0));
  EXPECT_THAT(foot, NearPoint({4, 0}));
  // The nearest point is the tip (15, -5), so the foot moves to the far end of element 5, counted
  // through the set: two arcs of the circle, then the third edge of the polygon.
  project({17, -7});
  EXPECT_THAT((std::array{number, moved, ier}), ElementsAre(5, 1, 0));
  EXPECT_THAT(foot, NearPoint({10, 0.001}));
}

TEST_F(PointRecords, AreReleasedWhenMemoryRunsOut) {
  for (int i = 0; i < 30; ++i) append(1, {});
  // Thirty records fill the block, so the next one has to allocate. Arming the fault any earlier
  // could hit an append instead.
  fail_allocation(1);
  EXPECT_EQ(project(1, 0, {3, 4}, 1), 36);
  EXPECT_EQ(block.handle, 0);
}

}  // namespace
}  // namespace qor::test
