// The making of a raw offset: elements are moved one by one, and their corners joined.
#include <array>
#include <cmath>
#include <string>

#include "offsets/offset_calls.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// A segment's row holds its two ends, an arc's the centre, the radius and two angles. The left of
// (0, 0) to (3, 4) is (-0.8, 0.6), so a distance of 5 adds (-4, 3) to both ends. A
// counterclockwise arc has its centre on the left and shrinks to 5 - 2 = 3, while a clockwise one
// grows to 7.
TEST(Cnprl, MovesOneElementToItsLeft) {
  const std::array<double, 5> untouched{9, 9, 9, 9, 9};
  const struct {
    Curve curve;
    double distance;
    // With 1 the radius is down to 0.0005 and becomes 0. With 2 it is 5 - 6 = -1, written as 1
    // with both angles turned by pi the same way, so that the sweep stays. With 3 and 4 the row is
    // not written.
    int32_t status;
    std::array<double, 5> row;
  } cases[] = {
      {segment({0, 0}, {3, 4}), 5, 0, {-4, 3, -1, 7, 0}},      {arc({1, 2}, 5, 0, 1), 2, 0, {1, 2, 3, 0, 1}},
      {arc({1, 2}, 5, 1, 0), 2, 0, {1, 2, 7, 1, 0}},           {arc({1, 2}, 5, 0, 1), 5.0005, 1, {1, 2, 0, 0, 1}},
      {arc({1, 2}, 5, 3, 4), 6, 2, {1, 2, 1, 3 + pi, 4 + pi}}, {arc({1, 2}, 5, 4, 5), 6, 2, {1, 2, 1, 4 - pi, 5 - pi}},
      {segment({0, 0}, {0.0009, 0}), 1, 3, untouched},         {{{0, 0, 5, 5, 0}, 5}, 1, 4, untouched},
  };
  for (const auto& c : cases) {
    auto row = untouched;
    int32_t status = -1;
    cnprl(c.curve.row.data(), &c.curve.code, &c.distance, row.data(), &status);
    EXPECT_EQ(status, c.status) << c.curve;
    EXPECT_THAT(row, Pointwise(DoubleNear(1e-12), c.row)) << c.curve;
  }
}

TEST(Cnsior, MarksCollapsedArcsAndStopsAtAnElementWithoutOffset) {
  const Shape source = shape_of({segment({0, 0}, {9, 0}), arc({9, 1}, 1, 0, 1), segment({5, 5}, {5, 5})});
  Shape out = source;
  // Zeroed codes show how far the routine gets: the arc of radius 1 moved by 2 gets code 3, and
  // the segment without length stops the run before its code is written. A count of 2 leaves that
  // segment out and succeeds.
  out.icer = {0, 0, 0};
  EXPECT_EQ(cnsior(in(2.0), in(3), source.tmat.data(), source.icer.data(), out.tmat.data(), out.icer.data()), 1);
  EXPECT_THAT(out.icer, ElementsAre(1, 3, 0));
  EXPECT_EQ(cnsior(in(2.0), in(2), source.tmat.data(), source.icer.data(), out.tmat.data(), out.icer.data()), 0);
}

int32_t thicken(Shape& side, std::array<int32_t, 2> options, const std::vector<double>& table) {
  // Unit vectors along x and y, in which the shifts of the table are measured.
  const double directions[] = {1, 0, 0, 1};
  int32_t ier = -1;
  ncsthk(options.data(), table.data(), directions, &side.n, side.tmat.data(), side.icer.data(), side.ityp.data(), &ier);
  return ier;
}

Shape moved(Shape side, double distance) {
  EXPECT_EQ(thicken(side, {0, 0}, {distance}), 0);
  return side;
}

