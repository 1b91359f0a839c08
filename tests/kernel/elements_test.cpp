/*
 * Exercises the routines that work on one or two single elements: points, lengths, tangents, feet,
 * circles, trimming and lengthening. A Curve holds a row of numbers and a code; an arc's row is
 * centre x and y, radius, start angle and end angle, a segment's its two end points. Tests pass
 * the row, with the code or a flag where wanted, and compare the results with fixed values or with
 * support functions such as point_on and distance. Tolerances set by cnitol1 outlast the call, so
 * the test that changes them ends by setting the scale to 10000.
 */
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

const Curve upper_half = arc({0, 0}, 2, 0, pi);
const Curve base_line = segment({0, 0}, {10, 0});

TEST(Tolerances, FollowTheScaleButForTheAngles) {
  cnitol1(in(20000.0), in(7.0));
  const double expected[] = {0.2, 0.002, 200000, 4e-6, 1e-6, 0, 0, 0.02, 0.2, 0.004, 0.001, 1e-12, 0, 7, 0};
  for (int i = 1; i <= 15; ++i) EXPECT_DOUBLE_EQ(cntol(&i), expected[i - 1]) << i;
  // cnitol takes the scale alone and sets entry 14, which held the 7 given above, to 0.
  cnitol(in(10000.0));
  EXPECT_EQ(cntol(in(14)), 0);
  EXPECT_EQ(cntol(in(21)), 0);
}

TEST(Misuse, MarksTheTrailAndLeavesTheErrorWord) {
  cngver(in(5));
  cngverc(in(5));
  EXPECT_THAT(trail_records(), ElementsAre("CNGVER 1"));
}

TEST(ElementForms, AllGiveTheSamePointsAndLengths) {
  const Shape side = shape_of({segment({1, 1}, {4, 5}), arc({0, 0}, 2, 3 * pi, 2.5 * pi)});
  // Only the lowest bit of a flag counts here: 0xFE is read as a segment and 0x01 as an arc.
  const uint8_t flags[] = {0xFE, 0x01};
  for (int32_t i = 1; i <= 2; ++i) {
    const Curve curve = side.element(i);
    const double* row = curve.row.data();
    const uint8_t* flag = &flags[i - 1];
    std::array<Point, 4> ends;
    cnsex0(row, flag, in(2), ends[0].data());
    cnsex1(side.tmat.data(), flags, &i, in(2), ends[1].data());
    cnsex2(row, &curve.code, in(2), ends[2].data());
    cnsex3(side.tmat.data(), side.icer.data(), &i, in(2), ends[3].data());
    EXPECT_THAT(ends, testing::Each(NearPoint(i == 1 ? Point{4, 5} : Point{0, 2})));

    std::array<Point, 6> middles;
    cnspa0(row, flag, in(0.5), middles[0].data());
    cnspa1(side.tmat.data(), flags, &i, in(0.5), middles[1].data());
    cnspa2(row, &curve.code, in(0.5), middles[2].data());
    cnspa3(side.tmat.data(), side.icer.data(), &i, in(0.5), middles[3].data());
    ncsxpt(row, &curve.code, in(0.5), middles[4].data());
    cnsexm(row, &curve.code, middles[5].data());
    EXPECT_THAT(middles, testing::Each(NearPoint(point_on(curve, 0.5))));

    std::array<double, 4> lengths{};
    cnlen0(row, flag, &lengths[0]);
    cnlen1(row, &curve.code, &lengths[1]);
    cnlon0(row, flag, in(0.25), in(1), &lengths[2]);
    cnlon1(row, &curve.code, in(0.25), in(2), &lengths[3]);
    // The parameter lies just past the end, so this call must leave in place the three quarters
    // that the line before wrote.
    cnlon1(row, &curve.code, in(1.0000001), in(2), &lengths[3]);
    const double whole = i == 1 ? 5 : pi;
    EXPECT_THAT(lengths, testing::Pointwise(DoubleNear(1e-12), {whole, whole, whole / 4, 3 * whole / 4}));
  }
}

