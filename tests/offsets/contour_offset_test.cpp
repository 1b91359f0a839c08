// Whole offsets of closed contours, through both engines.
#include <cmath>
#include <functional>
#include <limits>

#include "kernel/tolerances.hpp"
#include "offsets/offset_calls.hpp"
#include "platform/allocation_faults.hpp"
#include "support/offset_sweep.hpp"
#include "support/open_profiles.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Corner flags handed to the engines: 1 rounds a corner with an arc, 2 allows a chord where the
// chord tolerance permits it. nroff1 reads the same numbers as the last digit of its mode.
constexpr int32_t by_arcs = 1;
constexpr int32_t by_chords = 2;

// One row of the parameter table. Each TEST_P below runs once for every row, so a new engine needs
// just another entry in the instantiation.
struct Engine {
  const char* name;
  // A plain function pointer, so only lambdas without captures convert to it. It carries no
  // default arguments, which is why the tolerance is left to the wrappers.
  Offset (*offset)(const Shape&, double distance, int32_t corners);
};

class EitherEngine : public testing::TestWithParam<Engine> {
 protected:
  // Hides the parameter from the tests. It is static, yet GetParam() works only while a
  // parameterised test is running.
  static Offset offset(const Shape& shape, double distance, int32_t corners = by_arcs) {
    return GetParam().offset(shape, distance, corners);
  }
};

// The last lambda turns the name of the engine into the suffix of the test name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Offset, EitherEngine,
    testing::Values(Engine{"nmoff1", [](const Shape& s, double d, int32_t c) { return by_nmoff1(s, d, c); }},
                    Engine{"nroff1", [](const Shape& s, double d, int32_t c) { return by_nroff1(s, d, c); }}),
    [](const auto& engine) { return engine.param.name; });

// Compares areas with closed formulas. The square grown by 10 gains four strips of 100 by 10 and
// four quarter circles, 10000 + 4000 + 100 pi. The notched square shrunk by 10 is 80 * 80 less a
// 50 * 50 notch, plus the 100 - 25 pi that the rounded inner corner leaves over: 4000 - 25 pi.
TEST_P(EitherEngine, GivesTheKnownAreaFromEveryStartAndInBothDirections) {
  const struct {
    const char* name;
    Shape shape;
    double distance;
    int pieces;
    double area;
  } cases[] = {
      {"square inwards", square(100), 10, 1, 6400},
      {"square outwards", square(100), -10, 1, 14000 + 100 * pi},
      {"square vanishes", square(100), 51, 0, 0},
      {"notched square", l_shape(100, 50), 10, 1, 4000 - 25 * pi},
      {"dumbbell parts", dumbbell(40, 20, 10), 10, 2, 2 * (500 - 25 * std::sqrt(3) - 50 * pi / 3)},
      {"circle", circle(30), 10, 1, 400 * pi},
      {"circle turns over", circle(30), 40, 0, 0},
      {"corner arcs shrink to points", rounded_rectangle(100, 60, 10), 10, 1, 80 * 40},
      {"corner arcs turn over", rounded_rectangle(100, 60, 10), 15, 1, 70 * 30},
  };
  for (const auto& c : cases) {
    // A positive distance goes to the left of the direction of travel. Reversing the contour and
    // negating the distance therefore gives the same curve run backwards, whose signed area is
    // negative; hence the factor on both.
    for (const double way : {1, -1}) {
      // The start decides which element comes first and where the raw offset is cut open, so a
      // result that depends on it shows up here.
      for (const Shape& shape : every_rotation(way > 0 ? c.shape : reversed(c.shape))) {
        const Offset result = offset(shape, way * c.distance);
        EXPECT_EQ(result.ier, 0) << c.name;
        EXPECT_THAT(result.pieces, HasPiecesOfArea(c.pieces, way * c.area)) << c.name << ", from " << start_of(shape);
        for (const Shape& piece : result.pieces) EXPECT_THAT(piece.icer, Each(AnyOf(1, 2))) << c.name;
      }
    }
  }
}