TEST(Ncsthk, TakesDistancesAndShiftsFromTheTable) {
  const struct {
    // The first option picks the distance: 0 one for all, 1 one per attribute, 2 a common one plus
    // one per attribute, as 3 + 10 = 13. The second brings in shifts: {0, 1} is one shift for all,
    // {1, 2} a distance and a shift per attribute, where 10, 1, 2 gives (1, 12). A first option of
    // 7 moves nothing.
    std::array<int32_t, 2> options;
    std::vector<double> table;
    Point first_shift;
    Point second_shift;
  } cases[] = {
      {{0, 0}, {3}, {0, 3}, {0, 3}},
      {{1, 0}, {3, 4}, {0, 3}, {0, 4}},
      {{2, 0}, {3, 10, 20}, {0, 13}, {0, 23}},
      {{0, 1}, {1, 2}, {1, 2}, {1, 2}},
      {{1, 2}, {10, 1, 2, 20, 3, 4}, {1, 12}, {3, 24}},
      {{7, 0}, {3}, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    Shape side = polyline({{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(thicken(side, c.options, c.table), 0);
    EXPECT_THAT(start_of(side), NearPoint(c.first_shift));
    EXPECT_THAT(end_of(side), NearPoint(Point{20, 0} + c.second_shift));
  }
}

TEST(Ncsthk, DropsSegmentsWithoutLengthAndRefusesAttributesBelowTheTable) {
  Shape side = polyline({{0, 0}, {0, 0}, {10, 0}});
  EXPECT_EQ(thicken(side, {0, 0}, {1}), 0);
  EXPECT_EQ(side, polyline({{0, 1}, {10, 1}}));
  EXPECT_EQ(side.ityp[0], 2);

  // With one distance per attribute, attribute 1 reads the first entry and 0 would fall before the
  // table. Behind a common first entry 0 is still inside, so that option is tried with -1. A
  // refusal must leave the side as it was.
  side.ityp[0] = 0;
  EXPECT_EQ(thicken(side, {1, 0}, {1}), 256);
  side.ityp[0] = -1;
  EXPECT_EQ(thicken(side, {2, 0}, {1}), 256);
  EXPECT_EQ(side, polyline({{0, 1}, {10, 1}}));
}

Shape by_cncont(const Shape& offset, double distance, int32_t flag, int32_t mode, double chord_tolerance = 0) {
  CallerSide side(offset);
  EXPECT_EQ(cncont(&flag, &distance, &chord_tolerance, &mode, side.tmat, side.icer, side.ityp, side.idx, side.handles,
                   &side.n),
            0);
  return shape_of(side.n, side.rows(), side.codes(), mode < 10 ? side.attributes() : nullptr);
}

TEST(Cncont, BridgesOuterCornersAndLeavesInnerOnesCrossing) {
  const Shape outwards = moved(square(100), -10);
  const Shape rounded = by_cncont(outwards, -10, 1, 1);
  EXPECT_THAT(rounded.icer, ElementsAre(1, 4, 1, 4, 1, 4, 1, 4));
  EXPECT_THAT(rounded.ityp, ElementsAre(1, 0, 2, 0, 3, 0, 4, 0));
  EXPECT_THAT(rounded, IsClosed());
  EXPECT_THAT(rounded, KeepsDistanceFrom(square(100), 10));
  // The sagitta of a quarter circle of radius 10 is 10 * (1 - cos 45 degrees) = 2.93, under the
  // tolerance of 4, and each corner gets one segment. The fourth corner stays open in this mode,
  // so seven elements come back.
  EXPECT_THAT(by_cncont(outwards, -10, 0, 110, 4).icer, ElementsAre(1, 5, 1, 5, 1, 5, 1));
  EXPECT_EQ(by_cncont(moved(square(100), 10), 10, 1, 111), moved(square(100), 10));
}

TEST(Cncont, RoundsOuterCornersAboutTheVertexAndJoinsInnerOnesOnlyWhereTheyMiss) {
  // From a right angle to a near reversal, both rules for the centre, both turns and both sides.
  for (const double turn : {30.0, 90.0, 120.0, 160.0, 179.0}) {
    for (const double way : {1.0, -1.0}) {
      const double angle = degrees(way * turn);
      const Point vertex{0, 0};
      const Shape source = polyline({{-50, 0}, vertex, {50 * std::cos(angle), 50 * std::sin(angle)}});
      for (const double distance : {5.0, -5.0}) {
        // The corner is outer when the side moves away from the turn: a left turn moved right, or
        // a right turn moved left.
        const bool outer = way * distance < 0;
        const Shape joined = by_cncont(moved(source, distance), distance, 1, 10);
        const std::string corner = std::to_string(way * turn) + " degrees at " + std::to_string(distance);
        if (!outer) {
          // Up to 160 degrees the offsets cross and are left so. Beyond, they miss each other, but the foot of each
          // end falls inside the other element, so a segment joins them.
          if (turn < 170) {
            // The crossing lies 5 * tan(turn / 2) from the vertex along elements of 50: 28.4 at
            // 160 degrees, but 573 at 179.
            EXPECT_EQ(joined, moved(source, distance)) << corner;
          } else {
            ASSERT_EQ(joined.n, 3) << corner;
            EXPECT_EQ(joined.element(2).code, 5) << corner;
            EXPECT_THAT(joined, IsConnected()) << corner;
          }
          continue;
        }
        ASSERT_EQ(joined.n, 3) << corner;
        const Curve round = joined.element(2);
        EXPECT_EQ(round.code, 4) << corner;
        EXPECT_THAT(round.centre(), NearPoint(vertex, 1e-9)) << corner;
        EXPECT_NEAR(round.radius(), 5, 1e-9) << corner;
        EXPECT_NEAR(round.sweep(), -std::copysign(degrees(turn), distance), 1e-9) << corner;
        EXPECT_GT(std::min(round.row[3], round.row[4]), 0) << corner;
        EXPECT_THAT(start_of(round), NearPoint(end_of(joined.element(1)), 1e-9)) << corner;
        EXPECT_THAT(end_of(round), NearPoint(start_of(joined.element(3)), 1e-9)) << corner;
      }
    }
  }
}

TEST(Cncont, RoundsAReversalAndBridgesAStraightGap) {
  const Shape there_and_back = polyline({{0, 0}, {50, 0}, {0, 0}});
  // On the way back left is down, so the ends to be joined are (50, 5) and (50, -5), and a half
  // circle about (50, 0) leads round.
  EXPECT_THAT(by_cncont(moved(there_and_back, 5), 5, 1, 110),
              NearShape(Pen({0, 5}).line_to({50, 5}).arc_to({50, -5}, -pi).line_to({0, -5}).shape()));
  const Shape broken = Pen({0, 0}).line_to({10, 0}).move_to({11, 0}).line_to({20, 0}).shape();
  EXPECT_THAT(by_cncont(broken, 5, 1, 110).icer, ElementsAre(1, 5, 1));
}

Shape by_nccont(const Shape& offset, double distance, std::array<int32_t, 6> options) {
  CallerSide side(offset);
  int32_t ier = -1;
  nccont(options.data(), &distance, in(0.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles,
         &side.cap, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_GE(side.cap, side.n);
  return side.shape();
}

TEST(Nccont, RoundsOrMitresOuterCorners) {
  const Shape outwards = moved(square(100), -10);
  // The area is that of the square, four strips of 100 by 10 and four quarter circles of radius
  // 10. The third option comes back negated as the attribute of the arcs.
  const Shape rounded = by_nccont(outwards, -10, {1, 1, 7, 0, 0, 0});
  EXPECT_THAT(rounded, HasArea(14000 + 100 * pi));
  EXPECT_THAT(rounded.ityp, ElementsAre(1, -7, 2, -7, 3, -7, 4, -7));

  EXPECT_THAT(by_nccont(outwards, -10, {2, 1, 0, 0, 1, 1}), NearShape(square(120, {-10, -10})));
  // Without extension each of the three corners gets two segments of code 5 that meet at the mitre
  // point, as (100, -10) to (110, -10) to (110, 0).
  const Shape pieced = by_nccont(outwards, -10, {2, 0, 0, 0, 0, 1});
  EXPECT_THAT(pieced.icer, ElementsAre(1, 5, 5, 1, 5, 5, 1, 5, 5, 1));
  EXPECT_THAT(pieced, Follows(polyline({{0, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, 0}})));
}

TEST(Nccont, ExtendsAnArcAlongItsTangent) {
  // The moved arc ends at (0, -5) heading along x. Lengthening it would follow the circle, so a
  // segment carries it on to (5, -5), where the extended line meets it.
  const Shape source = Pen({-20, 20}).arc_to({0, 0}, pi / 2).line_to({0, 50}).shape();
  const Shape expected = Pen({-25, 20}).arc_to({0, -5}, pi / 2).line_to({5, -5}).line_to({5, 50}).shape();
  EXPECT_THAT(by_nccont(moved(source, -5), -5, {2, 0, 0, 0, 1, 1}), NearShape(expected));
}

TEST(Nccont, BridgesAHairpinWhoseMitreLiesBehindItsElements) {
  // The feet of both ends fall inside the other element, so the inner corner is joined; but the lines of the two
  // elements cross far behind the start of the first, where no extension can reach.
  for (const double turn : {170.0, 179.0}) {
    // At 170 degrees the lines cross 5 * tan(85 degrees) = 57.2 back from the corner, 7.2 beyond
    // elements of 50.
    const double angle = degrees(turn);
    const Shape source = polyline({{-50, 0}, {0, 0}, {50 * std::cos(angle), 50 * std::sin(angle)}});
    const Shape joined = by_nccont(moved(source, 5), 5, {0, 0, 0, 0, 0, 1});
    EXPECT_THAT(joined.icer, ElementsAre(1, 5, 1)) << turn;
    EXPECT_THAT(joined, IsConnected()) << turn;
  }
}

TEST(Nccont, ClosesATinyGapByMovingAnEndOnRequest) {
  const Shape segments = Pen({0, 0}).line_to({10, 0}).move_to({10.0015, 0}).line_to({20, 0}).shape();
  // The fourth option lets an end move across the gap of 0.0015; without it a segment of code 5 is
  // put in.
  EXPECT_EQ(by_nccont(segments, 5, {1, 0, 0, 1, 0, 0}), polyline({{0, 0}, {10.0015, 0}, {20, 0}}));
  EXPECT_THAT(by_nccont(segments, 5, {1, 0, 0, 0, 0, 0}).icer, ElementsAre(1, 5, 1));

  // A plain segment takes the gap in first; a joining segment only where there is no other to take it.
  const struct {
    int32_t first;
    int32_t second;
    double joint;
  } codes[] = {{1, 5, 10.0015}, {5, 1, 10}, {5, 5, 10.0015}};
  for (const auto& c : codes) {
    Shape coded = segments;
    coded.icer = {c.first, c.second};
    const Shape joined = by_nccont(coded, 5, {1, 0, 0, 1, 0, 0});
    EXPECT_THAT(joined.icer, ElementsAre(c.first, c.second));
    EXPECT_THAT(end_of(joined.element(1)), NearPoint({c.joint, 0}, 0)) << c.first << " then " << c.second;
    EXPECT_THAT(start_of(joined.element(2)), NearPoint({c.joint, 0}, 0)) << c.first << " then " << c.second;
  }
  const Point arc_end{10 * std::cos(1.0), 10 * std::sin(1.0)};
  const Point along{-std::sin(1.0), std::cos(1.0)};
  // The gap of 0.0015 follows the tangent. The arc has to take it in, since the joining segment
  // must come back unchanged.
  Shape arc_then_joint = shape_of({arc({0, 0}, 10, 0, 1), segment(arc_end + 0.0015 * along, arc_end + 10 * along)});
  arc_then_joint.icer[1] = 5;
  const Shape bent = by_nccont(arc_then_joint, 5, {1, 0, 0, 1, 0, 0});
  EXPECT_EQ(bent.element(2), arc_then_joint.element(2));
  EXPECT_THAT(bent, IsConnected());

  // At a radius of 10 the 0.00015 radians are again a gap of 0.0015, now between two arcs.
  const Shape arcs = shape_of({arc({0, 0}, 10, 0, 1), arc({0, 0}, 10, 1.00015, 2)});
  const Shape joined = by_nccont(arcs, 5, {1, 0, 0, 1, 0, 0});
  EXPECT_THAT(joined.icer, ElementsAre(2, 2));
  EXPECT_THAT(joined, IsConnected());
}

}  // namespace
}  // namespace qor::test
