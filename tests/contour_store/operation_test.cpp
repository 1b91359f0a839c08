/*
 * Runs the whole parallel-pass operation and checks its paths, first against positions worked out
 * by hand, then by geometric checks over many combinations of part, tool, linking and start
 * corner, and finally on random parts. Most of it goes through machine(), which takes a part and a
 * job and returns the moves; two tests call nutm100f directly to look at the arrays it leaves.
 * Others cover error words, failing allocations and the trace. The random tests depend on a fixed
 * seed and a fixed order of draws.
 */
#include <cmath>

#include "contour_store/path_checks.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

using ParallelPasses = StoreTest;

const Shape plate = rectangle(100, 60);

// All the parts are 60 high from y = 0 and centred on x = 50 in their extent, so the tests can
// share the centre line at 30, the corners below and the step bounds.
const std::pair<const char*, Shape> parts[] = {
    {"rectangle", plate},
    {"rounded rectangle", rounded_rectangle(100, 60, 15)},
    {"circle", circle(30, {50, 30})},
    {"triangle", polygon({{0, 0}, {100, 0}, {40, 60}})},
    {"U", u_shape(100, 60, 40, 35)},
};

/// Every way of asking for a closed domain.
std::vector<Job> with_every_linking(Job job) {
  std::vector<Job> jobs;
  for (const int32_t linking : {zig_zag, one_way, within_overhang}) {
    for (const bool replunge : {false, true}) {
      job.linking = linking;
      job.replunge = replunge;
      jobs.push_back(job);
    }
  }
  return jobs;
}

std::string describe(const Job& job) {
  return testing::PrintToString(std::tuple{"linking", job.linking, "re-plunge", job.replunge, "mode", job.pass_mode,
                                           "overhang", job.overhang, "tool", job.tool_kind, job.start.point});
}

TEST_F(ParallelPasses, CrossARectangleOneWay) {
  const Path path = machine(plate, {.linking = one_way, .step = 7});
  // A step of 7 over a height of 60 needs 9 gaps (60 / 7 = 8.6, rounded up), so ten passes lie
  // 6.67 apart. Each overruns the plate by the tool's radius of 5 at both ends.
  ASSERT_THAT(path.moves, SizeIs(10));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(path.moves[k].kind, Move::pass);
    EXPECT_THAT(path.moves[k].shape, NearShape(polyline({{-5, k * 60 / 9.0}, {105, k * 60 / 9.0}}), 1e-6));
  }
}

TEST_F(ParallelPasses, ZigZagToTheCornerOfTheEndPoint) {
  // Zig-zag passes alternate in direction, so ten end on the side where they began and an eleventh
  // is needed to finish on the other. The links climb 60 in total: 10 x 110 + 60 = 1160, or 1270
  // with eleven.
  for (const auto& [end, passes] : {std::pair{Point{-5, 60}, 10}, {Point{105, 60}, 11}}) {
    const Job job{.linking = zig_zag, .end = {1, end}};
    const Path path = machine(plate, job);
    EXPECT_EQ(fault_in_path(path, plate, job, 7), "");
    EXPECT_THAT(path.whole(), IsConnected());
    EXPECT_THAT(path.whole(), HasLength(passes * 110 + 60));
    EXPECT_THAT(path.shapes(Move::link), SizeIs(passes - 1));
    EXPECT_THAT(end_of(path.whole()), NearPoint(end, 1e-6));
  }
}

const Job tools[] = {
    {.tool_kind = 1},
    {.tool_kind = 1, .corner_radius = 4},
    {.tool_kind = 8, .cone_angle = 1, .cone_diameter = 8},
    {.tool_kind = 9, .corner_radius = 4},
};

struct Spacing {
  Job job;
  double step;  ///< the greatest distance between passes on a part 60 high
};