// At these distances parts of the offset meet without crossing, where rounding alone decides
// whether there is a piece. The number of pieces is therefore left open, and the judge looks only
// for faults in what came back.
TEST_P(EitherEngine, StaysSoundWhereTheOffsetOnlyTouchesItself) {
  // A slot 20 wide that ends in a half circle of radius 10. Grown by 10, both walls fall on the
  // line x = 50 and the arc shrinks to its centre (50, 40), all at once.
  const Shape round_slot = Pen({0, 0})
                               .line_to({100, 0})
                               .line_to({100, 100})
                               .line_to({60, 100})
                               .line_to({60, 40})
                               .arc_to({40, 40}, -pi)
                               .line_to({40, 100})
                               .line_to({0, 100})
                               .close();
  // Two sides are only about 0.003 long: (100, 0) to (100.002, 0.002) and (50, 100) to (49.997,
  // 100.001). They are far shorter than the distance but still longer than 0.001, so they count as
  // elements.
  const Shape nicked =
      polygon({{0, 0}, {100, 0}, {100.002, 0.002}, {100, 100}, {50, 100}, {49.997, 100.001}, {0, 100}});
  const struct {
    const char* name;
    Shape shape;
    double distance;
  } cases[] = {
      {"slot of twice the distance", u_shape(100, 100, 20, 60), -10},
      {"walls of twice the distance", u_shape(100, 100, 60, 60), 10},
      {"teeth of twice the distance", comb(3, 20, 20, 60, 50), 10},
      {"neck of twice the distance", dumbbell(40, 20, 20), 10},
      {"strip of twice the distance", rectangle(100, 20), 10},
      {"slot end of the very radius", round_slot, -10},
      {"circle of the very radius", circle(10), 10},
      {"tangent arcs", flower(12), 3},
      {"tangent arcs that turn over", flower(12), -9},
      {"very short elements, inwards", nicked, 10},
      {"very short elements, outwards", nicked, -10},
  };
  for (const auto& c : cases) {
    for (const Shape& shape : every_rotation(c.shape)) {
      const Offset result = offset(shape, c.distance);
      EXPECT_EQ(result.ier, 0) << c.name;
      // The judge answers with a description of the fault and with an empty string if it finds
      // none; comparing with "" prints the description on failure.
      EXPECT_EQ(fault_of_offset({shape, c.distance}, result.pieces, Holes::dropped), "")
          << c.name << ", from " << start_of(shape);
    }
  }
}

TEST_P(EitherEngine, RoundsTheCornerOfArcsThatTurnedOverWhereItJoinsByChords) {
  // Arcs of a radius below the distance turn over, and the foot of a point counts as inside such an arc. Where two
  // of them meet at a corner that the offset goes round, a chord between them would pass closer to the corner than
  // the distance by far more than the chord tolerance.
  const Shape spiked = Pen({0, 0})
                           .line_to({200, 0})
                           .line_to({200, 100})
                           .line_to({0, 100})
                           .arc_to({0, 50}, -pi / 2)
                           .arc_to({0, 0}, -pi / 2)
                           .shape();
  // The same arcs run counter-clockwise and bulge outwards, so (0, 50) becomes a notch. Now the
  // inward offset by 40 goes towards their centres and turns them over.
  const Shape notched = Pen({0, 0})
                            .line_to({200, 0})
                            .line_to({200, 100})
                            .line_to({0, 100})
                            .arc_to({0, 50}, pi / 2)
                            .arc_to({0, 0}, pi / 2)
                            .shape();
  // The neighbouring arcs of radius 13.4 and 14.4 lie below the distance of 18.16. Some angles
  // exceed 2 pi, and an end angle smaller than the start angle means a clockwise arc.
  const Shape drawn_at_random = shape_of({
      segment({39.92515047, -1.380966927}, {41.79507131, 41.62395606}),
      arc({27.39941861, 82.757102}, 43.57947351, 5.04904326, 4.079413377),
      segment({1.620132899, 47.62024186}, {-20.83758258, 20.77579388}),
      arc({-33.93193272, 17.86739214}, 13.41345616, 6.501748447, 5.216759408),
      arc({-36.80473367, -4.845068843}, 14.41664379, 7.147845731, 5.602192451),
      segment({-25.60375061, -13.92127933}, {0.02594289388, -48.94150676}),
      segment({0.02594289388, -48.94150676}, {10.80080004, -21.10060613}),
      arc({19.0775111, -1.957652144}, 20.85561395, 4.304298107, 6.31084015),
  });
  const struct {
    const char* name;
    Shape shape;
    double distance;
  } cases[] = {
      {"spike between hollow arcs", spiked, -40},
      {"spike between hollow arcs, clockwise", reversed(spiked), 40},
      {"notch between bulging arcs", notched, 40},
      {"spike drawn at random", drawn_at_random, -18.16441166},
  };
  for (const auto& c : cases) {
    for (const Shape& shape : every_rotation(c.shape)) {
      // Only the flag for chords is of interest here, since the fault to be caught is a chord
      // taking the place of the rounding arc.
      const Offset result = offset(shape, c.distance, by_chords);
      EXPECT_EQ(result.ier, 0) << c.name;
      EXPECT_EQ(fault_of_offset({shape, c.distance}, result.pieces, Holes::dropped), "")
          << c.name << ", from " << start_of(shape);
    }
  }
}

