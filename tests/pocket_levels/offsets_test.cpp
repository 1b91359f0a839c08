/*
 * Checks the offsetting of contours and, built on it, the search for the depth at which a pocket
 * becomes too narrow. An offset is a pair of distances, the first inward and the second, when
 * negative, back outward, so {5, -1} moves a contour in by 4 and rounds its corners with a radius
 * of 1. Contours are stored first and passed by number, and results come back as stacks of such
 * numbers or as shapes read from them. Expected areas are worked out by hand from the distances.
 * The search reads its step and its limit from the option table, so tests that change those
 * options do so before they search.
 */
#include <cmath>

#include "pocket_levels/fixture.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DoubleOffset = Pocket;
using DepthSearch = Pocket;

// A square of 100 with {12, -2} ends 10 further in, with a side of 80 and corners of radius 2;
// each corner loses 4 - pi, hence 6400 - 4 * (4 - pi). The reversed square counts as an island: it
// grows by 2 to 180 + 4 * pi, and its area is negative because of its sense.
TEST_F(DoubleOffset, RoundsTheCornersAndCountsTheContoursAfterTheFirstDistance) {
  const struct {
    const char* name;
    Shape shape;
    Point offset;
    int count, pieces;
    double area;
  } cases[] = {{"copy", l_shape(), {0, 0}, 1, 1, 7500},
               {"rounded", square(100), {12, -2}, 1, 1, 6400 - 4 * (4 - pi)},
               {"island grown", reversed(square(10)), {3, -1}, 1, 1, -(180 + 4 * pi)},
               {"circle", circle(30), {5, -1}, 1, 1, 26 * 26 * pi},
               {"vanishes at the first distance", square(10), {6, -2}, 0, 0, 0},
               {"vanishes at the second", square(10), {1, 5}, 0, 0, 0}};
  // Both routines must give the same results for the whole table.
  for (const auto routine : {nrhsof1, nrhsof2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const Numbers results;
      // Starts at -1 so that a count that was never written is not mistaken for 0, which two cases
      // expect.
      int32_t count = -1;
      ASSERT_EQ(error_of(routine, in(store_shape(c.shape, 4)), c.offset.data(), &count, &results.handle), 0);
      EXPECT_EQ(count, c.count);
      EXPECT_THAT(trajectory_shapes(results.records()), HasPiecesOfArea(c.pieces, c.area));
      for (const Shape& result : trajectory_shapes(results.records())) EXPECT_THAT(result.ityp, testing::Each(0));
    }
  }
}

// The neck is 10 wide, so going in by 6 closes it and leaves two loops, which is the count. Near
// the neck each loop bulges around the corners, the left one to about x = 36.7 and the right one
// to about 45.3. Coming back by 5 takes them to 41.7 and 40.3, so they overlap and must end as one
// contour, although the count stays 2.
TEST_F(DoubleOffset, ReunitesLoopsThatMeetOnTheWayBack) {
  const Shape pocket = dumbbell(40, 2, 10);
  const Numbers results;
  int32_t count = 0;
  ASSERT_EQ(error_of(nrhsof1, in(store_shape(pocket, 4)), Point{6, -5}.data(), &count, &results.handle), 0);
  EXPECT_EQ(count, 2);
  ASSERT_THAT(trajectory_shapes(results.records()), ElementsAre(IsClosed()));
  for (const Point point : {Point{20, 20}, {41, 20}, {62, 20}})
    EXPECT_TRUE(contains(trajectory_shape(results.records()[0]), point)) << point;
}

