/*
 * Combines two closed contours in one call, and whole sets of them in another, and compares the
 * outcome with areas worked out by hand. The first operand is also where the result goes, so each
 * call gets a fresh table or set unless the test is about leaving it unchanged. The direction of
 * the contours chooses the operation, and the status tells whether one contour, two or none came
 * out. Failures, spoiled input and missing memory are tried as well, and mostly have to leave the
 * first operand as it was.
 */
#include <cmath>
#include <limits>

#include "booleans/driving.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The routine takes `b` first and `a` after it, and writes the result over `a`. The status starts
// at -1, which none of the tests accepts.
int32_t combine(CallerSide& a, const Shape& b, int32_t no_ityp_flag = 0) {
  int32_t ier = -1;
  ncbool(&no_ityp_flag, &b.n, b.tmat.data(), b.icer.data(), b.ityp.data(), &a.n, a.tmat, a.icer, a.ityp, a.idx,
         a.handles, &a.cap, &ier);
  return ier;
}

/// The closed contour that follows the first in the table's blocks.
Shape second_contour(const CallerSide& side) {
  // Looks at the whole capacity, because the second contour lies beyond the elements that the
  // table counts.
  const Shape all = shape_of(side.cap, side.rows(), side.codes());
  Shape contour;
  // No length is given for the second contour, so elements are added until it closes. The test for
  // an empty contour lets the first element in, and the capacity ends the search if the contour
  // never closes.
  for (int i = side.n + 1; i <= side.cap && (contour.n == 0 || largest_gap(contour) > 1e-9); ++i) {
    contour.add(all.element(i));
  }
  return contour;
}

Shape clockwise_square(double side, Point corner = {}) { return reversed(square(side, corner)); }

// Two anticlockwise contours intersect, two clockwise ones unite into a clockwise result with a
// negative area, and one of each gives the difference.
TEST(TwoContours, OrientationChoosesTheOperationFromEveryStart) {
  // The lens shared by two unit circles whose centres are 1 apart, about 1.228. Their union covers
  // 2 pi less this lens, and is negative in the table because it runs clockwise.
  const double lens = 2 * pi / 3 - std::sqrt(3) / 2;
  const Shape whole_circle = shape_of({arc({0, 0}, 10, 0, 2 * pi)});
  const double corner = 10 * std::sqrt(0.5);
  // Its arc runs across the start of the circle.
  const Shape cap = Pen({corner, -corner}).arc_to({corner, corner}, pi / 2).close();
  // A segment of angle pi / 2 in a circle of radius 10: 10 * 10 / 2 * (pi / 2 - sin(pi / 2)),
  // about 28.5.
  const double cap_area = 50 * (pi / 2 - 1);
  const struct {
    const char* name;
    Shape a, b;
    std::vector<double> areas;
  } cases[] = {
      {"intersection", square(10), square(10, {5, 5}), {25}},
      {"union", clockwise_square(10), clockwise_square(10, {5, 5}), {-175}},
      {"difference", square(10), clockwise_square(10, {5, 5}), {75}},
      {"through-slot", rectangle(100, 60), reversed(rectangle(20, 80, {40, -10})), {2400, 2400}},
      {"shared edge", clockwise_square(10), clockwise_square(10, {10, 0}), {-200}},
      {"edge shared over several elements",
       subdivided(clockwise_square(10), 3),
       subdivided(clockwise_square(10, {10, 0}), 2),
       {-200}},
      {"union of circles", reversed(circle(1)), reversed(circle(1, {1, 0})), {lens - 2 * pi}},
      {"circle of one element", whole_circle, square(20), {25 * pi}},
      // Met once where its one element both starts and ends.
      {"less a square that touches the start of a circle", whole_circle, clockwise_square(2, {10, -1}), {100 * pi}},
      {"union of a circle with a square that touches its start",
       reversed(whole_circle),
       clockwise_square(2, {10, -1}),
       {-100 * pi - 4}},
      {"circle and a cap of it", whole_circle, cap, {cap_area}},
      {"cap and its circle", cap, whole_circle, {cap_area}},
      {"circle less a cap of it", whole_circle, reversed(cap), {100 * pi - cap_area}},
      {"island that touches from inside", square(40), reversed(circle(10, {20, 10})), {1600 - 100 * pi}},
      {"island that touches a cusp",
       Pen({0, 0}).line_to({5, 0}).line_to({5, 5}).arc_to({0, 0}, -pi / 2).close(),
       reversed(circle(5, {0, -5})),
       {25 - 25 * pi / 4}},
      {"nested: the outer stays", square(10, {5, 5}), square(30), {900}},
      {"nested the other way", square(30), clockwise_square(10, {5, 5}), {900}},
      {"disjoint: both stay", square(10), clockwise_square(20, {30, 0}), {100, -400}},
  };
  for (const auto& c : cases) {
    // Any element may come first, so a crossing or a shared edge also falls where a contour starts
    // and ends.
    for (const Shape& a : every_rotation(c.a)) {
      for (const Shape& b : every_rotation(c.b)) {
        SCOPED_TRACE(testing::Message() << c.name << "\nA " << a << "\nB " << b);
        CallerSide side{a};
        // The status is 1 when a second contour follows the first. The slot, for example, leaves
        // two parts of 40 by 60.
        ASSERT_EQ(combine(side, b), c.areas.size() > 1 ? 1 : 0);
        EXPECT_THAT(side.shape(), AllOf(IsClosed(), HasArea(c.areas[0])));
        if (c.areas.size() == 1) continue;
        EXPECT_THAT(second_contour(side), AllOf(IsClosed(), HasArea(c.areas[1])));
      }
    }
  }
}

