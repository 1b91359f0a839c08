// Parallels of sides and offsets of profiles, and the trimming that they use.
#include <array>
#include <functional>
#include <span>
#include <string>

#include "offsets/offset_calls.hpp"
#include "support/offset_sweep.hpp"
#include "support/open_profiles.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Options = std::array<int32_t, 4>;
// The first option picks the corners, 1 for arcs and 2 for mitres. A non-zero second option treats
// the side as closed, so that the corner at its start is worked like the others.
constexpr Options rounded_open{1, 0, 0, 0};
constexpr Options rounded_closed{1, 1, 0, 0};

struct Parallel {
  Shape side;
  // Starting from -1 tells a routine that never wrote its error word from one that reports success
  // with 0.
  int32_t ier = -1;
};

// ncspar works in place: the table goes in holding the source and comes back holding the parallel.
// The side is a table built from the source, which stays as it was for later comparison.
Parallel by_ncspar(const Shape& source, double distance, Options options) {
  CallerSide side(source);
  int32_t ier = -1;
  ncspar(options.data(), &distance, &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
  return {side.shape(), ier};
}

// Unlike ncspar, this routine reads the source through separate pointers and writes to a table
// that starts empty, so it has no second copy of the source to overwrite.
Parallel by_ncsparc(const Shape& source, double distance, Options options) {
  CallerSide side;
  int32_t ier = -1;
  ncsparc(options.data(), &distance, &source.n, source.tmat.data(), source.icer.data(), source.ityp.data(), &side.n,
          side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
  return {side.shape(), ier};
}

// Works in place like by_ncspar, but the distances come from a table, so neighbouring elements can
// move by different amounts.
Parallel by_lhspar(const Shape& source, const std::vector<double>& distances, Options options) {
  const int32_t by_attribute[] = {1, 0};
  CallerSide side(source);
  int32_t ier = -1;
  lhspar(options.data(), by_attribute, distances.data(), nullptr, &side.n, side.tmat, side.icer, side.ityp, side.idx,
         side.handles, &side.cap, &ier);
  return {side.shape(), ier};
}

Shape step() { return polyline({{0, 0}, {50, 0}, {50, 50}, {100, 50}}); }
// A positive distance lies to the left of travel. The left turn at (50, 0) shortens both lines to
// (40, 10), while the right turn at (50, 50) opens a gap that a clockwise quarter arc of radius 10
// closes.
Shape left_of_step() {
  return Pen({0, 10}).line_to({40, 10}).line_to({40, 50}).arc_to({50, 60}, -pi / 2).line_to({100, 60}).shape();
}

TEST(SideParallel, FollowsOpenAndClosedSides) {
  for (const auto parallel : {by_ncspar, by_ncsparc}) {
    EXPECT_THAT(parallel(step(), 10, rounded_open).side, NearShape(left_of_step()));
    // A distance this small counts as none: the side must come back exactly equal, not merely
    // near.
    EXPECT_EQ(parallel(step(), 0.0005, rounded_open).side, step());
    // A second option of 5 closes the side just as 1 does. The grown area is 10000 for the square,
    // 4 * 100 * 10 for the strips and 100 * pi for the four quarter discs.
    EXPECT_THAT(parallel(square(100), -10, {1, 5, 0, 0}).side, HasArea(14000 + 100 * pi));
    // Taken as open, the same square gets no arc where it starts and ends: 4 lines and 3 arcs make
    // 7 elements.
    EXPECT_EQ(parallel(square(100), -10, rounded_open).side.n, 7);

    // The chamfer and the teeth are overtaken, so that some starts lie in a loop.
    const Shape chamfered = polygon({{2, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 2}});
    // The chamfer is about 2.83 long, but moving 10 inwards takes 10 * tan(22.5 degrees), about
    // 4.14, off both its ends, so nothing of it is left.
    for (const Shape& shape : {l_shape(), chamfered, rounded_rectangle(100, 60, 5), comb(2, 10, 30, 20, 60)}) {
      // The answer must not depend on which element comes first, so the same contour is tried from
      // its different starts.
      for (const Shape& source : every_rotation(shape)) {
        const Parallel result = parallel(source, 10, rounded_closed);
        EXPECT_EQ(result.ier, 0);
        EXPECT_EQ(fault_of_offset({source, 10}, {result.side}, Holes::kept), "") << source;
      }
    }
  }
}

TEST(SideParallel, MitresOnlyInPlace) {
  EXPECT_THAT(by_ncspar(square(100), -10, {2, 1, 0, 1}).side, NearShape(square(120, {-10, -10})));
  // With the same options ncsparc still rounds its corners: the area is that of the arcs, not the
  // 14400 of a mitred square.
  EXPECT_THAT(by_ncsparc(square(100), -10, {2, 1, 0, 1}).side, HasArea(14000 + 100 * pi));
}

TEST(SideParallel, TakesEachDistanceFromATable) {
  EXPECT_THAT(by_lhspar(step(), {10, 10, 10}, rounded_open).side, NearShape(left_of_step()));
  // The distances go to the edges in order: bottom 1, right 2, top 3 and left 4 outwards. That
  // spans x from -4 to 102 and y from -1 to 103, hence 106 by 104 from (-4, -1).
  EXPECT_THAT(by_lhspar(square(100), {-1, -2, -3, -4}, {2, 1, 0, 1}).side, NearShape(rectangle(106, 104, {-4, -1})));
  EXPECT_THAT(by_lhspar(square(100), {1, 2, 3, 4}, {2, 1, 0, 1}).side, NearShape(rectangle(94, 96, {4, 1})));
}

TEST(SideParallel, ReportsWhatHasNoParallel) {
  // The step does not end where it starts, so it cannot be worked as a closed side.
  EXPECT_EQ(by_ncsparc(step(), 10, rounded_closed).ier, 2);
  // Half the width of the square is 50, so at 51 inwards nothing is left.
  EXPECT_EQ(by_ncspar(square(100), 51, rounded_closed).ier, 1);
  // The arc runs counter-clockwise, so its left is towards the centre, and 6 is more than its
  // radius of 5.
  EXPECT_EQ(by_ncspar(shape_of({arc({0, 0}, 5, 0, 1)}), 6, rounded_open).ier, 30);
  // The table of distances is accepted with rounded corners on an open side and with mitres on a
  // closed one, but not with rounded corners on a closed side.
  EXPECT_EQ(by_lhspar(square(100), {1, 1, 1, 1}, rounded_closed).ier, 228);
  EXPECT_THAT(trail_records(), ElementsAre("NCSPARC 2", "NCSPAR 1", "NCSPAR 30", "LHSPAR 228"));
}

TEST(SideParallel, NeverTouchesAttributesThatAreSwitchedOff) {
  // The third option switches attributes off, which is what allows the null pointer for the
  // attributes of the source below.
  const Options without_attributes{1, 1, 1, 0};
  const Shape source = starting_at(comb(8, 10, 30, 20, 60), 3);
  CallerSide side;
  // These values are set only to be found again: 77 must survive both calls, and no attribute
  // array may turn up in handles[2].
  side.idx[2] = 1;
  side.ityp[0] = 77;
  int32_t ier = -1;
  ncsparc(without_attributes.data(), in(8.0), &source.n, source.tmat.data(), source.icer.data(), nullptr, &side.n,
          side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
  // The second call goes on from the result of the first, so 8 and then 2 must give a side that
  // keeps 10 from the source.
  ncspar(without_attributes.data(), in(2.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles,
         &side.cap, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_THAT(side.shape(), KeepsDistanceFrom(source, 10));
  EXPECT_EQ(side.handles[2], 0);
  EXPECT_EQ(side.ityp[0], 77);
  // The second call overwrites the error word of the first, so it is the empty trail that shows
  // that the first one reported nothing either.
  EXPECT_THAT(trail_records(), IsEmpty());
}

/// Through one of the side parallels with rounded corners: the side, or nothing when it reports an error. Its 30 also
/// says that the valid offset of an open side is no single piece.
using SideRoutine = std::function<Parallel(const Shape&, double)>;

// The list is built on the first call and then shared, so callers may hold the reference for as
// long as the tests run. The names serve the failure messages.
const std::vector<std::pair<const char*, SideRoutine>>& side_routines() {
  static const std::vector<std::pair<const char*, SideRoutine>> routines{
      {"ncspar", [](const Shape& side, double distance) { return by_ncspar(side, distance, rounded_open); }},
      {"ncsparc", [](const Shape& side, double distance) { return by_ncsparc(side, distance, rounded_open); }},
      {"lhspar",
       [](const Shape& side, double distance) {
         // The same distance fills the whole table, which makes lhspar comparable with the
         // routines that take a single number.
         return by_lhspar(side, std::vector<double>(side.n + 1, distance), rounded_open);
       }},
  };
  return routines;
}

/// What is wrong with a parallel of an open side, or an empty text.
std::string fault_of_parallel(const OpenOffsetCase& offset, const Parallel& parallel) {
  // A side returned with 0 is judged as an offset that consists of this one piece, so a stretch
  // that belongs to another piece counts as missing.
  if (parallel.ier == 0) return fault_of_open_offset(offset, {parallel.side});
  if (parallel.ier != 30) return "error word " + std::to_string(parallel.ier);
  // A refusal must also empty the table, or a caller could take the leftover rows for a parallel.
  if (parallel.side.n != 0) return "30 with a side left in the table";
  // Whether a 30 is justified is decided by ncgaof, which can return several pieces. Its answer is
  // itself judged first, so that a wrong reference does not excuse a refusal.
  const Offset pieces = by_ncgaof(offset.profile, offset.distance);
  if (pieces.ier != 0 || fault_of_open_offset(offset, pieces.pieces) != "") return "no reference";
  // Only exactly one piece contradicts a 30. Two pieces cannot be returned as a single side, and
  // neither can none.
  return pieces.pieces.size() == 1 ? "30 for an offset of one piece" : "";
}

TEST(SideParallel, KeepsToTheValidOffsetOfAnOpenSideOrSaysItCannot) {
  for (const auto& [name, routine] : side_routines()) {
    for (const OpenProfileCase& c : known_open_profiles()) {
      for (const double distance : c.distances) {
        EXPECT_EQ(fault_of_parallel({c.profile, distance}, routine(c.profile, distance)), "")
            << name << " of " << c.name << " at " << distance;
      }
    }
  }
}

TEST(SideParallel, IsRightOnRandomOpenSidesOrSaysItCannot) {
  constexpr int count = 1000;
  for (const auto& [name, routine] : side_routines()) {
    // Seeding inside the loop gives the three routines the same 1000 cases, so a case number in a
    // message means the same profile for each of them.
    Random random{18};
    std::vector<std::string> faults;
    int single_sides = 0;
    for (int number = 1; number <= count; ++number) {
      const OpenOffsetCase c = random_open_offset_case(random);
      const Parallel parallel = routine(c.profile, c.distance);
      single_sides += parallel.ier == 0 ? 1 : 0;
      if (const std::string fault = fault_of_parallel(c, parallel); !fault.empty())
        faults.push_back("case " + std::to_string(number) + ": " + fault);
    }
    EXPECT_THAT(faults, IsEmpty()) << name;
    // A justified 30 is no fault, so this asks separately for at least 950 real sides among the
    // 1000 cases.
    EXPECT_GE(single_sides, 0.95 * count) << name;
  }
}

TEST(Lhsptr, DeletesTheLoopThroughTheOldStart) {
  const Shape source = square(100);
  // The last edge, along y = 10, crosses the second, along x = 10, at (10, 10). The corner from
  // (5, 10) to (10, 5) lies in the small loop beyond that crossing, so the old first element goes
  // and attributes 2 to 5 remain.
  CallerSide side(polygon({{5, 10}, {10, 5}, {10, 90}, {90, 90}, {90, 10}}));
  int32_t ier = -1;
  lhsptr(nullptr, in(10.0), &source.n, source.tmat.data(), source.icer.data(), nullptr, &side.n, side.tmat, side.icer,
         side.ityp, side.idx, side.handles, &side.cap, &ier);
  EXPECT_THAT(side.shape(), NearShape(polygon({{10, 10}, {10, 90}, {90, 90}, {90, 10}})));
  EXPECT_THAT(side.shape().ityp, ElementsAre(2, 3, 4, 5));
}

// The side is taken by value because nctron edits the arrays and the count in place; the caller's
// shape stays usable for another run.
Shape by_nctron(Shape side, Options options) {
  int32_t ier = -1;
  nctron(options.data(), &side.n, side.tmat.data(), side.icer.data(), side.ityp.data(), &ier);
  EXPECT_EQ(ier, 0);
  return side;
}

TEST(LoopRemoval, CutsClosedSidesToWhatClosesUp) {
  const Options closed{0, 1, 0, 0};
  // The ends of these half circles do not meet, but the arcs cross at x = 5. Between the crossings
  // each spans 120 degrees, a length of 20 * pi / 3, and the two together give 40 * pi / 3.
  const Shape lens = shape_of({arc({0, 0}, 10, 1.5 * pi, 2.5 * pi), arc({10, 0}, 10, 0.5 * pi, 1.5 * pi)});
  EXPECT_THAT(by_nctron(lens, closed), HasLength(40 * pi / 3));
  // The second and the second last line cross at (0, 0). Cutting there drops both tails and leaves
  // the square.
  const Shape tailed = polyline({{-9, 9}, {-5, 0}, {50, 0}, {50, 50}, {0, 50}, {0, -5}, {9, -9}});
  EXPECT_THAT(by_nctron(tailed, closed), NearShape(square(50)));
}

TEST(LoopRemoval, KeepsACollapsedArcAtAnOpenEndUnlessAsked) {
  const Curve collapsed{{0, 0, 0, 0, 1}, 3};
  const Shape side = shape_of({collapsed, segment({0, 0}, {9, 0}), collapsed, collapsed, segment({9, 0}, {9, 9})});
  // Of the five elements the two collapsed ones between the segments go, but the one at the start
  // stays, which makes three. With the fourth option set that one goes too.
  EXPECT_EQ(by_nctron(side, {0, 0, 0, 0}).n, 3);
  EXPECT_EQ(by_nctron(side, {0, 0, 0, 1}), polyline({{0, 0}, {9, 0}, {9, 9}}));
}

TEST(LoopRemoval, MarksItsCutsAndKeepsEveryColumnInStep) {
  // Element 1 crosses element 3 at (20, 0), and 3 crosses 5 at (20, 20). Elements 2 and 4 form the
  // loops between these crossings, so 1, 3, 5 and 6 are left.
  Shape side = polyline({{0, 0}, {30, 0}, {20, -10}, {20, 30}, {10, 20}, {50, 20}, {50, 0}});
  std::vector<int32_t> fourth{10, 20, 30, 40, 50, 60};
  int32_t ier = -1;
  nctrox(side.tmat.data(), side.icer.data(), side.ityp.data(), fourth.data(), &side.n, &ier);
  // This has to stop the test on a mismatch, since the checks below read four entries of each
  // column.
  ASSERT_THAT(side, NearShape(polyline({{0, 0}, {20, 0}, {20, 20}, {50, 20}, {50, 0}})));
  // A cut at the start adds 1 to the code 10 and a cut at the end adds 2: element 1 is cut at its
  // end, 3 at both, 5 at its start and 6 nowhere.
  EXPECT_THAT(std::span(side.icer).first(4), ElementsAre(12, 13, 11, 10));
  EXPECT_THAT(std::span(side.ityp).first(4), ElementsAre(1, 3, 5, 6));
  // The fourth column must lose the same rows as the others, or its values would belong to the
  // wrong elements.
  EXPECT_THAT(std::span(fourth).first(4), ElementsAre(10, 30, 50, 60));
}

TEST(Nctro2, TrimsClosingOverlapsAndFillsGaps) {
  // There are two gaps of length 1: between (9, 0) and (10, 0), and from the last point (0, 1)
  // back to the start.
  const Shape gapped = Pen({0, 0}).line_to({9, 0}).move_to({10, 0}).line_to({10, 10}).line_to({0, 1}).shape();
  // The first and last lines both pass through (0, 0), so trimming them there leaves a closed
  // triangle.
  const Shape overlapping = polyline({{-1, 0}, {10, 0}, {10, 10}, {-1, -1}});
  for (const bool closing_gap_only : {false, true}) {
    const ShapeSet set = set_of({gapped, overlapping});
    CallerSide side(set);
    CallerBlock<int32_t> bounds(set.bounds);
    // The bounds reach the routine as an origin together with this index, so the index must be set
    // before the call.
    side.idx[3] = bounds.index;
    int32_t ier = -1;
    nctro2(in(0), &side.n, in(1e-6), in(4.0), side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap,
           in<uint8_t>(closing_gap_only), &bounds.origin, &set.count, &ier);
    // The bounds are read again after the call because added lines shift the second piece: the
    // first grows from 3 elements to 4 or 5.
    const auto pieces = split(2, bounds.data(), side.rows(), side.codes(), side.attributes());
    // Added lines carry attribute 0. With the flag set only the closing gap is filled, so the gap
    // of 1 inside the piece stays.
    EXPECT_EQ(pieces[0].ityp, (closing_gap_only ? std::vector{1, 2, 3, 0} : std::vector{1, 0, 2, 3, 0}));
    EXPECT_NEAR(largest_gap(pieces[0]), closing_gap_only ? 1 : 0, 1e-9);
    EXPECT_THAT(pieces[1], NearShape(polygon({{0, 0}, {10, 0}, {10, 10}})));
    EXPECT_EQ(side.n, bounds.data()[2]);
  }
}

TEST(Nrhsne1, DeletesShortElementsAndSnapsTheEnds) {
  const Shape nicked = polygon({{0, 0}, {10, 0}, {10, 0.0008}, {0, 10}});
  const Shape torn = polygon({{0, 0}, {10, 0}, {10, 0.0008}, {10, 0.0016}, {0, 10}});
  // In mode 1 the short edges go: nicked shrinks from 4 elements to 3, and torn, with two of them
  // in a row, from 5 to 3 with error word 1. Mode 2 is refused with 228 and leaves the sizes
  // alone.
  const struct {
    int32_t mode;
    Shape second;
    int32_t ier;
    std::vector<int32_t> sizes;
  } cases[] = {{1, square(5), 0, {3, 4}}, {1, torn, 1, {3, 3}}, {2, torn, 228, {4, 5}}};
  for (const auto& c : cases) {
    ShapeSet set = set_of({nicked, c.second});
    std::vector<int32_t> sizes{nicked.n, c.second.n};
    int32_t changed = -1, ier = -1;
    nrhsne1(&c.mode, in(2), sizes.data(), set.tmat.data(), set.icer.data(), set.ityp.data(), &changed, &ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(sizes, c.sizes);
    // This is a flag and not a count: it is 1 whether one contour or both lost elements.
    EXPECT_EQ(changed, c.mode == 1 ? 1 : 0);
    // Deleting an edge of 0.0008 would leave a gap of that size, far above 1e-12, unless the
    // neighbouring ends are joined.
    EXPECT_THAT(shape_of(sizes[0], set.tmat.data(), set.icer.data()), IsClosed(1e-12));
  }
}

TEST(ProfileOffset, CarriesAttributesAndDescribesItsBlocks) {
  Shape profile = step();
  profile.ityp = {4, 7, 7};
  ProfileArrays out;
  int32_t ier = -1;
  ncgaof(&profile.n, profile.tmat.data(), profile.icer.data(), profile.ityp.data(), in(1), in(10.0), in(0.001),
         &out.count, out.bounds, out.tmat, out.icer, out.ityp, out.words, &ier);
  ASSERT_THAT(out.pieces(), ElementsAre(NearShape(left_of_step(), 1e-6)));
  EXPECT_THAT(out.pieces()[0].icer, ElementsAre(1, 1, 2, 1));
  // The arc at the corner lies between two elements of attribute 7 and has that attribute as well.
  EXPECT_THAT(out.pieces()[0].ityp, ElementsAre(4, 7, 7, 7));
  // The last of every four words gives a size. The 20 stands for 4 elements of 5 reals, and the
  // two 4s for one code and one attribute per element.
  EXPECT_THAT((std::array{out.words[3], out.words[7], out.words[11], out.words[15]}), ElementsAre(1, 20, 4, 4));
}

TEST(ProfileOffset, ReportsBadInput) {
  EXPECT_EQ(by_ncgaof({}, 10).ier, 8228);
  EXPECT_EQ(by_ncgaof(step(), 10, 3).ier, 8120);
  EXPECT_EQ(by_ncgaof(polyline({{0, 0}, {0, 0}}), 10).ier, 8273);
  // The two edges run out and back over the same line and enclose nothing.
  EXPECT_EQ(by_ncgaiof(polygon({{0, 0}, {10, 0}}), 1).ier, 256);
  EXPECT_EQ(by_ncgaiof(step(), -1, 2).ier, 228);
  EXPECT_THAT(trail_records(), Contains("NCGAIOF 228"));
}

TEST(ProfileOffset, GrowsAClosedProfileWhicheverWayItRuns) {
  for (const Shape& profile : {square(100), reversed(square(100))}) {
    // The sign of the distance means outwards or inwards here, not left or right. The areas are
    // negative because the pieces run clockwise, whichever way the profile ran.
    EXPECT_THAT(by_ncgaiof(profile, 10).pieces, HasPiecesOfArea(1, -14000 - 100 * pi));
    EXPECT_THAT(by_ncgaiof(profile, -10).pieces, HasPiecesOfArea(1, -6400));
    const Offset vanished = by_ncgaiof(profile, -51);
    // An offset that vanishes is a success without pieces, whereas ncspar answers 1 for the same
    // square at 51.
    EXPECT_EQ(vanished.ier, 0);
    EXPECT_THAT(vanished.pieces, IsEmpty());
  }
  EXPECT_THAT(by_ncgaiof(step(), 10).pieces, ElementsAre(NearShape(left_of_step(), 1e-6)));
}

TEST(ProfileOffset, PutsTheEnclosingPieceFirst) {
  for (const Shape& profile : every_rotation(flask())) {
    const Offset grown = by_ncgaiof(profile, 10);
    ASSERT_THAT(grown.pieces, SizeIs(2));
    // The outer contour must come first from whichever element the profile starts. Its area is
    // negative, so the largest piece has the lowest value.
    EXPECT_LT(signed_area(grown.pieces[0]), -14000);
  }
}

TEST(ProfileOffset, KeepsTheLoopAndNeverGougesWhereOneEndRunsIntoTheProfile) {
  const Shape spiral = polyline({{-50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 4}});
  for (const double way : {1, -1}) {
    // Reversing the profile swaps left and right, so the negated distance asks for the same side
    // of the spiral. The last leg ends 4 above the base, yet the offsets at x = 10 and y = 10
    // still cross and close the loop.
    const Offset result = by_ncgaof(way > 0 ? spiral : reversed(spiral), 10 * way);
    EXPECT_THAT(result.pieces, Contains(Follows(square(80, {10, 10}))));
    EXPECT_THAT(result.pieces, testing::Each(KeepsDistanceFrom(spiral, 10)));
  }
}

TEST(ProfileOffset, KeepsClearOfAnEndOfTheProfileThatLiesInItsWay) {
  // The offset of the base would pass 5 below the end, whose circle takes a chord out of it.
  const Shape hook = polyline({{0, 0}, {100, 0}, {100, 60}, {20, 60}, {20, 15}});
  // The line y = 10 passes 5 from the end at (20, 15), so a circle of radius 10 covers sqrt(100 -
  // 25), about 8.66, on either side of x = 20. The line is interrupted from about 11.34 to 28.66.
  const double half_chord = std::sqrt(75);
  EXPECT_THAT(
      by_ncgaof(hook, 10).pieces,
      UnorderedElementsAre(NearShape(polyline({{0, 10}, {20 - half_chord, 10}})),
                           NearShape(polyline({{20 + half_chord, 10}, {90, 10}, {90, 50}, {30, 50}, {30, 15}}))));
}

TEST(ProfileOffset, KeepsClearOfTheBackOfTheProfile) {
  // The spiral comes round outside its first leg, and bulges to within 14 of it.
  const Shape spiral =
      polyline({{0, 0}, {200, 0}, {200, 100}, {-60, 100}, {-60, -60}, {100, -60}, {100, -14}, {130, -14}, {130, -60}});
  // The offset of the bulge would run at y = -4, only 4 from the first leg, so that stretch is
  // dropped and the rest falls into two pieces.
  const Offset result = by_ncgaof(spiral, 10);
  ASSERT_THAT(result.pieces, SizeIs(2));
  for (const Shape& piece : result.pieces) EXPECT_THAT(piece, KeepsDistanceFrom(spiral, 10));
}

TEST(ProfileOffset, CutsTheClosedLoopsOutOfAnOpenProfile) {
  Shape open = flask();
  // Lowering the count is enough to open the profile; the arrays keep the row of the last element,
  // which no longer belongs to it.
  --open.n;
  const Offset result = by_ncgaof(open, -10);
  EXPECT_THAT(result.pieces, UnorderedElementsAre(IsClosed(), testing::Not(IsClosed())));
  for (const Shape& piece : result.pieces) EXPECT_THAT(piece, KeepsDistanceFrom(open, 10));
}

TEST(ProfileOffset, KeepsEveryValidStretchOfAnOpenProfileAndNeverGouges) {
  // Ends that come close to the profile, pieces whose middle does, and chords beside them.
  for (const OpenProfileCase& c : known_open_profiles()) {
    for (const double distance : c.distances) {
      // The reversed profile with the negated distance describes the same side, so both forms have
      // to satisfy the judge.
      for (const OpenOffsetCase& offset : {OpenOffsetCase{c.profile, distance}, {reversed(c.profile), -distance}}) {
        for (const int32_t mode : {1, 2}) {
          const Offset result = by_ncgaof(offset.profile, offset.distance, mode);
          EXPECT_EQ(result.ier, 0) << c.name << " at " << offset.distance << " in mode " << mode;
          EXPECT_EQ(fault_of_open_offset(offset, result.pieces), "")
              << c.name << " at " << offset.distance << " in mode " << mode;
        }
      }
    }
  }
}

TEST(ProfileOffset, IsRightOnRandomOpenProfiles) {
  constexpr int count = 2000;
  for (const int32_t mode : {1, 2}) {
    const SweepTally tally = open_offset_sweep(count, 15, [&](const OpenOffsetCase& c) {
      const Offset result = by_ncgaof(c.profile, c.distance, mode);
      // An error word becomes an empty optional, which keeps a refusal apart from a result without
      // pieces.
      return result.ier == 0 ? std::optional{result.pieces} : std::nullopt;
    });
    EXPECT_THAT(tally.faults, IsEmpty()) << "mode " << mode;
    // No fault is tolerated, but up to 10 of the 2000 cases may fall short of being counted as
    // right.
    EXPECT_GE(tally.right, 0.995 * count) << "mode " << mode;
  }
}

// The sweeps rely on this judge, so it is fed one valid offset and then one example of each fault
// that it should name.
TEST(OpenOffsetJudge, NoticesEachKindOfFault) {
  const OpenOffsetCase offset{step(), 10};
  Shape shortened = left_of_step();
  --shortened.n;
  const auto fault = [&](const std::vector<Shape>& pieces) { return fault_of_open_offset(offset, pieces); };
  EXPECT_EQ(fault({left_of_step()}), "");
  EXPECT_THAT(fault({}), testing::HasSubstr("missing"));
  EXPECT_THAT(fault({shortened}), testing::HasSubstr("missing"));
  // This line also leaves most of the offset missing, but the text must name the gouge: it runs
  // 0.1 too close to the profile.
  EXPECT_THAT(fault({polyline({{0, 9.9}, {40, 9.9}})}), testing::HasSubstr("gouge"));
  // Moved up by 0.03, the horizontal lines are 10.03 away, too far rather than too near, so this
  // is no gouge.
  EXPECT_THAT(fault({translated(left_of_step(), {0, 0.03})}), testing::HasSubstr("distance"));
  EXPECT_THAT(fault({left_of_step(), left_of_step()}), testing::HasSubstr("repeated"));
}

}  // namespace
}  // namespace qor::test