TEST(ElementForms, ReadAnUnknownCodeEachByItsOwnRule) {
  Point as_segment, as_arc;
  // Code 6 makes this routine read the arc's row 0, 0, 2, 0 as the two ends of a segment, with its
  // middle at (1, 0), while cnsexm below takes the same row as an arc.
  cnspa2(upper_half.row.data(), in(6), in(0.5), as_segment.data());
  cnsexm(upper_half.row.data(), in(6), as_arc.data());
  EXPECT_THAT(as_segment, NearPoint({1, 0}));
  EXPECT_THAT(as_arc, NearPoint({0, 2}));
}

TEST(AngleOnArc, IsRaisedIntoTheRange) {
  // The angle is raised by whole turns into the range, whichever bound is the larger: 1 against 3
  // pi to 2 pi becomes 1 + 2 pi. Close to zero, against a range that ends at 4 pi, it matches
  // without being raised: -5e-7 comes back as 0 and 5e-7 as itself.
  const struct {
    double angle, a1, a2;
    int result;
    double matched;
  } cases[] = {
      {-1.5 * pi, pi / 2, pi, 0, pi / 2}, {1.5 * pi, pi / 2, pi, 1, 1.5 * pi}, {1, 3 * pi, 2 * pi, 0, 1 + 2 * pi},
      {-5e-7, 3 * pi, 4 * pi, 0, 0},      {5e-7, 3 * pi, 4 * pi, 0, 5e-7},     {2 * pi, 0, 2 * pi, 0, 4 * pi},
  };
  // Copied because the routine changes the angle in place.
  for (auto c : cases) {
    EXPECT_EQ(cnkfis(&c.angle, &c.a1, &c.a2, in(1e-6)), c.result) << c.matched;
    EXPECT_NEAR(c.angle, c.matched, 1e-12);
  }
}

TEST(Element, GivesItsTangentExtensionAndParts) {
  Point tangent;
  // At its top the arc heads towards negative x, so with 0 the tangent points against the
  // direction of travel.
  ncstan(upper_half.row.data(), &upper_half.code, in(0.5), in(0), tangent.data());
  EXPECT_THAT(tangent, NearPoint({1, 0}));
  Curve result;
  ncsxtr(base_line.row.data(), in(1), in(0.0), in(0), result.row.data());
  EXPECT_EQ(result, segment({-100000, 0}, {0, 0}));
  ncsrel(base_line.row.data(), in(1), in(0.25), in(0), result.row.data());
  EXPECT_EQ(result, segment({2.5, 0}, {10, 0}));
  result = upper_half;
  // The row is both input and output here. With -1 the part before the parameter is kept, with 0
  // the part after it.
  ncsrel(result.row.data(), &result.code, in(0.5), in(-1), result.row.data());
  EXPECT_EQ(result, arc({0, 0}, 2, 0, pi / 2));
  ncsrel(result.row.data(), &result.code, in(0.5), in(0), result.row.data());
  EXPECT_EQ(result, arc({0, 0}, 2, pi / 4, pi / 2));
}

TEST(NearestPoint, IsTheTrueOneOnRandomElements) {
  Random random(1);
  for (int k = 0; k < 2000; ++k) {
    // An even k makes the sweep 0, which gives a segment; an odd k gives an arc.
    const Curve curve = arc_between(random.point(-9, 9), random.point(-9, 9), k % 2 * random.real(-6, 6));
    const Point p = random.point(-15, 15);
    const double* row = curve.row.data();
    double nearest = 0, projected = 0, record[5];
    Point foot;
    uint8_t inside = 0;
    (curve.is_arc() ? cnkbcd : cnkbdd)(p.data(), row, &nearest, foot.data(), &inside);
    ASSERT_NEAR(nearest, distance(p, curve), 1e-3);
    ASSERT_LT(distance(foot, curve), 2e-3);
    (curve.is_arc() ? lhppc1 : lhppd1)(p.data(), row, in(3), &projected, record, &inside);
    ASSERT_NEAR(projected, nearest, 1e-3);
    // The last value of the record is an angle for an arc but already a parameter for a segment.
    // On an arc from 0 to pi the angle pi / 2 gives t = 0.5.
    const double t = curve.is_arc() ? (record[4] - row[3]) / curve.sweep() : record[4];
    ASSERT_THAT(point_on(curve, t), NearPoint({record[0], record[1]}, 2e-3));
    ASSERT_THAT(tangent_on(curve, t), NearPoint({record[2], record[3]}));
  }
}

