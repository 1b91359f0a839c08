/*
 * Cuts contours with open and closed cutters and checks the loops that come back, then does the
 * same for a contour that is split by a group of islands. Sets go in and come out through the same
 * growable blocks, so a check reads the very set that the call was given. The split tests also
 * follow the bookkeeping beside the set: a list of contour numbers, three status values for each
 * contour and a count of pending islands. An island's state decides whether it takes part, so
 * tests change states after building the fixture and before the pass.
 */
#include <cmath>
#include <numeric>

#include "booleans/driving.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// For x between 0 and 100 the line crosses square(100) at bottom and top, with both ends 10
// outside. It runs upwards and the part on its right is kept, so x = 30 leaves 70 by 100.
Shape upright(double x) { return polyline({{x, -10}, {x, 110}}); }

std::vector<double> sizes_of(const std::vector<Shape>& pieces) {
  // Areas are rounded and lose their sign, so whole numbers can be matched exactly whichever way a
  // piece runs.
  std::vector<double> areas;
  for (const Shape& piece : pieces) {
    EXPECT_THAT(piece, IsClosed());
    areas.push_back(std::round(std::abs(signed_area(piece))));
  }
  return areas;
}

/// Replaces the cutters of `set` by the loops that they cut off `a`, and gives the status.
int32_t cut_by(const Shape& a, BlockSet& set) {
  // A status of -1 makes a call that never writes it fail the check for 0.
  int32_t sizes[3] = {}, status = -1;
  with_blocks(
      [&](int64_t* idx, int32_t* handles) {
        rhbcoi(&a.n, a.tmat.data(), a.icer.data(), &set.count, &set.bounds.origin, &set.tmat.origin, &set.icer.origin,
               idx, sizes, handles, &status);
      },
      set.bounds, set.tmat, set.icer);
  return status;
}

TEST(Cutters, BecomeTheLoopsThatTheyCutOff) {
  // Numbered after the reversal, the attributes are 101 on the left edge, 102 top, 103 right and
  // 104 bottom. The cutter at x = 30 removes the left edge, so 101 is gone below and the cutter
  // brings its own 1.
  const Shape a = with_attributes_from(101, reversed(square(100)));
  BlockSet set{set_of({upright(30)})};
  int32_t sizes[3] = {}, ityp_capacity = 0, status = -1;
  with_blocks(
      [&](int64_t* idx, int32_t* handles) {
        rhbco1(&a.n, a.tmat.data(), a.icer.data(), a.ityp.data(), &set.count, &set.bounds.origin, &set.tmat.origin,
               &set.icer.origin, &set.ityp.origin, idx, sizes, handles, &set.ityp.index, &ityp_capacity,
               &set.ityp.handle, &status);
      },
      set.bounds, set.tmat, set.icer);
  ASSERT_EQ(status, 0);
  ASSERT_THAT(set.contours(), HasPiecesOfArea(1, -7000));
  EXPECT_THAT(set.contours()[0].ityp, UnorderedElementsAre(1, 102, 103, 104));
  EXPECT_THAT(sizes, ElementsAre(6, 65, 13));
  EXPECT_EQ(ityp_capacity, 13);
}

TEST(Cutters, ThatMeetNothingLeaveNothing) {
  const Shape a = reversed(square(100));
  BlockSet set{set_of({upright(200)})};
  EXPECT_EQ(cut_by(a, set), 3);
  EXPECT_EQ(set.count, 0);
}

TEST(Cutters, AClosedOneRunsOnThroughItsStart) {
  // The square less the part of the cutter that lies in it, 20 by 20, from every start, also one on the square.
  const Shape a = reversed(square(100));
  // A start at (80, 60) or (80, 40) lies inside the square, so the part that cuts is divided
  // between the end and the beginning of the cutter. It has to be joined through the start to give
  // 10000 - 20 * 20 = 9600.
  for (const Shape& cutter :
       every_rotation(polygon({{100, 40}, {120, 40}, {120, 60}, {100, 60}, {80, 60}, {80, 40}}))) {
    BlockSet set{set_of({cutter})};
    ASSERT_EQ(cut_by(a, set), 0) << cutter;
    // The attribute block was not passed, and keeps its size.
    const auto loops = split(set.count, set.bounds.data(), set.tmat.data(), set.icer.data());
    EXPECT_THAT(loops, HasPiecesOfArea(1, -9600)) << cutter;
  }
}

