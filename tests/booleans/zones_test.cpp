/*
 * Checks the taking of islands out of a zone, where direction decides the meaning: a clockwise
 * island removes its inside, a counter-clockwise one leaves nothing but its inside. Some tests
 * pass plain shapes through zone_boolean; others keep a BlockSet across calls, so that the result
 * of one ZoneCall is the zone of the next. After a failure the zone must still hold its old
 * contours, which is why those are compared as well as ier.
 */
#include <cmath>

#include "booleans/driving.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

Shape island(double width, double height, Point corner) { return reversed(rectangle(width, height, corner)); }

TEST(Zone, LessItsIslands) {
  const Shape hole = island(20, 20, {40, 40});
  // `pieces` counts contours, so a hole adds one. In "from the boundary to a hole" the island
  // takes 50 by 10 from the square, of which 10 by 10 was hole already: 9600 - 400 = 9200, and the
  // hole, now open to the outside, is no contour of its own. In "along two" the rectangle runs
  // counter-clockwise, so 50 + 25 is what stays.
  const struct {
    const char* name;
    std::vector<Shape> zone, islands;
    int pieces;
    double area;
  } cases[] = {
      {"lens", {circle(1)}, {circle(1, {1, 0})}, 1, 2 * pi / 3 - std::sqrt(3) / 2},
      {"inside", {square(100)}, {hole}, 2, 9600},
      {"outside", {square(100)}, {island(20, 20, {140, 40})}, 1, 10000},
      {"none", {square(100)}, {}, 1, 10000},
      {"in a hole", {square(100), hole}, {island(5, 5, {45, 45})}, 2, 9600},
      {"over a hole", {square(100), hole}, {island(40, 40, {30, 30})}, 2, 8400},
      {"from the boundary to a hole", {square(100), hole}, {island(60, 10, {-10, 45})}, 1, 9200},
      {"flush with both", {square(100), hole}, {island(40, 20, {0, 40})}, 1, 8800},
      {"over one of two", {square(10), square(10, {20, 0})}, {island(14, 14, {18, -2})}, 1, 100},
      {"along two, past the start of one", {square(10), square(10, {20, 0})}, {rectangle(25, 5)}, 2, 75},
      {"touch on a common stretch", {square(10)}, {rectangle(10, 5), polygon({{5, 0}, {3, -3}, {7, -3}})}, 1, 50},
      {"of every kind", {square(100)}, {hole, island(10, 120, {10, -10}), island(5, 5, {200, 0})}, 3, 8600},
  };
  for (const auto& c : cases) {
    const auto [ier, contours] = zone_boolean(c.zone, c.islands);
    EXPECT_EQ(ier, 0) << c.name;
    EXPECT_THAT(contours, HasPiecesOfArea(c.pieces, c.area, 1e-9)) << c.name;
  }
}

TEST(Zone, StaysAsItWasWhenNothingIsLeftOrDecided) {
  EXPECT_EQ(zone_boolean({}, {}).ier, 30);
  // The first island spans -5 to 15 and swallows the square: nothing is left, 30. The second
  // coincides with the square and gives 31.
  for (const auto& [other, expected] : {std::pair{island(20, 20, {-5, -5}), 30}, std::pair{square(10), 31}}) {
    const auto [ier, contours] = zone_boolean({square(10)}, {other});
    EXPECT_EQ(ier, expected);
    EXPECT_THAT(contours, ElementsAre(square(10)));
    EXPECT_EQ(trail_names().back(), "RHCIZU");
  }
}

TEST(Zone, RefusesAResultThatWouldHoldAStretchTwice) {
  // The second island lies in the first, against the rule that islands are apart.
  EXPECT_EQ(zone_boolean({square(100)}, {island(20, 140, {40, -20}), island(10, 120, {45, -10})}).ier, 31);
}

TEST(Zone, IsTheLastContoursOfItsSet) {
  BlockSet set;
  ASSERT_EQ(ZoneCall{}(set, {circle(5, {50, 30})}), 0);
  ZoneCall on_second{.first = 2};
  ASSERT_EQ(on_second(set, {rectangle(100, 60), square(10, {200, 0})}), 0);
  // The circle lies wholly under this slot yet stays whole, because it comes before contour 2,
  // where the zone begins.
  ASSERT_EQ(on_second(set, {island(20, 80, {40, -10})}), 0);
  EXPECT_THAT(set.contours(), ElementsAre(circle(5, {50, 30}), HasArea(2400), HasArea(2400), HasArea(100)));
}

TEST(Zone, OneAttributeServesAllIslands) {
  BlockSet set{set_of({square(10)})};
  const ShapeSet b = set_of({island(10, 10, {5, 5})});
  int32_t start = 0, ier = -1;
  with_blocks(
      [&](int64_t* idx, int32_t* handles) {
        rhcizu(&set.bounds.origin, in(1), &set.count, &set.ityp.origin, &set.tmat.origin, &set.icer.origin, idx,
               handles, b.bounds.data(), &b.count, in(77), b.tmat.data(), b.icer.data(), in(-1), &start, &ier);
      },
      set.bounds, set.ityp, set.tmat, set.icer);
  ASSERT_EQ(ier, 0);
  // The island bites off one corner: the square's four sides survive, two of them shortened, and
  // the two new sides carry 77.
  EXPECT_THAT(set.contours().at(0).ityp, UnorderedElementsAre(1, 2, 3, 4, 77, 77));
}

TEST(Zone, FollowsItsStartOrTheNextCrossingAfterIt) {
  const Shape slot = island(20, 80, {40, -10});
  const Shape bite = island(20, 20, {90, 50});
  const struct {
    int first_element;
    // For element 3 the start (100, 60) is bitten off; the next crossing along the contour is (90,
    // 60), hence (89, 59).
    Point near_start;
  } cases[] = {{1, {1, 1}}, {2, {99, 1}}, {3, {89, 59}}, {4, {1, 59}}};
  for (const auto& c : cases) {
    BlockSet set;
    ZoneCall call{.keep_start = 0};
    ASSERT_EQ(call(set, {starting_at(rectangle(100, 60), c.first_element)}), 0);
    EXPECT_EQ(call.start_contour, 1);
    for (const auto& islands : {std::vector{slot}, std::vector{bite}, std::vector<Shape>{}}) {
      ASSERT_EQ(call(set, islands), 0);
      EXPECT_TRUE(contains(set.contours().at(call.start_contour - 1), c.near_start)) << c.first_element;
    }
  }
}

TEST(Zone, ReportsEveryWantOfMemory) {
  // Fails the k-th allocation for growing k, until a call finishes before reaching it. Then the
  // result must be complete: 10000 - 2000 - 25 = 7975.
  for (int k = 1;; ++k) {
    BlockSet set{set_of({square(100)})};
    fail_allocation(k);
    const int32_t ier = ZoneCall{}(set, {island(20, 120, {40, -10}), island(5, 5, {5, 5})});
    if (allocation_failure_pending()) {
      EXPECT_GT(k, 3);
      EXPECT_THAT(set.contours(), HasPiecesOfArea(3, 7975));
      break;
    }
    EXPECT_EQ(ier, 36) << k;
    EXPECT_THAT(set.contours(), ElementsAre(square(100))) << k;
  }
}

}  // namespace
}  // namespace qor::test