/// Every tool with every pass mode.
std::vector<Spacing> every_spacing() {
  std::vector<Spacing> spacings;
  for (Job job : tools) {
    job.pass_mode = by_distance;
    job.step = 5;
    spacings.push_back({job, 5});
    job.pass_mode = by_count;
    job.pass_count = 13;
    // Thirteen passes have twelve gaps between them, so they lie 5 apart.
    spacings.push_back({job, 60 / 12.0});
    // The width of cut at depth 0.1: a flat of radius 1 and corners of radius 4 cut 2 + 2 sqrt(7.9 x 0.1); a sharp
    // corner cuts the whole flat.
    job.pass_mode = by_width_of_cut;
    job.depth = 0.1;
    // With a corner radius of 4 the bound is 2 + 2 x 0.889 = 3.78; without one it is the full
    // diameter of 10.
    spacings.push_back({job, job.corner_radius == 0 ? 10 : 2 + 2 * std::sqrt(0.79)});
  }
  return spacings;
}

const Point corners[] = {{-10, -10}, {110, -10}, {110, 70}, {-10, 70}};

TEST_F(ParallelPasses, CoverEveryPartInEveryWayFromEveryCorner) {
  for (const auto& [name, part] : parts) {
    // The job is copied out of the list because its start point is overwritten for each corner.
    for (auto [tool, step] : every_spacing()) {
      for (const Point corner : corners) {
        tool.start = {1, corner};
        for (const Job& job : with_every_linking(tool)) {
          const Path path = machine(part, job);
          ASSERT_EQ(fault_in_path(path, part, job, step), "") << name << describe(job);
          // Passes that end on the part's edge leave a slanting edge uncut unless they lie within a tool's radius of
          // each other.
          if (step <= 5) {
            EXPECT_LE(widest_miss(path, part), 5 + 1e-3) << name << describe(job);
          }
          // The passes have to begin at the start corner's side: levels rise from a corner at y =
          // -10 and fall from one at y = 70.
          EXPECT_EQ(levels_of(path).front() < levels_of(path).back(), corner.y < 0) << name << describe(job);
        }
      }
    }
  }
}

TEST_F(ParallelPasses, FollowTheCentreLineOfEveryPartWithEveryToolFromEveryCorner) {
  for (const auto& [name, part] : parts) {
    for (Job job : tools) {
      for (const Point corner : corners) {
        for (const bool replunge : {false, true}) {
          job.linking = centre_line_only;
          job.replunge = replunge;
          job.start = {1, corner};
          const Path path = machine(part, job);
          // The checks below take the start and end of the path, so an empty or split path has to
          // stop the test here.
          ASSERT_THAT(path.shapes(Move::pass), SizeIs(1)) << name << describe(job);
          EXPECT_THAT(levels_of(path), ElementsAre(testing::DoubleNear(30, 1e-9))) << name << describe(job);
          EXPECT_EQ(start_of(path.whole()).x < 50, corner.x < 50) << name << describe(job);
          // At an overhang of 0.5 a re-plunging line ends on the part's edge.
          EXPECT_NEAR(distance(start_of(path.whole()), part), 5, 1e-6) << name << describe(job);
          EXPECT_NEAR(distance(end_of(path.whole()), part), replunge ? 0 : 5, 1e-6) << name << describe(job);
        }
      }
    }
  }
}

TEST_F(ParallelPasses, CoverTheFaceWithWideStepsWhenTheyRunClearOfIt) {
  for (const auto& [name, part] : parts) {
    for (const int32_t linking : {zig_zag, one_way})
      EXPECT_LE(widest_miss(machine(part, {.linking = linking, .step = 9.5}), part), 5 + 1e-3) << name;
  }
}

