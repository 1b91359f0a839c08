/*
 * Machines fixed pockets from end to end and checks the moves that come back. A test opens a
 * PocketRun, sets options by number, then either calls machine, which writes the strategy, gives
 * the pocket and computes, or takes those steps one by one. Options have to be in place before the
 * computation, and results are read while the run is still open. Coverage, trespass and jumps are
 * left to Clears and judge_path, while lengths, tangents, entry angles and error words are checked
 * directly.
 */
#include <cmath>

#include "machining.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const Pocket plain_pocket{rectangle(100, 60), {}};

const Strategy both_methods_both_ways[] = {{INWARD, NO_FINISH, PASSES},
                                           {OUTWARD, NO_FINISH, PASSES},
                                           {INWARD, NO_FINISH, ORDERED_CONTOURS},
                                           {OUTWARD, NO_FINISH, ORDERED_CONTOURS}};

/// The cuts from the outermost to the innermost.
std::vector<Shape> cuts_inwards(const std::vector<Move>& moves, const Strategy& strategy) {
  std::vector<Shape> cuts = shapes_of_kind(moves, MOVE_CUT);
  // An outward run cuts the innermost contour first; turned round, index 0 is the wall and index k
  // the level at depth 4k for either progression.
  if (strategy.progression == OUTWARD) std::ranges::reverse(cuts);
  return cuts;
}

TEST(Computation, CutsARectangleLevelByLevel) {
  for (const Strategy& strategy : both_methods_both_ways) {
    SCOPED_TRACE(strategy);
    const PocketRun run;
    const std::vector<Shape> cuts = cuts_inwards(machine(plain_pocket, strategy), strategy);
    // Levels lie 4 apart, at depths 0 to 28: the last is 44 by 4, and depth 32 would pass the
    // middle of the 60 side.
    ASSERT_EQ(cuts.size(), 8U);
    EXPECT_THAT(cuts.front(), Follows(plain_pocket.boundary));
    EXPECT_THAT(cuts.front(), HasLength(320));
    // At depth 28 the sharp outline would be 2 * (44 + 4) = 96 long; four corners of radius 1
    // replace 8 of that by a full circle of 2 pi.
    EXPECT_THAT(cuts.back(), HasLength(88 + 2 * pi));
    for (int level = 1; level < 8; ++level) {
      const double depth = 4 * level;
      const Shape expected = rounded_rectangle(100 - 2 * depth, 60 - 2 * depth, 1, {depth, depth});
      // The samples show only that the cut lies on the expected outline. The length below shows
      // that it also goes round it, but for less than 4.
      for (const Point p : samples(cuts[level], 1)) ASSERT_LT(distance(p, expected), 1e-6) << depth;
      EXPECT_GT(length(cuts[level]), length(expected) - 4) << "only the stretch beside the link is left out";
    }
  }
}

TEST(Computation, JoinsTheCutsOfARectangleByTangentLinks) {
  for (const Strategy& strategy : both_methods_both_ways) {
    SCOPED_TRACE(strategy);
    const PocketRun run;
    const std::vector<Move> moves = machine(plain_pocket, strategy);
    ASSERT_EQ(shapes_of_kind(moves, MOVE_LINK).size(), 7U);
    EXPECT_EQ(moves.front().kind, MOVE_APPROACH);
    for (std::size_t k = 1; k < moves.size(); ++k) {
      const Shape &before = moves[k - 1].shape, &after = moves[k].shape;
      EXPECT_THAT(start_of(after), NearPoint(end_of(before), 1e-3)) << k;
      // Tangency is asked for only where a link begins or ends; the joint from the approach to the
      // first cut has to meet but may turn.
      if (moves[k].kind != MOVE_LINK && moves[k - 1].kind != MOVE_LINK) continue;
      EXPECT_NEAR(turn_between(before.element(before.n), after.element(1)), 0, 2e-3) << k;
      if (moves[k].kind == MOVE_LINK) {
        EXPECT_LT(largest_inner_turn(after), 2e-3) << k;
      }
    }

    int32_t ier = -1;
    const std::string report = printed_by([&] { nrhsven(in(4), in(integer_option(15)), "POCKET  ", &ier, 8); });
    EXPECT_EQ(ier, 0);
    EXPECT_THAT(report, HasSubstr("LONGUEUR TOTALE"));
    EXPECT_THAT(report, Not(HasSubstr("COLLISION")));
  }
}

