/*
 * Drives offset, boolean, split and extension on contours held in a shared store, where operands
 * and results are known by number. A test stores its operands, runs one operation and checks the
 * result flag, the error word, the returned stack of numbers and often what the store holds
 * afterwards. Worked cases come first for most operations; sweeps then wrap offset or boolean in a
 * callable that stores fresh operands and hands back shapes or a failure. Numbers are given out in
 * storing order, so literal numbers such as 2, 3 or 9 hold only while a test stores its contours
 * in the order written.
 */
#include "contour_store/stored.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"
#include "support/boolean_sweep.hpp"
#include "support/offset_sweep.hpp"
#include "support/open_profiles.hpp"

namespace qor::test {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using StoredOffset = StoreTest;
using StoredBoolean = StoreTest;
using StoredSplit = StoreTest;
using StoredExtension = StoreTest;

// These values are passed as the operation word and, less one, pick the expected area in the
// tables below, so their order must match those tables. The boolean sweeps also rely on it when
// they add 1 to an Operation.
enum { unite = 1, intersect = 2, subtract = 3 };
enum { left = 1, right = 2 };

// An operation may succeed and yield no shapes, as an offset that vanishes does. Returning nullopt
// only for a nonzero error word keeps that apart from a failure.
std::optional<std::vector<Shape>> shapes_unless_failed(const Outcome& outcome) {
  return outcome.ier == 0 ? std::optional{outcome.shapes()} : std::nullopt;
}

// Gives a number that was handed out but whose contour is gone. The operations tell this from a
// number never used: offset answers 8103 here and 8120 for an unused 9, while boolean answers 8273
// here and 8103 for an unused one.
int32_t deleted_contour() {
  int32_t number = store_closed(square(1)), ier = 0;
  gngade(&number, &ier);
  return number;
}

TEST_F(StoredOffset, StoresEveryPieceWithPlainCodes) {
  const int32_t part = store_closed(dumbbell());
  const Outcome halves = offset(part, 8);
  // The part took number 1, so the two halves must take the next ones, 2 and 3.
  EXPECT_THAT(halves.numbers, ElementsAre(2, 3));
  EXPECT_EQ(closed_flag(3), 1);
  EXPECT_EQ(stored(part), dumbbell());

  const std::vector<Shape> grown = offset(store_closed(square(100)), -10).shapes();
  // A negative distance grows a closed contour. The square of 100 gains four strips of 100 by 10
  // and four quarter discs of radius 10 at its corners: 10000 + 4000 + 100 pi.
  ASSERT_THAT(grown, HasPiecesOfArea(1, 14000 + 100 * pi));
  EXPECT_THAT(grown[0].icer, Each(AnyOf(1, 2)));

  // On an open contour a positive distance moves to the left of its direction, so a line running
  // along +x lands at y = 3. The result must stay open too.
  const Outcome line = offset(store_line({0, 0}, {10, 0}), 3, 2);
  EXPECT_THAT(line.shapes(), ElementsAre(NearShape(polyline({{0, 3}, {10, 3}}))));
  EXPECT_EQ(closed_flag(line.numbers.at(0)), 0);
}

TEST_F(StoredOffset, VanishesOntoAnEmptyStackAndFailsWithoutOne) {
  const int32_t part = store_closed(square(100));
  // The square is only 50 deep from side to middle, so 51 leaves nothing. That counts as success:
  // result 0 with an empty stack, and no contour number used up.
  const Outcome nothing = offset(part, 51);
  EXPECT_EQ(nothing.result, 0);
  EXPECT_TRUE(nothing.has_stack);
  EXPECT_EQ(store_state().last_number, part);

  // The braces evaluate these calls from top to bottom, so 9 is still unused when it is tried. In
  // order: a mode other than 1 or 2, an unused number, a deleted contour and a contour without
  // elements.
  const std::pair<Outcome, int32_t> failures[] = {{offset(part, 1, 3), 8120},
                                                  {offset(9, 1), 8120},
                                                  {offset(deleted_contour(), 1), 8103},
                                                  {offset(store_closed({}), 1), 8273}};
  for (const auto& [outcome, error] : failures) {
    EXPECT_EQ(outcome.ier, error);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_FALSE(outcome.has_stack);
  }
}

TEST_F(StoredOffset, EndsSoonOnNumbersFarBeyondAnyPart) {
  // A contour that a fuzzer made, with coordinates from 1e59 to 1e304: the loops of its offset once grew until memory
  // ran out.
  const Shape absurd{
      .n = 6,
      .tmat = {5.6133366061020095e+112, 5.6133372798172279e+112, 3.5526145758247434e+59,   3.5525934213764931e+59,
               3.5525934213764931e+59,  3.5525934213764931e+59,  3.5525934213764931e+59,   3.5525934213764931e+59,
               5.613337279816353e+112,  5.6133372798172279e+112, 5.5983066072874754e+112,  5.6133372798172279e+112,
               7.2856853133548446e-312, 5.6133372798171536e+112, -1.5834461194995575e+304, 2.387158033048696e+88,
               5.5950456554281372e+141, 2.3133915242982509e-314, 1.9305917594373033e-197,  5.5950448573402471e+141,
               1.280345480813669e-104,  5.5950456554376697e+141, 5.5950456554376697e+141,  5.5950456554376697e+141,
               5.5950456525984559e+141, 5.5950456554376697e+141, 5.5950456554376697e+141,  9.9186115174539256e-203,
               6.7297043604618311e-198, 5.2823427234856343e-304},
      .icer = {3, 6, 2, 4, 4, -1},
      .ityp = {0, 0, 0, 0, 0, 0}};
  // Its codes 6 and -1 are refused as it is stored; with codes that the store takes, its offset ends all the same.
  int32_t number = 0;
  nocsto(in(1), &absurd.n, absurd.ityp.data(), absurd.tmat.data(), absurd.icer.data(), &number, &ier);
  EXPECT_EQ(ier, 228);
  Shape known_codes = absurd;
  known_codes.icer = {3, 2, 2, 4, 4, 1};
  // The outcome is dropped because returning at all is the point. The ordinary offset that follows
  // shows that the store still works after such input.
  offset(store_closed(known_codes), -0.05);
  EXPECT_THAT(offset(store_closed(square(100)), -10).shapes(), HasPiecesOfArea(1, 14000 + 100 * pi));
}

TEST_F(StoredOffset, Sweep) {
  const auto routine = [](const OffsetCase& c) {
    return shapes_unless_failed(offset(store_closed(c.source), c.distance));
  };
  EXPECT_THAT(faults_in_offset_sweep(300, Holes::kept, routine), IsEmpty());
}

/// Chords may cut a corner by the store's tolerance, and no more.
double least_depth(int32_t mode) { return mode == 1 ? 0.01 : store_state().tolerance + 0.01; }

TEST_F(StoredOffset, KeepsEveryValidStretchOfAnOpenContour) {
  for (const OpenProfileCase& c : known_open_profiles()) {
    const int32_t number = store_open(c.profile);
    for (const double distance : c.distances) {
      for (const int32_t mode : {1, 2}) {
        const Outcome result = offset(number, distance, mode);
        EXPECT_EQ(result.ier, 0) << c.name << " at " << distance << " in mode " << mode;
        // The depth allowed depends on the mode: a fixed 0.01 in mode 1, and in mode 2 the store's
        // tolerance on top of that.
        EXPECT_EQ(fault_of_open_offset({c.profile, distance}, result.shapes(), least_depth(mode)), "")
            << c.name << " at " << distance << " in mode " << mode;
      }
    }
  }
}

TEST_F(StoredOffset, IsRightOnRandomOpenContours) {
  constexpr int count = 1000;
  for (const int32_t mode : {1, 2}) {
    const SweepTally tally = open_offset_sweep(
        count, 16,
        [&](const OpenOffsetCase& c) { return shapes_unless_failed(offset(store_open(c.profile), c.distance, mode)); },
        least_depth(mode));
    EXPECT_THAT(tally.faults, IsEmpty()) << "mode " << mode;
    // Two separate demands: no case may be listed as a fault, and at least 995 of the 1000 must
    // count as right. The difference leaves room for a few cases that are neither.
    EXPECT_GE(tally.right, 0.995 * count) << "mode " << mode;
  }
}

TEST_F(StoredBoolean, GivesCounterClockwiseContoursForEveryWayOfLying) {
  // Its area is 100 less a notch of 4 by 7, so 72. The 8 by 2 bar laid across it overlaps each leg
  // by 2 by 2, hence {4, 4} and 72 - 8 = 64. The union covers 80: an outline of 88 around a
  // closed-off gap of 4 by 2, listed as 8.
  const Shape notched = polygon({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
  const Shape half_disc = Pen({5, 0}).arc_to({-5, 0}, pi).close();
  using Areas = std::vector<double>;
  const struct {
    const char* name;
    Shape a, b;
    Areas results[3];
  } cases[] = {
      {"apart", square(10), square(4, {20, 0}), {{100, 16}, {}, {100}}},
      {"b inside a", square(10), square(4, {2, 2}), {{100}, {16}, {100, 16}}},
      {"a inside b", square(4, {2, 2}), square(10), {{100}, {16}, {}}},
      {"equal", square(10), starting_at(square(10), 3), {{100}, {100}, {}}},
      {"crossing", square(10), square(10, {5, 5}), {{175}, {25}, {75}}},
      {"touching", square(10), square(10, {10, 10}), {{200}, {}, {100}}},
      {"every vertex inside, but not the edges", notched, rectangle(8, 2, {1, 5}), {{88, 8}, {4, 4}, {64}}},
      {"a disc and its half", circle(5), half_disc, {{25 * pi}, {12.5 * pi}, {12.5 * pi}}},
  };
  for (const auto& c : cases) {
    for (const int32_t operation : {unite, intersect, subtract}) {
      const Outcome outcome = boolean(store_closed(c.a), store_closed(c.b), operation);
      Areas areas;
      // Holes come back counter-clockwise like outlines, so their areas are positive as well: a
      // square of 4 cut from inside one of 10 gives 100 and 16, not 100 and -16. Sorting makes the
      // order of the pieces irrelevant.
      for (const Shape& shape : outcome.shapes()) areas.push_back(signed_area(shape));
      std::ranges::sort(areas, std::greater{});
      const Areas& expected = c.results[operation - 1];
      EXPECT_EQ(outcome.ier, 0) << c.name;
      EXPECT_THAT(areas, testing::Pointwise(testing::DoubleNear(1e-6), expected)) << c.name << ", " << operation;
      // Unlike offset, a boolean whose result is empty succeeds without handing back a stack.
      EXPECT_EQ(outcome.has_stack, !expected.empty()) << c.name;
    }
  }
}

TEST_F(StoredBoolean, ChecksItsOperands) {
  const int32_t a = store_closed(square(10));
  EXPECT_EQ(boolean(a, a, 0).ier, 8120);
  // Only number 1 has been handed out at this point, so 2 is unknown. Storing another contour
  // before this line would change what is tested.
  EXPECT_EQ(boolean(a, 2, unite).ier, 8103);
  for (const int32_t b : {store_line({0, 0}, {5, 5}), deleted_contour(), store_closed({})})
    EXPECT_EQ(boolean(a, b, unite).ier, 8273);
}

TEST_F(StoredBoolean, RetriesWithAGrownOperandAndLeavesNoneBehind) {
  // The retry's answer, 10 x 10.05, follows the grown square and not the square itself: refused.
  const int32_t a = store_closed(starting_at(rectangle(10, 20), 3));
  const int32_t b = store_closed(square(10, {0.0007358802076, 9.999998025}));
  const Outcome retried = boolean(a, b, intersect);
  EXPECT_EQ(retried.result, 1);
  EXPECT_EQ(retried.ier, 8273);
  EXPECT_FALSE(retried.has_stack);
  // Only the two operands remain, so the grown copy made for the retry has been deleted even
  // though the operation failed.
  EXPECT_EQ(store_state().count, 2);

  // However the square is grown, what is left of a figure of eight turns neither way.
  const int32_t eight = store_closed(polygon({{0, 0}, {40, 0}, {0, 40}, {40, 40}}));
  EXPECT_EQ(boolean(eight, store_closed(square(4, {18, -2})), subtract).ier, 8273);
  // Four contours are left while the last number is beyond 6: the temporary operands took numbers,
  // and deleting them did not give those back.
  EXPECT_GT(store_state().last_number, 6);
  EXPECT_EQ(store_state().count, 4);
}

/// Slots of radius 1 that share an end circle, or whose sides touch along y = 1, the second turned by up to 2e-3. No
/// retry is needed: it would take a contour number before those of the results.
TEST_F(StoredBoolean, CombinesSlotsThatMeetWithinTheTolerance) {
  // The area of one slot, 5 by 2 plus two half discs of radius 1. Two slots sharing an end disc
  // therefore unite to 2 * (10 + pi) - pi = 20 + pi, meet in pi, and leave 10 when one is
  // subtracted.
  const double one = 10 + pi;
  const struct {
    const char* name;
    Shape a;
    Shape (*b)(double turn);
    double areas[3];
  } cases[] = {
      {"on one end circle",
       pill({-5, 0}, {}, 1),
       [](double turn) {
         return turned(pill({}, {5, 0}, 1), turn);
       },
       {20 + pi, pi, 10}},
      {"side by side",
       pill({}, {5, 0}, 1),
       [](double turn) {
         // The second slot turns about a point on the touching line y = 1, where its lower side
         // begins. At 2e-3 the far end of that side, 5 away, moves by about 0.01.
         return turned(pill({-2, 2}, {3, 2}, 1), turn, {-2, 1});
       },
       {2 * one, 0, one}},
  };
  for (const auto& c : cases) {
    // The allowance grows with the outline: 0.002 for each unit of length. A slot is 10 + 2 pi,
    // about 16.28 long, which allows about 0.033.
    const AreaJudge judge{2 * 0.001 * length(c.a)};
    for (const double turn : {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 2e-3}) {
      for (const Shape& a : every_rotation(c.a)) {
        for (const Shape& b : every_rotation(c.b(turn))) {
          for (const int32_t operation : {unite, intersect, subtract}) {
            gngain(xy_plane, &ier);
            const int32_t first = store_closed(a), second = store_closed(b);
            const Outcome outcome = boolean(first, second, operation);
            const std::string fault = outcome.ier == 0 ? judge.fault_in(outcome.shapes(), c.areas[operation - 1])
                                                       : "fails with " + std::to_string(outcome.ier);
            EXPECT_EQ(fault, "") << c.name << ", turned by " << turn << ", operation " << operation << "\nA " << a
                                 << "\nB " << b;
            // A result without contours, such as the intersection of slots side by side, has no
            // number that could reveal a retry.
            if (!outcome.numbers.empty()) {
              EXPECT_EQ(outcome.numbers.front(), second + 1) << c.name << turn;
            }
          }
        }
      }
    }
  }
}

TEST_F(StoredBoolean, ReportsWantOfMemoryAsItIs) {
  const int32_t a = store_closed(starting_at(rectangle(10, 20), 3));
  const int32_t b = store_closed(square(10, {0.0007358802076, 9.999998025}));  // needs a retry
  // Each turn makes a later allocation fail, until k exceeds the number that the operation makes.
  // The failure is then still pending after the call, which ends the loop.
  for (int k = 1;; ++k) {
    // Read anew on each turn, because a result left by an earlier failure stays in the store and
    // raises the count.
    const int32_t before = store_state().count;
    fail_allocation(k);
    const Outcome outcome = boolean(a, b, intersect);
    const bool finished = allocation_failure_pending();
    // Disarmed before the checks, so that allocations made by the test itself cannot fail. The
    // pending state has to be read before this.
    fail_allocation(0);
    if (finished) {
      EXPECT_EQ(outcome.ier, 8273);  // the grown answer is refused
      break;
    }
    ASSERT_EQ(outcome.ier, 36) << k;
    EXPECT_EQ(outcome.result, 1) << k;
    // No grown operand stays; the result does only when the stack for its number cannot be had.
    EXPECT_LE(store_state().count, before + 1) << k;
    EXPECT_EQ(stored(a), starting_at(rectangle(10, 20), 3)) << k;
    // Whichever allocation failed, the operation must have given back every block and stack it had
    // obtained.
    EXPECT_EQ(live_blocks() + live_stacks(), 0) << k;
  }
}

/// A contour and itself, begun at another element.
std::vector<ShapePair> identical_pairs(Random& random, int count) {
  std::vector<ShapePair> pairs;
  for (int k = 0; k < count; ++k) {
    const Shape a = random_contour(random);
    pairs.push_back({a, starting_at(a, random.integer(1, a.n))});
  }
  return pairs;
}

TEST_F(StoredBoolean, Sweep) {
  const Combiner combine = [&](Operation operation, const Shape& a, const Shape& b) {
    gngain(xy_plane, &ier);
    // Operation counts from 0 and the store's operation word from 1, hence the added 1.
    return shapes_unless_failed(boolean(store_closed(a), store_closed(b), static_cast<int32_t>(operation) + 1));
  };
  constexpr Pairs all = Pairs::nested_and_disjoint_too;
  // The four sets draw from one generator in the order written, so changing the count of an
  // earlier set also changes the pairs in the later ones.
  Random random{1};
  for (const auto& pairs : {random_pairs(random, 200, all), sharp_grid_pairs(random, all),
                            set_askew(rounded_grid_pairs(random, 400, all), random), identical_pairs(random, 100)}) {
    const SweepOutcome outcome = sweep(combine, pairs);
    EXPECT_EQ(outcome.wrong, 0) << outcome.examples;
  }
}

/// Two slots whose sides run along each other within the tolerance meet in a sliver of two segments, which turns
/// neither way: it encloses nothing, where its turn once sent the boolean to the grown retry.
TEST_F(StoredBoolean, SlotsAlongAnEdgeShareNothing) {
  // Each slot is two half circles joined by two segments, every element starting where the one
  // before ends. The end angles are not wrapped: 3.5369 to 6.6785 is a half turn that runs past 2
  // pi.
  const Shape a = shape_of({arc({-43.83484711, -26.06286734}, 0.5610576279, 3.536878192, 6.678470846),
                            segment({-43.31705451, -25.84681991}, {-43.98586544, -24.24390638}),
                            arc({-44.50365804, -24.45995381}, 0.5610576279, 0.3952855387, 3.536878192),
                            segment({-45.02145063, -24.67600123}, {-44.3526397, -26.27891477})});
  const Shape b = shape_of({segment({-44.37006092, -26.237162}, {-44.70539489, -25.43344676}),
                            arc({-45.22319065, -25.6494866}, 0.5610576279, 0.3952708759, 3.536863529),
                            segment({-45.74098641, -25.86552643}, {-45.40565244, -26.66924168}),
                            arc({-44.88785668, -26.45320184}, 0.5610576279, 3.536863529, 6.678456183)});
  const Outcome both = boolean(store_closed(a), store_closed(b), intersect);
  EXPECT_EQ(both.ier, 0);
  EXPECT_THAT(both.shapes(), IsEmpty());
}

/// Pairs that meet within the point tolerance, as the boolean engine's own sweep has them. Every result is right or an
/// error word: of the 1728 results, 1685 are right and 43 fail, most of them answers for the grown second operand,
/// refused. The target, an error word on at most one result in a hundred, is not yet met.
TEST_F(StoredBoolean, SweepOfNearlyCoincidentPairs) {
  const Combiner combine = [&](Operation operation, const Shape& a, const Shape& b) {
    gngain(xy_plane, &ier);
    return shapes_unless_failed(boolean(store_closed(a), store_closed(b), static_cast<int32_t>(operation) + 1));
  };
  Random random{14};
  std::vector<NearPair> pairs = near_pairs(random, 600);
  std::erase_if(pairs, [](const NearPair& pair) { return !pair.meet; });
  const NearOutcome outcome = sweep(combine, pairs);
  // Only wrong shapes fail this test; results that end in an error word are let through.
  EXPECT_EQ(outcome.wrong, 0) << "of " << outcome.results << '\n' << outcome.examples;
}

TEST_F(StoredSplit, KeepsTheSideThatTheModeAsksFor) {
  const struct {
    const char* name;
    Shape shape, cutter;
    int left_pieces, right_pieces;
    double left_area, right_area;
  } cases[] = {
      {"square", square(10), polyline({{-5, 3}, {15, 3}}), 1, 1, 70, 30},
      {"through a vertex", square(10), polyline({{-2, -1}, {12, 6}}), 1, 1, 75, 25},
      {"circle", circle(10), polyline({{0, -20}, {0, 20}}), 1, 1, 50 * pi, 50 * pi},
      {"comb", comb(5), polyline({{-5, 50}, {200, 50}}), 5, 1, 5 * 20 * 30, 140 * 20 + 5 * 20 * 30},
  };
  for (const auto& c : cases) {
    for (const Shape& shape : every_rotation(c.shape)) {
      const int32_t closed = store_closed(shape), cutter = store_open(c.cutter);
      EXPECT_THAT(split(closed, cutter, left).shapes(), HasPiecesOfArea(c.left_pieces, c.left_area)) << c.name;
      // The same stored contour is split a second time, so the first split must have left it as it
      // was.
      EXPECT_THAT(split(closed, cutter, right).shapes(), HasPiecesOfArea(c.right_pieces, c.right_area)) << c.name;
      EXPECT_EQ(stored(cutter), c.cutter);
    }
  }
}

TEST_F(StoredSplit, HoldsMoreCrossingsThanItsOperandsHaveElements) {
  constexpr int teeth = 6;
  std::vector<Point> meander;
  // Levels run from y = 25 to 55, alternately rightwards and leftwards, and the turns at x = -10
  // and 200 lie outside the comb. Seven levels across both sides of six teeth make 84 crossings.
  for (int k = 0; k < 7; ++k) {
    const double y = 25 + 5 * k, from = k % 2 == 0 ? -10 : 200;
    meander.insert(meander.end(), {{from, y}, {190 - from, y}});
  }
  const int32_t closed = store_closed(comb(teeth)), cutter = store_open(polyline(meander));
  // Left of the meander lie the bands 25 to 30, 35 to 40 and 45 to 50, and everything above 55,
  // which is 25 high. Each tooth of width 20 thus gives 4 pieces with a total height of 3 * 5 + 25
  // = 40.
  EXPECT_THAT(split(closed, cutter, left).shapes(), HasPiecesOfArea(4 * teeth, teeth * 20 * (3 * 5 + 25)));
}

// Both a miss and a failure give result 1 and no stack, so only the error word tells them apart: 0
// when the cutter passes outside, nonzero otherwise. A cutter that ends inside the square is a
// failure, not a miss.
TEST_F(StoredSplit, TellsAMissFromAFailure) {
  const int32_t closed = store_closed(square(10)), outside = store_line({-5, 20}, {15, 20});
  const std::pair<Outcome, int32_t> cases[] = {
      {split(closed, outside, left), 0},   {split(closed, store_line({-5, 3}, {5, 3}), left), 8273},
      {split(closed, closed, left), 8273}, {split(outside, outside, left), 8273},
      {split(closed, outside, 3), 8120},   {split(closed, 9, left), 8103}};
  for (const auto& [outcome, error] : cases) {
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.ier, error);
    EXPECT_FALSE(outcome.has_stack);
  }
}

/// The areas of the pieces that the bookkeeping lists for a square of 10 and cutters in the given states.
std::vector<double> areas_cut_by(const std::vector<std::pair<Shape, int32_t>>& cutters, bool with_ityp) {
  std::vector<Shape> shapes{square(10)};
  // Three words for each contour: the square's begin with 1, a cutter's with -2, and a cutter's
  // third word is its state.
  std::vector<int32_t> words{1, 0, 0};
  for (const auto& [shape, state] : cutters) {
    shapes.push_back(shape);
    words.insert(words.end(), {-2, 0, state});
  }
  ShapeSet set = set_of(shapes);
  CallerBlock<int32_t> bounds{set.bounds}, statuses{words}, icer{set.icer}, ityp{set.ityp}, list;
  CallerBlock<double> tmat{set.tmat};
  int64_t idx[] = {bounds.index, statuses.index, tmat.index, icer.index, ityp.index};
  int32_t handles[] = {bounds.handle, statuses.handle, tmat.handle, icer.handle, ityp.handle};
  int32_t pieces = 0, ier = 0;
  if (with_ityp) {
    cncdo1(&set.count, &bounds.origin, &statuses.origin, &tmat.origin, &icer.origin, &ityp.origin, idx, handles,
           &pieces, &list.origin, &list.index, &list.handle, &ier);
  } else {
    cncdom(&set.count, &bounds.origin, &statuses.origin, &tmat.origin, &icer.origin, idx, handles, &pieces,
           &list.origin, &list.index, &list.handle, &ier);
  }
  require_success(ier, "the bookkeeping");
  // The call reports through idx where the arrays now lie. The blocks must take over these
  // positions before their data is read, or the shapes would be read from the old place.
  std::tie(bounds.index, tmat.index, icer.index) = std::tuple{idx[0], idx[2], idx[3]};
  const std::vector<Shape> all = split(set.count, bounds.data(), tmat.data(), icer.data());
  std::vector<double> areas;
  // The list holds contour numbers counted from 1. The sign of each area is kept to show which way
  // a piece turns, and rounding lets the test compare whole numbers exactly.
  for (const int32_t k : list.values(pieces)) areas.push_back(std::round(signed_area(all.at(k - 1))));
  return areas;
}

TEST_F(StoredSplit, TakesCuttersThatMeetInPassesOfTheirOwn) {
  const Shape level = polyline({{-5, 3}, {15, 3}}), upright = polyline({{4, -5}, {4, 15}});
  for (const bool with_ityp : {false, true}) {
    // Each cutter works on the whole square and not on what the other left: 10 by 3 lies right of
    // the level one and 6 by 10 right of the upright one. In state 121 or 122 a cutter adds no
    // piece.
    EXPECT_THAT(areas_cut_by({{level, 0}, {upright, 0}}, with_ityp), ElementsAre(100, -30, -60));
    EXPECT_THAT(areas_cut_by({{level, 121}, {upright, 0}}, with_ityp), ElementsAre(100, -60));
    EXPECT_THAT(areas_cut_by({{level, 122}}, with_ityp), ElementsAre(100));
  }
}

TEST_F(StoredExtension, AddsTangentSegments) {
  const Shape line = polyline({{0, 0}, {10, 0}});
  const Curve quarter = arc({0, 0}, 1, 0, pi / 2);
  const struct {
    Shape source;
    int32_t modes[2];
    double lengths[2];
    Shape expected;
  } cases[] = {
      {line, {1, 1}, {5, -5}, polyline({{-5, 0}, {0, 0}, {10, 0}, {15, 0}})},
      {line, {1, 0}, {0, 1}, polyline({{0, 0}, {10, 0}, {100010, 0}})},
      {shape_of({quarter}), {1, 1}, {2, 1}, shape_of({segment({1, -2}, {1, 0}), quarter, segment({0, 1}, {-1, 1})})},
      {shape_of({reversed(quarter)}), {1, 1}, {1, 0}, shape_of({segment({-1, 1}, {0, 1}), reversed(quarter)})},
  };
  for (const auto& c : cases) {
    int32_t extended = 0;
    ASSERT_EQ(gngaex(in(store_open(c.source)), c.modes, c.lengths, &extended, &ier), 0);
    EXPECT_THAT(stored(extended), NearShape(c.expected));
    // The source's own elements must carry type 1 as well, not just the added segments.
    EXPECT_THAT(stored(extended).ityp, Each(1));
    EXPECT_EQ(closed_flag(extended), 0);
  }
}

TEST_F(StoredExtension, ChecksItsRequest) {
  const int32_t line = store_line({0, 0}, {10, 0});
  const struct {
    int32_t number, modes[2], error;
  } cases[] = {{store_closed(square(1)), {0, 0}, 8103}, {9, {0, 0}, 8120}, {line, {2, 0}, 8120}, {line, {1, 1}, 8273}};
  for (const auto& c : cases) {
    // Starts at -1 so that the check for 0 proves that a failing call clears the number.
    int32_t extended = -1;
    EXPECT_EQ(gngaex(&c.number, c.modes, Point{}.data(), &extended, &ier), 1);
    EXPECT_EQ(ier, c.error);
    EXPECT_EQ(extended, 0);
  }
}

}  // namespace
}  // namespace qor::test
