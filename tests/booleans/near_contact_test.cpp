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

/// Not yet met: of the 1728 results of the pairs that meet, the zone boolean fails on 238 and is wrong on 4, the
/// boolean of two contours fails on 436 and is wrong on 2.
TEST(NearContact, DISABLED_SweepOfNearlyCoincidentPairs) {
  Random random{14};
  std::vector<NearPair> pairs = near_pairs(random, 600);
  std::erase_if(pairs, [](const NearPair& pair) { return !pair.meet; });
  for (const Combiner& combine : {Combiner{combine_by_zone}, Combiner{combine_two}}) {
    const NearOutcome outcome = sweep(combine, pairs);
    EXPECT_EQ(outcome.wrong, 0) << "of " << outcome.results << '\n' << outcome.examples;
    EXPECT_LE(outcome.errors, outcome.results / 100) << "of " << outcome.results;
  }
}

}  // namespace
}  // namespace qor::test
