/*
 * Compares pairs of contours by inclusion, position, intersection, contact, equality and least
 * distance, then checks rotation sense and the printing of a set. Small wrappers pass the shapes
 * to the library by address and return its outputs, with counts and codes preset to values that
 * betray a missing write. Tables pin the codes for chosen pairs; for random pairs the expected
 * answers come from distances sampled in the test, and for random contours from the turns between
 * their elements.
 */
#include <cstring>
#include "qor/offsets_booleans.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

template <class Routine>
int32_t relation(Routine routine, const Shape& a, const Shape& b) {
  // None of the expected codes is -99, so a routine that leaves its result unwritten fails the
  // comparison.
  int32_t result = -99;
  routine(&a.n, &b.n, a.tmat.data(), b.tmat.data(), a.icer.data(), b.icer.data(), &result);
  return result;
}

struct Meeting {
  int32_t count = -1;
  double records[8] = {};
};

Meeting meeting(const Shape& a, const Shape& b) {
  Meeting m;
  rhintc(&a.n, &b.n, a.tmat.data(), b.tmat.data(), a.icer.data(), b.icer.data(), m.records, &m.count);
  return m;
}

struct Nearest {
  int32_t element_a = -1;
  int32_t element_b = -1;
  Point on_a;
  Point on_b;
  double distance = -1;
};

Nearest nearest(const Shape& a, const Shape& b) {
  Nearest n;
  rhdist(&a.n, &b.n, a.tmat.data(), b.tmat.data(), a.icer.data(), b.icer.data(), &n.element_a, &n.element_b,
         n.on_a.data(), n.on_b.data(), &n.distance);
  return n;
}

TEST(Relations, TellHowAContourLiesAgainstASquare) {
  const Shape a = square(10);
  const struct {
    const char* name;
    Shape b;
    // The codes answer different questions. For "across a corner" inside is 1 although part of b
    // lies outside, while position is 2 for vertices on both sides. For "bulging in between its
    // vertices" the vertices (7, 11) and (3, 11) are both outside, so position is 0, yet the arc
    // dips to y = 9 and meets the top edge twice.
    int32_t inside, position, meets, contact, equal;
  } cases[] = {
      {"inside", circle(2, {5, 5}), 1, 1, 0, 0, 0},
      {"outside", square(3, {20, 0}), 0, 0, 0, 0, 0},
      {"around", circle(20), 0, 0, 0, 0, 0},
      {"across a corner", square(10, {5, 5}), 1, 2, 1, 1, 0},
      {"starting on the border", polygon({{5, 0}, {7, 3}, {3, 3}}), 1, 1, 1, 1, 0},
      {"tangent outside", circle(2, {5, 12}), 0, 0, 1, 0, 0},
      {"bulging in between its vertices", circle(2, {5, 11}), 0, 0, 2, 2, 0},
      {"sharing part of an edge", rectangle(4, 3, {3, -3}), 0, 0, 1, 3, 0},
      {"the same from another start", starting_at(reversed(a), 2), 0, 1, 1, 3, 1},
      {"the same in more pieces", subdivided(a, 3), 0, 1, 3, 3, 1},
      {"empty", {}, 0, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(relation(rhccon, a, c.b), c.inside);
    EXPECT_EQ(relation(noccon, a, c.b), c.position);
    EXPECT_EQ(meeting(a, c.b).count, c.meets);
    EXPECT_EQ(relation(nocntc, a, c.b), c.contact);
    EXPECT_EQ(relation(nocega, a, c.b), c.equal);
  }
  EXPECT_EQ(relation(nocega, {}, {}), 1);

  // The borders cross at (10, 6) and (5, 10); the first two reals must hold the former.
  const Meeting crossing = meeting(a, square(10, {5, 6}));
  EXPECT_THAT((Point{crossing.records[0], crossing.records[1]}), NearPoint({10, 6}));
}

TEST(Relations, ReportAVertexThatCannotBeLocated) {
  // The reference winds twice round the other contour.
  Shape twice = square(10);
  for (const Curve& curve : square(10).elements()) twice.add(curve);
  const Shape b = square(2, {4, 4});

  int32_t result = 0, ier = 0;
  noccon2(&twice.n, &b.n, twice.tmat.data(), b.tmat.data(), twice.icer.data(), b.icer.data(), &result, &ier);
  EXPECT_EQ(ier, 31);
  // These two routines have no error argument: the failure shows only in the fallback results, 2
  // and 0, and in the trail.
  EXPECT_EQ(relation(noccon, twice, b), 2);
  EXPECT_EQ(relation(rhccon, twice, b), 0);
  EXPECT_THAT(trail_records(), testing::IsSupersetOf({"NOCCON 31", "RHCCON 31"}));
}

TEST(Relations, AgreeWithSampledGeometryOnRandomPairs) {
  Random random(112);
  int apart = 0, nested = 0;
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const Shape a = random_contour(random);
    const Shape b = translated(scaled(random_contour(random), random.real(0.05, 0.6)), random.point(-60, 60));

    bool vertex_in = false, vertex_out = false;
    // The conditional picks which flag to set, so both end up true only when b has vertices on
    // both sides of the border.
    for (const Curve& curve : b.elements()) (contains(a, start_of(curve)) ? vertex_in : vertex_out) = true;
    EXPECT_EQ(relation(noccon, a, b), vertex_in && vertex_out ? 2 : vertex_in ? 1 : 0);

    constexpr double step = 0.2;
    double low = 1e9, high = -1e9;
    for (const Point p : samples(b, step)) {
      // The depth is positive inside a and negative outside it, so samples of both signs mean that
      // the borders cross.
      const double depth = signed_distance(p, a);
      low = std::min(low, depth);
      high = std::max(high, depth);
    }
    if (low < 0 && high > 0) {
      EXPECT_NE(meeting(a, b).count, 0);
      EXPECT_NE(relation(nocntc, a, b), 0);
    } else if (const double gap = std::max(low, -high); gap > step) {
      // The gap is low when b lies wholly inside and -high when it lies wholly outside. Pairs
      // nearer than one step are passed over, because samples that far apart could miss a touch.
      ++(low > 0 ? nested : apart);
      EXPECT_EQ(meeting(a, b).count, 0);
      EXPECT_EQ(relation(rhccon, a, b), low > 0 ? 1 : 0);
      const Nearest found = nearest(a, b);
      // The true nearest point is at most half a step from a sample, so the true distance lies
      // between gap - 0.1 and gap: a gap of 1 asks for 0.95 give or take 0.05.
      EXPECT_NEAR(found.distance, gap - step / 4, step / 4 + 1e-9);
      EXPECT_NEAR(distance(found.on_a, a.element(found.element_a)), 0, 1e-6);
      EXPECT_NEAR(distance(found.on_b, b.element(found.element_b)), 0, 1e-6);
    }
  }
  // Without enough pairs of both sorts the checks above could pass by hardly ever running.
  EXPECT_GT(std::min(apart, nested), 10);
}

