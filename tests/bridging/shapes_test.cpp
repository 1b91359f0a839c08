/*
 * Checks the parts from which a bridge is built, one routine at a time: where to aim it, how far
 * along a ray it must go, what shape it gets, and whether that shape covers its zone without
 * running into anything. The helpers triangle and slot call the shape routines and return what
 * these wrote, to be compared with shapes drawn by hand. Tests that use them hold a PocketRun, and
 * one of them changes options in between to see the shape follow.
 */
#include <cmath>

#include "support/held_set.hpp"
#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(BridgeAim, PrefersTheArcsThatTheToolLeft) {
  const ShapeSet level = set_of({square(10, {50, 50}), square(20, {-22, -10})});
  const Shape zone = Pen({0, 3}).line_to({0, -3}).line_to({10, -3}).arc_to({10, 3}, pi).close();
  double dist = 0;
  int32_t inside = 0, number = 0, ier = -1;
  Point foot, middle;

  nrkbcro(in(5.0), &zone.n, zone.tmat.data(), zone.icer.data(), &level.count, level.bounds.data(), level.tmat.data(),
          level.icer.data(), &dist, &inside, &number, foot.data(), middle.data(), &ier);
  // Elements are numbered through all contours: the far square has 1 to 4, so 6 is the second side
  // of the near one, at x = -2. The zone has no arc of radius 5, so the aim is the middle of its
  // nearest side.
  EXPECT_THAT((std::array{ier, inside, number}), ElementsAre(0, 1, 6));
  EXPECT_THAT((std::array{foot, middle}), ElementsAre(NearPoint({-2, 0}), NearPoint({0, 0})));

  nrkbcro(in(3.0), &zone.n, zone.tmat.data(), zone.icer.data(), &level.count, level.bounds.data(), level.tmat.data(),
          level.icer.data(), &dist, &inside, &number, foot.data(), middle.data(), &ier);
  // With a tool radius of 3 the zone's round end counts as an arc the tool left. Its middle is
  // (13, 0), which is 15 from the side at x = -2, though a straight side is nearer.
  EXPECT_NEAR(dist, 15, 1e-9);
}

TEST(BridgeAim, FindsWhereARayReachesVerticesAndContours) {
  const Shape zone = polygon({{10, 3}, {30, 0}, {50, 40}});
  const Curve ray = segment({0, 0}, {1000, 0});
  Point last_entry, first_exit, hit;
  int32_t ier = -1;
  nrkbcrl(&zone.n, zone.tmat.data(), zone.icer.data(), ray.row.data(), &ray.code, in(5.0), last_entry.data(),
          first_exit.data(), &ier);
  // A circle of radius 5 moving along the ray holds (10, 3) from x = 6 to 14 and (30, 0) from 25
  // to 35, and never reaches (50, 40). The last entry is 25, the first exit 14; as the exit comes
  // first, no single position holds both.
  EXPECT_THAT(last_entry, NearPoint({25, 0}));
  EXPECT_THAT(first_exit, NearPoint({14, 0}));

  const Shape wall = square(10, {20, -5});
  nrkbcrx(&wall.n, wall.tmat.data(), wall.icer.data(), ray.row.data(), &ray.code, hit.data(), &ier);
  EXPECT_THAT(hit, NearPoint({20, 0}));
}

Shape triangle(Point start, Point reach, double half_width) {
  Shape shape = Shape{}.with_room(3);
  // The shape needs its room beforehand, as the routine writes straight into its arrays.
  int32_t ier = -1;
  nrkbdom(in(1), start.data(), reach.data(), &half_width, &shape.n, shape.tmat.data(), shape.icer.data(), &ier);
  return shape;
}

Shape slot(int32_t mode, Point start, Point reach, int32_t expected_error = 0) {
  Shape shape = Shape{}.with_room(4);
  int32_t ier = -1;
  nrhsdom(&mode, start.data(), reach.data(), &shape.n, shape.tmat.data(), shape.icer.data(), &ier);
  EXPECT_EQ(ier, expected_error);
  return shape;
}

Shape upright_slot(double r, double top) {
  // The straight sides start sqrt(2) * r behind the origin, and the round back goes r further. The
  // front end touches `top`.
  const double back = -std::sqrt(2) * r;
  return Pen({-r, back})
      .line_to({-r, top - r})
      .arc_to({r, top - r}, -pi)
      .line_to({r, back})
      .arc_to({-r, back}, -pi)
      .shape();
}

