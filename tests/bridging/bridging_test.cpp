/*
 * Tests how material left between two offset passes is found and how the next pass is stretched to
 * cut it. A Level packs a domain, its islands and the next level into the arrays the routines
 * take; its methods look for leftover zones, run the whole search and repair, or join given zones
 * to a working domain. Routines read numbered options set beforehand with set_integer and
 * set_real, so a test must set these before the call they are meant for. Results are judged by
 * area, by how far a contour reaches and by sampling points for uncut spots.
 */
#include <cmath>

#include "qor/contour_table.h"
#include "support/held_set.hpp"
#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr double tool_radius = 5;
constexpr double tolerance = 0.01;
constexpr double no_plane[9] = {};

/// Where the sides of the wedge, moved in by `depth`, meet on the x axis.
double tip_at(double depth) { return depth / std::sin(degrees(10)); }

/// A wedge of 20 degrees with its tip at the origin and a round back, offset inwards by `depth`.
Shape wedge(double depth = 0) {
  // The centre of the back lies 30 from both sides, so the arc meets them without a corner. `side`
  // leads from it to the lower side, at -100 degrees; the 200 degree turn ends at +100 degrees, on
  // the upper side. An offset only shortens the radius to 30 - depth, while the centre stays.
  const Point centre{tip_at(30), 0};
  const Point side = (30 - depth) * Point{-std::sin(degrees(10)), -std::cos(degrees(10))};
  return Pen({tip_at(depth), 0}).line_to(centre + side).arc_around(centre, degrees(200)).close();
}

struct Outcome {
  std::vector<Shape> contours;
  int32_t flag = 0;
  // Starts at -1 so that a routine that never sets it cannot pass for one that succeeded.
  int32_t ier = -1;
  double proposed_distance = 0;
};

/// One offset step, and the routines that work on it.
class Level {
 public:
  Level(const Shape& domain, const std::vector<Shape>& next, std::vector<Shape> islands = {})
      : a(set_of({domain})), c(set_of(next)), n(static_cast<int32_t>(islands.size())) {
    // `n` was taken before this insertion and so counts the islands without the domain, while `b`
    // holds the domain first and the islands after it. The tags follow `b`: -1 for the domain, -2
    // for the first island.
    islands.insert(islands.begin(), domain);
    b = set_of(islands);
    for (int32_t i = 1; i <= b.count; ++i) tags.push_back(-i);
  }

  Outcome residual_zones(int32_t mode = 1) const {
    HeldSet<3> r;
    Outcome o;
    nrkrmvn(&mode, &tool_radius, &tool_radius, no_plane, in(1), &tolerance, &n, tags.data(), a.bounds.data(),
            a.tmat.data(), a.icer.data(), b.bounds.data(), b.tmat.data(), b.icer.data(), &c.count, c.bounds.data(),
            c.tmat.data(), c.icer.data(), &r.count, r.bounds, r.tmat, r.icer, r.idx, r.handles, &o.flag, &o.ier);
    o.contours = r.shapes();
    return o;
  }

  Outcome bridged(double pass_distance, int32_t origin = 1) {
    HeldSet<3> w;
    Outcome o;
    nrkvaln(&pass_distance, no_plane, in(1), &tolerance, &n, tags.data(), &tool_radius, &tool_radius, &origin, &a.count,
            a.bounds.data(), a.tmat.data(), a.icer.data(), b.bounds.data(), b.tmat.data(), b.icer.data(), &c.count,
            c.bounds.data(), c.tmat.data(), c.icer.data(), w.caps, &o.flag, &w.count, w.bounds, w.tmat, w.icer, w.idx,
            w.handles, &o.proposed_distance, &o.ier);
    o.contours = w.shapes();
    return o;
  }

