/*
 * Tests the growing contour set, the two simplifiers that merge elements, and the two cleaners
 * that work on whole sets. Both members of a pair go through the same template helper, so that a
 * shared case states one expectation for both and a separate test shows where they part. The last
 * test cuts random contours into pieces and expects the cleaner to put them together again.
 */
#include "qor/offsets_booleans.h"
#include "support/held_set.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(GrowableSet, GrowsByItsStatedSteps) {
  const Shape ten = subdivided(circle(1), 5);
  EXPECT_THAT(HeldSet<4>({ten}).caps, ElementsAre(11, 110));
  // Ten contours bring 100 elements, which still fit the capacities of 11 and 110 taken for the
  // first one.
  EXPECT_THAT(HeldSet<4>(std::vector(10, ten)).caps, ElementsAre(11, 110));
  const HeldSet<4> full(std::vector(11, ten));
  // The eleventh contour brings the counts to 11 and 110, equal to the old capacities, and both
  // have grown by then.
  EXPECT_THAT(full.caps, ElementsAre(32, 220));
  EXPECT_EQ(full.shapes(), std::vector(11, ten));
}

TEST(GrowableSet, KeepsAttributesOnlyWhenAsked) {
  HeldSet<4> set;
  int32_t ier = -1;
  const auto append = [&](int32_t mode, const Shape& s) {
    nrkbarh(&mode, &s.n, s.tmat.data(), s.icer.data(), s.ityp.data(), &set.count, set.bounds, set.ityp, set.tmat,
            set.icer, set.idx, set.handles, set.caps, &ier);
    return ier;
  };
  EXPECT_EQ(append(1, square(1)), 0);
  EXPECT_EQ(append(2, circle(2)), 0);
  // An unknown mode is refused and leaves the set as it was: the shapes read back below hold no
  // circle of radius 9.
  EXPECT_EQ(append(3, circle(9)), 256);
  const Shape front = circle(3);
  nrkbarf(&front.n, front.tmat.data(), front.icer.data(), &set.count, set.bounds, set.ityp, set.tmat, set.icer, set.idx,
          set.handles, set.caps, &ier);

  const std::vector<Shape> shapes = set.shapes();
  ASSERT_THAT(shapes, ElementsAre(front, square(1), circle(2)));
  // Attributes are checked on their own: putting a contour in front writes zeros, mode 1 keeps the
  // given values and mode 2 writes zeros.
  EXPECT_THAT(shapes[0].ityp, ElementsAre(0, 0));
  EXPECT_THAT(shapes[1].ityp, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(shapes[2].ityp, ElementsAre(0, 0));
}

// The shape is taken by value because the routine edits it in place, and the same case must reach
// the second routine unchanged.
template <class Routine>
Shape simplified(Routine routine, Shape shape, int32_t closed) {
  int32_t ier = -1;
  routine(&shape.n, shape.tmat.data(), shape.icer.data(), in(0.01), &closed, &ier);
  EXPECT_EQ(ier, 0);
  return shape;
}

TEST(Simplifier, MergesWhatIsOneElement) {
  // The contour starts in the middle of its bottom side, so the last element, (0, 0) to (5, 0),
  // and the first, (5, 0) to (10, 0), lie on one line.
  const Shape from_mid_edge = polygon({{5, 0}, {10, 0}, {10, 10}, {0, 0}});
  const struct {
    const char* name;
    Shape given;
    // With 1 the contour is closed but its last and first elements are not merged with each other;
    // with 2 they are. The open shapes use 0.
    int32_t closed;
    Shape expected;
  } cases[] = {
      {"pieces of segments and arcs", subdivided(rounded_rectangle(20, 10, 3), 3), 1, rounded_rectangle(20, 10, 3)},
      {"two half circles", circle(5), 1, shape_of({arc({0, 0}, 5, 0, 2 * pi)})},
      {"arcs that count their angles apart", shape_of({arc({0, 0}, 5, 5, 2 * pi), arc({0, 0}, 5, 0, 1)}), 0,
       shape_of({arc({0, 0}, 5, 5, 2 * pi + 1)})},
      {"nearly one circle", Pen({5, 0}).arc_to({4, 3}, 0.6436).arc_to({0, 5}, 0.9273).shape(), 0,
       shape_of({arc({0, 0}, 5, 0, pi / 2)})},
      {"a slight kink on an upright chord", polyline({{7, 0}, {7.005, 5}, {7, 10}}), 0, polyline({{7, 0}, {7, 10}})},
      {"a real corner on an upright chord", polyline({{0, 0}, {3, 6}, {0, 10}}), 0,
       polyline({{0, 0}, {3, 6}, {0, 10}})},
      {"the closing pair left alone", from_mid_edge, 1, from_mid_edge},
      {"the closing pair merged", from_mid_edge, 2, polygon({{0, 0}, {10, 0}, {10, 10}})},
      {"a sliver", polygon({{0, 0}, {5, 0.001}, {10, 0}}), 1, {}},
      {"a speck", shape_of({arc({0, 0}, 0.001, 0, 2 * pi)}), 1, {}},
  };
  // The tolerance is 0.01, so a kink of 0.005 goes and a corner of 3 stays. A sliver 0.001 high or
  // a circle of radius 0.001 leaves an empty shape.
  for (const auto& c : cases) {
    EXPECT_THAT(simplified(nrkntt, c.given, c.closed), NearShape(c.expected, 1e-8)) << c.name;
    EXPECT_THAT(simplified(nrkntt2, c.given, c.closed), NearShape(c.expected, 1e-8)) << c.name;
  }
}

TEST(Simplifier, TwinsDifferInFlatArcsAndMarkers) {
  const Shape bowed = Pen({0, 0}).arc_to({1, 0}, 0.04).line_to({1, 5}).shape();  // a sagitta of 0.005
  EXPECT_THAT(simplified(nrkntt, bowed, 0), NearShape(polyline({{0, 0}, {1, 0}, {1, 5}})));
  // The sagitta is below the tolerance of 0.01, yet this routine keeps the arc where its twin puts
  // the chord.
  EXPECT_EQ(simplified(nrkntt2, bowed, 0), bowed);

  Shape marked = polyline({{0, 0}, {1, 0}, {1, 5}});
  // Only the code of the second element changes. The corner is a right angle, so the drop to one
  // element comes from the code and not from the geometry.
  marked.icer[1] = 41;
  EXPECT_EQ(simplified(nrkntt, marked, 0).n, 1);
  EXPECT_EQ(simplified(nrkntt2, marked, 0).n, 2);
}

struct Cleaned {
  std::vector<Shape> contours;
  int32_t ier = -1;
};

template <class Routine>
Cleaned cleaned(Routine routine, int32_t mode, const std::vector<Shape>& contours) {
  ShapeSet set = set_of(contours);
  Cleaned result;
  routine(&mode, in(3.0), &set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), in(0.01), &result.ier);
  result.contours = split(set);
  return result;
}