TEST(LeastDistance, CountsTheLastPointOfAnOpenSide) {
  const Shape floor = polyline({{0, 0}, {10, 0}});
  // The nearest point, (5, 1), ends the only element and starts none, so a search over starting
  // points alone would give 5 instead of 1.
  const Shape post = polyline({{5, 5}, {5, 1}});
  const Nearest found = nearest(floor, post);
  EXPECT_DOUBLE_EQ(found.distance, 1);
  EXPECT_THAT(found.on_a, NearPoint({5, 0}));
  EXPECT_THAT(found.on_b, NearPoint({5, 1}));
  EXPECT_THAT(nearest(post, floor).on_a, NearPoint({5, 1}));
  EXPECT_EQ(nearest(floor, {}).distance, 0);
}

TEST(LeastDistance, FirstClosePairMustBeStrictlyCloser) {
  const Shape a = square(10);
  const Shape b = circle(2, {5, 15});
  Nearest pair;
  const auto found_within = [&](double limit) {
    int32_t found = -1;
    nmkdic(&limit, &a.n, &b.n, a.tmat.data(), b.tmat.data(), a.icer.data(), b.icer.data(), &found, &pair.element_a,
           &pair.element_b, pair.on_a.data(), pair.on_b.data());
    return found;
  };
  // The circle's lowest point (5, 13) is exactly 3 above the top edge, so a limit of 3 finds
  // nothing and 3.1 finds the pair.
  EXPECT_EQ(found_within(3), 0);
  EXPECT_EQ(found_within(3.1), 1);
  EXPECT_EQ(std::pair(pair.element_a, pair.element_b), std::pair(3, 2));
  EXPECT_THAT(pair.on_b, NearPoint({5, 13}));
  // The search stops at the first pair under the limit, not at the nearest: with 100 the pair (1,
  // 1) already qualifies.
  EXPECT_EQ(found_within(100), 1);
  EXPECT_EQ(std::pair(pair.element_a, pair.element_b), std::pair(1, 1));
}

TEST(LeastDistance, OfTwoElementsKeepsTheFirstCandidateWithinTolerance) {
  const auto point_on_a = [](double height) {
    const Curve a = segment({0, 0}, {10, 0});
    const Curve b = segment({10, height}, {0, 1});
    Nearest n;
    nmkkpb(a.row.data(), b.row.data(), in<uint8_t>(0), in<uint8_t>(0), &n.distance, n.on_a.data(), n.on_b.data());
    return n.on_a;
  };
  // The ends of b stand 1 above (0, 0) and 0.9995 above (10, 0). A gain of 0.0005 does not
  // displace the first candidate; the gain of 0.002 below does.
  EXPECT_THAT(point_on_a(0.9995), NearPoint({0, 0}));
  EXPECT_THAT(point_on_a(0.998), NearPoint({10, 0}));
}