TEST(TwoContours, ThousandsOfCrossingsSomeWithinTheToleranceOfAVertex) {
  const Shape a = flower(10000), b = translated(a, {3.1, 1.7});
  CallerSide both{a}, either{reversed(a)};
  ASSERT_EQ(combine(both, b), 0);
  ASSERT_EQ(combine(either, reversed(b)), 0);
  // The first result is the intersection and the second the union with a negative sign.
  // Subtracting adds the two, and intersection and union together have the area of both flowers,
  // whatever the shape of the overlap.
  EXPECT_NEAR(signed_area(both.shape()) - signed_area(either.shape()), 2 * signed_area(a), 100);
}

TEST(TwoContours, ElementsKeepTheirCodesAndAttributes) {
  CallerSide side{square(10)};
  Shape b = with_attributes_from(101, square(10, {5, 5}));
  // Marks the bottom edge of B, the element with attribute 101. The overlap is bounded by the
  // right and top edges of A, 2 and 3, and by the left and bottom edges of B, 104 and 101, so the
  // mark has to show up once.
  b.icer[0] = 5;
  ASSERT_EQ(combine(side, b), 0);
  EXPECT_THAT(side.shape().ityp, UnorderedElementsAre(2, 3, 104, 101));
  EXPECT_THAT(side.shape().icer, UnorderedElementsAre(1, 1, 1, 5));
  // Two records: 2 (4 + 4 * 2 + 4) + 10 elements, reached from 4 in steps of 20.
  EXPECT_EQ(side.cap, 44);
}

TEST(TwoContours, LeavesTheAttributeBlockAloneWhenToldThatThereIsNone) {
  CallerSide side{square(10)};
  // The result has more elements than the square had, yet the four attributes have to stay 1 to 4.
  ASSERT_EQ(combine(side, reversed(square(10, {5, 5})), -1), 0);
  EXPECT_THAT(shape_of(side.n, side.rows(), side.codes()), HasArea(75));
  EXPECT_THAT(std::vector(side.attributes(), side.attributes() + 4), ElementsAre(1, 2, 3, 4));
}

TEST(TwoContours, FailureLeavesTheFirstAsItWas) {
  // Lies clear of the first square, so the code has to be noticed even though nothing crosses.
  Shape bad_code = square(10, {30, 0});
  bad_code.icer[1] = 9;
  const struct {
    const char* name;
    Shape b;
    int32_t ier;
  } cases[] = {
      {"identical", square(10), 2},
      {"no elements", Shape{}, 2},
      {"only an edge in common", square(10, {10, 0}), 3},
      {"bad code", bad_code, 228},
  };
  for (const auto& c : cases) {
    CallerSide side{square(10)};
    EXPECT_EQ(combine(side, c.b), c.ier) << c.name;
    EXPECT_EQ(side.shape(), square(10)) << c.name;
  }
}