  /// The working domain, which runs clockwise, after one zone; with `hosts` by the second form of the routine.
  Outcome joined(const Shape& zone, int32_t origin = 1, const ShapeSet* hosts = nullptr) const {
    HeldSet<4> w;
    Outcome o;
    // Must end as 1: it is the output of the opening call, checked below, and then an input of the
    // call that joins the zone.
    int32_t first = 0;
    // Mode 1 with no zones, hence the null arrays, fills `w` with the working domain. It has to
    // run first, since the joining routines below extend what `w` already holds.
    nrkbcrd(in(1), &origin, &tolerance, in(8.0), &tool_radius, &a.count, a.bounds.data(), a.tmat.data(), a.icer.data(),
            &c.count, c.bounds.data(), c.tmat.data(), c.icer.data(), &n, b.bounds.data(), b.tmat.data(), b.icer.data(),
            in(0), nullptr, nullptr, nullptr, &first, &w.count, w.bounds, w.ityp, w.tmat, w.icer, w.idx, w.handles,
            w.caps, &o.flag, &o.ier);
    EXPECT_THAT((std::array{o.ier, o.flag, first}), ElementsAre(0, 1, 1));
    if (hosts) {
      const ShapeSet& e = *hosts;
      nrkbcru2(&origin, &tolerance, in(8.0), &tool_radius, &a.count, a.bounds.data(), a.tmat.data(), a.icer.data(),
               &c.count, c.bounds.data(), c.tmat.data(), c.icer.data(), &n, b.bounds.data(), b.tmat.data(),
               b.icer.data(), &zone.n, zone.tmat.data(), zone.icer.data(), &first, &w.count, w.bounds, w.ityp, w.tmat,
               w.icer, w.idx, w.handles, w.caps, &o.flag, &e.count, e.bounds.data(), e.tmat.data(), e.icer.data(),
               &o.ier);
    } else {
      nrkbcru(&origin, &tolerance, in(8.0), &tool_radius, &a.count, a.bounds.data(), a.tmat.data(), a.icer.data(),
              &c.count, c.bounds.data(), c.tmat.data(), c.icer.data(), &n, b.bounds.data(), b.tmat.data(),
              b.icer.data(), &zone.n, zone.tmat.data(), zone.icer.data(), &first, &w.count, w.bounds, w.ityp, w.tmat,
              w.icer, w.idx, w.handles, w.caps, &o.flag, &o.ier);
    }
    o.contours = w.shapes();
    // The capacities must fit exactly: the number of contours, and the number of elements in all
    // of them together.
    EXPECT_THAT(w.caps, ElementsAre(w.count, set_of(o.contours).n));
    return o;
  }

  Outcome dispatched(int32_t mode, const std::vector<Shape>& zones, const Shape& working) const {
    const ShapeSet r = set_of(zones);
    // Unlike joined, this takes the working domain from the caller and hands over all zones in one
    // call, so it shows what happens to the later zones when an earlier one fails.
    HeldSet<4> w({working});
    Outcome o;
    int32_t first = 1;
    nrkbcrd(&mode, in(1), &tolerance, in(8.0), &tool_radius, &a.count, a.bounds.data(), a.tmat.data(), a.icer.data(),
            &c.count, c.bounds.data(), c.tmat.data(), c.icer.data(), &n, b.bounds.data(), b.tmat.data(), b.icer.data(),
            &r.count, r.bounds.data(), r.tmat.data(), r.icer.data(), &first, &w.count, w.bounds, w.ityp, w.tmat, w.icer,
            w.idx, w.handles, w.caps, &o.flag, &o.ier);
    o.contours = w.shapes();
    return o;
  }

  ShapeSet a, b, c;
  int32_t n;
  // One entry for each contour of `b`. Public, so that a test can replace the tags between two
  // calls on the same Level.
  std::vector<int32_t> tags;
};

/// How many sampled points of the domain neither its own pass nor the next level cuts.
auto uncut_points(const Shape& domain, const std::vector<Shape>& next, double step) {
  return std::ranges::count_if(grid_over(extent_of({domain}), step), [&](Point p) {
    // A point counts if it lies inside the domain, out of reach of the tool that follows the
    // domain's contour, outside the next level, whose inside is left to later passes, and out of
    // reach of the tool that follows the next level's contour. The extra 0.05 keeps points on the
    // very edge of a cut from counting.
    return signed_distance(p, domain) > tool_radius + 0.05 && !contains(next, p) &&
           distance(p, next) > tool_radius + 0.05;
  });
}