TEST_P(EitherEngine, KeepsTheLensBetweenNeighboursThatCrossTwice) {
  // The lobe between the arc and the base is wider in its middle than twice the distance, and narrower at its mouth.
  const Shape lobed = Pen({0, 0})
                          .line_to({120, 0})
                          .line_to({120, 60})
                          .line_to({60, 60})
                          .line_to({60, 6})
                          .arc_to({0, 0}, degrees(85))
                          .shape();
  // The arc has a radius of about 44.6 and rises nearly 15 above the base, against 12 for twice
  // the distance; the mouth at x = 60 is 6 high. The offsets of arc and base cross near x = 18.6
  // and x = 47.9. The lens between these crossings is one piece, the block to the right the other.
  for (const Shape& shape : every_rotation(lobed)) {
    const Offset result = offset(shape, 6);
    EXPECT_THAT(result.pieces, SizeIs(2));
    EXPECT_EQ(fault_of_offset({shape, 6}, result.pieces, Holes::kept), "") << "from " << start_of(shape);
  }
}

// Small contours on a coarse grid, in which many raw offsets coincide or end in the same point. In
// the channel case the passage between y = 10 and y = 20 is 10 wide, half of what an offset by 10
// needs to pass, so the raw offsets of its walls lie on the wrong side of each other.
TEST_P(EitherEngine, MakesGoodTheWrongTurnsOfTheCutting) {
  const struct {
    const char* name;
    Shape shape;
    double distance;
  } cases[] = {
      {"two loops leave one element",
       polygon({{30, 40}, {60, 40}, {60, 30}, {30, 30}, {30, 0}, {90, 0}, {90, 70}, {30, 70}}), 15.5},
      {"the start is a valid point alone",
       polygon({{20, 80}, {0, 80}, {0, 0}, {30, 0}, {30, 30}, {10, 30}, {10, 60}, {20, 60}}), 10},
      {"steps as high as the distance",
       polygon({{30, 50}, {50, 50}, {50, 70}, {80, 70}, {80, 100}, {0, 100}, {0, 30}, {30, 30}}), 20},
      {"a channel as wide as the distance",
       polygon({{90, 50}, {70, 50}, {70, 20}, {50, 20}, {50, 40}, {0, 40}, {0, 0}, {50, 0}, {50, 10}, {90, 10}}), 10},
  };
  for (const auto& c : cases) {
    for (const Shape& shape : every_rotation(c.shape)) {
      const Offset result = offset(shape, c.distance);
      EXPECT_EQ(result.ier, 0) << c.name;
      EXPECT_EQ(fault_of_offset({shape, c.distance}, result.pieces, Holes::kept), "")
          << c.name << ", from " << start_of(shape);
    }
  }
}

/// The bay that growing the bottle by more than half its neck leaves in the cavity: above y = 5 + D, up to y = 20 - D
/// where x lies between 5 + D and the corner of the neck, and beyond that corner up to the circle of radius D about it.
double bay_of_bottle(double neck, double distance) {
  // Since the cavity's bottom and its left wall both stand at 5, floor serves as the lowest y of
  // the bay and as its smallest x.
  const double corner = 15 - neck / 2, floor = 5 + distance;
  const double r2 = distance * distance;
  const auto under_circle = [&](double u) {  // between the level of the centre and the circle, over 0 to u
    return (u * std::sqrt(r2 - u * u) + r2 * std::asin(u / distance)) / 2;
  };
  // At most one of the two is above 0. A distance below the shoulder leaves a flat strip beside
  // the corner; a larger one puts the left edge of the bay past the corner, and the integral under
  // the circle starts at from instead of 0.
  const double beside = std::max(corner - floor, 0.0), from = std::max(floor - corner, 0.0);
  return 2 * (beside * (15 - 2 * distance) + (15 - distance) * (neck / 2 - from) - under_circle(neck / 2) +
              under_circle(from));
}