TEST(Projection, FallsBackOnTheEndThatItsModeNames) {
  // Mode 1 falls back on the start, 2 on the end and 3 on the nearer end, while 0 leaves the foot
  // and the distance untouched.
  const struct {
    Curve curve;
    Point p;
    int mode;
    Point foot;
  } cases[] = {
      {base_line, {12, 1}, 0, {-7, -7}},
      {base_line, {12, 1}, 1, {0, 0}},
      {base_line, {-2, 1}, 2, {10, 0}},
      {base_line, {-2, 1}, 9, {0, 0}},
      {upper_half, {1, -1}, 0, {-7, -7}},
      {upper_half, {-1, -1}, 1, {2, 0}},
      {upper_half, {1, -1}, 3, {2, 0}},
      {upper_half, {1, -1}, 9, {-2, 0}},
      {segment({1, 1}, {1, 1}), {4, 5}, 3, {1, 1}},
  };
  for (const auto& c : cases) {
    Point foot{-7, -7};
    // Starting from the distance to the marker (-7, -7) lets mode 0 go through the same checks as
    // the others: they hold only if neither value was touched.
    double found = distance(c.p, foot);
    uint8_t inside = 1;
    (c.curve.is_arc() ? lhppc : lhppd)(c.p.data(), c.curve.row.data(), &c.mode, &found, foot.data(), &inside);
    EXPECT_THAT(foot, NearPoint(c.foot)) << c.curve << c.mode;
    EXPECT_NEAR(found, distance(c.p, c.foot), 1e-12);
    EXPECT_EQ(inside, 0);
  }
}

TEST(PointAgainstElement, KnowsSidesEndsAndTheCentre) {
  double found = 0, angle = 1;
  EXPECT_EQ(cnkptd(Point{3, 2}.data(), base_line.row.data(), &found), 0);
  // Beside the segment the distance is signed, negative on the left. Past the end it is the plain
  // distance to the end point, where 3 and 4 give 5, and the return value turns to 1.
  EXPECT_EQ(found, -2);
  EXPECT_EQ(cnkptd(Point{13, 4}.data(), base_line.row.data(), &found), 1);
  EXPECT_EQ(found, 5);
  Point foot;
  uint8_t inside = 0;
  cnkbc1(Point{0, 0}.data(), upper_half.row.data(), &found, foot.data(), &angle, &inside);
  EXPECT_EQ(std::tuple(found, foot, angle, inside), std::tuple(2.0, Point{2, 0}, 0.0, 0xFF));
  cnkbdd(Point{4, 5}.data(), segment({1, 1}, {1, 1}).row.data(), &found, foot.data(), &inside);
  EXPECT_EQ(found, 5);
  int32_t ends = 0;
  cnptex(base_line.row.data(), in(5), Point{6, 0}.data(), in(6.0), &ends);
  EXPECT_EQ(ends, 2);
}