TEST(BridgeShape, TriangleAndSlotRunClockwise) {
  const PocketRun run;
  // The root lies one half width behind the start, so the triangle overlaps what it grows from.
  EXPECT_THAT(triangle({0, 0}, {5, 0}, 1), NearShape(polygon({{5, 0}, {-1, -1}, {-1, 1}})));
  for (const double angle : {0.0, 1.0, 2.5, pi, 4.0}) {
    // The reach is a vector from the start, not a point: it is turned with the angle but not moved
    // by (3, 4). A reach of 10 gives a top of 10.5.
    const Shape expected = translated(turned(upright_slot(1, 10.5), angle), {3, 4});
    EXPECT_THAT(slot(1, {3, 4}, {-10 * std::sin(angle), 10 * std::cos(angle)}), NearShape(expected));
  }
  slot(3, {}, {0, 10}, 256);
}

TEST(BridgeShape, SlotFollowsThePresentOptionsInBothModes) {
  const PocketRun run;
  slot(1, {}, {0, 10});
  set_real(40, 2);
  // Option 40 sets how far the slot goes past its reach: 10 + 2 = 12.
  EXPECT_THAT(slot(2, {}, {0, 10}), NearShape(upright_slot(1, 12)));
  set_real(37, 0);
  set_real(40, 0);
  // Zeros do not make the slot vanish: a radius of 0.01 and an overlap of 0.05 remain.
  EXPECT_THAT(slot(2, {}, {0, 10}), NearShape(upright_slot(0.01, 10.05)));
}

TEST(BridgeShape, CoversAZoneOnceTurnedTowardsIt) {
  const Shape zone = polygon({{3, 3}, {12, 16}, {0, 6}});
  const auto coverage = [&](const Shape& bridge, int32_t expected_error = 0) {
    int32_t covered = 0, ier = -1;
    nrkrecs(in(1), in(0.01), in(8.0), in(5.0), &zone.n, zone.tmat.data(), zone.icer.data(), &bridge.n,
            bridge.tmat.data(), bridge.icer.data(), &covered, &ier);
    EXPECT_EQ(ier, expected_error);
    return covered;
  };
  Shape bridge = triangle({0, 0}, {16, 0}, 0.01);
  EXPECT_EQ(coverage(bridge), 2);

  int32_t ier = -1;
  nrkrecr(Point{0, 0}.data(), Point{16, 0}.data(), &zone.n, zone.tmat.data(), zone.icer.data(), &bridge.n,
          bridge.tmat.data(), bridge.icer.data(), &ier);
  // The bridge keeps its length of 16 and now points at the vertex (12, 16), 20 away. The
  // remaining 4 are within the tool radius of 5, and the other two vertices lie closer than 5 to
  // its line, so the zone counts as covered.
  EXPECT_THAT(start_of(bridge), NearPoint({9.6, 12.8}));
  EXPECT_EQ(coverage(bridge), 1);
  // Three parts to a side make nine elements, and such a bridge is refused.
  coverage(subdivided(bridge, 3), 256);
}

TEST(BridgeShape, CollidesWithWhatItCrossesAndEnclosesWhatItHolds) {
  const Shape bridge = square(10);
  const auto clearance = [&](const Shape& obstacle) {
    int32_t clear = 0, ier = -1;
    nrkbcol(&obstacle.n, obstacle.tmat.data(), obstacle.icer.data(), &bridge.n, bridge.tmat.data(), bridge.icer.data(),
            &clear, &ier);
    return clear;
  };
  // This circle touches the top side at (5, 10) without crossing it, which still counts as clear.
  EXPECT_EQ(clearance(circle(2, {5, 12})), 1);
  EXPECT_EQ(clearance(circle(2, {5, 11})), 2);

  const auto encloses = [&](const ShapeSet& set) {
    int32_t flag = -1, ier = -1;
    nrkbvin(&bridge.n, bridge.tmat.data(), bridge.icer.data(), &set.count, set.bounds.data(), nullptr, set.tmat.data(),
            set.icer.data(), &flag, &ier);
    return flag;
  };
  // The circle of 30 surrounds the bridge and the square crosses it; neither counts as enclosed.
  // The small circle below lies wholly inside and does.
  EXPECT_EQ(encloses(set_of({circle(30), square(10, {5, 5})})), 0);
  EXPECT_EQ(encloses(set_of({circle(30), circle(1, {5, 5})})), 1);
}

}  // namespace
}  // namespace qor::test