TEST(Cleaning, DropsWhatVanishesOrIsShortAndClose) {
  const Shape flat = polygon({{0, 0}, {5, 0}, {10, 0}});
  // This square and the remote one both have a perimeter of 2, so only the distance tells them
  // apart: about 0.7 from the corner (10, 10) against about 28.
  const Shape close = square(0.5, {10.5, 10.5});
  const Shape remote = square(0.5, {30, 30});
  const std::vector<Shape> given{flat, subdivided(square(10), 2), close, {}, remote};
  EXPECT_THAT(cleaned(nrknet, 0, given).contours, ElementsAre(square(10), close, remote));
  EXPECT_THAT(cleaned(nrknet2, 1, given).contours, ElementsAre(square(10), remote));
  EXPECT_THAT(cleaned(nrknet, 2, {circle(4), subdivided(square(10), 2)}).contours,
              ElementsAre(NearShape(circle(4)), square(10)));

  const Cleaned nothing = cleaned(nrknet, 0, {flat});
  // When no contour is left, the result is an empty set together with a code of its own.
  EXPECT_EQ(nothing.ier, 142);
  EXPECT_THAT(nothing.contours, testing::IsEmpty());
}

TEST(Cleaning, SnapsGapsUpToTwentyTolerances) {
  const auto with_gap = [](double gap) {
    return Pen({0, 0}).line_to({10, 0}).move_to({10, gap}).line_to({10, 10}).close();
  };
  // The tolerance is 0.01 and twenty times that is 0.2, so 0.19 is closed and 0.21 is reported,
  // both in the code and in the trail.
  EXPECT_THAT(cleaned(nrknet, 0, {with_gap(0.19)}).contours, ElementsAre(IsClosed()));
  EXPECT_EQ(cleaned(nrknet, 0, {with_gap(0.21)}).ier, 1);
  EXPECT_EQ(trail_records().back(), "NRKNET 1");
}

TEST(Cleaning, RestoresRandomContoursThatWereCutUp) {
  // The fixed seed makes the trial number in a failure message enough to find the same contour
  // again.
  Random random(117);
  for (int trial = 0; trial < 200; ++trial) {
    const Shape drawn = random_contour(random);
    // Every second contour is turned round, so that both senses are covered.
    const Shape whole = trial % 2 == 0 ? drawn : reversed(drawn);
    EXPECT_THAT(cleaned(nrknet, 0, {subdivided(whole, random.integer(1, 4))}).contours,
                ElementsAre(NearShape(whole, 1e-6)))
        << trial;
  }
}

}  // namespace
}  // namespace qor::test
