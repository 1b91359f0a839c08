/*
 * Checks how lines and arcs are turned into points that keep to a chord tolerance and a maximum
 * step. Path collects the points of one or more curves in a growing block, and the tests measure
 * the chords between them. Both limits stay in force from one call to the next, so the fixture
 * puts them back after each test. The last test takes the same walk by hand: bcndtm sets the curve
 * up, and the calls after it work on what it left.
 */
#include <array>
#include <cmath>
#include <limits>

#include "platform/allocation_faults.hpp"
#include "qor/contour_table.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Read by rows, one for each of x, y and z, holding the origin, the first axis and the second
// axis.
constexpr double xy_plane[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Successive calls to add append to the same block, and count covers them all.
struct Path {
  CallerBlock<double> block;
  int32_t count = 0;

  int32_t add(const Curve& curve, int32_t mode = 0, const double* frame = xy_plane) {
    return (curve.is_arc() ? bcnkce1 : bcnkde1)(frame, curve.row.data(), nullptr, &mode, &block.origin, &count,
                                                &block.index, &block.handle);
  }
  std::vector<double> xyz(int i) const { return {block.data() + 3 * i, block.data() + 3 * i + 3}; }
  Point xy(int i) const { return {xyz(i)[0], xyz(i)[1]}; }
  // Leaves z out, so it is the true length just for points in the xy plane.
  double chord(int i) const { return std::hypot(xy(i + 1).x - xy(i).x, xy(i + 1).y - xy(i).y); }
};

auto NearXyz(double x, double y, double z) {
  return ElementsAre(DoubleNear(x, 1e-12), DoubleNear(y, 1e-12), DoubleNear(z, 1e-12));
}

// How far the middle of the chord lies from the arc. The chord must not exceed the diameter, or
// the root is not a number.
double sagitta(double radius, double chord) { return radius - std::sqrt(radius * radius - chord * chord / 4); }

class MotionPoints : public testing::Test {
 protected:
  ~MotionPoints() override { set_limits(0.01, 1e10); }

  static int32_t set_limits(double tolerance, double step) {
    int32_t ier = -1;
    qor_set_motion_limits(&tolerance, &step, &ier);
    return ier;
  }
};

TEST_F(MotionPoints, FollowAQuarterCircleWithinTheToleranceThatBadLimitsLeaveInForce) {
  // A bad value must not let its sound partner through either. A step of 0.1 would cut the 15.7
  // long arc into some 157 chords, and a tolerance of 1 would leave about two, so the count below
  // would show either.
  for (const double bad : {0.0, -1.0, not_a_number}) {
    EXPECT_EQ(set_limits(bad, 0.1), 228);
    EXPECT_EQ(set_limits(1, bad), 228);
  }
  Path path;
  ASSERT_EQ(path.add(arc({0, 0}, 10, 0, pi / 2)), 0);
  EXPECT_THAT(path.xyz(0), NearXyz(10, 0, 0));
  EXPECT_THAT(path.xyz(path.count - 1), NearXyz(0, 10, 0));
  // A chord 0.01 off spans 2 acos(0.999): 17.6 of them. One 0.009 off: 18.5.
  EXPECT_THAT(path.count - 1, testing::AnyOf(18, 19));
  for (int i = 0; i + 1 < path.count; ++i) EXPECT_LE(sagitta(10, path.chord(i)), 0.01);
}

TEST_F(MotionPoints, KeepToTheMaximumStepExceptInModeOne) {
  set_limits(0.01, 30);
  Path path;
  path.add(segment({0, 0}, {100, 0}));
  ASSERT_EQ(path.count, 5);
  // Here the walk advances by 0.95 of the maximum step: 0, 28.5, 57 and 85.5, then the end at 100.
  for (int i = 0; i < 4; ++i) EXPECT_THAT(path.xy(i), NearPoint({28.5 * i, 0}));
  EXPECT_EQ(path.xy(4), (Point{100, 0}));

  path.add(segment({100, 0}, {100, 100}), 1);
  // In mode 1 the segment gets its two ends alone, though it is longer than the step. The shared
  // corner is stored twice, which takes the count from 5 to 7.
  ASSERT_EQ(path.count, 7);
  EXPECT_EQ(path.xy(6), (Point{100, 100}));
}

TEST_F(MotionPoints, GiveTheEndOnceWhenAStepLandsOnIt) {
  // Two steps of exactly 2 reach the end at 4, which must not be appended a second time.
  set_limits(1, 2);
  Path path;
  path.add(segment({0, 0}, {4, 0}));
  EXPECT_THAT(path.block.values(3 * path.count), ElementsAre(0, 0, 0, 2, 0, 0, 4, 0, 0));
}

TEST_F(MotionPoints, JoinInSpaceWhateverTheOriginOfTheFrame) {
  // The axes are (0, 1, 0) and (0.6, 0, 0.8), and the origin (7, 8, 9) is not added. The joint (1,
  // 5) becomes (0.6 * 5, 1, 0.8 * 5) = (3, 1, 4), and the end (3, 7) becomes (4.2, 3, 5.6).
  const double frame[9] = {7, 0, 0.6, 8, 1, 0, 9, 0, 0.8};
  Path path;
  path.add(segment({1, 0}, {1, 5}), 0, frame);
  path.add(arc({3, 5}, 2, pi, pi / 2), 0, frame);
  EXPECT_THAT(path.xyz(1), NearXyz(3, 1, 4));
  EXPECT_THAT(path.xyz(2), NearXyz(3, 1, 4));
  EXPECT_THAT(path.xyz(path.count - 1), NearXyz(4.2, 3, 5.6));
}

TEST_F(MotionPoints, AreNoneForAnElementThatIsTooShortOrNotFinite) {
  Path path;
  // An arc or segment of length 0.0009 is passed over without an error, whereas a value that is
  // not finite gives 1. Neither makes the path allocate its block.
  EXPECT_EQ(path.add(arc({0, 0}, 1, 1, 1.0009)), 0);
  EXPECT_EQ(path.add(segment({1, 1}, {1.0009, 1})), 0);
  for (const double bad : {not_a_number, HUGE_VAL}) {
    EXPECT_EQ(path.add(arc({0, 0}, 1, 0, bad)), 1);
    EXPECT_EQ(path.add(arc({bad, 0}, 1, 0, 1)), 1);
    EXPECT_EQ(path.add(segment({0, 0}, {bad, 1})), 1);
  }
  EXPECT_EQ(path.count, 0);
  EXPECT_EQ(path.block.handle, 0);

  set_limits(0.01, 1e-300);
  EXPECT_EQ(path.add(segment({0, 0}, {1, 0})), 1);
}

// Each would otherwise be walked for seconds, or minutes, into gigabytes.
TEST_F(MotionPoints, AreRefusedAtOnceForAnArcOfMoreThanATurnOrMorePointsThanABlockHolds) {
  // An end angle of 1e6 is about 159,000 turns. A step of 1e-9 over a length of 10 would take 1e10
  // points, more than the 32-bit count can express. The clockwise arc exceeds a turn by just 1e-4.
  const struct {
    const char* name;
    Curve curve;
    double tolerance, step;
    int32_t mode = 0;
  } absurd[] = {
      {"an end angle of a million", arc({0, 0}, 10, 0, 1e6), 0.01, 1e10},
      {"an end angle of 1e300", arc({0, 0}, 10, 0, 1e300), 0.01, 1e10},
      {"a turn and a little, clockwise", arc({0, 0}, 10, 4 * pi, 2 * pi - 1e-4), 0.01, 1e10},
      {"a step of a nanometre", segment({0, 0}, {10, 0}), 0.01, 1e-9},
      {"a tolerance below what the radius can tell", arc({0, 0}, 10, 0, pi), 1e-20, 1e10},
      {"a segment of a light year", segment({0, 0}, {9.5e18, 0}), 0.01, 1e10, 1},
  };
  for (const auto& c : absurd) {
    SCOPED_TRACE(c.name);
    // The previous case left its own limits in force, and the opening segment must not be walked
    // with them.
    set_limits(0.01, 1e10);
    Path path;
    path.add(segment({-5, 0}, {0, 0}));
    // The limits themselves are valid, so the refusal has to come from add.
    ASSERT_EQ(set_limits(c.tolerance, c.step), 0);
    EXPECT_EQ(path.add(c.curve, c.mode), 1);
    EXPECT_EQ(path.count, 2) << "the points before stay, and none is added";
  }

  // The same array takes the next sound element, and a full turn passes however its angles were rounded.
  set_limits(0.01, 1e10);
  Path path;
  // An excess of 1e-12 over the full turn counts as rounding, unlike the 1e-4 above.
  EXPECT_EQ(path.add(arc({0, 0}, 10, 2 * pi - 0.1, 4 * pi - 0.1 + 1e-12)), 0);
  EXPECT_THAT(path.xy(0), NearPoint(path.xy(path.count - 1)));
  EXPECT_EQ(path.add(arc({0, 0}, 10, 0, 1e6)), 1);
  const int32_t before = path.count;
  EXPECT_EQ(path.add(segment({10, 0}, {20, 0})), 0);
  EXPECT_EQ(path.count, before + 2);
}

TEST_F(MotionPoints, CountOnlyThoseThatFoundRoom) {
  for (const Curve& curve : {segment({10, 0}, {20, 0}), arc({0, 0}, 10, 0, 1)}) {
    Path path;
    // The second allocation fails after the first point has been stored. The call reports the
    // error, but that point stays and is counted.
    fail_allocation(2);
    EXPECT_EQ(path.add(curve), 1);
    EXPECT_EQ(path.count, 1);
    EXPECT_EQ(path.xy(0), (Point{10, 0}));
  }
}

TEST_F(MotionPoints, KeepBothLimitsOnRandomArcsAndWasteFewPoints) {
  // The fixed seed makes each run go through the same 500 arcs.
  Random random(6);
  const auto power_of_ten = [&](double low, double high) { return std::pow(10, random.real(low, high)); };
  for (int trial = 0; trial < 500; ++trial) {
    SCOPED_TRACE(trial);
    const double radius = power_of_ten(-1, 3), tolerance = power_of_ten(-4, 0), step = radius * power_of_ten(-1.5, 1);
    const double sweep = (random.chance(0.2) ? 2 * pi : random.real(0.02, 2 * pi)) * (random.chance(0.5) ? 1 : -1);
    // A clockwise arc starts one turn higher, so that its end angle does not become negative.
    const double start = random.real(0, 2 * pi) + (sweep < 0 ? 2 * pi : 0);
    set_limits(tolerance, step);
    Path path;
    ASSERT_EQ(path.add(arc({0, 0}, radius, start, start + sweep)), 0);

    double swept = 0;
    for (int i = 0; i + 1 < path.count; ++i) {
      const Point a = path.xy(i), b = path.xy(i + 1);
      // The arcs are centred on the origin, so the cross and dot products of two neighbouring
      // points give the angle between them, counted positive in the direction of travel.
      double turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * (sweep < 0 ? -1 : 1);
      // atan2 stops at half a turn. A wider step comes out negative, and a whole turn in one chord
      // comes out near 0. Both need 2 pi added.
      if (turn < 1e-12) turn += 2 * pi;
      swept += turn;
      ASSERT_LE(radius * (1 - std::cos(turn / 2)), tolerance * (1 + 1e-6));
      ASSERT_LE(path.chord(i), step * (1 + 1e-9));
    }
    EXPECT_NEAR(swept, std::abs(sweep), 1e-9);
    // A tolerance above twice the radius would push the argument below -1, where acos is
    // undefined. The clamp then gives 2 pi, a whole turn in one chord.
    const double widest_turn = std::min(2 * std::acos(std::max(1 - tolerance / radius, -1.0)), step / radius);
    // On average a step must use at least 0.85 of the widest turn allowed, with one more for the
    // remainder at the end.
    EXPECT_LE(path.count - 1, std::abs(sweep) / (0.85 * widest_turn) + 1);
  }
}

TEST_F(MotionPoints, CanBeTakenOneStepAtATime) {
  const double circle[7] = {0, 0, 0, 10, 0, 0, 1};
  std::array<double, 3> xyz{};
  double value = 0;
  int32_t arrived = -1, number = 0, ier = -1;
  set_limits(0.01, 5);
  ASSERT_EQ(
      bcndtm(in<int32_t>(QOR_CURVE_CIRCLE), circle, xy_plane, in(0.0), in(1.0), in(0), xyz.data(), &arrived, &ier), 0);
  EXPECT_THAT(xyz, NearXyz(10, 0, 0));

  // With radius 10, tolerance 0.01 and step 5, 0.088 is 0.0097 off and fits. 0.6 has a chord of
  // 5.91, over the step, and 0.1 is 0.0125 off, over the tolerance. 0.05 is 0.003 off, which is
  // reported as 3, a step much shorter than it could be. The value returned is the chord for
  // status 1 and the deviation otherwise.
  for (const auto& [angle, status] : {std::pair{0.088, 0}, {0.6, 1}, {0.1, 2}, {0.05, 3}}) {
    bcntst1(&angle, &number, &value);
    EXPECT_EQ(number, status);
    EXPECT_NEAR(value, status == 1 ? 20 * std::sin(angle / 2) : 10 * (1 - std::cos(angle / 2)), 1e-12);
  }
  // The angle lies beyond the end of the curve at 1 and is evaluated all the same. Asking for a
  // point or tangent does not move the walk, as the comparison below shows.
  bcnwpt1(in(pi / 2), xyz.data());
  EXPECT_THAT(xyz, NearXyz(0, 10, 0));
  mnptan1(in(pi / 2), xyz.data());
  EXPECT_THAT(xyz, NearXyz(-1, 0, 0));
  bcnimp1(&value);
  EXPECT_EQ(value, 1);
  bcnsaw1(in(0.3), &number, &value);
  // The plus sign makes a temporary copy, so the input is not the variable that receives the
  // output.
  bcnwsa1(&number, in(+value), &value);
  EXPECT_EQ(std::pair(number, value), std::pair(1, 0.3));

  Path stepped, whole;
  // Stores the starting point. Each turn of the loop then advances with bcndt1 before bcntbb1
  // stores the point reached, until arrived is set. The result must equal that of a single add to
  // the last bit.
  bcnpt01(&stepped.block.origin, &stepped.count, &stepped.block.index, &stepped.block.handle);
  while (!arrived && bcndt1(xyz.data(), &arrived, &ier) == 0)
    bcntbb1(&stepped.block.origin, &stepped.count, &stepped.block.index, &stepped.block.handle);
  whole.add(arc({0, 0}, 10, 0, 1));
  EXPECT_EQ(stepped.block.values(3 * stepped.count), whole.block.values(3 * whole.count));

  // The direction (0, 0, 1) comes first and the point (4, 5, 6) second, so parameter 10 gives z =
  // 16. The range runs downwards, from 10 to 0, and the next parameter is therefore 10 - 4.75.
  const double line[6] = {0, 0, 1, 4, 5, 6};
  bcndtm(in<int32_t>(QOR_CURVE_LINE), line, nullptr, in(10.0), in(0.0), in(0), xyz.data(), &arrived, &ier);
  EXPECT_THAT(xyz, NearXyz(4, 5, 16));
  bcnext1(&value, &ier);
  EXPECT_NEAR(value, 10 - 0.95 * 5, 1e-12);
  // 247 is not a curve type that bcndtm accepts.
  bcndtm(in(247), line, nullptr, in(0.0), in(1.0), in(0), xyz.data(), &arrived, &ier);
  EXPECT_EQ(ier, 256);
}

}  // namespace
}  // namespace qor::test