TEST(NearestApproach, FindsThePointsThatFaceEachOther) {
  const struct {
    Curve first, second;
    Point on_first, on_second;
  } cases[] = {
      {base_line, segment({4, 3}, {4, 9}), {4, 0}, {4, 3}},   {upper_half, arc({0, 7}, 1, pi, 2 * pi), {0, 2}, {0, 6}},
      {upper_half, arc({0, -1}, 5, 0, pi), {0, 2}, {0, 4}},   {arc({0, -1}, 5, 0, pi), upper_half, {0, 4}, {0, 2}},
      {segment({-9, 5}, {9, 5}), upper_half, {0, 5}, {0, 2}},
  };
  for (const auto& c : cases) {
    double found = 0;
    Point a, b;
    bcnkpb(c.first.row.data(), c.second.row.data(), in<uint8_t>(c.first.is_arc()), in<uint8_t>(c.second.is_arc()),
           &found, a.data(), b.data());
    EXPECT_THAT(a, NearPoint(c.on_first));
    EXPECT_THAT(b, NearPoint(c.on_second));
    EXPECT_NEAR(found, distance(a, b), 1e-12);
  }
}

TEST(Circles, PassThroughTheirPoints) {
  Random random(2);
  double circle[3];
  int32_t ok = 0, ier = 0;
  for (int k = 0; k < 50; ++k) {
    const Point a = random.point(-9, 9), b = random.point(-9, 9), c = random.point(-9, 9);
    equid5(std::array{a.x, b.x, c.x}.data(), std::array{a.y, b.y, c.y}.data(), in(1e-6), in(1e-3), circle, &ok, &ier);
    ASSERT_EQ(ok, 1);
    for (const Point p : {a, b, c}) ASSERT_NEAR(distance(p, Point{circle[0], circle[1]}), circle[2], 1e-9);

    const int32_t end = 1 + k % 2;
    Curve moved = arc_between(a, b, random.real(-5, 5));
    // Noted before the move, since cnkcep overwrites the row. The routine must bring the named end
    // to c and keep both the other end and the sense of turning.
    const bool counter_clockwise = moved.sweep() > 0;
    cnkcep(moved.row.data(), c.data(), &end, in(1e-3));
    ASSERT_THAT(start_of(moved), NearPoint(end == 1 ? c : a));
    ASSERT_THAT(end_of(moved), NearPoint(end == 1 ? b : c));
    ASSERT_EQ(moved.sweep() > 0, counter_clockwise);
  }
  const double in_line[] = {0, 1, 2};
  equid5(in_line, in_line, in(1e-6), in(1e-3), circle, &ok, &ier);
  EXPECT_EQ(std::pair(ok, ier), std::pair(0, 23));
}

TEST(Circles, TwoArcsMergeOnlyWhenTheyTurnAlike) {
  Curve merged{{}, 2};
  const Curve first = arc({1, 1}, 3, 1.5 * pi, 2 * pi);
  EXPECT_EQ(cnkntc(first.row.data(), arc({1, 1}, 3, 0, pi / 2).row.data(), merged.row.data()), 0);
  EXPECT_THAT(shape_of({merged}), NearShape(shape_of({arc({1, 1}, 3, 1.5 * pi, 2.5 * pi)})));
  EXPECT_EQ(cnkntc(first.row.data(), arc({6, 1}, 2, pi, pi / 2).row.data(), merged.row.data()), 1);
}