TEST(Offset, ClosesTheNeckOfABottleHoweverShortItsShoulders) {
  // Where the walls beside the neck are shorter than the distance, the offsets of the cavity's top and sides no longer
  // meet: the arcs about the corners of the neck bound the bay, and cross the sides and each other.
  struct Route {
    const char* name;
    std::function<Offset(const Shape&, double)> offset;
    // Says whether the route returns the bay for a counter-clockwise contour as well. nmoff1 drops
    // it there, so its row is false.
    bool keeps_holes_of_counter_clockwise;
  };
  const Route routes[] = {
      {"nroff1 by arcs", [](const Shape& s, double d) { return by_nroff1(s, d, 21, 0.5); }, true},
      {"nroff1 by chords", [](const Shape& s, double d) { return by_nroff1(s, d, 22, 0.5); }, true},
      {"nmoff1 by arcs", [](const Shape& s, double d) { return by_nmoff1(s, d, by_arcs, 0.25); }, false},
      {"nmoff1 by chords", [](const Shape& s, double d) { return by_nmoff1(s, d, by_chords, 0.25); }, false},
      {"ncgaof", [](const Shape& s, double d) { return by_ncgaof(s, d, 1, 0.5); }, true},
  };
  // For each of these necks the distances below exceed half the neck, so that the neck closes and
  // cuts off the bay. The tightest is the neck of 9, with 5.2 against 4.5.
  for (const double neck : {6.6, 8.0, 9.0}) {
    const double shoulder = 10 - neck / 2;
    // Steps through the length of the shoulder. At 0 the offset of the side wall passes exactly
    // through the lowest point of the circle about the neck's corner, and on either side of it the
    // bay is bounded by different elements.
    for (const double beyond : {-0.3, -0.01, 0.0, 0.01, 0.05, 0.3}) {
      const double distance = shoulder + beyond;
      for (const double way : {1, -1}) {
        for (const Shape& shape : every_rotation(way > 0 ? bottle(neck) : reversed(bottle(neck)))) {
          for (const Route& route : routes) {
            // The bottle itself runs clockwise, so a positive distance grows it. Its reversal is
            // the counter-clockwise contour for which the routes differ.
            const bool with_bay = way > 0 || route.keeps_holes_of_counter_clockwise;
            const Offset result = route.offset(shape, way * distance);
            const std::string name = std::string(route.name) + ", neck " + std::to_string(neck) + ", distance " +
                                     std::to_string(distance) + (way > 0 ? "" : ", reversed") + ", from " +
                                     testing::PrintToString(start_of(shape));
            ASSERT_EQ(result.ier, 0) << name;
            EXPECT_EQ(fault_of_offset({shape, way * distance}, result.pieces, with_bay ? Holes::kept : Holes::dropped),
                      "")
                << name;
            // Has to stop the test on a wrong count, because the search for the smallest piece
            // below needs a piece to be there.
            ASSERT_THAT(result.pieces, SizeIs(with_bay ? 2 : 1)) << name;
            if (!with_bay) continue;
            // The bay is the smaller piece. Sizes are compared without their sign, since the
            // direction of the pieces changes with that of the contour.
            const auto bay =
                std::ranges::min(result.pieces, {}, [](const Shape& p) { return std::abs(signed_area(p)); });
            EXPECT_NEAR(std::abs(signed_area(bay)), bay_of_bottle(neck, distance), 0.02) << name;
          }
        }
      }
    }
  }
}

TEST_P(EitherEngine, IsRightOnRandomContours) {
  constexpr int count = 1000;
  for (const int32_t corners : {by_arcs, by_chords}) {
    // An error word is turned into an empty optional, so that the sweep is told of a refusal and
    // does not mistake it for an offset that vanished, which is an empty list.
    const auto faults = faults_in_offset_sweep(count, Holes::dropped, [&](const OffsetCase& c) {
      const Offset result = offset(c.source, c.distance, corners);
      return result.ier == 0 ? std::optional{result.pieces} : std::nullopt;
    });
    EXPECT_THAT(faults, IsEmpty()) << "corners joined by " << (corners == by_arcs ? "arcs" : "chords");
  }
}

// The teeth are 10 wide, less than the 16 that an offset by 8 needs, so the raw offset forms loops
// at every tooth. Just one piece, outside the teeth, may remain.
TEST_P(EitherEngine, CutsHundredsOfLoops) {
  const Shape teeth = comb(100, 10, 10, 60, 40);
  const Offset result = offset(teeth, 8);
  EXPECT_THAT(result.pieces, ElementsAre(KeepsDistanceFrom(teeth, 8)));
}

TEST_P(EitherEngine, RefusesCoordinatesThatAreNoNumbers) {
  Shape broken = l_shape();
  // Each element takes five values, so index 7 is the third value of the second element.
  broken.tmat[7] = std::numeric_limits<double>::quiet_NaN();
  // The engines use different error words for a contour they give up on: nroff1 says 23 and nmoff1
  // says 31.
  EXPECT_THAT(offset(broken, 10).ier, AnyOf(23, 31));
  EXPECT_THAT(offset(l_shape(), std::numeric_limits<double>::infinity()).ier, AnyOf(23, 31));
}

// Lets the first allocation fail, then the second, and so on, until the offset finishes without
// reaching the one chosen to fail. This visits each allocation that the engine makes for this
// contour.
TEST_P(EitherEngine, ReportsEveryFailedAllocationAndLeavesNothingBehind) {
  // Each 40 by 40 block shrinks to 20 * 20, plus a tip that reaches towards the neck between two
  // arcs of radius 10: 100 - 25 * sqrt(3) - 50 pi / 3. Both pieces together come to about 808.7.
  const double area = 2 * (500 - 25 * std::sqrt(3) - 50 * pi / 3);
  int allocations = 0;
  for (int k = 1;; ++k) {
    fail_allocation(k);
    const Offset result = offset(dumbbell(), 10);
    // A failure still pending means that the call made fewer than k allocations and ran
    // undisturbed. It has to be disarmed before anything else allocates, or it would strike there.
    if (allocation_failure_pending()) {
      fail_allocation(0);
      EXPECT_THAT(result.pieces, HasPiecesOfArea(2, area)) << "once memory suffices";
      break;
    }
    allocations = k;
    EXPECT_EQ(result.ier, 36) << "allocation " << k;
    EXPECT_THAT(result.pieces, IsEmpty());
    // The failure has been used up by now, so this call has all its memory. It would go wrong if
    // the failed one had left half-built state behind.
    EXPECT_THAT(offset(dumbbell(), 10).pieces, HasPiecesOfArea(2, area)) << "after allocation " << k << " failed";
  }
  // Guards against a loop that ends at once because the failures do not reach the engine, which
  // would let the test pass without checking anything.
  EXPECT_GT(allocations, 5);
}