TEST(TwoContours, CannotDecideNumbersThatAreNotFinite) {
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    // Eight elements of five numbers each, so every number of the contour is spoiled once.
    for (std::size_t k = 0; k < 40; ++k) {
      Shape spoiled = rounded_rectangle(20, 20, 5);
      spoiled.tmat[k] = bad;
      CallerSide first{spoiled}, second{circle(12, {10, 10})};
      const int32_t as_a = combine(first, circle(12, {10, 10})), as_b = combine(second, spoiled);
      // 1e300 is finite, so any ordinary answer will do. What counts is that the call comes back
      // with one.
      if (std::isfinite(bad)) {
        EXPECT_THAT(as_a, testing::AnyOf(0, 1, 2, 3));
        EXPECT_THAT(as_b, testing::AnyOf(0, 1, 2, 3));
      } else {
        // Not a result made of numbers that mean nothing: the geometry cannot be decided.
        EXPECT_EQ(as_a, 2) << bad << " at " << k;
        EXPECT_EQ(as_b, 2) << bad << " at " << k;
      }
    }
  }
}

TEST(TwoContours, AnswersMistakesWithAWordAndServesTheNextCall) {
  const auto with_code = [](int32_t code) {
    Shape shape = square(10, {5, 5});
    shape.icer[2] = code;
    return shape;
  };
  Shape point_arc = square(10, {5, 5});
  point_arc.add(arc({15, 15}, 0, 0, pi));
  const Shape far = square(10, {1e6, 1e6});
  const struct {
    const char* name;
    Shape a, b;
    int32_t count_a, count_b;
    // The answers that are accepted. Several stand where the outcome of a mistake is left open.
    std::vector<int32_t> words;
  } cases[] = {
      {"no elements in A", square(10), square(10, {5, 5}), 0, 4, {2}},
      {"a count below 0 in A", square(10), square(10, {5, 5}), -3, 4, {2}},
      {"a count below 0 in B", square(10), square(10, {5, 5}), 4, -3, {2}},
      {"code 0", square(10), with_code(0), 4, 4, {0, 2, 228}},
      {"code 7", square(10), with_code(7), 4, 4, {0, 2, 228}},
      {"code -1", square(10), with_code(-1), 4, 4, {0, 2, 228}},
      {"a vertex twice", square(10), polygon({{5, 5}, {15, 5}, {15, 5}, {15, 15}, {5, 15}}), 4, 5, {0, 2}},
      {"an arc of radius 0", square(10), point_arc, 4, 5, {0, 2}},
      {"open", square(10), polyline({{5, 5}, {15, 5}, {15, 15}}), 4, 2, {0, 1, 2, 3}},
      {"crossing itself", square(10), polygon({{5, 5}, {15, 15}, {15, 5}, {5, 15}}), 4, 4, {0, 1, 2, 3}},
      {"far from the origin", far, translated(far, {5, 5}), 4, 4, {0}},
  };
  for (const auto& c : cases) {
    CallerSide side{c.a};
    // Replaces the true count after the table has been filled, so that 0 and -3 reach the routine
    // with real elements behind them.
    side.n = c.count_a;
    int32_t ier = -1;
    ncbool(in(0), &c.count_b, c.b.tmat.data(), c.b.icer.data(), c.b.ityp.data(), &side.n, side.tmat, side.icer,
           side.ityp, side.idx, side.handles, &side.cap, &ier);
    EXPECT_THAT(c.words, Contains(ier)) << c.name;
    // With 0 and 1 a result has replaced the first contour and its count may differ. After any
    // other answer the count has to be the one passed in.
    if (ier != 0 && ier != 1) {
      EXPECT_EQ(side.n, c.count_a) << c.name;
    }
    // A plain intersection straight afterwards shows that the mistake has left nothing behind that
    // upsets the next call.
    CallerSide next{square(10)};
    ASSERT_EQ(combine(next, square(10, {5, 5})), 0) << c.name;
    EXPECT_THAT(next.shape(), HasArea(25)) << c.name;
  }
}

