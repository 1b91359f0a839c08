/*
 * Runs the kernel routines that judge a whole contour or side, from point position and distance to
 * orientation, joints and simplification, against worked values or the support library's geometry.
 * A test builds a Shape and hands its n, tmat and icer over as raw pointers; routines that want
 * byte flags in place of the icer codes get them from arc_flags. Many outputs start at a value
 * such as 9 that no case expects, so a routine that writes nothing fails. Several tests repeat a
 * case on reversed or rotated copies, since the starting element must not matter and reversal may
 * change no more than a sign.
 */
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

std::vector<uint8_t> arc_flags(const Shape& shape) {
  std::vector<uint8_t> flags;
  for (const Curve& curve : shape.elements()) flags.push_back(curve.is_arc() ? 0xFF : 0);
  return flags;
}

// A nonzero ier takes the place of the position, so one number tells -1 for inside, 0 for on the
// contour, 1 for outside and 31 for doubt.
int position_of(Point p, const Shape& contour) {
  int32_t position = 9, ier = 0;
  cnpconi(p.data(), &contour.n, contour.tmat.data(), contour.icer.data(), &position, &ier);
  return ier != 0 ? ier : position;
}

TEST(PointInContour, AgreesWithTheSignedDistance) {
  Random random(4);
  for (int k = 0; k < 300; ++k) {
    const Shape contour = random_contour(random);
    for (const Shape& shape : {contour, reversed(contour)}) {
      for (const Curve& curve : contour.elements()) {
        // Level with a vertex or a summit is where the count is delicate.
        const double summit = curve.is_arc() ? curve.centre().y + curve.radius() : 0;
        // The shift goes up to twice the 0.001 point tolerance, so the level may count as that of
        // the vertex or just miss it.
        const double nearly_level = start_of(curve).y + random.real(-0.002, 0.002);
        for (const double y : {random.real(-60, 60), start_of(curve).y, summit, nearly_level}) {
          const Point p{random.real(-60, 60), y};
          const double depth = signed_distance(p, contour);
          if (std::abs(depth) < 0.005) continue;
          // A ray that just misses the flat end of an arc loses half a crossing. That must show as doubt.
          const int position = position_of(p, shape);
          if ((y == nearly_level || y == summit) && position == 31) continue;
          ASSERT_EQ(position, depth > 0 ? -1 : 1) << p << shape;
        }
        ASSERT_EQ(position_of(point_on(curve, 0.3), shape), 0) << shape;
      }
    }
  }
}

TEST(PointInContour, HandlesLevelEdgesCirclesAndDoubt) {
  EXPECT_EQ(position_of({0.5, 0.0005}, square(1)), 0);
  EXPECT_EQ(position_of({-1, 0}, square(1)), 1);
  EXPECT_EQ(position_of({0, 0}, shape_of({arc({0, 0}, 1, 0, 2 * pi)})), -1);
  EXPECT_EQ(position_of({0, 0}, Shape{}), 1);

  const Shape twice = polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 2}, {0, 2}});
  // The square is run round twice, so the point is enclosed twice; that is reported as doubt and
  // not as inside.
  EXPECT_EQ(position_of({1, 1}, twice), 31);
  EXPECT_THAT(trail_names(), ElementsAre("CNPCONI"));
  int32_t position = 0;
  EXPECT_EQ(cnpco1(Point{1, 1}.data(), &twice.n, twice.tmat.data(), twice.icer.data(), &position), 1);
  EXPECT_EQ(cnpcon(Point{1, 1}.data(), in(2), circle(3).tmat.data(), arc_flags(circle(3)).data(), &position), 0);
  EXPECT_EQ(position, -1);
}