TEST_F(ParallelPasses, KeepToTheOverhangOfEachKindOfTool) {
  const struct {
    Job job;
    // The distance of the outer passes from the plate's edges is the cutting diameter times 0.5
    // minus the overhang: 10 x 0.3 = 3, 10 x -0.3 = -3, 8 x 0.25 = 2, and 6 x 0.5 = 3 where
    // corners of radius 2 leave a flat of 6. The stock of 1 does not shift these levels.
    double inset;
  } cases[] = {
      {{.overhang = 0.2}, 3},
      {{.overhang = 0.8, .stock = 1}, -3},
      {{.overhang = 0.25, .tool_kind = 8, .cone_diameter = 8}, 2},
      {{.overhang = 0, .tool_kind = 9, .corner_radius = 2}, 3},
  };
  for (const auto& c : cases) {
    for (const Job& job : with_every_linking(c.job)) {
      for (const auto& [name, part] : parts)
        EXPECT_EQ(fault_in_path(machine(part, job), part, job, 7), "") << name << describe(job);
      const Path path = machine(plate, job);
      EXPECT_NEAR(levels_of(path).front(), c.inset, 1e-6) << describe(job);
      EXPECT_NEAR(levels_of(path).back(), 60 - c.inset, 1e-6) << describe(job);
    }
  }
}

TEST_F(ParallelPasses, DoNotDependOnTheDirectionOfTheContour) {
  // The comparison is exact, without a tolerance, so both directions must lead to the same
  // numbers.
  for (const auto& [name, part] : parts) {
    for (const Job& job : with_every_linking({.overhang = 0.3}))
      EXPECT_EQ(machine(reversed(part), job).whole(), machine(part, job).whole()) << name << describe(job);
  }
}