/// A contour and its islands, all pending.
struct Split {
  BlockSet set;
  CallerBlock<int32_t> statuses, list;
  int32_t length, pending, list_capacity, piece_count = 0;

  // The counts are taken from `set`, which therefore has to be declared before them. The list
  // starts as 1, 2, 3 and so on, with the outer contour first and each island after it.
  explicit Split(const std::vector<Shape>& contours)
      : set{set_of(contours)}, length{set.count}, pending{set.count - 1}, list_capacity{set.count} {
    statuses.grow(3 * set.count);
    list.grow(set.count);
    std::iota(list.data(), list.data() + set.count, 1);
    for (int k = 0; k < set.count; ++k) statuses.data()[3 * k] = k == 0 ? 1 : -2;
  }

  // Contours count from 1 and the state is the last of a contour's three values, so contour 2 has
  // its state at index 5. 0 is pending, -1 closes the group at that island and -2 is taken.
  int32_t& state(int contour) { return statuses.data()[3 * contour - 1]; }

  // The counts and blocks are passed by address and keep what the call wrote, so the tests read
  // the outcome from the members.
  int32_t pass(bool with_attributes = true) {
    int32_t ier = -1;
    with_blocks(
        [&](int64_t* idx, int32_t* handles) {
          if (with_attributes) {
            rhtrd1(&length, &pending, &list.origin, &list_capacity, &list.index, &list.handle, &piece_count, &set.count,
                   &set.bounds.origin, &statuses.origin, &set.tmat.origin, &set.icer.origin, &set.ityp.origin, idx,
                   handles, &ier);
          } else {
            rhtrdo(&length, &pending, &list.origin, &list_capacity, &list.index, &list.handle, &piece_count, &set.count,
                   &set.bounds.origin, &statuses.origin, &set.tmat.origin, &set.icer.origin, idx, handles, &ier);
          }
        },
        set.bounds, statuses, set.tmat, set.icer, set.ityp);
    return ier;
  }

  /// The contours that have been added to the `given` ones.
  std::vector<Shape> pieces(int given) const {
    const auto all = split(set.count, set.bounds.data(), set.tmat.data(), set.icer.data());
    return {all.begin() + given, all.end()};
  }
};

/// Crosses the square three times, and leaves strips 10 and 20 wide on its right.
Shape meander() { return polyline({{10, 110}, {10, -10}, {30, -10}, {30, 110}, {50, 110}, {50, -10}}); }

TEST(Split, ThePiecesOnEitherSideOfACutAddUp) {
  // Besides plain crossings there are a cut through two corners, one that starts and ends exactly
  // on edges, one that runs along the bottom edge, and an arc that passes through angle 0.
  const Shape cuts[] = {
      upright(30),
      meander(),
      polyline({{-10, -10}, {110, 110}}),
      polyline({{30, 0}, {60, 50}, {30, 100}}),
      polyline({{30, -10}, {30, 0}, {50, 0}, {50, 110}}),
      shape_of({arc({0, 0}, 50, degrees(350), degrees(460))}),
  };
  for (const Shape& cut : cuts) {
    for (const Shape& contour : every_rotation(square(100))) {
      double total = 0;
      // Each direction keeps the other side of the cut. The meander leaves 1000 + 2000 one way and
      // 2000 + 5000 when reversed, together the whole 10000.
      for (const Shape& way : {cut, reversed(cut)}) {
        Split split{{contour, way}};
        ASSERT_EQ(split.pass(), 0) << way;
        EXPECT_THAT(split.pieces(2), testing::Each(IsClosed())) << way;
        EXPECT_EQ(split.set.contours()[0], contour);
        // The pieces run clockwise and have negative areas, hence the subtraction.
        total -= signed_area(split.pieces(2));
      }
      EXPECT_NEAR(total, 10000, 1e-6) << cut << contour;
    }
  }
}

