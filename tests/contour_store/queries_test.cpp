/*
 * Asks the store about contours it already holds: their extreme points, which of them holds a
 * point, how two of them relate, and where a line meets or nears one. Contours are stored first
 * and then passed on by number, while stacks go by handle. Outcomes come back through output
 * arguments and the fixture's ier, and failures are also compared with the records of the trail.
 * The last test makes the queries fail one after another, so the order of its calls is the order
 * of the records it expects.
 */
#include "contour_store/stored.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

using StoreQueries = StoreTest;

TEST_F(StoreQueries, FindExtremePointsAndLines) {
  const int32_t dome = store_closed(Pen({0, 2}).line_to({10, 2}).arc_to({0, 2}, pi).close());
  int32_t lowest = 0, highest = 0, top = 0, bottom = 0;
  Point points[4];
  nog007(&dome, &lowest, &highest, points[0].data(), &ier);
  // The counts tell how many points share the extreme height. The dome has two lowest points and
  // one highest, so points holds lowest, highest, lowest, highest, with the single top repeated.
  EXPECT_EQ(lowest, 2);
  EXPECT_EQ(highest, 1);
  EXPECT_THAT(points, ElementsAre(NearPoint({0, 2}), NearPoint({5, 7}), NearPoint({10, 2}), NearPoint({5, 7})));

  nog001(nullptr, &dome, nullptr, &top, &bottom, &ier);
  EXPECT_THAT(stored(top), NearShape(polyline({{-50000, 7}, {100000, 7}})));
  EXPECT_THAT(stored(bottom), NearShape(polyline({{-50000, 2}, {100000, 2}})));
  EXPECT_THAT(stored(top).ityp, ElementsAre(2));

  nog007(&top, &lowest, &highest, points[0].data(), &ier);
  nog001(nullptr, in(9), nullptr, &top, &bottom, &ier);
  // An open contour is refused with 49 by nog007 itself. The unknown number 9 fails with 1 in the
  // lookup, which nog001 reports on as 10, so the inner record comes first.
  EXPECT_THAT(trail_records(), ElementsAre("NOG007 49", "NOCINF 1", "NOG001 10"));
}

TEST_F(StoreQueries, FindTheContourThatHoldsAPointOrIsNearest) {
  const int32_t line = store_line({0, 50}, {9, 50});
  // The open line takes position 1 yet is never the answer, so the first square is number 2: the
  // number is the position in the stack, not a count of closed contours.
  const CallerStack<int32_t> all{line, store_closed(square(10)), store_closed(square(10, {20, 0}))}, open_only{line};
  const struct {
    int32_t stack;
    Point point;
    int32_t number, whereabouts;
    double distance;
    // Whereabouts is 0 inside, 1 on the outline and 2 outside. The point (17, 5) is 7 from the
    // first square and 3 from the second, so the second wins. A stack without closed contours is
    // no error and leaves -1 and 1e10, whereas handle 0 gives the same values with 35.
    int32_t error = 0;
  } cases[] = {{all.handle, {5, 5}, 2, 0, 0},
               {all.handle, {20, 5}, 3, 1, 0},
               {all.handle, {17, 5}, 3, 2, 3},
               {open_only.handle, {5, 5}, -1, 0, 1e10},
               {0, {5, 5}, -1, 0, 1e10, 35}};
  for (const auto& c : cases) {
    int32_t number = -1, whereabouts = -1;
    double gap = -1;
    nog005(&c.stack, c.point.data(), &number, &whereabouts, &gap, &ier);
    EXPECT_EQ(std::tie(number, whereabouts, gap, ier), std::tie(c.number, c.whereabouts, c.distance, c.error));
  }
}