TEST(Numbers, AreSearchedAndReduced) {
  const int32_t integers[] = {0, 10, 0, 20, 0, 30};
  const double reals[] = {10, 20, 30};
  // The answer is the place, counted from 1, of the first value not below the key, and one past
  // the count when all are smaller: 15 gives 2 and 31 gives 4.
  for (const auto& [key, expected] : {std::pair{5, 1}, {10, 1}, {15, 2}, {30, 3}, {31, 4}}) {
    int32_t found[2] = {};
    dici4(integers, in(2), in(3), in(2), &key, &found[0]);
    dicr8(reals, in(1), in(3), in(1), in<double>(key), &found[1]);
    EXPECT_THAT(found, testing::Each(expected));
  }
  int32_t found = 0;
  dicr8(reals, in(1), in(0), in(1), in(25.0), &found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(dmod2(in(-7.5), in(2.0)), -1.5);
  EXPECT_EQ(dmod2(in(7.5), in(0.0)), 7.5);
}

TEST(Lengthening, KeepsAnglesWhereTheAngleTestFindsThem) {
  // With radius 1 a length of 1 is an angle of 1. Moving a start from 0.5 to -0.5 would leave a
  // negative angle, so both angles go up by a turn. A sweep of 6 would grow past the full circle
  // and is refused with 256, the element being copied unchanged.
  const struct {
    Curve given;
    int end;
    Curve expected;
    int ier;
  } cases[] = {
      {base_line, 1, segment({-1, 0}, {10, 0}), 0},
      {arc({0, 0}, 1, 0.5, 2), 1, arc({0, 0}, 1, 2 * pi - 0.5, 2 * pi + 2), 0},
      {arc({0, 0}, 1, 2, 0.5), 2, arc({0, 0}, 1, 2 * pi + 2, 2 * pi - 0.5), 0},
      {arc({0, 0}, 1, 12, 11), 1, arc({0, 0}, 1, 13 - 2 * pi, 11 - 2 * pi), 0},
      {arc({0, 0}, 1, 0, 6), 2, arc({0, 0}, 1, 0, 6), 256},
      {base_line, 3, base_line, 256},
  };
  for (const auto& c : cases) {
    Curve result;
    int32_t ier = 0;
    ncsrall(&c.end, c.given.row.data(), &c.given.code, in(1.0), result.row.data(), &result.code, &ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_THAT(result.row, testing::Pointwise(DoubleNear(1e-12), c.expected.row));
  }
  EXPECT_THAT(trail_records(), ElementsAre("NCSRALL 256", "NCSRALL 256"));
}

TEST(Trimming, MakesACornerOrKeepsTheOtherParts) {
  Shape corner = Shape{}.with_room(2);
  int32_t ier = 0;
  const Curve upright = segment({11, 1}, {11, 9});
  // The base line is lengthened from x = 10 to 11 and the upright from y = 1 down to 0, so that
  // they meet at (11, 0).
  ncst3t2(in(2.0), base_line.row.data(), in(1), in(7), upright.row.data(), in(1), in(8), &corner.n, corner.tmat.data(),
          corner.icer.data(), corner.ityp.data(), &ier);
  EXPECT_THAT(corner, NearShape(polyline({{0, 0}, {11, 0}, {11, 9}})));
  EXPECT_THAT(corner.ityp, ElementsAre(7, 8));
  ncst3t2(in(9.0), base_line.row.data(), in(1), in(7), upright.row.data(), in(1), in(8), &corner.n, corner.tmat.data(),
          corner.icer.data(), corner.ityp.data(), &ier);
  EXPECT_EQ(corner.n, 0);

  Curve first = upper_half, second = segment({0, 0}, {0, 4});
  const double crossing[] = {0, 2, pi / 2, 0.5, 0.5, 0.5};
  ncstrn(first.row.data(), &first.code, second.row.data(), &second.code, crossing, in(0));
  EXPECT_EQ(first, arc({0, 0}, 2, pi / 2, pi));
  EXPECT_EQ(second, segment({0, 0}, {0, 2}));
}

TEST(Trimming, KeepsTheLongerPartAtAFoot) {
  // The foot at x = 3 leaves parts of 3 and 7, and the longer is kept. Equal parts of 5 keep the
  // first, and a foot past the end keeps the whole. Only the first point, 1 away, is within the
  // 2.0 that sets near.
  const struct {
    Point p;
    Curve kept;
    int near;
  } cases[] = {{{3, 1}, segment({3, 0}, {10, 0}), 1}, {{5, 3}, segment({0, 0}, {5, 0}), 0}, {{14, 1}, base_line, 0}};
  for (const auto& c : cases) {
    Curve kept;
    int32_t near = 0, ier = 0;
    ncprel(in(0), base_line.row.data(), in(1), c.p.data(), in(2.0), kept.row.data(), &near, &ier);
    EXPECT_EQ(std::pair(kept, near), std::pair(c.kept, c.near));
  }
}

}  // namespace
}  // namespace qor::test