TEST_F(DoubleOffset, OfASetPutsAnEnclosingLoopFirstAndUnitesThoseThatCross) {
  // The contours go in as one set with a single distance, and the result is read back from the
  // caller's side of the call.
  const auto offset = [](const std::vector<Shape>& contours, double distance) {
    const ShapeSet set = set_of(contours);
    CallerSide out;
    int32_t count = -1, capacities[2] = {};
    EXPECT_EQ(
        error_of(nrhsofm, in(0), &distance, in(0.005), &set.count, set.bounds.data(), set.ityp.data(), set.tmat.data(),
                 set.icer.data(), &count, out.fourth, out.ityp, out.tmat, out.icer, out.idx, out.handles, capacities),
        0);
    return contours_in(count, out);
  };
  EXPECT_THAT(offset({square(10), square(10, {20, 0})}, 0), HasPiecesOfArea(2, 200));
  // The larger square is given second but must come out first: 28 * 28 = 784 before 8 * 8 = 64.
  EXPECT_THAT(offset({square(10, {5, 5}), square(30)}, 1), ElementsAre(HasArea(784), HasArea(64)));
  // After the offset two squares of 10 overlap in a square of 5, so their union is 200 - 25.
  EXPECT_THAT(offset({square(12), square(12, {5, 5})}, 1), HasPiecesOfArea(1, 175));
  // Of two that run along each other, the one with more elements stays.
  const Shape richer = polygon({{4, 0}, {30, 0}, {30, 10}, {17, 10}, {4, 10}});
  // After the offset both lie between y = 1 and y = 9 and share parts of those sides. A union
  // would span 28 * 8, but the result is the five-sided contour alone, 24 * 8.
  EXPECT_THAT(offset({square(10), richer}, 1), HasPiecesOfArea(1, 24 * 8));
}

TEST_F(DoubleOffset, TellsWhetherItMeetsAnIslandAndShrinksUntilSomethingIsLeft) {
  const int32_t contour = store_shape(square(10), 4);
  const auto meets = [&](Point offset, const Shape& island, const Numbers& results) {
    // The temporary stack of the island lives until the end of this full expression, so its handle
    // is valid during the call.
    return output_of<int32_t>(nrhsoa, &contour, offset.data(), in(Numbers{store_shape(island)}.handle),
                              &results.handle) == 2;
  };
  EXPECT_TRUE(meets({1, 0}, square(2, {4, 4}), {})) << "holds it";
  EXPECT_TRUE(meets({1, 0}, square(4, {7, 4}), {})) << "crosses it";
  // An island that surrounds the whole offset contour does not count as met; holding it or
  // crossing it does.
  EXPECT_FALSE(meets({1, 0}, square(30, {-5, -5}), {})) << "lies in it";

  const Numbers shrunk;
  EXPECT_FALSE(meets({7, 0}, square(2, {20, 0}), shrunk));
  // A distance of 7 is more than half the side of 10. The result fits a distance cut twice to 0.8
  // of itself: 5.6 is still too much, 4.48 leaves a square of side 1.04.
  EXPECT_THAT(trajectory_shapes(shrunk.records()), HasPiecesOfArea(1, std::pow(10 - 2 * 7 * 0.64, 2)));

  const Numbers islands{store_shape(square(1))}, none, results;
  int32_t flag = 0;
  // With no islands to meet, the call succeeds and stores no contour.
  EXPECT_EQ(error_of(nrhsoa, &contour, Point{1, 0}.data(), &none.handle, &results.handle, &flag), 0);
  EXPECT_THAT(results.records(), IsEmpty());
  // The stack for the results already holds a contour from above, and the routine insists on an
  // empty one.
  EXPECT_EQ(error_of(nrhsoa, &contour, Point{1, 0}.data(), &islands.handle, &shrunk.handle, &flag), 256);
  EXPECT_EQ(error_of(nrhsoa, &contour, Point{1, 100}.data(), &islands.handle, &results.handle, &flag), 256);
  EXPECT_NE(error_of(nrhsoa, &contour, Point{NAN, 0}.data(), &islands.handle, &results.handle, &flag), 0);
}

