/*
 * Checks the storage under the pocket routines: how contours come in, how trajectories are stored,
 * copied, tidied and joined, and how stacks of numbers or pairs are read, searched and merged.
 * Trajectories are known by integer handles, and stacks hold such handles or pairs of them. Many
 * expectations are error codes, since the routines report refusals through a returned code and the
 * tests pin which one. The three fixture names are aliases of one class and serve to group the
 * tests.
 */
#include "pocket_levels/fixture.hpp"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;

using PocketInput = Pocket;
using Trajectories = Pocket;
using Stacks = Pocket;

TEST_F(PocketInput, TurnsTheBoundaryAndTheIslandsInTheCallersArraysToo) {
  ShapeSet set = set_of({reversed(square(100)), circle(5, {50, 50})});
  // A square takes four rows and a circle two, since a circle is stored as two arcs.
  ASSERT_EQ(error_of(nrhsgei, &set.count, std::array{4, 2}.data(), set.tmat.data(), set.icer.data()), 0);
  ASSERT_THAT(records_in_option(10), ElementsAre(1, 2));
  // The boundary must end up counterclockwise with positive area and the island clockwise with
  // negative area. Both are handed over in the wrong sense, so both have to be turned.
  EXPECT_THAT(trajectory_shapes({1, 2}), ElementsAre(HasArea(10000), HasArea(-25 * pi)));
  // The arrays passed in are compared after the call: they were turned in place along with the
  // stored copies.
  EXPECT_EQ(split(set), trajectory_shapes({1, 2}));
  EXPECT_THAT(trajectory_shape(1).ityp, Each(1));
  EXPECT_THAT(kinds_of({1, 2}), Each(1));
  EXPECT_EQ(try_give_pocket(square(5)), 89) << "the pocket of a run is locked";
}

TEST_F(PocketInput, CarriesOpenEdgesAlongAndStoresFurtherContoursOutsideThePocket) {
  ShapeSet set = set_of({reversed(square(100)), reversed(square(5))});
  set.ityp = {1, 0, 0, 0, 0, 0, 0, 0};
  const auto give = [&] {
    return error_of(nrhsgeh, in(1), std::array{4, 4}.data(), set.tmat.data(), set.icer.data(), set.ityp.data(), in(2));
  };
  ASSERT_EQ(give(), 0);
  EXPECT_THAT(records_in_option(10), ElementsAre(1));
  // The open edge was the first row of a reversed square. Turning the square makes it the last
  // row, and its flag has to move with it, changing from 1 on input to 2 in storage.
  EXPECT_THAT(trajectory_shape(1).ityp, ElementsAre(1, 1, 1, 2));
  EXPECT_THAT(trajectory_shape(2), HasArea(25));

  // An input flag of 2 is not accepted, although 2 is what the stored contour shows for an open
  // edge.
  set.ityp[0] = 2;
  EXPECT_EQ(give(), 228);
  // Rows 1 and 2 are taken by the first call, so the next contour stored must get number 3.
  EXPECT_EQ(store_shape(square(1)), -3) << "the refused contour left no row";
}