TEST_F(StoreQueries, RelateTwoContours) {
  const int32_t first = store_closed(square(10));
  const struct {
    const char* name;
    int32_t other, strictly, allowing_a_touch;
  } cases[] = {
      {"apart", store_closed(square(2, {20, 0})), 0, 0},      {"inside", store_closed(square(2, {2, 2})), 1, 1},
      {"around", store_closed(square(30, {-5, -5})), 2, 2},   {"crossing", store_closed(square(10, {5, 5})), 3, 3},
      {"touching", store_closed(square(10, {10, 10})), 3, 0}, {"open inside", store_line({2, 2}, {4, 4}), 0, 0},
      {"open across", store_line({-2, 2}, {4, 4}), 3, 3},
  };
  for (const auto& c : cases) {
    int32_t relation = -1;
    nog006(&first, &c.other, &relation, &ier);
    EXPECT_EQ(relation, c.strictly) << c.name;
    nog006b(&first, &c.other, &relation, &ier);
    EXPECT_EQ(relation, c.allowing_a_touch) << c.name;
  }
}

TEST_F(StoreQueries, MeasureALineAgainstAContour) {
  const int32_t part = store_closed(u_shape());
  int32_t count = 0;
  Point first, second;
  // The line runs from right to left across both legs of the U and meets it at x = 100, 70, 30 and
  // 0. The points returned are the first and last along the line, not the leftmost and rightmost.
  nog010(in(store_line({150, 70}, {-50, 70})), &part, &count, first.data(), second.data(), &ier);
  EXPECT_EQ(count, 4);
  EXPECT_THAT(first, NearPoint({100, 70}));
  EXPECT_THAT(second, NearPoint({0, 70}));

  double gap = 0;
  // The line starts in the slot, 3 above its floor at y = 40 and 20 from either wall. The contour
  // must be the first argument; swapped, the call gives 10.
  const int32_t line = store_line({50, 43}, {50, 90});
  nog404(&part, &line, &gap, first.data(), second.data(), &ier);
  EXPECT_NEAR(gap, 3, 1e-9);
  EXPECT_THAT(first, NearPoint({50, 40}));
  EXPECT_THAT(second, NearPoint({50, 43}));
  nog404(&line, &part, &gap, first.data(), second.data(), &ier);
  EXPECT_EQ(ier, 10);
}

TEST_F(StoreQueries, NameTheFailingStepInTheTrail) {
  const int32_t open = store_line({0, 0}, {10, 0}), closed = store_closed(square(10));
  int32_t number = 0, code = 0, count = 0;
  double gap = 0;
  Point p, q;
  nog005(in(0), Point{}.data(), &number, &code, &gap, &ier);
  nog006(&open, &closed, &code, &ier);
  nog006b(&open, &closed, &code, &ier);
  nog010(in(99), &closed, &count, p.data(), q.data(), &ier);
  nog404(&open, &closed, &gap, p.data(), q.data(), &ier);
  write({.pass_mode = by_width_of_cut, .depth = -1});
  double diameter = -1, flat_radius = -1, step = -1;
  nog020(&diameter, &flat_radius, &step, &ier);
  EXPECT_EQ(ier, 37);
  EXPECT_EQ(std::tie(diameter, flat_radius, step), std::tuple(0, 0, 0)) << "cleared on failure";
  double width = -1;
  nog021(in(0.0), in(0.0), in(5.0), in(0.0), in(-1.0), &width, &ier);
  EXPECT_EQ(ier, 1) << "and named nowhere";
  nog101(nullptr, &open, nullptr, in(0.0), &number, &ier);
  // nog006b records under the name NOG006. The bad depth gives one record, from nog020, because
  // nog021 returns its 1 without any. nog101 passes on the 49 of nog007 unchanged, after that
  // routine's own record.
  EXPECT_THAT(trail_records(), ElementsAre("NOG005 35", "NOG006 49", "NOG006 49", "NOCINF 1", "NOG010 10", "NOG404 10",
                                           "NOG020 37", "NOG007 49", "NOG101 49"));
}

}  // namespace
}  // namespace qor::test