TEST(PointAgainstSide, FindsTheNearestElement) {
  // Elements are numbered through the whole set: the circle has 1 and 2, the square 3 to 6 from
  // its bottom edge on, and the empty shape none.
  const ShapeSet set = set_of({circle(1, {50, 50}), square(10), Shape{}});
  const double* tmat = set.tmat.data();
  const int32_t* icer = set.icer.data();
  const Point p{8, 5};
  double found = 0;
  cnptsd(p.data(), &set.n, tmat, icer, &found);
  EXPECT_EQ(found, 2);
  cnptsd(p.data(), in(0), tmat, icer, &found);
  EXPECT_EQ(found, 1000);
  // The point is exactly 2 from the right edge, and the limit itself does not count as near: 2.0
  // gives 0 and 2.1 gives 1.
  EXPECT_EQ(cnptsk(in(2.0), p.data(), &set.n, tmat, icer), 0);
  EXPECT_EQ(cnptsk(in(2.1), p.data(), &set.n, tmat, icer), 1);

  Point foot;
  int32_t number = 0;
  cnkpro(p.data(), in(2), set.bounds.data(), tmat, arc_flags(set).data(), foot.data(), &found, &number);
  EXPECT_EQ(std::tuple(number, foot, found), std::tuple(4, Point{10, 5}, 2.0));
  // The centre is 5 from all four edges of the square, and the tie goes to the lowest number.
  cnkpr1(Point{5, 5}.data(), in(2), set.bounds.data(), tmat, icer, foot.data(), &found, &number);
  EXPECT_EQ(number, 3);
  cnkpr1(p.data(), in(3), set.bounds.data(), tmat, icer, foot.data(), &found, &number);
  EXPECT_EQ(number, 0);
}

TEST(PointAgainstSide, CountsTiesAndTellsTheHand) {
  const Shape box = square(10);
  double found = 0, record[5], angle = 0;
  int32_t number = 0, flags[2], hand = 0, ier = 0;
  for (const int32_t mode : {0, 1}) {
    lhjpda(&mode, Point{5, 5}.data(), &box.n, box.tmat.data(), box.icer.data(), &found, &number, record, flags, &ier);
    EXPECT_EQ(number, mode == 1 ? 4 : 1);
    EXPECT_THAT(flags, ElementsAre(1, 4));
  }
  EXPECT_EQ(
      lhjpda(in(0), Point{}.data(), in(0), box.tmat.data(), box.icer.data(), &found, &number, record, flags, &ier), 1);
  EXPECT_EQ(ier, 23);

  // The box runs counter-clockwise, so a point inside lies to the left, which is hand -1. On the
  // edge itself, or nearest to a corner as (11, -1) is, there is no hand and ier is 20.
  const struct {
    Point p;
    int hand, ier;
  } cases[] = {{{9, 5}, -1, 0}, {{11, 5}, 1, 0}, {{10, 5}, 0, 20}, {{11, -1}, 0, 20}};
  for (const auto& c : cases) {
    ncjplr(c.p.data(), &box.n, box.tmat.data(), box.icer.data(), &hand, &number, &angle, &ier);
    EXPECT_EQ(std::pair(hand, ier), std::pair(c.hand, c.ier)) << c.p;
    EXPECT_TRUE(ier != 0 || (number == 2 && angle == pi / 2));
  }
}

TEST(PointAgainstSide, SeesTheTriangleOfJoiningSegments) {
  const Shape corner = polyline({{0, 0}, {4, 0}, {4, 4}});
  EXPECT_EQ(cnptsc(Point{3, 1}.data(), in(2), corner.tmat.data(), std::array{5, 5}.data()), 1);
  EXPECT_EQ(cnptsc(Point{2, 2}.data(), in(2), corner.tmat.data(), std::array{5, 5}.data()), 0);
  EXPECT_EQ(cnptsc(Point{3, 1}.data(), in(2), corner.tmat.data(), std::array{5, 1}.data()), 0);
}

TEST(Extremes, AreVerticesOrSummits) {
  // The points alternate low, high, low, high, and a lone extreme fills both of its slots. A place
  // is the element number for a summit; for a vertex it is 100 times the element before plus the
  // element after, so 401 is where element 4 meets element 1.
  const struct {
    Shape shape;
    std::array<int, 2> counts;
    std::vector<double> points;
    std::vector<int32_t> places;
  } cases[] = {
      {square(10), {2, 2}, {0, 0, 10, 10, 10, 0, 0, 10}, {401, 203, 102, 304}},
      {circle(2), {1, 1}, {0, -2, 0, 2, 0, -2, 0, 2}, {2, 1, 2, 1}},
      {Pen({0, 0}).arc_to({4, 0}, pi).arc_to({8, 0}, pi).line_to({4, 9}).close(),
       {2, 1},
       {2, -2, 4, 9, 6, -2, 4, 9},
       {1, 304, 2, 304}},
      {Pen({8, 0}).arc_to({4, 0}, -pi).arc_to({0, 0}, -pi).line_to({4, 9}).close(),
       {2, 1},
       {2, -2, 4, 9, 6, -2, 4, 9},
       {2, 304, 1, 304}},
  };
  for (const auto& c : cases) {
    std::array<int, 2> counts{};
    std::vector<double> points(8);
    std::vector<int32_t> places(4);
    bcnkbe(&c.shape.n, c.shape.tmat.data(), arc_flags(c.shape).data(), in(100), &counts[0], &counts[1], points.data(),
           places.data());
    EXPECT_EQ(counts, c.counts);
    EXPECT_THAT(points, testing::Pointwise(testing::DoubleNear(1e-9), c.points));
    EXPECT_EQ(places, c.places);
    bcnkbe(&c.shape.n, c.shape.tmat.data(), arc_flags(c.shape).data(), in(0), &counts[0], &counts[1], points.data(),
           places.data());
    EXPECT_EQ(counts, c.counts);
  }
  // From 4 to 9 radians the arc passes its bottom at 1.5 pi, about 4.71, and its top at 2.5 pi,
  // about 7.85, which makes two summits.
  const Curve rising = arc({0, 0}, 2, 4, 4 + 5);
  for (const auto& [mode, expected] : {std::pair{0, 2}, {1, -2}, {2, 2}}) {
    double y = 0;
    int32_t count = 0;
    bcntgt(rising.row.data(), &mode, &y, &count);
    EXPECT_EQ(std::pair(y, count), std::pair(double(expected), 2));
  }
}