TEST(Split, ListsThePiecesInThePlaceOfTheIslands) {
  Split split{{square(100), meander()}};
  ASSERT_EQ(split.pass(false), 0);
  EXPECT_THAT(sizes_of(split.pieces(2)), UnorderedElementsAre(1000, 2000));
  // The count covers the whole list, the outer contour included. Island 2 has given its place to
  // pieces 3 and 4.
  EXPECT_THAT(split.list.values(split.piece_count), ElementsAre(1, 3, 4));
  EXPECT_THAT(split.statuses.values(12), ElementsAre(1, 0, 0, -2, 0, 0, -2, 0, 0, -2, 0, 0));
  EXPECT_EQ(split.list_capacity, 3);
}

TEST(Split, MarksIslandsThatMeet) {
  // The last island crosses the one at x = 40 in (40, 50), so contours 3 and 4 get 123. The one at
  // x = 20 meets neither and keeps 0.
  Split split{{square(100), upright(20), upright(40), polyline({{30, 50}, {110, 50}})}};
  EXPECT_EQ(split.pass(), 100);
  EXPECT_THAT(split.statuses.values(12), ElementsAre(1, 0, 0, -2, 0, 0, -2, 0, 123, -2, 0, 123));
  EXPECT_EQ(split.set.count, 4);
}

TEST(Split, MarksAnIslandThatEndsInside) {
  Split split{{square(100), polyline({{30, 50}, {30, 110}})}};
  EXPECT_EQ(split.pass(), 100);
  EXPECT_EQ(split.state(2), 124);

  // Only the islands that took part in the boolean are marked.
  Split with_taken{{square(100), meander(), polyline({{30, 50}, {30, 110}}), upright(80)}};
  with_taken.state(2) = -2;
  with_taken.state(3) = -1;
  EXPECT_EQ(with_taken.pass(), 100);
  EXPECT_THAT(std::vector({with_taken.state(2), with_taken.state(3), with_taken.state(4)}), ElementsAre(-2, 124, 0));
}

TEST(Split, AClosedGroupMakesRoomForEachPieceOnce) {
  Split split{{square(100), meander(), upright(95), upright(80)}};
  // Closes the group after contour 3, so the cutter at x = 80 waits. It stays last in the list as
  // contour 4 and is the one island still pending.
  split.state(3) = -1;
  ASSERT_EQ(split.pass(), 0);
  EXPECT_THAT(sizes_of(split.pieces(4)), UnorderedElementsAre(1000, 2000, 500));
  EXPECT_THAT(split.list.values(split.piece_count), ElementsAre(1, 5, 6, 7, 4));
  EXPECT_EQ(split.pending, 1);
  EXPECT_EQ(split.list_capacity, 10);
  for (const int taken : {3, 5, 6, 7}) EXPECT_EQ(split.state(taken), -2);
}

TEST(Split, LeavesOutIslandsThatHaveBeenTaken) {
  Split split{{square(100), meander(), upright(95)}};
  split.state(2) = -2;
  ASSERT_EQ(split.pass(), 0);
  EXPECT_THAT(sizes_of(split.pieces(3)), ElementsAre(500));
  EXPECT_THAT(split.list.values(split.piece_count), ElementsAre(1, 4));
}

TEST(Split, RefusesAListThatDoesNotFitTheSet) {
  Split split{{square(100), upright(30)}};
  // The set has two contours, so 3 names none of them.
  split.list.data()[1] = 3;
  EXPECT_EQ(split.pass(), 256);
}

TEST(Split, ReportsEveryWantOfMemory) {
  // Each round makes a later allocation fail. A failure still pending after the pass means that
  // the pass needed fewer than k allocations, and all of them have had their turn.
  for (int k = 1;; ++k) {
    Split split{{square(100), meander()}};
    fail_allocation(k);
    const int32_t ier = split.pass();
    if (allocation_failure_pending()) break;
    EXPECT_EQ(ier, 136) << k;
    EXPECT_EQ(split.set.count, 2) << k;
  }
}

}  // namespace
}  // namespace qor::test