/// The area of a slot 2 wide across a gap of 10: its round end reaches only 0.5 into the far side.
const double slot_between = 19 + pi / 6 + std::sqrt(3) / 4;

// GoogleTest builds a new fixture for each test, so a PocketRun exists from before the test body
// starts until after it ends.
class Bridging : public testing::Test {
  PocketRun run_;
};

TEST_F(Bridging, FindsTheZoneLeftInASharpCorner) {
  const Outcome found = Level(wedge(), {wedge(8)}).residual_zones();
  EXPECT_EQ(std::pair(found.ier, found.flag), std::pair(0, 2));
  ASSERT_THAT(found.contours, ElementsAre(IsClosed()));
  // The first pass clears 5 from the sides, so the uncut corner starts at tip_at(5), about 28.79.
  // The next level has its tip at tip_at(8), about 46.07, and the tool there clears back to about
  // 41.07, where the zone ends.
  EXPECT_NEAR(extent_of(found.contours).low.x, tip_at(5), 1e-6);
  EXPECT_NEAR(distance({tip_at(8), 0}, found.contours), tool_radius, 1e-6);

  // Here the step is 4. What the first pass leaves starts at (5, 5), only about 1.41 from the next
  // level's corner (4, 4), so nothing remains, and the flag is 1 instead of 2.
  const Outcome none = Level(square(100), {square(92, {4, 4})}).residual_zones();
  EXPECT_EQ(std::pair(none.ier, none.flag), std::pair(0, 1));
  EXPECT_THAT(none.contours, testing::IsEmpty());
}

TEST_F(Bridging, LeavesOutWhatTheTaggedIslandsClaim) {
  Level level(square(100), {}, {reversed(rectangle(10, 120, {20, -10})), reversed(circle(5, {70, 50}))});
  const Outcome free_area = level.residual_zones(3);
  EXPECT_EQ(free_area.ier, 33);
  // The domain shrinks by 5 to 90 by 90, and the first island grows by 5 from 10 wide to 20. That
  // leaves strips 10 and 60 wide, 90 high. The circle is not taken out of the expected area.
  // Unlike other error codes here, 33 comes with contours.
  EXPECT_THAT(free_area.contours, HasPiecesOfArea(2, 90 * 70));

  EXPECT_THAT(level.residual_zones(2), FieldsAre(testing::IsEmpty(), 1, 0, 0)) << "the domain claims everything";
  EXPECT_EQ(level.residual_zones(4).ier, 256);

  level.tags = {0, -3, 0};  // counted round, that is the first island
  EXPECT_THAT(level.residual_zones().contours, HasPiecesOfArea(2, 90 * 70));
  // With these tags neither island is taken out, and the whole 90 by 90 remains.
  level.tags = {1, 0, -1};
  EXPECT_THAT(level.residual_zones().contours, HasPiecesOfArea(1, 90 * 90));
}

TEST_F(Bridging, ReportsAVanishedDomainOnlyWhenAuthorised) {
  Level level(square(9), {square(1, {4, 4})});
  // A square of 9 vanishes when moved in by 5, as 9 is less than 10. With option 1 untouched this
  // ends in 32, recorded for the inner routine and the outer one; with option 1 set to 2 the next
  // level comes back unchanged.
  EXPECT_EQ(level.bridged(4).ier, 32);
  EXPECT_THAT(trail_records(), testing::IsSupersetOf({"NRKRMVN 32", "NRKVALN 32"}));
  set_integer(1, 2);
  EXPECT_THAT(level.bridged(4).contours, ElementsAre(square(1, {4, 4})));
  EXPECT_EQ(level.bridged(4, 0).ier, 256);
}

TEST_F(Bridging, KeepsAFailureThatComesAfterTheZonesWereMade) {
  // An island of a single point has no offset.
  const Outcome failed = Level(square(100), {}, {shape_of({segment({50, 50}, {50, 50})})}).residual_zones(3);
  // 33 is excluded besides 0 because it is what mode 3 gives when it does deliver contours; the
  // failure must not be hidden behind it.
  EXPECT_THAT(failed.ier, testing::Not(testing::AnyOf(0, 33)));
  EXPECT_THAT(failed.contours, testing::IsEmpty());
}