TEST(Orientation, NeedsAClosedSideOfTwoElementsOrMore) {
  const struct {
    Shape shape;
    int orientation, closed, ier;
  } cases[] = {
      {rounded_rectangle(100, 60, 10), 1, 1, 0},
      {reversed(circle(3)), -1, 1, 0},
      {shape_of({arc({0, 0}, 1, 2 * pi, 0)}), -1, 0, 0},
      {polyline({{0, 0}, {1, 0}, {1, 1}, {0, 0.002}}), 0, 0, 0},
      {polygon({{0, 0}, {1, 0}}), 0, 1, 31},
      {Shape{}, 0, 0, 228},
  };
  for (const auto& c : cases) {
    // The gap goes in as 0 and comes back as 0.001 in all cases, even for the empty shape that
    // ends with 228.
    double gap = 0;
    int32_t orientation = 9, closed = 9, ier = 0;
    ncsori(&c.shape.n, c.shape.tmat.data(), c.shape.icer.data(), &gap, &orientation, &closed, &ier);
    EXPECT_EQ(std::tuple(orientation, closed, ier, gap), std::tuple(c.orientation, c.closed, c.ier, 0.001)) << c.shape;
  }
}

TEST(Joints, AreJudgedByTheGap) {
  const Shape open = polyline({{0, 0}, {1, 0}, {1, 1}, {0, 0.002}});
  int32_t closed = 0, ier = 0;
  ncsafs(&open.n, open.tmat.data(), open.icer.data(), in(0.003), &closed, &ier);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(cnkjoi(in(0), &open.n, open.tmat.data(), open.icer.data(), in(0.001)), 0);
  // With 1 the closing joint is judged as well, and its gap of 0.002 exceeds 0.001.
  EXPECT_EQ(cnkjoi(in(1), &open.n, open.tmat.data(), open.icer.data(), in(0.001)), 1);
  // The arc is nowhere near the end of the segment, but its radius of 0.0005 is under the
  // tolerance and the joint is let pass.
  const Shape excused = shape_of({segment({0, 0}, {1, 0}), arc({5, 5}, 0.0005, 0, 1)});
  EXPECT_EQ(cnkjoi(in(1), &excused.n, excused.tmat.data(), excused.icer.data(), in(0.001)), 0);
}

TEST(LongEnds, AreThoseOfAnExtension) {
  // 1e5 is also the length that ncsxtr gives an extension. A long first element gives 1, a long
  // first and last one give 3, and a lone segment gives 2 at that length and 4 at twice it.
  const struct {
    Shape side;
    int code;
  } cases[] = {{polyline({{0, 0}, {1e5, 0}}), 2},
               {polyline({{-1e5, 0}, {1e5, 0}}), 4},
               {polyline({{-1e5, 0}, {0, 0}, {0, 1}}), 1},
               {square(1e5), 3},
               {square(10), 0}};
  for (const auto& c : cases) {
    int32_t code = 9, ier = 0;
    ncsmwi(&c.side.n, c.side.tmat.data(), c.side.icer.data(), &code, &ier);
    EXPECT_EQ(code, c.code) << c.side;
  }
}