TEST(TwoContours, ReportsEveryWantOfMemory) {
  for (int k = 1;; ++k) {
    CallerSide side{square(10)};
    fail_allocation(k);
    const int32_t ier = combine(side, square(10, {5, 5}));
    if (allocation_failure_pending()) {
      // Reaching a round after the third proves that at least three allocations were made to fail
      // before the call could succeed.
      EXPECT_GT(k, 3);
      EXPECT_THAT(side.shape(), HasArea(25));
      break;
    }
    EXPECT_EQ(ier, 36) << k;
    EXPECT_EQ(side.shape(), square(10)) << k;
  }
}

// `first` is the contour of the set at which the first operand begins. The result replaces the
// set's contours, and each operand has a parity of its own.
int32_t combine_sets(BlockSet& set, int32_t first, int32_t parity_a, const ShapeSet& b, int32_t parity_b) {
  int32_t status = -1;
  with_blocks(
      [&](int64_t* idx, int32_t* handles) {
        rhbool(&set.tmat.origin, &set.icer.origin, &set.ityp.origin, &set.bounds.origin, &first, &set.count, handles,
               idx, &parity_a, b.tmat.data(), b.icer.data(), b.ityp.data(), b.bounds.data(), &b.count, &parity_b,
               &status);
      },
      set.bounds, set.ityp, set.tmat, set.icer);
  return status;
}

class TwoSets : public testing::Test {
  // A zone boolean that does not keep its start turns start keeping off for the calls that follow.
  void SetUp() override { zone_boolean({square(1)}, {}); }
};

TEST_F(TwoSets, ParitiesDecideOnContoursThatMeetNothing) {
  // No contours meet, so each stays or goes as a whole. Parity 0 of A keeps the contours of B
  // outside A, here the one of area 4, and 1 keeps those inside, here the one of 100. Parity 0 of
  // B keeps the square of 900, which lies outside B, and 1 drops it.
  const struct {
    int32_t parity_a, parity_b;
    int pieces;
    double area;
  } cases[] = {{0, 0, 2, 900 + 4}, {1, 0, 2, 900 + 100}, {0, 1, 1, 4}, {1, 1, 1, 100}};
  for (const auto& c : cases) {
    BlockSet set{set_of({square(30)})};
    ASSERT_EQ(combine_sets(set, 1, c.parity_a, set_of({square(10, {5, 5}), square(2, {50, 0})}), c.parity_b), 0);
    EXPECT_THAT(set.contours(), HasPiecesOfArea(c.pieces, c.area));
  }
}

TEST_F(TwoSets, VerticesJustOverTheToleranceApartAreDecidedMagnified) {
  // The first vertex is 0.0012 below the corner (10, 10) of the square, too close for a single
  // attempt to decide. The edge from (-5, 3) enters the square at about (0, 5.33), which leaves a
  // triangle of 10 * 4.67 / 2 = 70 / 3. The tolerance of 0.02 below allows for the small offset.
  const Shape wedge = polygon({{10, 9.9988}, {5, 20}, {-5, 3}});
  CallerSide single_attempt{square(10)};
  EXPECT_EQ(combine(single_attempt, wedge), 2);
  // The crossing discs are there to be magnified along with it.
  BlockSet set{set_of({square(10), circle(1, {50, 0})})};
  ASSERT_EQ(combine_sets(set, 1, 0, set_of({wedge, circle(1, {51, 0})}), 0), 0);
  EXPECT_THAT(set.contours(), ElementsAre(HasArea(70.0 / 3, 0.02), HasArea(2 * pi / 3 - std::sqrt(3) / 2)));
}

TEST_F(TwoSets, AnEmptyOperandAndUndecidedGeometryChangeNothing) {
  BlockSet set{set_of({square(10)})};
  // The set has one contour, so beginning at the second leaves the first operand empty.
  EXPECT_EQ(combine_sets(set, 2, 0, set_of({square(5)}), 0), 3);
  EXPECT_EQ(combine_sets(set, 1, 0, set_of({}), 0), 3);
  EXPECT_EQ(combine_sets(set, 1, 0, set_of({square(10)}), 0), 2);
  EXPECT_THAT(trail_records(), Contains("RHBOOL 2"));
  // The same set went through all three calls, so this covers each of them.
  EXPECT_THAT(set.contours(), ElementsAre(square(10)));
}

}  // namespace
}  // namespace qor::test