TEST_F(Bridging, StretchesTheNextLevelIntoASharpCorner) {
  // Shows first that the plain level does leave points uncut; without this, the count of 0 after
  // bridging would prove nothing.
  ASSERT_GT(uncut_points(wedge(), {wedge(8)}, 0.7), 20);
  const struct {
    const char* name;
    int32_t authorisation, first_level;
    double overlap;
  } cases[] = {{"triangle", 2, 0, 0}, {"slot", 1, 0, 0.5}, {"slot on a first level without presets", 1, 1, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_integer(1, c.authorisation);
    set_integer(48, c.first_level);
    const Outcome made = Level(wedge(), {wedge(8)}).bridged(8);
    EXPECT_EQ(std::pair(made.ier, made.flag), std::pair(0, 1));
    ASSERT_THAT(made.contours, ElementsAre(IsClosed()));
    EXPECT_GT(signed_area(made.contours), signed_area(wedge(8)));
    // A tool centre 5 short of the zone's tip already reaches it, so the triangle ends at about
    // 28.79 + 5 = 33.79. The slot goes 0.5 further, to about 33.29.
    EXPECT_NEAR(extent_of(made.contours).low.x, tip_at(5) + tool_radius - c.overlap, 1e-3);
    EXPECT_EQ(uncut_points(wedge(), made.contours, 0.7), 0);
    EXPECT_DOUBLE_EQ(made.proposed_distance, 5.01);
  }
}

TEST_F(Bridging, NeverTakesAnIslandForThePresetDomain) {
  // Had the boundary absorbed the first island, the number of the preset domain would be that of the second.
  const Shape in_the_way = reversed(circle(0.5, {39, 1}));
  give_pocket(wedge(), {circle(1, {170, 0}), circle(1, {180, 0})});
  const auto bridged = [&](int32_t first_level) {
    set_integer(48, first_level);
    return Level(wedge(), {wedge(8)}, {in_the_way})
        .dispatched(2, {polygon({{29, 0}, {33, -0.5}, {33, 0.5}})}, reversed(wedge(8)));
  };
  // The run with option 48 at 0 serves as the reference: the same island stands in the way in both
  // runs, so both must come to the same result.
  const Outcome ordinary = bridged(0);
  const Outcome first = bridged(1);
  EXPECT_EQ(std::pair(first.ier, first.flag), std::pair(ordinary.ier, ordinary.flag));
  // (39, 0.8) lies 0.2 from the centre of the island, whose radius is 0.5, so a joined contour
  // that contains it has run over the island.
  EXPECT_FALSE(first.flag == 1 && contains(first.contours, {39, 0.8}));
}

TEST_F(Bridging, EnlargesAToolWhoseCutsWouldJustTouch) {
  // A step of 10 is exactly twice the tool radius, so the cuts of the two passes meet without
  // overlap. The zones are therefore sought with a radius of 5.005, which moves the expected tip
  // from about 33.29 to 33.33, well beyond the 1e-3 allowed below.
  const double radius = tool_radius + tolerance / 2;
  const Outcome made = Level(wedge(), {wedge(10)}).bridged(10);
  ASSERT_EQ(std::pair(made.ier, made.flag), std::pair(0, 1));
  EXPECT_NEAR(extent_of(made.contours).low.x, tip_at(radius) + radius - 0.5, 1e-3);
}

TEST_F(Bridging, StopsAtTheFirstZoneThatCannotBeJoined) {
  set_integer(1, 2);
  const Level level(square(200), {square(20, {10, 40})});
  const auto dispatch = [&](int32_t mode, const std::vector<Shape>& zones) {
    const Outcome o = level.dispatched(mode, zones, reversed(square(20, {10, 40})));
    return std::tuple{o.ier, o.flag, o.contours.size()};
  };
  const Shape appendable = square(30, {40, 35});
  const Shape too_round = circle(30, {120, 120});
  // The order of the zones decides. With the good zone first it is appended, giving 2 contours,
  // before the round one stops the work; with the round one first, the good zone is not reached
  // and the working domain stays alone. The flag is 2 both times.
  EXPECT_THAT(dispatch(2, {appendable, too_round}), FieldsAre(0, 2, 2U));
  EXPECT_THAT(dispatch(2, {too_round, appendable}), FieldsAre(0, 2, 1U));
  EXPECT_EQ(std::get<0>(dispatch(3, {})), 256);
}

TEST_F(Bridging, ProposesHalfTheDistanceWhenTheToolRadiusIsNoChange) {
  // The next level leaves a wide zone, whose contour has a half circle and so cannot be appended.
  set_integer(1, 2);
  Level level(rounded_rectangle(200, 60, 29), {circle(10, {30, 30})});
  const Outcome refused = level.bridged(5);
  EXPECT_EQ(std::pair(refused.ier, refused.flag), std::pair(0, 2));
  // For a step of 8 the proposal was 5.01, just above the tool radius. Here the step is already 5,
  // so that value would not shorten it, and half the step is proposed instead.
  EXPECT_EQ(refused.proposed_distance, 2.5);
}

TEST_F(Bridging, LeavesAloneAZoneThatTouchesTheLevelOrIsASliver) {
  const Level level(square(100), {square(20, {10, 10})});
  // The first zone shares part of the level's side at x = 30, the second covers a mere 0.000025.
  // In both cases flag 1 means finished without any change: the area is still that of the
  // clockwise square of 20.
  for (const Shape& zone : {square(4, {30, 15}), square(0.005, {50, 50})}) {
    const Outcome made = level.joined(zone);
    EXPECT_EQ(made.flag, 1);
    EXPECT_THAT(made.contours, HasPiecesOfArea(1, -400));
  }
}

TEST_F(Bridging, WideOriginTriplesTheTriangle) {
  set_integer(1, 2);
  const Level level(square(100), {square(20, {10, 10})});
  const Shape zone = polygon({{36, 21}, {36, 19}, {55, 20}});
  // The part of the triangle beyond the level is 20 long, and w (20 / (20 + w)) to each side at its root.
  for (const auto& [origin, w] : {std::pair{1, 0.01}, {2, 0.03}}) {
    // The triangle's root is set back by w into the level, so its whole length is 20 + w, and at
    // the level's side its half width has shrunk to 20w / (20 + w). Times the length of 20 this
    // adds about 0.2 for w = 0.01 and 0.6 for 0.03. The area is negative because the working
    // domain runs clockwise.
    EXPECT_THAT(level.joined(zone, origin).contours, HasPiecesOfArea(1, -400 - 400 * w / (20 + w), 1e-6));
  }
}

TEST_F(Bridging, FallsBackWhenTheRayPassesEveryVertexAtADistance) {
  const Level level(square(100, {100, 100}), {square(20, {110, 140})});
  // Level and zone are both centred on y = 150, so the ray between them passes the zone's corners
  // at a distance of 15, out of reach of a tool of radius 5.
  const Shape zone = square(30, {140, 135});

  set_integer(1, 2);
  const Outcome appended = level.joined(zone);
  EXPECT_EQ(std::pair(appended.ier, appended.flag), std::pair(0, 1));
  // Appended means set beside the level as a contour of its own, still in its own direction; the
  // level keeps its area. From origin -1 the same zone is refused.
  EXPECT_THAT(appended.contours, ElementsAre(HasArea(-400), zone));
  EXPECT_EQ(level.joined(zone, -1).flag, 2);

  // The zone with corners of radius 1, on a slot 2 wide.
  set_integer(1, 1);
  const Outcome united = level.joined(zone);
  EXPECT_EQ(std::pair(united.ier, united.flag), std::pair(0, 1));
  // The level gives 400 and the zone 900, less 4 - pi for its four rounded corners. The slot
  // across the gap from x = 130 to 140 counts 9.5 of straight length, 2 wide, plus the part of its
  // round end up to the zone's side.
  EXPECT_THAT(united.contours, HasPiecesOfArea(1, -(400 + slot_between + 900 - (4 - pi))));
}

TEST_F(Bridging, AcceptsAHoleThatTheBridgeLeavesOnlyWhenItIsASliver) {
  // The slot begins 1 + sqrt(2) inside the level, and closes a crack that is deeper than that.
  const Level level(square(100), {square(20, {10, 10})});
  const auto over_crack = [&](double left_open) {
    // The slot's back reaches to x = 30 - 1 - sqrt(2), about 27.586, and the crack goes
    // `left_open` deeper. What stays open is 0.006 high: at 0.006 long it is a sliver and the
    // bridge is accepted, at 1 long it is a real hole and the bridge is refused.
    const double bottom = 29 - std::sqrt(2) - left_open;
    const Shape cracked = polygon(
        {{10, 10}, {10, 30}, {30, 30}, {30, 20.003}, {bottom, 20.003}, {bottom, 19.997}, {30, 19.997}, {30, 10}});
    const Outcome made = level.dispatched(2, {polygon({{36, 21}, {36, 19}, {55, 20}})}, cracked);
    return std::tuple{made.ier, made.flag, made.contours.size()};
  };
  EXPECT_THAT(over_crack(0.006), FieldsAre(0, 1, 1U));
  EXPECT_THAT(over_crack(1), FieldsAre(0, 2, 2U));
}

TEST_F(Bridging, StartsFromTheDomainWhenAskedTo) {
  set_integer(1, 2);
  // From the wall at x = 100 to x = 92, where a tool that comes from the level leaves the first vertex behind.
  const Outcome made = Level(square(100), {square(20, {10, 40})}).joined(polygon({{88, 53}, {88, 47}, {95, 50}}), -1);
  // (92, 50) is exactly 5 from both near corners of the zone, 4 along x and 3 along y. The
  // triangle from the wall is thus 8 long with a half width of 0.01 at its root, and it takes
  // about 0.08 from the domain.
  EXPECT_THAT(made.contours, HasPiecesOfArea(1, 10000 - 8 * 0.01));
  EXPECT_EQ(std::pair(made.ier, made.flag), std::pair(0, 2)) << "the area did not grow";
}

TEST_F(Bridging, LaysAStripWhenAnIslandStandsInTheStraightWay) {
  // The far end of a zone that bends away from the level. A straight bridge stays more than 2 from
  // this corner, a strip that follows the bend comes within 1.5, and this tells the two apart
  // below.
  const Point far_inner{20 * std::cos(0.6), 20 * std::sin(0.6)};
  const Shape zone =
      Pen({20, 0}).line_to({22, 0}).arc_around({0, 0}, 0.6).line_to(far_inner).arc_around({0, 0}, -0.6).shape();
  // Reaches from x = 21.9 to 22.5, which puts it at the edge of a way 2 wide around x = 21, the
  // middle of the zone's near end.
  const Shape obstacle = reversed(circle(0.3, {22.2, 6}));
  const Shape next = circle(10, {21, -16});

  const auto expect_strip = [&](const Outcome& made) {
    EXPECT_EQ(std::pair(made.ier, made.flag), std::pair(0, 1));
    ASSERT_THAT(made.contours, ElementsAre(IsClosed()));
    EXPECT_LT(distance(far_inner, made.contours), 1.5);
    EXPECT_GT(distance({22.2, 6}, made.contours), 0.3);
  };
  EXPECT_GT(distance(far_inner, Level(circle(100), {next}).joined(zone).contours), 2);
  expect_strip(Level(circle(100), {next}, {obstacle}).joined(zone));

  set_integer(48, 1);
  const ShapeSet hosts = set_of({obstacle});
  // The obstacle now comes from the separate set and not from the level's islands, and must have
  // the same effect.
  expect_strip(Level(circle(100), {next}).joined(zone, 1, &hosts));
  const ShapeSet no_hosts = set_of({});
  // The other way round: the separate set is empty, and the level's own island must still be kept
  // clear of.
  expect_strip(Level(circle(100), {next}, {obstacle}).joined(zone, 1, &no_hosts));

  // On a preset first level the domain is read from the table, after the boundary and the island. With no further
  // contour given to keep clear of, the islands still count.
  ShapeSet stored = set_of({circle(100), obstacle, circle(100)});
  stored.ityp.assign(stored.n, 0);
  // The element counts must be in the order in which the contours were put into `stored`, since
  // the arrays hold them back to back.
  const std::vector<int32_t> counts{circle(100).n, obstacle.n, circle(100).n};
  int32_t ier = -1;
  nrhsgeh(in(1), counts.data(), stored.tmat.data(), stored.icer.data(), stored.ityp.data(), &stored.count, &ier);
  ASSERT_EQ(ier, 0);
  // One island stands before the domain here, so the value 2 leads to the third stored contour. In
  // the later test that has no island, the same value leads to the second.
  set_integer(51, 2);
  const Outcome preset = Level(circle(100), {next}, {obstacle}).dispatched(2, {zone}, reversed(next));
  EXPECT_EQ(std::pair(preset.ier, preset.flag), std::pair(0, 1));
  ASSERT_THAT(preset.contours, ElementsAre(IsClosed()));
  EXPECT_LT(distance(far_inner, preset.contours), 1.5);
  EXPECT_GT(distance({22.2, 6}, preset.contours), 0.3);
}

TEST_F(Bridging, OnAPresetLevelKeepsAZoneThatCannotBeJoined) {
  // The island fills x = 134 to 136 over y = 130 to 170 and so closes the gap between level and
  // zone over the zone's whole height.
  const Level level(square(100, {100, 100}), {square(20, {110, 140})}, {reversed(rectangle(2, 40, {134, 130}))});
  const Shape zone = square(30, {140, 135});
  EXPECT_EQ(level.joined(zone).flag, 2);

  set_integer(48, 1);
  set_integer(51, 2);
  const Outcome kept = level.joined(zone);
  EXPECT_EQ(kept.flag, 1);
  // On the preset level the zone is kept as a second contour, turned clockwise to match the
  // working domain, and the flag says 1 where it was 2 before.
  EXPECT_THAT(kept.contours, ElementsAre(HasArea(-400), HasArea(-900)));
}

TEST_F(Bridging, OnAPresetLevelTakesItsContoursFromTheTable) {
  // Stored in a row they are numbered from 1: the boundary, the level's contour, the area to reach, and a host.
  ShapeSet stored = set_of({wedge(), wedge(), wedge(6), circle(1, {500, 500})});
  stored.ityp.assign(stored.n, 0);
  const std::vector<int32_t> counts{wedge().n, wedge().n, wedge(6).n, circle(1).n};
  int32_t ier = -1;
  nrhsgeh(in(1), counts.data(), stored.tmat.data(), stored.icer.data(), stored.ityp.data(), &stored.count, &ier);
  ASSERT_EQ(ier, 0);
  for (const auto& [option, value] : {std::pair{48, 1}, {51, 2}, {53, 1}, {55, 1}}) set_integer(option, value);

  const Outcome made = Level(wedge(), {wedge(8)}).bridged(8);
  EXPECT_EQ(std::pair(made.ier, made.flag), std::pair(0, 1));
  // The tip now follows the stored wedge(6) and not the zone that would be computed: about 34.55 +
  // 5 - 0.5 = 39.05, against 33.29 without the table.
  EXPECT_NEAR(extent_of(made.contours).low.x, tip_at(6) + tool_radius - 0.5, 1e-3);

  // Four contours are stored. A value of 1 for option 55 was satisfied by them; 2 is not, and the
  // call ends in 3.
  set_integer(55, 2);
  EXPECT_EQ(Level(wedge(), {wedge(8)}).bridged(8).ier, 3);
}

TEST_F(Bridging, JoinsThroughTheTableToTheContourAtThePoint) {
  const auto join = [](const Shape& zone, Point start, int32_t rounding) {
    HeldSet<4> w({reversed(square(10, {0, 50})), reversed(square(10))});
    Outcome o;
    nrkbcra(start.data(), &zone.n, zone.tmat.data(), zone.icer.data(), &w.count, w.bounds, w.ityp, w.tmat, w.icer,
            w.idx, w.handles, w.caps, &o.flag, &rounding, &o.ier);
    o.contours = w.shapes();
    return o;
  };
  const Shape zone = square(10, {20, 0});
  // (10, 5) lies on the right side of the second square, which is therefore the one extended: 100
  // for itself, 100 for the zone and the slot across the gap of 10. The other contour must stay as
  // it was.
  EXPECT_THAT(join(zone, {10, 5}, 0).contours, ElementsAre(HasArea(-100), HasArea(-(200 + slot_between))));
  // (12, 5) lies on neither contour, so there is nothing to join to. A clockwise zone, below, is
  // no error but is refused by the flag.
  EXPECT_EQ(join(zone, {12, 5}, 0).ier, 256);
  EXPECT_EQ(join(reversed(zone), {10, 5}, 0).flag, 2);

  // A zone 0.9 wide first survives a shrinking of 0.4, and then grows by 1.
  const Outcome narrow = join(rectangle(0.9, 10, {20, 0}), {10, 5}, 1);
  ASSERT_EQ(std::pair(narrow.ier, narrow.flag), std::pair(0, 1));
  // The right side moves from 20.9 in to 20.5 and then out to 21.5.
  EXPECT_NEAR(extent_of(narrow.contours).high.x, 21.5, 1e-6);
}

TEST_F(Bridging, LeavesNothingUncutOnRandomLevelsThatItAccepts) {
  Random random(160);
  int with_zones = 0, accepted = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const ShapeSet domain = set_of({random_contour(random)});
    // Stays below 10, twice the tool radius, so that neighbouring passes overlap along straight
    // walls and what is left uncut comes from the corners.
    double pass_distance = random.real(6, 9.5), chord = tolerance;
    HeldSet<3> next;
    int32_t ier = -1;
    nmoff1(&pass_distance, no_plane, in(1), &chord, in(1), domain.bounds.data(), domain.tmat.data(), domain.icer.data(),
           &next.count, next.bounds, next.tmat, next.icer, next.idx, next.handles, &ier);
    Level level(domain, next.shapes());
    // Trials without a next level or without leftover zones have nothing to bridge and would make
    // the share of accepted ones look better than it is.
    if (next.count == 0 || level.residual_zones().contours.empty()) continue;

    ++with_zones;
    const Outcome made = level.bridged(pass_distance);
    // A refusal is allowed and checked no further; the share demanded after the loop keeps
    // refusals from becoming common.
    if (made.ier != 0 || made.flag != 1) continue;
    ++accepted;
    EXPECT_EQ(uncut_points(domain, made.contours, 1.5), 0) << trial;
    for (const Shape& contour : made.contours) {
      EXPECT_THAT(contour, IsClosed(tolerance)) << trial;
      // A bridge must not lead the tool out of the domain, so points along the whole contour are
      // tested and not just its corners.
      EXPECT_TRUE(std::ranges::all_of(samples(contour, 1), [&](Point p) { return contains(domain, p); })) << trial;
    }
  }
  EXPECT_GT(with_zones, 100);
  EXPECT_GT(accepted, 0.95 * with_zones);
}