TEST_F(PocketInput, RefusesBadContoursWithoutSpoilingTheNextRun) {
  // Three sides of a square with the fourth missing, so that the end does not meet the start.
  const Shape open = polyline({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
  // Two corners give a way out and back along one line, which is closed but encloses nothing.
  const Shape flat = polygon({{10, 10}, {20, 10}});
  const struct {
    const char* name;
    Shape boundary;
    std::vector<Shape> islands;
    int32_t error;
  } cases[] = {{"open boundary", open, {}, 228},
               {"open island", square(50), {open}, 228},
               {"circle as one arc", shape_of({arc({}, 5, 0, 2 * pi)}), {}, 228},
               {"empty island", square(50), {Shape{}}, 228},
               {"island outside", square(50), {square(10, {60, 10})}, 228},
               {"island across a corner of the boundary", l_shape(), {polygon({{20, 20}, {90, 44}, {10, 60}})}, 228},
               {"island across a side, at no vertex", square(50), {polygon({{10, 10}, {60, 20}, {10, 30}})}, 228},
               {"flat boundary", flat, {}, 142},
               {"flat island", square(50), {flat}, 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set_integer(22, 0);
    EXPECT_EQ(try_give_pocket(c.boundary, c.islands), c.error);
    EXPECT_EQ(trail_names().back(), "NRHSGEI");
    EXPECT_EQ(error_of(nrhrihs, in(10), std::array{0}.data()), 228);
    // The order matters: the run is ended first, then a pocket is refused because no options are
    // set, and then the baseline is restored so that the next case starts like this one.
    error_of(nrhsqit);
    EXPECT_EQ(try_give_pocket(square(50)), 228) << "the options are unset";
    set_baseline_options();
  }
  // After all the refusals an ordinary pocket must still give its usual levels.
  give_pocket(rectangle(100, 20));
  ASSERT_EQ(run_stage_one(), 0);
  EXPECT_THAT(pocket_groups(), ElementsAre(DepthsAre({0, 4, 8})));
}

TEST_F(Trajectories, ComeBackAsTheyWereStored) {
  const ShapeSet set = set_of({square(10), circle(3)});
  const auto store_on = [&](int32_t stack) {
    return error_of(nrhstr2, &set.count, set.bounds.data(), set.ityp.data(), set.tmat.data(), set.icer.data(), in(77),
                    &stack);
  };
  // The caller's number 77 is stored beside each new handle, so the receiving stack needs records
  // of two integers. The one with records of 80 characters is refused.
  const Pairs tagged;
  ASSERT_EQ(store_on(tagged.handle), 0);
  EXPECT_THAT(tagged.records(), ElementsAre(IntPair{-1, 77}, IntPair{-2, 77}));
  EXPECT_EQ(store_on(CallerStack<std::array<char, 80>>{}.handle), 256);

  CallerSide blocks;  // bounds, flags, rows, codes
  int32_t count = 0, capacities[2] = {};
  ASSERT_EQ(error_of(nrhstr1, &tagged.handle, &count, &blocks.n, blocks.fourth, blocks.ityp, blocks.tmat, blocks.icer,
                     blocks.handles, blocks.idx, capacities),
            0);
  // Four rows of the square and two of the circle.
  EXPECT_EQ(blocks.n, 6);
  EXPECT_EQ(contours_in(count, blocks), split(set));
  EXPECT_EQ(contours_in(count, blocks)[1].ityp, split(set)[1].ityp);
}

TEST_F(Trajectories, AreCopiedBetweenTwoPositions) {
  const int32_t source = store_shape(square(10), 7, 2);
  // A position is the number of an element plus the fraction covered of it, so 4.5 is the middle
  // of the fourth side.
  const auto copy = [&](int32_t direction, double from, double to) {
    return output_of<int32_t>(nrhscop, in(1), &direction, std::array{from, to}.data(), nullptr, in(1111), &source);
  };
  // From {0, 5} on the fourth side the copy passes the start of the contour and ends in the middle
  // of the first side. Direction -1 runs against the sense of the contour instead.
  const int32_t round_the_start = copy(1, 4.5, 1.5);
  EXPECT_THAT(trajectory_shape(round_the_start), NearShape(polyline({{0, 5}, {0, 0}, {5, 0}})));
  EXPECT_THAT(trajectory_shape(round_the_start).ityp, Each(2));
  // Kind 7 and the flag 2 come from the source contour.
  EXPECT_EQ(trajectory_kind(round_the_start), 7);
  EXPECT_THAT(trajectory_shape(copy(-1, 2.5, 1.5)), NearShape(polyline({{10, 5}, {10, 0}, {5, 0}})));
  EXPECT_THAT(trajectory_shape(source), NearShape(square(10)));

  int32_t none = 0;
  // The Point here is just a pair of doubles that holds the two positions. Refused in turn are an
  // unknown mode, a direction of 0, and a position of 6 on a contour of four elements.
  EXPECT_EQ(error_of(nrhscop, in(3), in(1), Point{1, 2}.data(), nullptr, in(1111), &source, &none), 256);
  EXPECT_EQ(error_of(nrhscop, in(1), in(0), Point{1, 2}.data(), nullptr, in(1111), &source, &none), 256);
  EXPECT_EQ(error_of(nrhscop, in(1), in(1), Point{1, 6}.data(), nullptr, in(1111), &source, &none), 2);
}

TEST_F(Trajectories, LoseTheSmallArcsOfOneRadius) {
  // The first arc has radius 1 and the second radius 2. Just the first matches the radius given,
  // so its corner becomes sharp at {10, 0} while the other stays.
  const Shape way = Pen({0, 0})
                        .line_to({9, 0})
                        .arc_to({10, 1}, pi / 2)
                        .line_to({10, 8})
                        .arc_to({8, 10}, pi / 2)
                        .line_to({0, 10})
                        .shape();
  const Shape expected = Pen({0, 0}).line_to({10, 0}).line_to({10, 8}).arc_to({8, 10}, pi / 2).line_to({0, 10}).shape();
  const auto cleaned = [&](double span_limit) {
    CallerSide side(way);
    EXPECT_EQ(error_of(nrhssup, &span_limit, in(1.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, &side.cap,
                       side.handles),
              0);
    return side.shape();
  };
  // The chord of the small arc is 1.41 and its length 1.57. Both lie between the limits, so 2
  // removes the arc and 1 keeps it.
  EXPECT_THAT(cleaned(2), NearShape(expected));
  EXPECT_THAT(cleaned(1), NearShape(way));
  // Copying in mode 2 does the same cleaning. Positions 1 to 6 cover all five elements, and the
  // second pair holds the span limit and the radius.
  EXPECT_THAT(trajectory_shape(output_of<int32_t>(nrhscop, in(2), in(1), Point{1, 6}.data(), Point{2, 1}.data(),
                                                  in(1111), in(store_shape(way)))),
              NearShape(expected));
}

TEST_F(Trajectories, AreJoinedFlaggedAndAskedForTheirGroup) {
  const int32_t first = store_shape(polyline({{0, 0}, {5, 0}}), 4, 1);
  const int32_t second = store_shape(polyline({{5, 0}, {5, 5}, {0, 5}}), 4, 2);
  const auto joined = output_of<int32_t>(nrhsctn, &first, &second);
  EXPECT_THAT(trajectory_shape(joined), NearShape(polyline({{0, 0}, {5, 0}, {5, 5}, {0, 5}})));
  // Each element keeps the flag of the piece it came from, while the kind 4 of both pieces is not
  // passed on.
  EXPECT_THAT(trajectory_shape(joined).ityp, ElementsAre(1, 2, 2));
  EXPECT_EQ(trajectory_kind(joined), 0);

  EXPECT_EQ(error_of(nrhslo1, in(0), &joined), 256);
  EXPECT_EQ(error_of(nrhslo1, in(2), &joined), 0);
  EXPECT_THAT(trajectory_shape(joined).ityp, Each(2));

  EXPECT_EQ(output_of<int32_t>(nrhsloc, &joined), 1);
  set_trajectory_attribute(joined, group_attribute, 1);
  EXPECT_EQ(output_of<int32_t>(nrhsloc, &joined), 2);
}

TEST_F(Stacks, AreReadByPosition) {
  const Numbers numbers{10, 20, 30};
  const Pairs pairs{{1, 2}, {3, 4}, {5, 6}};
  int32_t plane = 0, value = 0;
  EXPECT_EQ(output_of<int32_t>(nrhsric, &numbers.handle, in(3), &plane), 30);
  EXPECT_EQ(plane, 1111);
  EXPECT_EQ(output_of<int32_t>(nrhsroc, &numbers.handle, in(1), &plane), 10);
  // With option 8 at 1 the nrhsro routines count from the end, so position 1 finds the last
  // record. The nrhsri routines keep counting from the front.
  set_integer(8, 1);
  EXPECT_EQ(output_of<int32_t>(nrhsroc, &numbers.handle, in(1), &plane), 30);
  EXPECT_EQ(output_of<int32_t>(nrhsrie, &pairs.handle, in(1)), 1);
  EXPECT_EQ(output_of<int32_t>(nrhsroe, &pairs.handle, in(1)), 5);

  for (const auto routine : {nrhsric, nrhsroc}) {
    EXPECT_EQ(error_of(routine, &numbers.handle, in(4), &plane, &value), 256);
    EXPECT_EQ(error_of(routine, &pairs.handle, in(1), &plane, &value), 256);
    // For position 0 the test asks for some error without fixing the code.
    EXPECT_NE(error_of(routine, &numbers.handle, in(0), &plane, &value), 0);
  }
  for (const auto routine : {nrhsrie, nrhsroe}) {
    EXPECT_EQ(error_of(routine, &pairs.handle, in(4), &value), 256);
    EXPECT_EQ(error_of(routine, &numbers.handle, in(1), &value), 256);
  }

  int32_t finish = 0;
  EXPECT_EQ(error_of(nrhsanf, &finish, &value), 228);
  // The finish stack has to be published in option 23 before it can be counted; until then the
  // answer is 228.
  const int32_t published = publish_stack(23, 4);
  EXPECT_EQ(error_of(nrhsefu, &numbers.handle, &published), 0);
  EXPECT_EQ(output_of<int32_t>(nrhsanf, &finish), 3);
  EXPECT_EQ(finish, published);
}

TEST_F(Stacks, AreSearchedAndMerged) {
  // The stranger shares 10 with the outer group but begins with 30, which is in neither group. The
  // overlap must not be enough for a match.
  const Numbers outer{10, 11}, inner{20, 21}, stranger{30, 10}, probe{21}, none;
  // Each pair holds a group's handle and that of its parent, with 0 for none.
  const Pairs groups{{outer.handle, 0}, {inner.handle, outer.handle}}, no_groups;
  int32_t value = 0;

  EXPECT_EQ(output_of<int32_t>(nrhsape, &groups.handle, &inner.handle), outer.handle);
  EXPECT_EQ(output_of<int32_t>(nrhsape, &groups.handle, &none.handle), 0);
  EXPECT_EQ(error_of(nrhsape, &groups.handle, &stranger.handle, &value), 256);

  EXPECT_EQ(output_of<int32_t>(nrhsece, in(1), &probe.handle, &inner.handle), yes);
  EXPECT_EQ(output_of<int32_t>(nrhsece, in(1), &stranger.handle, &outer.handle), no);
  // A stack of pairs does not match through its second numbers.
  EXPECT_EQ(output_of<int32_t>(nrhsece, in(1), &probe.handle, in(Pairs{{5, 21}}.handle)), no);
  EXPECT_EQ(error_of(nrhsece, in(1), &none.handle, &inner.handle, &value), 256);
  EXPECT_EQ(output_of<int32_t>(nrhsecm, &probe.handle, &groups.handle), yes);
  EXPECT_EQ(output_of<int32_t>(nrhsecm, &stranger.handle, &groups.handle), no);

  EXPECT_EQ(output_of<int32_t>(nrhsrce, in(21), &groups.handle), 2);
  // An empty list of groups gives 0, whereas a list that lacks the contour is an error.
  EXPECT_EQ(output_of<int32_t>(nrhsrce, in(21), &no_groups.handle), 0);
  EXPECT_EQ(error_of(nrhsrce, in(30), &groups.handle, &value), 256);

  EXPECT_EQ(error_of(nrhsefu, &outer.handle, &inner.handle), 0);
  // The second stack receives the records, and those of the first stand ahead of its own.
  EXPECT_THAT(inner.records(), ElementsAre(10, 11, 20, 21));
  EXPECT_EQ(error_of(nrhsefu, &groups.handle, &inner.handle), 256);
}

}  // namespace
}  // namespace qor::test