TEST_F(ParallelPasses, LeaveTheContourCounterClockwiseTheStoreClosedAndFourArrays) {
  store_closed(square(1));
  cnitol(in(1.0));
  write({.linking = zig_zag});
  // The part is passed to nutm100f directly because the routine reverses the caller's own arrays:
  // a clockwise plate goes in and the counter-clockwise one comes back.
  Shape part = reversed(plate);
  PathArrays out;
  nutm100f(&part.n, part.tmat.data(), part.icer.data(), &out.count, out.tmat, out.icer, out.sizes, out.kinds,
           out.handles, out.idx, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(part, plate);
  EXPECT_EQ(store_state().not_open, 1);
  EXPECT_DOUBLE_EQ(cntol(in(2)), 0.001);
  // The four blocks are the output arrays, which outlive the call and belong to the caller; the
  // working stacks must be gone.
  EXPECT_EQ(live_blocks(), 4);
  EXPECT_EQ(live_stacks(), 0);
}

TEST_F(ParallelPasses, ShrinkToTheCentreLine) {
  const Slot left{1, {-20, 0}}, right{1, {120, 0}};
  const Shape strip = rectangle(100, 6);
  const struct {
    const char* name;
    Shape part;
    Job job;
    // The line overruns the strip by the radius of 5, and by 1 more with the stock. A re-plunging
    // line stops short of the far edge by 10 x (0.5 - overhang): at 98 for 0.3 and at 96 for 0.1.
    // Insetting a strip 6 high by 4 leaves no contour, yet the centre line at y = 3 still comes
    // out.
    Point from, to;
  } cases[] = {
      {"narrower than the tool", strip, {.start = left}, {-5, 3}, {105, 3}},
      {"from the right, with stock", strip, {.linking = zig_zag, .stock = 1, .start = right}, {106, 3}, {-6, 3}},
      {"towards the end point", strip, {.end = left}, {105, 3}, {-5, 3}},
      {"no overhang contour", strip, {.overhang = 0.1, .start = left}, {-5, 3}, {105, 3}},
      {"re-plunge", strip, {.replunge = true, .overhang = 0.3, .start = left}, {-5, 3}, {98, 3}},
      {"re-plunge by half", strip, {.replunge = true, .overhang = 0.1, .start = left}, {-5, 3}, {96, 3}},
      {"one pass", plate, {.pass_mode = by_count, .pass_count = 1, .start = left}, {-5, 30}, {105, 30}},
  };
  for (const auto& c : cases) {
    const Path path = machine(c.part, c.job);
    EXPECT_THAT(path.shapes(Move::pass), ElementsAre(NearShape(polyline({c.from, c.to}), 1e-6))) << c.name;
  }
  for (const auto& [name, part] : parts) {
    const Path path = machine(part, {.linking = centre_line_only});
    ASSERT_THAT(levels_of(path), ElementsAre(testing::DoubleNear(30, 1e-9))) << name;
    EXPECT_NEAR(distance(start_of(path.whole()), part), 5, 1e-6) << name;
    EXPECT_NEAR(distance(end_of(path.whole()), part), 5, 1e-6) << name;
  }
}

TEST_F(ParallelPasses, FailWithAWordAndLeaveNothing) {
  const double nan = std::nan("");
  const struct {
    const char* name;
    Shape part;
    Job job;
    // The last row contrasts with the strip in ShrinkToTheCentreLine: an inset of 5 also empties
    // it, but with within_overhang there is no centre line to fall back on and the result is 35.
    int32_t error;
  } cases[] = {
      {"open", polyline({{0, 0}, {50, 0}, {50, 50}}), {}, 10},
      {"empty", {}, {}, 10},
      {"not a number", polygon({{0, 0}, {50, 0}, {nan, 50}, {0, 50}}), {}, 10},
      {"no step", plate, {.step = 0}, 37},
      {"negative step", plate, {.step = -7}, 37},
      {"step not a number", plate, {.step = nan}, 37},
      {"no depth", plate, {.pass_mode = by_width_of_cut, .corner_radius = 5}, 37},
      {"negative depth", plate, {.pass_mode = by_width_of_cut, .depth = -1, .corner_radius = 5}, 37},
      {"tiny step", plate, {.step = 1e-300}, 36},
      {"too many passes", plate, {.linking = zig_zag, .pass_mode = by_count, .pass_count = INT32_MAX}, 36},
      {"far start", plate, {.start = {1, {1e11, 0}}}, 23},
      {"far start of a re-plunge", plate, {.replunge = true, .start = {1, {nan, 0}}}, 23},
      {"far end", plate, {.linking = zig_zag, .end = {1, {0, 1e11}}}, 23},
      {"falls in two", dumbbell(40, 20, 6), {.overhang = 0}, 50},
      {"nothing within the overhang", rectangle(100, 6), {.linking = within_overhang, .overhang = 0}, 35},
  };
  for (const auto& c : cases) {
    write(c.job);
    Shape part = c.part;
    PathArrays out;
    nutm100f(&part.n, part.tmat.data(), part.icer.data(), &out.count, out.tmat, out.icer, out.sizes, out.kinds,
             out.handles, out.idx, &ier);
    EXPECT_EQ(ier, c.error) << c.name;
    EXPECT_EQ(live_blocks() + live_stacks(), 0) << c.name;
    EXPECT_EQ(store_state().not_open, 1) << c.name;
  }
}

TEST_F(ParallelPasses, SurviveWantOfMemoryAtAnyMoment) {
  for (const int32_t linking : {zig_zag, one_way}) {
    const Job job{.linking = linking, .replunge = true, .step = 30, .overhang = 0.3};
    // The reference path has to be made before any fault is armed.
    const Shape expected = machine(plate, job).whole();
    // Each turn makes a later allocation fail. Once a run finishes with the fault still pending,
    // it made fewer than k allocations, so every moment has been tried and the loop ends.
    for (int k = 1; !allocation_failure_pending(); ++k) {
      fail_allocation(k);
      const Path path = machine(plate, job);
      // Either the job fails and hands out no moves, or it gets by without the memory and gives
      // the full path; a partial path is not accepted.
      ASSERT_TRUE(path.ier != 0 ? path.moves.empty() : path.whole() == expected) << k;
      ASSERT_EQ(live_blocks() + live_stacks(), 0) << k;
    }
    // The last fault was never reached. Left armed, it would end the loop for the next linking
    // before its first turn and could strike an unrelated allocation.
    fail_allocation(0);
  }
}

TEST_F(ParallelPasses, PrintOnlyUnderTheTrace) {
  const auto run = [] { machine(plate, {.linking = zig_zag, .step = 30}); };
  EXPECT_THAT(printed_by(run), IsEmpty());
  ngzmod(in(1), &ier);
  const std::vector<std::string> lines = lines_printed_by(run);
  // The trace is switched off before the assertions, so that a failing one cannot leave it on for
  // later tests.
  ngzmod(in(0), &ier);
  EXPECT_THAT(lines.front(), HasSubstr("NUTM100F ENTERED"));
  EXPECT_THAT(lines.back(), HasSubstr("NUTM100F EXITED"));
  for (const char* label : {"DIAMETRE OUTIL =", "PILE FINITION =", "NUMCO1 IFER1 =", "CNTSTK =", "XYEXT(2,4) =",
                            "NB  PASSES =", "APRES NCSCLS", "XEXFIN =", "WIARC SUIV =", "PTDEB ="})
    EXPECT_THAT(lines, Contains(HasSubstr(label)));
}

/// The farthest that a point of the face lies from the path, sampled densely.
double widest_miss_in(const Path& path, const Shape& part, double step) {
  const std::vector<Shape> moves = path.shapes();
  double widest = 0;
  // The border is sampled apart from the interior, because a grid can step over edges and corners,
  // where a miss is likeliest.
  for (const Point p : samples(part, step)) widest = std::max(widest, distance(p, moves));
  for (const Point p : grid_over(extent_of({part}), step)) {
    if (contains(part, p)) widest = std::max(widest, distance(p, moves));
  }
  return widest;
}

TEST_F(ParallelPasses, CutALobeWhoseTopLiesWithinTheToleranceOfAPass) {
  // Grown by the overhang, the lobe's top lies from 0 to 0.002 above the pass at 23, which runs along it within the
  // tolerance: the pass crosses the corner arcs into the lobe and out of it, or runs along its very top.
  const auto part = [](double top) {
    return polygon({{0, 0}, {40, 0}, {40, top}, {30, top}, {30, 10}, {10, 10}, {10, 30}, {0, 30}});
  };
  for (const bool within : {false, true}) {
    // An overhang of 0.6 grows the part by 1, from -1 to 31, and a step of 8 divides that height
    // of 32 into four gaps, hence the levels -1, 7, 15, 23 and 31.
    const Job job{.linking = within ? within_overhang : one_way, .replunge = !within, .step = 8, .overhang = 0.6};
    for (const double top :
         {22.0, 22.0001, 22.0002, 22.0003, 22.0004, 22.0005, 22.0006, 22.0007, 22.0008, 22.0009, 22.001, 22.002}) {
      const Path path = machine(part(top), job);
      ASSERT_EQ(path.ier, 0) << top;
      EXPECT_THAT(levels_of(path), Pointwise(testing::DoubleNear(1e-9), {-1, 7, 15, 23, 31})) << top;
      EXPECT_LE(widest_miss_in(path, part(top), 0.1), 5 + 1e-6) << top << (within ? " within" : " one way");
      if (!within) continue;
      // The grown corners are arcs of radius 1 about (30, top) and (40, top), which the pass
      // crosses 23 - top above their centres. For a top of 22.002 the half chord is sqrt(1 - 0.998
      // x 0.998) = 0.063, so the pass runs from 29.937 to 40.063; for 22 it runs from 30 to 40.
      const double half_chord = std::sqrt(1 - (23 - top) * (23 - top));
      EXPECT_THAT(path.shapes(Move::pass),
                  Contains(NearShape(polyline({{30 - half_chord, 23}, {40 + half_chord, 23}}), 1e-6)))
          << top;
    }
  }
}

TEST_F(ParallelPasses, SweepOfRandomParts) {
  Random random{1};
  for (int k = 1; k <= 100; ++k) {
    const Shape part = random_contour(random);
    // The members of a braced list are evaluated in order, so each part draws its contour, step,
    // overhang and start point in a fixed sequence. The tests below pick parts by their number in
    // this sequence; another draw, or a different order, would give them other parts.
    const Job wanted{.step = random.real(3, 9), .overhang = random.real(0.1, 0.9), .start = {1, random.point(-80, 80)}};
    for (const Job& job : with_every_linking(wanted))
      EXPECT_EQ(fault_in_path(machine(part, job), part, job, job.step), "") << "case " << k << describe(job);
  }
}

// Further parts of the same sweep, on which a pass runs less than the tolerance below a vertex of the domain where it
// crosses it: the crossing is recorded twice, and a ray along the pass cannot tell what lies between the records.
TEST_F(ParallelPasses, CrossAVertexThatLiesWithinTheToleranceOfAPass) {
  Random random{1};
  for (int k = 1; k <= 1319; ++k) {
    const Shape part = random_contour(random);
    const Job wanted{.step = random.real(3, 9), .overhang = random.real(0.1, 0.9), .start = {1, random.point(-80, 80)}};
    // The skip comes after the draws on purpose: parts that are not machined must still use up
    // their random numbers, or number 1189 would be a different part.
    if (k != 1189 && k != 1234 && k != 1268 && k != 1319) continue;
    for (const Job& job : with_every_linking(wanted))
      EXPECT_EQ(fault_in_path(machine(part, job), part, job, job.step), "") << "case " << k << describe(job);
  }
}

// Further parts of the same sweep, whose overhang dips just below an edge of the domain between two meetings 0.004
// apart: the rim and the start piece must come out touching the overhang, so that their union is one contour.
TEST_F(ParallelPasses, JoinTheStartPieceToAnOverhangThatDipsBelowAnEdge) {
  Random random{1};
  for (int k = 1; k <= 700; ++k) {
    const Shape part = random_contour(random);
    const Job wanted{.step = random.real(3, 9), .overhang = random.real(0.1, 0.9), .start = {1, random.point(-80, 80)}};
    // Only these two are machined; the loop replays the others to reach them.
    if (k != 472 && k != 700) continue;
    for (const Job& job : with_every_linking(wanted))
      EXPECT_EQ(fault_in_path(machine(part, job), part, job, job.step), "") << "case " << k << describe(job);
  }
}

// A part of the same sweep whose last pass joins the bottom edge of the domain at a corner, where the side
// intersections record the contact a tolerance short of the corner, on the element before it: the pass along the edge
// is kept whole.
TEST_F(ParallelPasses, KeepTheEdgeThatTheLastPassJoinsWithinTheToleranceOfACorner) {
  Random random{1};
  for (int k = 1; k <= 405; ++k) {
    const Shape part = random_contour(random);
    const Job wanted{.step = random.real(3, 9), .overhang = random.real(0.1, 0.9), .start = {1, random.point(-80, 80)}};
    // The 404 parts before it are drawn only to bring the generator to this one.
    if (k != 405) continue;
    for (const Job& job : with_every_linking(wanted))
      EXPECT_EQ(fault_in_path(machine(part, job), part, job, job.step), "") << "case " << k << describe(job);
  }
}

TEST_F(ParallelPasses, RunAlongEdgesWhereverTheContourBeginsAndHoweverItIsCut) {
  // With a step of 10 the passes fall at 0, 10 and so on up to 60, so one of them runs along the
  // floor of the U's notch at 30. Cutting the edges in two and starting the contour at each
  // element in turn moves the vertices and the closure onto such edges.
  for (const Shape& shape : {u_shape(100, 60, 40, 30), subdivided(u_shape(100, 60, 40, 30), 2),
                             translated(turned(dumbbell(40, 20, 20), pi / 2), {40, 0})}) {
    for (const Shape& part : every_rotation(shape)) {
      // One corner lies below the parts and one above, so the same edges are met by rising and by
      // falling passes.
      for (const Point corner : {Point{-10, -10}, {110, 110}}) {
        const Job job{.linking = within_overhang, .step = 10, .start = {1, corner}};
        EXPECT_EQ(fault_in_path(machine(part, job), part, job, 10), "") << part;
      }
    }
  }
}

}  // namespace
}  // namespace qor::test