struct Turning {
  std::vector<uint8_t> convex, arc_sense;
  // The routines write 0 or 0xFF here, so the initial 1 shows a flag that was not written.
  uint8_t counter_clockwise = 1;
  int32_t concave = -1;
  int32_t ier = -1;
};

Turning turning(const Shape& shape) {
  std::vector<uint8_t> arcs;
  for (const Curve& curve : shape.elements()) arcs.push_back(curve.is_arc() ? 0xFF : 0);
  Turning t{std::vector<uint8_t>(shape.n), std::vector<uint8_t>(shape.n)};
  rhkonv(&shape.n, shape.tmat.data(), arcs.data(), t.convex.data(), t.arc_sense.data(), &t.counter_clockwise,
         &t.concave, &t.ier);

  uint8_t sense_alone = 1;
  int32_t ier = -1;
  // Each shape passed to turning() also goes through rhkdir, which must reach the same sense and
  // fail exactly when rhkonv does.
  EXPECT_EQ(rhkdir(&shape.n, shape.tmat.data(), arcs.data(), &sense_alone, &ier), t.ier == 0 ? 0 : 1);
  EXPECT_EQ(sense_alone, t.counter_clockwise);
  return t;
}

TEST(RotationSense, FlagsVerticesAndArcsAgainstTheContoursOwnSense) {
  Random random(7);
  for (int trial = 0; trial < 100; ++trial) {
    const double sense = trial % 2 == 0 ? 1 : -1;
    const Shape drawn = random_contour(random);
    const Shape shape = sense > 0 ? drawn : reversed(drawn);
    const Turning t = turning(shape);
    ASSERT_EQ(t.ier, 0) << shape;
    EXPECT_EQ(t.counter_clockwise, sense > 0 ? 0xFF : 0);
    EXPECT_EQ(t.concave, std::ranges::count(t.convex, 0));
    for (int i = 1; i <= shape.n; ++i) {
      const Curve curve = shape.element(i);
      // Flag i belongs to the vertex between element i and the next, and i % n + 1 leads from the
      // last element back to the first. Multiplying by the sense makes a convex turn positive on
      // clockwise contours too.
      EXPECT_EQ(t.convex[i - 1] == 0xFF, sense * turn_between(curve, shape.element(i % shape.n + 1)) > 0);
      if (curve.is_arc()) {
        EXPECT_EQ(t.arc_sense[i - 1] == 0xFF, sense * curve.sweep() > 0);
      }
    }
  }
}

TEST(RotationSense, AcceptsTangentsAndCuspsButNoFigureOfEight) {
  EXPECT_EQ(turning(shape_of({arc({0, 0}, 5, 0, 2 * pi)})).counter_clockwise, 0xFF);
  EXPECT_EQ(turning(reversed(rounded_rectangle(20, 10, 2))).concave, 0);
  // The arc runs clockwise about (10, 10), so it leaves (10, 0) heading back along the edge that
  // arrived there, and meets the closing edge at (0, 10) in the same way: two cusps, yet a sound
  // contour.
  const Shape horn = Pen({0, 0}).line_to({10, 0}).arc_to({0, 10}, -pi / 2).close();
  EXPECT_EQ(turning(horn).counter_clockwise, 0xFF);
  EXPECT_EQ(turning(reversed(horn)).counter_clockwise, 0);

  EXPECT_EQ(turning(polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}})).ier, 31);
  // The segment ends at (5, 0.5), just outside the circle of radius 5, so it crosses the arc
  // shortly before its end.
  EXPECT_EQ(turning(shape_of({segment({-5, 0}, {5, 0.5}), arc({0, 0}, 5, 0, pi)})).ier, 31);
}

TEST(SetPrint, DumpsEveryContourUnderOneHead) {
  const auto printed = [](const ShapeSet& set, const char* name = "POCKET  ") {
    return lines_printed_by([&] {
      rhvfla(&set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), name,
             static_cast<int32_t>(std::strlen(name)));
    });
  };
  const auto lines = printed(set_of({square(1), circle(1)}));
  // Two lines of head, three for each of the two contours and seven for each of the 4 + 2 elements
  // make 50.
  ASSERT_EQ(lines.size(), 2 + 2 * 3 + 6 * 7);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3),
              ElementsAre(std::string(30, '='), "RHVFLA ICO  2", testing::HasSubstr("CNVFLC : WARNING")));
  EXPECT_THAT(lines, testing::Contains(testing::EndsWith("QORMF_CNVFLC POCKET      ")).Times(2 * 2 + 6 * 7));
  // The name is cut to eight characters; a shorter one is padded.
  EXPECT_THAT(printed(set_of({square(1)}), "ISLAND 12345"), testing::Contains(testing::EndsWith("ISLAND 1    ")));
  EXPECT_THAT(printed(set_of({square(1)}), "ISL"), testing::Contains(testing::EndsWith("ISL         ")));
  // A set without contours prints nothing, not even the head.
  EXPECT_THAT(printed({}), testing::IsEmpty());
}

}  // namespace
}  // namespace qor::test
