// Contours that meet within the point tolerance: slots that share an end circle or an edge, and rounded rectangles
// whose arcs and edges nearly coincide. A boolean of them is right, or fails with an error word.
#include <sstream>

#include "booleans/driving.hpp"

namespace qor::test {
namespace {

/// The point tolerance at the tests' scale.
constexpr double point_tolerance = 0.001;
constexpr double turns[] = {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 2e-3};

/// The first contour that ncbool leaves, and those that follow it, each closed.
std::vector<Shape> contours_of(const CallerSide& side, int32_t ier) {
  std::vector<Shape> contours{side.shape()};
  if (ier != 1) return contours;
  const Shape all = shape_of(side.cap, side.rows(), side.codes());
  Shape contour;
  for (int i = side.n + 1; i <= side.cap && all.element(i).code >= 1 && all.element(i).code <= 5; ++i) {
    contour.add(all.element(i));
    if (largest_gap(contour) < 2 * point_tolerance) contours.push_back(std::exchange(contour, {}));
  }
  return contours;
}

/// With the orientations that choose the operation.
std::optional<std::vector<Shape>> combine_two(Operation operation, const Shape& a, const Shape& b) {
  CallerSide side{operation == Operation::unite ? reversed(a) : a};
  const Shape other = operation == Operation::intersect ? b : reversed(b);
  int32_t ier = -1;
  ncbool(in(0), &other.n, other.tmat.data(), other.icer.data(), other.ityp.data(), &side.n, side.tmat, side.icer,
         side.ityp, side.idx, side.handles, &side.cap, &ier);
  if (ier == 3) return std::vector<Shape>{};
  return ier == 0 || ier == 1 ? std::optional{contours_of(side, ier)} : std::nullopt;
}

struct Areas {
  double either, both, first_alone;
};

void expect_right_from_every_start(const Shape& a, const Shape& b, const Areas& areas, const std::string& name) {
  const std::pair<Operation, double> operations[] = {
      {Operation::unite, areas.either}, {Operation::intersect, areas.both}, {Operation::subtract, areas.first_alone}};
  const AreaJudge judge{2 * point_tolerance * std::min(length(a), length(b))};
  const std::pair<const char*, Combiner> front_ends[] = {{"rhciz1", combine_by_zone}, {"ncbool", combine_two}};
  for (const auto& [front_end, combine] : front_ends) {
    for (const Shape& first : every_rotation(a)) {
      for (const Shape& second : every_rotation(b)) {
        for (const auto& [operation, area] : operations) {
          const auto result = combine(operation, first, second);
          const std::string fault = result ? judge.fault_in(result, area) : "fails";
          EXPECT_EQ(fault, "") << name << " through " << front_end << ", operation " << static_cast<int>(operation)
                               << "\nA " << first << "\nB " << second;
        }
      }
    }
  }
}

/// Two slots of radius 1 end to end on one end circle, the second turned about its centre.
TEST(NearContact, SlotsOnOneEndCircle) {
  const Shape a = pill({-5, 0}, {}, 1);
  for (const double turn : turns) {
    std::ostringstream name;
    name << "turned by " << turn;
    expect_right_from_every_start(a, turned(pill({}, {5, 0}, 1), turn), {20 + pi, pi, 10}, name.str());
  }
}

/// Two slots of radius 1 whose sides touch along y = 1, the upper one turned away about the start of the contact.
/// Beyond a turn of about 1e-4 they no longer come within the tolerance, and neither front end combines contours
/// that do not meet.
TEST(NearContact, SlotsSideBySide) {
  const Shape a = pill({}, {5, 0}, 1);
  const double one = 10 + pi;
  for (const double turn : turns) {
    const Shape b = turned(pill({-2, 2}, {3, 2}, 1), turn, {-2, 1});
    if (!come_within_tolerance({a, b})) continue;
    std::ostringstream name;
    name << "turned by " << turn;
    expect_right_from_every_start(a, b, {2 * one, 0, one}, name.str());
  }
}

/// A rounded rectangle and itself moved by far less than the tolerance share every stretch, and no point where they
/// part tells the rules what to keep. The second attempt, on coordinates made larger, sees them part and meet again
/// inside shared stretches; it once gave an empty union and intersection.
TEST(NearContact, ContoursThatShareEveryStretchAreNeverEmptied) {
  const Shape a = translated(rounded_rectangle(4, 3, 1), {40, 30});
  const Shape b = translated(a, {3e-6, -3e-6});
  const AreaJudge judge{2 * point_tolerance * length(a)};
  for (const Operation operation : {Operation::unite, Operation::intersect}) {
    const auto [ier, contours] = zone_boolean({operation == Operation::unite ? reversed(a) : a},
                                              {operation == Operation::unite ? reversed(b) : b});
    if (ier == 0) {
      EXPECT_EQ(judge.fault_in(contours, 12 - (4 - pi)), "");
    } else {
      EXPECT_EQ(ier, 31);
    }
  }
}

/// Slots whose sides part by 0.0002 over every unit of length: they meet within the tolerance at first, but not on
/// coordinates made larger, where the zone boolean once kept or dropped the upper slot by its points along the lower.
TEST(NearContact, ContoursThatRunSideBySideAreNotJudgedByPointsAlongEachOther) {
  const Shape a = pill({}, {5, 0}, 1);
  const Shape b = turned(pill({-2.5, 2}, {2.5, 2}, 1), 2e-4, {-2.5, 1});
  const AreaJudge judge{2 * point_tolerance * length(a)};
  const double one = 10 + pi;
  const std::pair<Operation, double> operations[] = {
      {Operation::unite, 2 * one}, {Operation::intersect, 0}, {Operation::subtract, one}};
  for (const auto& [operation, area] : operations) {
    const auto [ier, contours] = zone_boolean({operation == Operation::unite ? reversed(a) : a},
                                              {operation == Operation::intersect ? b : reversed(b)});
    if (ier == 0 || ier == 30) {
      EXPECT_EQ(judge.fault_in(contours, area), "") << static_cast<int>(operation);
    } else {
      EXPECT_EQ(ier, 31);
    }
  }
}

/// The upper slot runs along the lower within the tolerance and parts from it: one pair of elements sees the meeting at
/// the vertex of the lower slot, the other misses it. Without its one record the lower slot vanished from the result.
TEST(NearContact, AContourThatMetTheOtherNeverVanishes) {
  const Shape a = pill({}, {5, 0}, 1);
  const Shape b = turned(pill({-2.5, 2}, {5, 2}, 1), 2e-4, {-2.5, 1});
  const double area_a = 10 + pi, area_b = 15 + pi;
  const std::pair<Operation, double> operations[] = {
      {Operation::unite, area_a + area_b}, {Operation::intersect, 0}, {Operation::subtract, area_a}};
  const AreaJudge judge{2 * point_tolerance * length(a)};
  for (const Combiner& combine : {Combiner{combine_by_zone}, Combiner{combine_two}}) {
    for (const auto& [operation, area] : operations) {
      const auto result = combine(operation, a, b);
      if (result) {
        EXPECT_EQ(judge.fault_in(result, area), "") << static_cast<int>(operation);
      }
    }
  }
}

/// A domain and an overhang inside it that touches its top edge with an arc, and meets its bottom edge where a segment
/// ends and an arc begins. The arc dips 1.5e-5 below the edge and comes back across it 0.004 further on, at a meeting
/// of its own: read as tangent at the first meeting and as a crossing at the second, the two could not be joined, and
/// the difference (the rim, pinched in two at the contacts) came out of the store's retry with a grown overhang.
TEST(NearContact, AnArcThatComesBackAcrossAnEdgeAtAMeetingOfItsOwn) {
  const Shape limit = shape_of({
      arc({-147.80393989140825, 132.72657361152264}, 224.68745069372542, 5.5478634469325803, 5.7758117490747409),
      arc({44.208090954690618, 25.984098454419346}, 5.0000000000000089, 5.7758117490747383, 7.3183578802740996),
      segment({46.75997863445636, 30.283850687962556}, {2.6860460083424273, 56.441573170200343}),
      segment({2.6860460083424273, 56.441573170200343}, {-12.756649782457657, 56.441573170202261}),
      segment({-12.756649782457657, 56.441573170202261}, {-57.817390050686264, -14.163506346412422}),
      arc({-53.602607591033845, -16.853415047057556}, 5.0000000000000036, 2.5735516419426983, 3.3728832441465681),
      segment({-58.469464383869266, -17.999584736951576}, {18.827616810064029, -17.999584736951562}),
  });
  const Shape overhang = shape_of({
      segment({44.270808483070461, 26.089773102591277}, {-6.8408539661058532, 56.424363239873749}),
      arc({-6.9035714944856972, 56.318688591701815}, 0.12288457849681575, 1.0351725730945132, 2.5735516419426983),
      segment({-7.0071578476877301, 56.384798251076553}, {-53.706193944235878, -16.787305387682817}),
      arc({-53.602607591033845, -16.853415047057556}, 0.12288457849681289, 2.5735516419426983, 4.6968243687049993),
      segment({-53.604520164554955, -16.976284741021793}, {12.135466270269225, -17.999584736951569}),
      arc({12.137378843790335, -17.876715042987396}, 0.12288457849675535, 4.6968243687049993, 5.527847936707956),
      arc({-147.80393989140825, 132.72657361152264}, 219.81033527222223, 5.527847936707956, 5.7758117490747409),
      arc({44.208090954690626, 25.984098454419346}, 0.12288457849680962, 5.7758117490746228, 7.3183578802740996),
  });
  const double outer = signed_area(limit);
  const double inner = signed_area(overhang);
  expect_right_from_every_start(limit, overhang, {outer, inner, outer - inner}, "overhang");
  const auto rim = combine_two(Operation::subtract, limit, overhang);
  ASSERT_TRUE(rim);
  EXPECT_EQ(rim->size(), 2);
}

/// A rounded rectangle and itself moved or turned by far less than the tolerance: the rules once dropped every piece of
/// both, and their union or intersection came out empty.
TEST(NearContact, ContoursThatCoincideWithinTheToleranceNeverCombineToNothing) {
  const struct {
    Operation operation;
    double area;
    Shape a, b;
  } cases[] = {
      {Operation::unite, 2998.75233243,
       shape_of({arc({64.26406805, 4.771594562}, 12.99559443, 5.290643437, 6.861439764),
                 segment({75.14681241, 11.87450592}, {55.17505787, 42.4742823}),
                 arc({44.29231351, 35.37137095}, 12.99559443, 0.5782544571, 2.149050784),
                 segment({37.18940216, 46.25411531}, {16.8547307, 32.98215339}),
                 arc({23.95764205, 22.09940902}, 12.99559443, 2.149050784, 3.719847111),
                 segment({13.07489769, 14.99649767}, {33.04665222, -15.60327871}),
                 arc({43.92939659, -8.50036736}, 12.99559443, 3.719847111, 5.290643437),
                 segment({51.03230794, -19.38311172}, {71.3669794, -6.111149801})}),
       shape_of({segment({13.0748283, 14.99660399}, {33.04628389, -15.6033675}),
                 arc({43.92909765, -8.500562468}, 12.99559443, 3.719837341, 5.290633668),
                 segment({51.03190268, -19.38337622}, {71.3667038, -6.111612955}),
                 arc({64.26389876, 4.771200799}, 12.99559443, 5.290633668, 6.861429995),
                 segment({75.14671252, 11.87400584}, {55.17525692, 42.47397733}),
                 arc({44.29244317, 35.37117229}, 12.99559443, 0.5782446878, 2.149041015),
                 segment({37.18963813, 46.25398604}, {16.85483701, 32.98222278}),
                 arc({23.95764205, 22.09940902}, 12.99559443, 2.149041015, 3.719837341)})},
      {Operation::intersect, 5.93684162507,
       shape_of({arc({-36.33020762, -26.88575171}, 0.5188025306, 3.932735174, 5.503531501),
                 segment({-35.96125759, -27.25048714}, {-34.6426124, -25.91660473}),
                 arc({-35.01156243, -25.55186929}, 0.5188025306, 5.503531501, 7.074327827),
                 segment({-34.646827, -25.18291926}, {-35.41457451, -24.4239419}),
                 arc({-35.77930994, -24.79289193}, 0.5188025306, 0.7911425203, 2.361938847),
                 segment({-36.14825998, -24.42815649}, {-37.46690516, -25.76203891}),
                 arc({-37.09795513, -26.12677435}, 0.5188025306, 2.361938847, 3.932735174),
                 segment({-37.46269056, -26.49572438}, {-36.69494305, -27.25470174})}),
       shape_of({segment({-36.14825922, -24.42815642}, {-37.4669044, -25.76203883}),
                 arc({-37.09795437, -26.12677427}, 0.5188025306, 2.361938847, 3.932735174),
                 segment({-37.46268981, -26.4957243}, {-36.6949423, -27.25470166}),
                 arc({-36.33020686, -26.88575163}, 0.5188025306, 3.932735174, 5.503531501),
                 segment({-35.96125683, -27.25048707}, {-34.64261164, -25.91660465}),
                 arc({-35.01156168, -25.55186921}, 0.5188025306, 5.503531501, 7.074327827),
                 segment({-34.64682624, -25.18291918}, {-35.41457375, -24.42394182}),
                 arc({-35.77930918, -24.79289185}, 0.5188025306, 0.7911425203, 2.361938847)})},
      {Operation::unite, 5806.38465069,
       shape_of({arc({89.22718221, -29.26072187}, 13.90285324, 5.369571017, 6.940367343),
                 segment({100.2343052, -20.76763217}, {66.90436478, 22.42827938}),
                 arc({55.89724183, 13.93518968}, 13.90285324, 0.6571820363, 2.227978363),
                 segment({47.40415213, 24.94231262}, {12.01183578, -2.366378214}),
                 arc({20.50492548, -13.37350116}, 13.90285324, 2.227978363, 3.79877469),
                 segment({9.497802532, -21.86659086}, {42.82774291, -65.06250241}),
                 arc({53.83486586, -56.56941271}, 13.90285324, 3.79877469, 5.369571017),
                 segment({62.32795556, -67.57653566}, {97.72027191, -40.26784482})}),
       shape_of({segment({62.32854372, -67.57727631}, {97.72086008, -40.26858547}),
                 arc({89.22777038, -29.26146252}, 13.90285324, 5.369571017, 6.940367343),
                 segment({100.2348933, -20.76837282}, {66.90495294, 22.42753873}),
                 arc({55.89782999, 13.93444903}, 13.90285324, 0.6571820363, 2.227978363),
                 segment({47.40474029, 24.94157198}, {12.01242394, -2.367118863}),
                 arc({20.50551364, -13.37424181}, 13.90285324, 2.227978363, 3.79877469),
                 segment({9.498390694, -21.86733151}, {42.82833108, -65.06324306}),
                 arc({53.83545402, -56.57015336}, 13.90285324, 3.79877469, 5.369571017)})},
      {Operation::unite, 7.81620817379,
       shape_of({arc({-25.38243123, -18.08916551}, 0.7382985843, 2.33680025, 3.907596577),
                 segment({-25.91451323, -18.60099902}, {-24.83217121, -19.72615924}),
                 arc({-24.30008921, -19.21432573}, 0.7382985843, 3.907596577, 5.478392904),
                 segment({-23.78825569, -19.74640773}, {-22.88711934, -18.87956429}),
                 arc({-23.39895285, -18.34748229}, 0.7382985843, 5.478392904, 7.04918923),
                 segment({-22.86687085, -17.83564878}, {-23.94921287, -16.71048856}),
                 arc({-24.48129487, -17.22232208}, 0.7382985843, 0.7660039232, 2.33680025),
                 segment({-24.99312838, -16.69024008}, {-25.89426474, -17.55708351})}),
       shape_of({arc({-23.39895297, -18.34748176}, 0.7382985843, 5.478392904, 7.04918923),
                 segment({-22.86687097, -17.83564824}, {-23.94921299, -16.71048803}),
                 arc({-24.48129499, -17.22232154}, 0.7382985843, 0.7660039232, 2.33680025),
                 segment({-24.9931285, -16.69023954}, {-25.89426486, -17.55708297}),
                 arc({-25.38243134, -18.08916497}, 0.7382985843, 2.33680025, 3.907596577),
                 segment({-25.91451334, -18.60099849}, {-24.83217133, -19.7261587}),
                 arc({-24.30008933, -19.21432519}, 0.7382985843, 3.907596577, 5.478392904),
                 segment({-23.78825581, -19.74640719}, {-22.88711945, -18.87956376})})},
  };
  for (const auto& c : cases) {
    const AreaJudge judge{2 * point_tolerance * length(c.a)};
    for (const Combiner& combine : {Combiner{combine_by_zone}, Combiner{combine_two}}) {
      const auto result = combine(c.operation, c.a, c.b);
      if (result) {
        EXPECT_EQ(judge.fault_in(result, c.area), "") << c.area;
      }
    }
  }
}

/// Every result is right or an error word. Of the 1728 results of the pairs that meet, the zone boolean is right on
/// 1490 and fails on 238; the boolean of two contours is right on 1329 and fails on 399. The target, an error word on
/// at most one result in a hundred, is not yet met.
TEST(NearContact, SweepOfNearlyCoincidentPairs) {
  Random random{14};
  std::vector<NearPair> pairs = near_pairs(random, 600);
  std::erase_if(pairs, [](const NearPair& pair) { return !pair.meet; });
  for (const Combiner& combine : {Combiner{combine_by_zone}, Combiner{combine_two}}) {
    const NearOutcome outcome = sweep(combine, pairs);
    EXPECT_EQ(outcome.wrong, 0) << "of " << outcome.results << '\n' << outcome.examples;
  }
}

}  // namespace
}  // namespace qor::test