// What callers send by mistake. Each gets an error word or a sound result, and the next offset is right again.
TEST_P(EitherEngine, TakesMistakenInputCalmly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinite = std::numeric_limits<double>::infinity();
  // Takes the shape by value, so the caller's shape keeps its codes.
  const auto with_codes = [](Shape shape, int32_t code) {
    for (int32_t& c : shape.icer) c = code;
    return shape;
  };
  const auto with_value = [](Shape shape, int at, double value) {
    shape.tmat[at] = value;
    return shape;
  };
  Shape negative_count;
  negative_count.n = -3;
  // A square with an arc of radius 0 at the corner (100, 100). Its ends agree with those of its
  // neighbours, so only the arc itself is at odds.
  const Shape with_a_point_arc =
      shape_of({segment({0, 0}, {100, 0}), segment({100, 0}, {100, 100}), arc({100, 100}, 0, 0, pi),
                segment({100, 100}, {0, 100}), segment({0, 100}, {0, 0})});
  const Shape bow_tie = polygon({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
  Random random{3};
  const struct {
    const char* name;
    Shape shape;
    double distance;
    bool judged;  ///< the shape is a simple closed contour, whose offset can be judged
  } cases[] = {
      {"no element", Shape{}, 10, false},
      {"a negative count", negative_count, 10, false},
      {"a code of 0", with_codes(square(100), 0), 10, false},
      {"a code of 7", with_codes(square(100), 7), 10, false},
      {"a negative code", with_codes(square(100), -1), 10, false},
      {"a point", shape_of({segment({5, 5}, {5, 5})}), 10, false},
      {"an element without length", polygon({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}), 10, false},
      {"an arc of radius 0", with_a_point_arc, 10, false},
      {"an arc of infinite radius", with_value(circle(30), 2, infinite), 10, false},
      {"a coordinate that is no number", with_value(square(100), 0, nan), 10, false},
      {"a distance that is no number", square(100), nan, false},
      {"an infinite distance", square(100), -infinite, false},
      {"no distance", square(100), 0, false},
      {"an open side", polyline({{0, 0}, {100, 0}, {100, 100}}), 10, false},
      {"a bow tie", bow_tie, 10, false},
      {"a bow tie, outwards", bow_tie, -10, false},
      {"far from the origin", square(100, {1e6, -1e6}), 10, true},
      {"far from the origin, outwards", translated(l_shape(100, 50), {-1e6, 1e6}), -10, true},
      {"random and far from the origin", translated(random_contour(random), {1e6, 1e6}), 7, true},
  };
  // For rows that are not judged the result is left unchecked: the call must merely return. The
  // plain square afterwards shows whether the bad input has disturbed what later calls rely on.
  for (const auto& c : cases) {
    const Offset result = offset(c.shape, c.distance);
    if (c.judged) {
      EXPECT_EQ(result.ier, 0) << c.name;
      EXPECT_EQ(fault_of_offset({c.shape, c.distance}, result.pieces, Holes::dropped), "") << c.name;
    }
    EXPECT_THAT(offset(square(100), 10).pieces, HasPiecesOfArea(1, 6400)) << "after " << c.name;
  }
  const Offset far = offset(square(100, {1e6, -1e6}), 10);
  EXPECT_EQ(far.ier, 0);
  EXPECT_THAT(far.pieces, HasPiecesOfArea(1, 6400));
  const Offset far_outwards = offset(translated(l_shape(100, 50), {-1e6, 1e6}), -10);
  EXPECT_EQ(far_outwards.ier, 0);
  // The area of 7500 grows by 10 along a perimeter of 400. The strips overlap in a 10 by 10 square
  // at the inner corner, and the five outer corners add a quarter circle each: 11400 + 125 pi,
  // about 11792.7.
  EXPECT_THAT(far_outwards.pieces, HasPiecesOfArea(1, 7500 + 10 * 400 - 10 * 10 + 5 * 100 * pi / 4));
}

TEST_P(EitherEngine, NeedsNoToleranceToEndAndWorksOnceItIsSet) {
  // The tolerances are shared by all calls. Without a scale the two offsets below only have to
  // come to an end, so their results are ignored; the scale must be set before the last one, which
  // has to be right.
  tolerances() = {};
  offset(dumbbell(), 10);
  offset(square(100), -10);
  tolerances().set_scale(10000);
  EXPECT_THAT(offset(dumbbell(), 10).pieces, HasPiecesOfArea(2, 2 * (500 - 25 * std::sqrt(3) - 50 * pi / 3)));
}

TEST(Offset, GivesUpOnLoopsThatOnlyGrow) {
  // Without a tolerance every joint of this one's raw offset was taken for a crossing, and its loops tripled each pass.
  const double rows[][5] = {
      {-153, -153, 0, 0.5, 0},        {0.5, 0, 0, -111, -111},        {-111, -111, -83, -111, -111},
      {-111, -111, -112, -111, -111}, {-111, -111, -111, -111, -111}, {-111, -111, -222, -111, -111},
      {-111, -111, 53, 2, 16},        {0, -111, -111, -111, -111},    {-111, -111, -111, -111, -111}};
  const int32_t codes[] = {1, 1, 2, 2, 2, 2, 2, 1, 2};
  // Five values for each element and one code: 1 for a segment given by its two ends, 2 for an arc
  // given by centre, radius and two angles.
  const Shape splitting = shape_of(9, &rows[0][0], codes);
  tolerances() = {};
  EXPECT_EQ(by_nroff1(splitting, -117, 2).ier, 23);
  // Either outcome will do for nmoff1, as long as the call returns. nroff1 has to report that it
  // gave up.
  EXPECT_THAT(by_nmoff1(splitting, -117, 2).ier, AnyOf(0, 31));

  // Here they grew by half at each pass, within that bound, and each attempt of the array engine took seconds.
  const double more_rows[][5] = {{0, 63, 0.5, 0, 0.5},
                                 {-111, -111, -111, -111, -111},
                                 {-111, 46, -111, 74, -111},
                                 {-111, -111, -111, -111, -111},
                                 {-111, -111, -111, 43, -111},
                                 {-222, -111, -111, -111, -95},
                                 {0, 48, 0, 192, 0},
                                 {-111, -111, -111, -111, -111},
                                 {-111, -111, -111, 10, -111},
                                 {-111, -111, -111, -111, -111},
                                 {-111, -111, -111, -111, -111}};
  const int32_t more_codes[] = {1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2};
  // A scale of 0 goes through the regular setter, unlike the bare reset above, and so tests a
  // second state in which the tolerances give little help.
  tolerances().set_scale(0);
  EXPECT_EQ(by_nmoff1(shape_of(11, &more_rows[0][0], more_codes), -242, 0, 0).ier, 31);
}

// Tests the judge itself: the tests above accept an empty answer as proof, which is worth
// something only if the judge does object to bad pieces.
TEST(OffsetJudge, NoticesEachKindOfFault) {
  const OffsetCase inwards{square(100), 10};
  const Shape right = square(80, {10, 10});
  Shape open = right;
  // Shortens the count and leaves the arrays alone, so the last side is ignored and the contour
  // stays open.
  --open.n;
  const auto fault = [&](const std::vector<Shape>& pieces) { return fault_of_offset(inwards, pieces, Holes::kept); };
  EXPECT_EQ(fault({right}), "");
  EXPECT_THAT(fault({}), testing::HasSubstr("missing"));
  EXPECT_THAT(fault({open}), testing::HasSubstr("gap"));
  EXPECT_THAT(fault({right, right}), testing::HasSubstr("repeated"));
  // Moved by 0.03, the left side lies 10.03 from the square and the right side 9.97. The judge
  // must notice an error as small as that.
  EXPECT_THAT(fault({square(80, {10.03, 10})}), testing::HasSubstr("distance"));
}

// Both calls grow the same flask by 10. The counter-clockwise one yields the outer piece alone;
// the reversed one must also return the cavity, or the judge reports it missing.
TEST(Nmoff1, DropsTheHolesOfACounterClockwiseContourOnly) {
  EXPECT_THAT(by_nmoff1(flask(), -10).pieces, SizeIs(1));
  const Shape island = reversed(flask());
  EXPECT_EQ(fault_of_offset({island, 10}, by_nmoff1(island, 10).pieces, Holes::kept), "");
}

TEST(Nmoff1, JoinsByChordsWithinTheTolerance) {
  // At a right angle the rounding arc counts as 0.3 of the distance high.
  EXPECT_THAT(by_nmoff1(square(100), -10, 2, 3.1).pieces, HasPiecesOfArea(1, 14200));
  // With a distance of 10 the arc counts as 3.0 high. A tolerance of 3.1 admits the chord, which
  // adds 50 at each corner, 14200 in all; 2.9 does not, and the arcs stay. With flag 1 the
  // tolerance has no effect.
  EXPECT_THAT(by_nmoff1(square(100), -10, 2, 2.9).pieces, HasPiecesOfArea(1, 14000 + 100 * pi));
  EXPECT_THAT(by_nmoff1(square(100), -10, 1, 3.1).pieces, HasPiecesOfArea(1, 14000 + 100 * pi));
}

// The second side is 0.0005 long. The function still returns 0, so callers have to look at the
// error word. The trail lists the inner routine first and then the one that passed the error on.
TEST(Nmoff1, TakesAnElementWithoutLengthForNoFailure) {
  const Offset result = by_nmoff1(polygon({{0, 0}, {100, 0}, {100, 0.0005}, {100, 100}}), 10);
  EXPECT_EQ(result.result, 0);
  EXPECT_EQ(result.ier, 31);
  EXPECT_THAT(trail_records(), ElementsAre("RHOFF2 31", "NMOFF1 31"));
}

TEST(Nmoff1, OffsetsTheNamedContourAndRaisesTheTolerance) {
  // The small square comes first on purpose: an offset by 5 makes it vanish, so taking the wrong
  // contour cannot give the expected area.
  ShapeSet set = set_of({square(10), rounded_rectangle(100, 60, 10)});
  // Codes 5 and 4 must be accepted in place of 1 for segments and 2 for arcs.
  for (int32_t& code : set.icer) code = code == 1 ? 5 : 4;
  PieceArrays out;
  double tolerance = 0;
  // Starts at a value that stands for no outcome here, so that a routine which forgets to set the
  // error word is caught.
  int32_t ier = -1;
  nmoff1(in(5.0), nullptr, in(1), &tolerance, in(2), set.bounds.data(), set.tmat.data(), set.icer.data(), &out.count,
         out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
  EXPECT_THAT(out.pieces(), HasPiecesOfArea(1, 90 * 50 - 100 + 25 * pi));
  // The tolerance is passed in and out: the caller's 0 comes back as 0.001.
  EXPECT_DOUBLE_EQ(tolerance, 0.001);
}

// Adds the table of piece counts, which stays empty if the call delivered none.
struct SetOffset : Offset {
  std::vector<int32_t> table;
};

// Offsets a whole set in one call with arcs at the corners. The table comes back in a block
// reached through origin, index and handle.
SetOffset by_nmoffc(const std::vector<Shape>& contours, double distance) {
  const ShapeSet set = set_of(contours);
  PieceArrays out;
  CallerBlock<int32_t> table;
  SetOffset offset;
  offset.result = nmoffc(&distance, nullptr, in(1), in(0.001), &set.count, set.bounds.data(), set.tmat.data(),
                         set.icer.data(), &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles,
                         &table.origin, &table.index, &table.handle, &offset.ier);
  offset.pieces = out.pieces();
  // A handle of 0 means that there is no block to read. Otherwise the table has one entry more
  // than there are contours, as it begins with a 0.
  if (table.handle != 0) offset.table = table.values(set.count + 1);
  return offset;
}

TEST(Nmoffc, TellsWhichPiecesCameFromWhichContour) {
  const SetOffset result = by_nmoffc({dumbbell(), square(15), l_shape()}, 10);
  // Running totals: contour i owns the pieces from entry i up to, but not including, entry i + 1.
  // The dumbbell gives pieces 0 and 1, the square of 15 vanishes at a distance of 10 and repeats
  // the 2, and the notched square gives piece 2.
  EXPECT_THAT(result.table, ElementsAre(0, 2, 2, 3));
  ASSERT_THAT(result.pieces, SizeIs(3));
  EXPECT_THAT(result.pieces[2], HasArea(4000 - 25 * pi));
  // The arc that rounds the inner corner carries code 4 in this output.
  EXPECT_THAT(result.pieces[2].icer, Contains(4));
}

// The second contour begins with a side of no length and fails with 31. The square before it is
// already stored, 100 less 2 on each side, and remains valid.
TEST(Nmoffc, KeepsTheEarlierPiecesButNoTableAfterAFailure) {
  const SetOffset result = by_nmoffc({square(100), polygon({{0, 0}, {0, 0}, {9, 0}, {9, 9}})}, 1);
  EXPECT_EQ(result.ier, 31);
  EXPECT_EQ(result.result, 0);
  EXPECT_THAT(result.pieces, HasPiecesOfArea(1, 98 * 98));
  EXPECT_THAT(result.table, IsEmpty());
}

// The 0 after the distance marks the profile as open, so its ends stay loose: the offset to the
// left runs from (0, 10) over (40, 10) to (40, 50). A full circle is a single element, and these
// drivers return nothing for it.
TEST(ArrayDrivers, OffsetOpenAndClosedContoursButNeverKeepASingleElement) {
  for (const auto driver : {rhoffc, rhoff2}) {
    EXPECT_EQ(fault_of_offset({flask(), -10}, by_driver(driver, flask(), -10).pieces, Holes::kept), "");
    EXPECT_THAT(by_driver(driver, polyline({{0, 0}, {50, 0}, {50, 50}}), 10, 0).pieces,
                ElementsAre(NearShape(polyline({{0, 10}, {40, 10}, {40, 50}}))));
    EXPECT_THAT(by_driver(driver, shape_of({arc({0, 0}, 30, 0, 2 * pi)}), 10).pieces, IsEmpty());
  }
}

TEST(ArrayDrivers, TrimAnOpenOffsetAsTheSideEngineDoes) {
  for (const auto driver : {rhoffc, rhoff2}) {
    for (const OpenProfileCase& c : known_open_profiles()) {
      for (const double distance : c.distances) {
        for (const int32_t corners : {by_arcs, by_chords}) {
          const Offset result = by_driver(driver, c.profile, distance, 0, corners);
          EXPECT_EQ(result.ier, 0) << c.name << " at " << distance << ", corner flag " << corners;
          // Open profiles have a judge of their own, because their pieces need not close.
          EXPECT_EQ(fault_of_open_offset({c.profile, distance}, result.pieces), "")
              << c.name << " at " << distance << ", corner flag " << corners;
        }
      }
    }
  }
}

TEST(ArrayDrivers, AreRightOnRandomOpenProfiles) {
  constexpr int count = 1000;
  for (const auto driver : {rhoffc, rhoff2}) {
    for (const int32_t corners : {by_arcs, by_chords}) {
      const SweepTally tally = open_offset_sweep(count, 17, [&](const OpenOffsetCase& c) {
        const Offset result = by_driver(driver, c.profile, c.distance, 0, corners);
        return result.ier == 0 ? std::optional{result.pieces} : std::nullopt;
      });
      EXPECT_THAT(tally.faults, IsEmpty()) << "corner flag " << corners;
      // A case can be neither right nor a fault, so an empty list of faults is not enough. At
      // least 995 of the 1000 have to be right.
      EXPECT_GE(tally.right, 0.995 * count) << "corner flag " << corners;
    }
  }
}

// With a count of 0 the element arrays may be null. Both outputs must be written all the same: the
// error word starts at -1 and has to become 0.
TEST(ArrayDrivers, CountNoPiecesOfAnEmptyContour) {
  for (const auto driver : {rhoffc, rhoff2}) {
    PieceArrays out;
    int32_t ier = -1;
    driver(nullptr, in(1), in(10.0), in(0.001), in(1), in(0), nullptr, nullptr, &out.count, out.bounds, out.tmat,
           out.icer, out.idx, out.handles, &ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(out.count, 0);
  }
}

// The last digit of the mode is the corner flag and the tens choose the pieces. Modes below 10
// drop the cavity of the flask, those from 11 drop the outward offset of a counter-clockwise
// square but keep its inward one, and those from 21 return everything.
TEST(Nroff1, FiltersThePiecesByItsMode) {
  EXPECT_THAT(by_nroff1(flask(), -10, 1).pieces, SizeIs(1));
  EXPECT_THAT(by_nroff1(square(100), -10, 11).pieces, IsEmpty());
  EXPECT_THAT(by_nroff1(square(100), 10, 12).pieces, HasPiecesOfArea(1, 6400));
  for (const Shape& island : every_rotation(reversed(flask()))) {
    const Offset all = by_nroff1(island, 10, 21);
    ASSERT_THAT(all.pieces, SizeIs(2));
    // A negative area means clockwise. Callers may rely on this order from whichever element the
    // contour starts.
    EXPECT_LT(signed_area(all.pieces[0]), -14000) << "The clockwise piece comes first.";
  }
}

TEST(Nroff1, ReportsBadModesAndAVanishedOffset) {
  for (const int32_t mode : {0, 3, 10, 31, -1}) EXPECT_EQ(by_nroff1(square(100), 10, mode).ier, 256) << mode;
  // The calls with bad modes may have left records, which would spoil the exact comparison of the
  // trail below.
  qor_trail_clear();
  EXPECT_EQ(by_nroff1(square(0.0005), 10).ier, 197);
  EXPECT_THAT(trail_records(), ElementsAre("NCSTHK 197", "NROFF1 197"));
}

// Contours are numbered from 1, so 0 and 4 are out of range in a set of three. The numbers may
// come in either order. As the two contours differ in length, the circle between them has to move
// as well.
TEST(Ncpecon, ExchangesTwoContoursOfTheSetOnly) {
  ShapeSet set = set_of({square(10), circle(5), l_shape()});
  const auto exchange = [&](int32_t a, int32_t b) {
    int32_t ier = -1;
    ncpecon(in(1), &a, &b, &set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), set.ityp.data(), &ier);
    return ier;
  };
  EXPECT_EQ(exchange(0, 1), 256);
  EXPECT_EQ(exchange(1, 4), 256);
  EXPECT_EQ(exchange(3, 1), 0);
  EXPECT_THAT(split(set), ElementsAre(l_shape(), circle(5), square(10)));
  // The numbering of elements starts again at 1 in each contour and must follow the exchange: six
  // for the notched square, two for the circle, four for the square.
  EXPECT_THAT(set.ityp, ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 1, 2, 3, 4));
}

}  // namespace
}  // namespace qor::test