TEST(VertexTurns, GiveTheOrientationAndTheConcaveVertices) {
  const Shape spike = polygon({{0, 0}, {5, 0}, {5, -3}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
  // At both ends of the arc the path turns straight back on itself, as it does at the tip of the
  // spike. Such a cusp does not count as concave.
  const Shape cusps = Pen({0, 0}).line_to({5, 0}).arc_to({0, 5}, -pi / 2).close();
  const struct {
    Shape shape;
    int concave;
  } cases[] = {{l_shape(), 1}, {subdivided(rounded_rectangle(9, 7, 2), 2), 0}, {flower(8), 0}, {spike, 2}, {cusps, 0}};
  for (const auto& c : cases) {
    for (Shape shape : {c.shape, reversed(c.shape)}) {
      const uint8_t expected = signed_area(shape) > 0 ? 0xFF : 0;
      std::vector<uint8_t> convex(shape.n), along(shape.n);
      uint8_t counter_clockwise = 1;
      int32_t concave = 9, ier = 0;
      ASSERT_EQ(cnkonv(&shape.n, shape.tmat.data(), arc_flags(shape).data(), convex.data(), along.data(),
                       &counter_clockwise, &concave, &ier),
                0)
          << shape;
      EXPECT_EQ(std::pair(counter_clockwise, concave), std::pair(expected, c.concave)) << shape;
      EXPECT_EQ(std::ranges::count(convex, 0), c.concave);
      // An arc's byte in along is 0xFF where it turns the same way as the contour, so the
      // comparison holds for the reversed shape too.
      for (int i = 1; i <= shape.n; ++i)
        EXPECT_TRUE(!shape.element(i).is_arc() ||
                    (along[i - 1] == 0xFF) == ((shape.element(i).sweep() > 0) == (expected != 0)));
    }
  }
}

TEST(VertexTurns, SnapArcsAndRefuseAFigureOfEight) {
  // The arc starts at angle 0.01, about 0.05 from the end of the segment, and the routine closes
  // that gap in the very shape it is given.
  Shape slack = shape_of({arc({0, 0}, 5, 0.01, pi), segment({-5, 0}, {5, 0})});
  uint8_t counter_clockwise = 0;
  int32_t ier = 0;
  EXPECT_EQ(cnkdir(&slack.n, slack.tmat.data(), slack.icer.data(), &counter_clockwise, &ier), 0);
  EXPECT_THAT(slack, IsClosed());
  Shape eight = polygon({{0, 0}, {9, 9}, {9, 0}, {0, 9}});
  cnkdir(&eight.n, eight.tmat.data(), eight.icer.data(), &counter_clockwise, &ier);
  EXPECT_EQ(ier, 31);
}

TEST(Simplification, MergesWhatIsOneElementFromAnyStart) {
  // Over a chord of 10 a sweep of 0.001 rises only about 0.00125, well within the 0.01 allowed,
  // yet the element has no neighbour to merge with and three must remain.
  const Shape flat_bottom = Pen({0, 0}).arc_to({10, 0}, 0.001).line_to({5, 5}).close();
  const struct {
    Shape given;
    int left;
  } cases[] = {{subdivided(rounded_rectangle(100, 60, 10), 2), 8},
               {subdivided(circle(5), 2), 1},
               {reversed(subdivided(circle(5), 3)), 1},
               {subdivided(flower(6), 2), 6},
               {Pen({5, 0}).arc_to({0, 5}, pi / 2).arc_to({-5, 0}, pi / 2 + 0.0005).close(), 2},
               {Pen({5, 0}).arc_to({-5, 0}, pi).arc_to({5, 0}, pi + 0.0001).shape(), 1},
               {flat_bottom, 3}};
  for (const auto& c : cases) {
    // Taken by value because the routine rewrites the shape. Rotation can put the seam inside a
    // run of pieces, which must still merge across it.
    for (Shape shape : every_rotation(c.given)) {
      EXPECT_EQ(cnkntt(&shape.n, shape.tmat.data(), shape.icer.data(), in(0.01)), 0);
      EXPECT_EQ(shape.n, c.left) << shape;
      EXPECT_THAT(shape, Follows(c.given, 0.01));
      EXPECT_THAT(shape, HasArea(signed_area(c.given), 0.01));
    }
  }
  Shape stub = polygon({{0, 0}, {5, 0}, {5, 0.0005}, {0, 5}});
  EXPECT_EQ(cnkntt(&stub.n, stub.tmat.data(), stub.icer.data(), in(0.01)), 1);
}

}  // namespace
}  // namespace qor::test