TEST_F(DepthSearch, FindsWhereTheContourGetsNarrowerThanTheToolRecovers) {
  set_real(34, 0.92);
  const int32_t boundary = give_pocket(rectangle(100, 60)).front();
  int32_t reached = 0;
  const auto depth = output_of<double>(nrhskfr, &boundary, in(Numbers{}.handle), &reached);
  // The limit is 0.92 * 5 = 4.6, as nrhsarv confirms below. Half the height left at depth d is 30
  // - d, which falls under 4.6 beyond 25.4; the search may stop slightly past that point.
  EXPECT_NEAR(depth, 25.45, 0.05);
  // Past the first step the corners are rounded with radius 1, which takes 4 - pi off the plain
  // rectangle.
  EXPECT_THAT(trajectory_shape(reached), HasArea((100 - 2 * depth) * (60 - 2 * depth) - (4 - pi)));

  int32_t narrow = 0;
  EXPECT_DOUBLE_EQ(output_of<double>(nrhsarv, &reached, &narrow), 4.6);
  EXPECT_EQ(narrow, yes);
  Point step;
  EXPECT_EQ(output_of<int32_t>(nrhsmao, &reached, in(0), step.data()), 4);
  EXPECT_EQ(step, (Point{5, -1}));
}

// The middle of the pocket lies at a depth of 30, so the full step to 32 leaves nothing although
// the contour at 28 is not yet narrow. The search must shorten the step instead of giving up.
TEST_F(DepthSearch, HalvesAStepThatLeavesNothing) {
  set_real(34, 0.1);  // narrow from a depth of 29.5 on, while the steps go from 28 to 32
  set_real(37, 0);
  const int32_t boundary = give_pocket(rectangle(100, 60)).front();
  int32_t reached = 0;
  EXPECT_NEAR(output_of<double>(nrhskfr, &boundary, in(Numbers{}.handle), &reached), 29.55, 0.051);
}

// The neck of 12 survives a depth of 4 but not 8, where two contours remain. The island spans 10
// to 14, so it is still inside the loop at 8 and cut by the one at 12. A strip 4 wide has no room
// for even the first step, with or without an island.
TEST_F(DepthSearch, EndsAtASplitAnIslandOrANarrowStart) {
  give_pocket(square(100));
  const Shape island = reversed(square(4, {10, 10}));
  const Shape central_island = reversed(square(1, {49.5, 6}));
  const struct {
    const char* name;
    Shape start;
    std::vector<Shape> islands;
    int32_t status, contours;
    double depth;
    int32_t error;
  } cases[] = {{"split", dumbbell(40, 20, 12), {}, 1, 2, 8, 23},
               {"island", square(100), {island}, 1, 1, 12, 0},
               {"narrow", rectangle(100, 4), {}, 2, 0, 0, 23},
               {"narrow with an island", rectangle(100, 4, {0, 4}), {central_island}, 2, 0, 0, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t start = store_shape(c.start, 4);
    Numbers islands, work;
    for (const Shape& shape : c.islands) islands.push(store_shape(shape, 1));
    int32_t reached = 0, status = -1;
    double depth = -1;
    ASSERT_EQ(error_of(nrhsmai, &start, &islands.handle, &reached, &depth, &status, &work.handle), 0);
    EXPECT_EQ(std::tuple(status, work.size(), depth), std::tuple(c.status, c.contours, c.depth));
    // The full search fails on a split and on a narrow start, but it can deal with an island in
    // the way.
    EXPECT_EQ(error_of(nrhskfr, &start, &islands.handle, &reached, &depth), c.error);
  }
}

TEST_F(DepthSearch, RefusesATerminalStartAndAStepThatLeadsNowhere) {
  const Numbers islands;
  int32_t reached = 0;
  double depth = 0;
  // A contour of kind 12 has a zero offset and is followed by kind 12 again, so no depth would
  // ever be gained from it.
  EXPECT_EQ(error_of(nrhskfr, in(store_shape(square(50), 12)), &islands.handle, &reached, &depth), 256);
  // NAN is a float, and the list needs one element type, hence the explicit double.
  for (const double step : {0.0, -1.0, double{NAN}}) {
    set_real(26, step);
    EXPECT_EQ(error_of(nrhskfr, in(store_shape(square(50), 1)), &islands.handle, &reached, &depth), 256);
  }
}

}  // namespace
}  // namespace qor::test