TEST_F(Bridging, KeepsTheFullStepInATriangularPocket) {
  set_real(26, 8);
  const Shape boundary = polygon({{0, 0}, {200, 0}, {200, 200 * std::tan(degrees(20))}});
  give_pocket(boundary);
  ASSERT_EQ(run_stage_one(), 0);

  std::vector<Shape> passes;
  std::vector<double> depths;
  for (const std::vector<int32_t>& group : pocket_groups()) {
    for (const int32_t member : group) {
      passes.push_back(trajectory_shape(member));
      depths.push_back(trajectory_depth(member));
    }
  }
  // The inscribed circle has a radius of 29.98, so only the last step must be shorter.
  std::ranges::sort(depths);
  // After 24 a further full step would lead to 32, beyond the 29.98 at which the pocket closes.
  EXPECT_THAT(depths, ElementsAre(0, 8, 16, 24, testing::Lt(30)));
  // The depths alone do not show that the pocket is cleared, so the points of a grid inside the
  // boundary must also lie within reach of some pass.
  for (const Point p : grid_over(extent_of({boundary}), 1)) {
    if (contains(boundary, p)) {
      EXPECT_LT(distance(p, passes), tool_radius + 0.05) << p;
    }
  }
}

}  // namespace
}  // namespace qor::test