TEST(Computation, CutsInTheSenseAskedFor) {
  for (const Strategy& strategy : both_methods_both_ways) {
    for (const int32_t rotation : {1, 2}) {
      const PocketRun run;
      // The strategy that machine writes touches only options 8, 19, 38 and 39, so the sense set
      // here is still in force for the path. Sense 2 has to give a positive signed area, sense 1
      // must not.
      set_integer(6, rotation);
      for (const Shape& cut : shapes_of_kind(machine(plain_pocket, strategy), MOVE_CUT))
        EXPECT_EQ(signed_area(cut) > 0, rotation == 2) << strategy << " in sense " << rotation;
    }
  }
}

struct NamedPocket {
  const char* name;
  Pocket pocket;

  friend std::ostream& operator<<(std::ostream& out, const NamedPocket& p) { return out << p.name; }
};

class EveryStrategy : public testing::TestWithParam<NamedPocket> {};

TEST_P(EveryStrategy, ClearsThePocketAndFinishesEveryWall) {
  const Pocket& pocket = GetParam().pocket;
  for (const Strategy& strategy : every_strategy()) {
    SCOPED_TRACE(strategy);
    const PocketRun run;
    const std::vector<Move> moves = machine(pocket, strategy);
    EXPECT_THAT(moves, Clears(pocket));
    // With a side finish it is the finish moves that have to run along the walls; without one the
    // cuts themselves must.
    const std::vector<Shape> along_walls =
        shapes_of_kind(moves, strategy.finish == SIDE_FINISH ? MOVE_FINISH : MOVE_CUT);
    for (const Shape& wall : pocket.contours()) {
      for (const Point p : samples(wall, 2)) ASSERT_LT(distance(p, along_walls), 0.01) << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Computation, EveryStrategy,
                         testing::Values(NamedPocket{"RoundedRectangle", {rounded_rectangle(100, 60, 10), {}}},
                                         NamedPocket{"L", {l_shape(), {}}},
                                         NamedPocket{"Dumbbell", {dumbbell(40, 20, 6), {}}},
                                         NamedPocket{"Comb", {comb(3), {}}},
                                         NamedPocket{"Reference", reference_pocket()}),
                         testing::PrintToStringParamName());

// The level at depth 4 takes in the round island and just misses the square one, whose corner it would then round off.
TEST(Computation, RoundsNoCornerThroughAnIsland) {
  // The square island ends at x = 35.9 and the level at depth 4 runs along x = 36, only 0.1 away,
  // while the round island, from x = 34 to 38, lies across it.
  const Pocket pocket{rectangle(40, 50), {circle(2, {36, 40}), rectangle(10, 6, {25.9, 27})}};
  const PocketRun run;
  set_real(37, 3.7);
  EXPECT_THAT(machine(pocket, {}), Clears(pocket));
}

// The ways in to the finish contours of the islands lean less and less until they pass between the islands. The
// first that was laid for the square island below left ran through the round one.
TEST(Computation, LeadsInToEveryFinishContourBetweenTheIslands) {
  const auto square_about = [](Point centre, double half) {
    return reversed(square(2 * half, centre - Point{half, half}));
  };
  const Pocket pocket{rectangle(50.09686859788069, 79.54062330825145),
                      {square_about({12.55195426472883, 41.77155130656624}, 10.370974538712359),
                       square_about({31.485003816225564, 62.436513324578385}, 9.845833129148305),
                       square_about({4.190255724605073, 59.036734564421636}, 2.5683385926141318),
                       reversed(circle(11.712771558724034, {30.892646404122765, 21.857429837745887}))}};
  const PocketRun run;
  set_real(26, 3);
  const std::vector<Move> moves = machine(pocket, {INWARD, SIDE_FINISH, ORDERED_CONTOURS, FIRST_MET});
  EXPECT_THAT(moves, Clears(pocket));
  const std::vector<int32_t> entries = finish_entries();
  ASSERT_EQ(entries.size(), 5U);
  // The lean starts at 30 degrees, 0.5236 rad, and each retry takes off 0.2: 0.3236, 0.1236, then
  // -0.0764, whose size is about 4.4 degrees. The step is a single-precision 0.2, off by some
  // 3e-9, well inside the 1e-6 allowed below.
  const double third_retry = std::abs(pi / 6 - 3 * double{0.2F});
  int leaning_least = 0;
  for (const int32_t entry : entries) {
    const auto move = std::ranges::find(moves, entry, &Move::trajectory);
    ASSERT_NE(move, moves.end());
    EXPECT_LE(trespass(pocket, {move->shape}), 0.05) << *move;
    for (const Curve& e : move->shape.elements()) {
      if (e.is_arc()) continue;
      // The remainder by a quarter turn is the angle to the nearest axis, whichever way the
      // segment runs: a heading of 94.4 degrees gives 4.4.
      const double lean = std::abs(std::remainder(std::atan2(e.row[3] - e.row[1], e.row[2] - e.row[0]), pi / 2));
      if (std::abs(lean - third_retry) < 1e-6) ++leaning_least;
    }
  }
  // The way in to the square island below left was refused at 30 degrees and at the first two retries.
  EXPECT_EQ(leaning_least, 2) << "both halves of its straight run lean by " << third_retry;
}

// The island stands nearer the wall than the radius of the transitions: the arc of its way in would run on past the
// level that it is to reach and out through the wall, unless it stops at that level.
TEST(Computation, ReachesAnIslandByAnArcThatStopsAtTheLevel) {
  // The round island at (17.29, 2.76) of radius 2.07 leaves a gap of 0.69 to the lower wall,
  // against the 2.71 set below.
  const Pocket pocket{rectangle(58.13, 76.22),
                      {circle(4.39, {21.17, 57.74}), circle(2.01, {32.49, 12.56}), circle(2.07, {17.29, 2.76}),
                       circle(7.63, {31.85, 29.72})}};
  const PocketRun run;
  set_real(26, 2.71);
  const std::vector<Move> moves = machine(pocket, {});
  EXPECT_THAT(moves, Clears(pocket));
  for (const int32_t entry : finish_entries()) {
    const auto move = std::ranges::find(moves, entry, &Move::trajectory);
    ASSERT_NE(move, moves.end());
    EXPECT_LE(trespass(pocket, {move->shape}), 0.05) << *move;
  }
}

TEST(Computation, StartsFromAnImposedPoint) {
  const struct {
    int32_t progression, constraint_option, point_option;
    Point point;
  } cases[] = {
      {INWARD, 34, 65, {30, 2}}, {INWARD, 34, 65, {61, 41}}, {OUTWARD, 35, 67, {40, 30}}, {OUTWARD, 35, 67, {65, 13}}};
  for (const auto& c : cases) {
    for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
      const Strategy strategy{c.progression, NO_FINISH, method};
      SCOPED_TRACE(testing::Message() << strategy << " from " << c.point);
      const PocketRun run;
      set_integer(c.constraint_option, 2);
      set_point(c.point_option, c.point);
      const std::vector<Move> moves = machine(plain_pocket, strategy);
      ASSERT_FALSE(moves.empty());
      EXPECT_THAT(start_of(moves.front().shape), NearPoint(c.point, 1e-6));
      EXPECT_THAT(moves, Clears(plain_pocket));
    }
  }
}

TEST(Computation, ComesInThroughAnOpenEdgeAndFinishesOnlyTheWalls) {
  for (const int32_t method : {PASSES, ORDERED_CONTOURS}) {
    const Strategy strategy{INWARD, SIDE_FINISH, method};
    SCOPED_TRACE(strategy);
    const PocketRun run;
    // machine is not used here because it has no way to name an open edge, so the strategy has to
    // be written separately.
    strategy.write();
    set_integer(34, 2);
    set_point(65, {40, -12});
    // Edge 1 runs from (0, 0) to (100, 0), so the start imposed above lies 12 outside it.
    give_open_pocket(plain_pocket.boundary, {1});
    ASSERT_EQ(compute_path(), 0);
    std::vector<Move> moves = pocket_result();
    EXPECT_THAT(start_of(moves.front().shape), NearPoint({40, -12}, 1e-6));
    // Allows x from 0 to 100, the width of the open edge, and says nothing of y.
    for (const Point p : samples(moves.front().shape, 0.5)) EXPECT_NEAR(p.x, 50, 50) << "through the open edge";
    EXPECT_THAT(shapes_of_kind(moves, MOVE_FINISH),
                ElementsAre(Follows(polyline({{100, 0}, {100, 60}, {0, 60}, {0, 0}}))));
    // The approach starts outside the pocket and would be judged as leaving it; the rest has to
    // stay inside.
    moves.erase(moves.begin());
    EXPECT_TRUE(judge_path(plain_pocket, moves).is_safe());
  }
}

TEST(Computation, ClearsASlotThatIsItsOwnFocus) {
  for (const Strategy& strategy : every_strategy()) {
    // Half of either width, 0.4 or 3, is less than the 4 between levels of the plain pocket, so no
    // second level fits. The point (0.2, 0.2) lies inside even the narrower slot.
    for (const double width : {0.8, 6.0}) {
      for (const int32_t constraint : {0, 2}) {
        const PocketRun run;
        const bool inward = strategy.progression == INWARD;
        set_integer(inward ? 34 : 35, constraint);
        set_point(inward ? 65 : 67, {0.2, 0.2});
        const Pocket slot{rectangle(100, width), {}};
        EXPECT_THAT(machine(slot, strategy), Clears(slot)) << strategy << ", width " << width << ", " << constraint;
      }
    }
  }
}

TEST(Computation, TheStagesCanBeRunOneAfterTheOther) {
  const PocketRun run;
  give_pocket(plain_pocket.boundary);
  ASSERT_EQ(run_stage_one(), 0);
  int32_t results = 0, ier = -1;
  nrhskoc(in(integer_option(11)), &results, &ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(results, integer_option(15));
  EXPECT_THAT(moves_of(results), Clears(plain_pocket));
}

TEST(Computation, RefusesARunWithoutAPocketOrWithAnUnknownMethod) {
  const PocketRun run;
  EXPECT_EQ(compute_path(), 228);
  EXPECT_THAT(trail_names(), Contains("NRHSSPI"));

  give_pocket(plain_pocket.boundary);
  ASSERT_EQ(run_stage_one(), 0);
  // Set only after stage one has passed, so that it is the second stage that meets the unknown
  // method; 1 and 2 are the known ones.
  set_integer(38, 3);
  int32_t results = 0, ier = 0;
  nrhskoc(in(integer_option(11)), &results, &ier);
  EXPECT_EQ(ier, 256);
  nrhwihs(in(15), in(0), &ier);
  EXPECT_EQ(ier, 89) << "the results are published and locked all the same";
}

TEST(Computation, ARunIsNotSwayedByThoseBeforeIt) {
  const PocketRun run;
  std::vector<std::vector<Shape>> paths;
  for (int request = 0; request < 3; ++request) {
    // Option 22 goes 0, 1, 0 within one open run, so a leftover would make the second or third
    // path differ from the first.
    set_integer(22, request % 2);
    paths.emplace_back();
    for (const Move& move : machine(reference_pocket(), {INWARD, SIDE_FINISH, PASSES}))
      paths.back().push_back(move.shape);
    int32_t ier = -1;
    nrhsqit(&ier);
    ASSERT_EQ(ier, 0);
    set_baseline_options();
  }
  EXPECT_EQ(paths[1], paths[0]);
  EXPECT_EQ(paths[2], paths[0]);
}

TEST(Computation, AnIslandOfAnEarlierRunIsNotTakenForAPresetContour) {
  Random random{82};  // a pocket whose first level needs a bridge past its two islands
  const Pocket pocket = random_grid_pocket(random);
  const PocketRun run;
  set_integer(22, 0);
  // This request is given and ended without being computed; its three islands are what the next
  // request must not find.
  give_pocket(rectangle(100, 60), {square(5, {10, 10}), square(5, {30, 10}), square(5, {50, 10})});
  int32_t ier = -1;
  nrhsqit(&ier);
  ASSERT_EQ(ier, 0);

  set_baseline_options();
  set_real(26, 8);
  EXPECT_THAT(machine(pocket, {}), Clears(pocket));
}

}  // namespace
}  // namespace qor::test
