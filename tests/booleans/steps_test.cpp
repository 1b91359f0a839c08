// The engine driven step by step. Its records and its unfinished result have no reader in the interface, so these tests
// look at its state.
#include "booleans/driving.hpp"
#include "offsets_booleans/boolean/engine.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

// The routines take no engine as an argument. What one call leaves in this state is what the next
// works on, so the order of calls in a test matters.
offsets_booleans::BooleanEngineState& state() { return offsets_booleans::boolean_engine().state(); }

// Holds two operands and leads the engine through a boolean. A test calls begin first, then either
// search for raw records or intersect for the complete step, and then the routines that turn
// records and chain them. Calling begin again starts afresh.
class Steps : public testing::Test {
 protected:
  // Finished results are written back into the operands' own arrays, which therefore need space
  // beyond their input.
  static constexpr int room = 40;

  // The mode also settles where the tests look for the finished result: in A after mode 0, in B
  // after 10 and 20. A failed assertion here leaves only this function, and the test itself goes
  // on.
  void begin(int32_t mode, const std::vector<Shape>& contours_a, const std::vector<Shape>& contours_b) {
    zone_boolean({square(1)}, {});  // turns start keeping off
    a = with_room(set_of(contours_a));
    b = with_room(set_of(contours_b));
    rhbidc(&mode);
    rhbtdf(a.bounds.data(), &a.count, b.bounds.data(), &b.count, &status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override { rhbidc(in(2)); }

  /// The records of the first contours, sorted and linked but not cleaned.
  void search() {
    // The ranges end at the last element of each first contour, so further contours are not
    // searched.
    rhbicc(a.tmat.data(), in(1), &a.bounds[1], &a.n, a.icer.data(), b.tmat.data(), in(1), &b.bounds[1], b.icer.data(),
           &status);
    // Links are record numbers, so they can be made only when sorting has settled the places.
    state().records.sort();
    rhbnti(in(2));
  }
  void intersect() {
    rhbiec(a.tmat.data(), a.icer.data(), a.bounds.data(), &a.count, b.tmat.data(), b.icer.data(), b.bounds.data(),
           &b.count, &status);
  }
  // Passes the elements without contour bounds, for routines that work on single records. The
  // extra arguments are copied, but as pointers, so a routine can still write the status.
  template <class Routine, class... More>
  auto on_elements(Routine routine, More... more) {
    return routine(a.tmat.data(), a.icer.data(), &a.n, b.tmat.data(), b.icer.data(), more...);
  }
  template <class Routine, class... More>
  auto on_sets(Routine routine, More... more) {
    return routine(a.tmat.data(), a.bounds.data(), &a.count, a.icer.data(), a.ityp.data(), b.tmat.data(),
                   b.bounds.data(), &b.count, b.icer.data(), b.ityp.data(), more...);
  }

  /// The elements on which each live record arrives and goes on.
  static std::vector<std::pair<int, int>> ways() {
    // Elements of B are numbered on from those of A. With a square of four elements as A, 5 is the
    // first element of B, and the pair (2, 5) arrives on the square's right edge and goes on along
    // B.
    std::vector<std::pair<int, int>> found;
    for (const auto& record : state().records) {
      if (record.is_live()) found.emplace_back(record.arrival.element(), record.departure.element());
    }
    return found;
  }
  // Reads the contours gathered so far inside the engine, before anything is written back to an
  // operand.
  static std::vector<Shape> result() {
    const auto set = state().assembly.result().view();
    std::vector<Shape> contours;
    for (const auto side : set.contours())
      contours.push_back(shape_of(side.size(), side.tmat(), side.icer(), side.ityp()));
    return contours;
  }

  ShapeSet a, b;
  int32_t status = -1;

 private:
  static ShapeSet with_room(ShapeSet set) {
    // Assigns the Shape part alone, so the number of contours and their bounds survive. The bounds
    // are then enlarged separately.
    static_cast<Shape&>(set) = set.with_room(room);
    set.bounds.resize(room);
    return set;
  }
};

TEST_F(Steps, TheStagesMakeABoolean) {
  // B runs clockwise and takes 5 by 5 out of the square, which leaves 100 - 25 = 75. The small
  // square spans 12 to 13, wholly within B's 5 to 15. It crosses nothing, so no record decides on
  // it and rhbecn has to.
  begin(0, {square(10), square(1, {12, 12})}, {reversed(square(10, {5, 5}))});
  intersect();
  ASSERT_EQ(status, 0);
  rhbecn(a.tmat.data(), a.icer.data(), a.bounds.data(), &a.count, in(1), b.tmat.data(), b.icer.data(), b.bounds.data(),
         &b.count, in(0), &status);
  ASSERT_EQ(status, 0);
  on_sets(rhbccp, &status);
  ASSERT_EQ(status, 0);
  EXPECT_THAT(split(a), HasPiecesOfArea(1, 75));
}

TEST_F(Steps, AnOpenContourIsFollowedFromEndToEnd) {
  // It runs through the square, and is led round it instead.
  const Shape line = polyline({{-10, 3}, {20, 3}});
  begin(20, {square(10)}, {line});
  intersect();
  on_sets(rhbccp, &status);
  ASSERT_EQ(status, 0);
  const Shape detour = polyline({{-10, 3}, {0, 3}, {0, 0}, {10, 0}, {10, 3}, {20, 3}});
  EXPECT_THAT(split(b), ElementsAre(NearShape(detour)));

  // The same boolean again in smaller steps, read from the engine's own result instead of from B.
  begin(20, {square(10)}, {line});
  search();
  on_elements(rhbotl, &status);
  // The line arrives at (0, 3) and turns down the left edge, 4. The way goes round by the bottom
  // and up the right edge, 2, and at (10, 3) it returns to the line, 5.
  EXPECT_THAT(ways(), ElementsAre(Pair(2, 5), Pair(5, 4)));
  rhboci(&status);
  rhbcco(a.tmat.data(), &a.n, a.icer.data(), b.tmat.data(), &b.n, b.icer.data(), &status);
  EXPECT_THAT(result(), ElementsAre(NearShape(detour)));
}

TEST_F(Steps, ACutterThatBeginsAlongTheContourCutsFromWhereItLeaves) {
  // The cutter runs along the bottom edge from x = 2 and leaves it at x = 4. What is kept lies to
  // its right, 6 by 10, and is clockwise, so the area is -60.
  begin(10, {reversed(square(10))}, {polyline({{2, 0}, {4, 0}, {4, 12}})});
  intersect();
  on_sets(rhbccp, &status);
  ASSERT_EQ(status, 0);
  EXPECT_THAT(split(b), ElementsAre(HasArea(-60)));
}

TEST_F(Steps, TheBoxIndexFindsWhatEveryPairOfElementsGives) {
  const auto records = [] {
    std::vector<std::vector<double>> found;
    for (const auto& r : state().records) {
      found.push_back({r.arrival.w, r.arrival.angle, double(r.arrival.vertex), r.departure.w, r.departure.angle,
                       double(r.departure.vertex), r.point.x, r.point.y, double(r.overlap)});
    }
    return found;
  };
  Random random{7};
  std::vector<ShapePair> pairs{{flower(200), translated(flower(200), {3.1, 1.7})}};
  for (const auto& more : {random_pairs(random, 10), rounded_grid_pairs(random, 10), sharp_grid_pairs(random)}) {
    // Takes ten pairs from each source, so each has to supply at least that many.
    pairs.insert(pairs.end(), more.begin(), more.begin() + 10);
  }
  for (const auto& [shape_a, shape_b] : pairs) {
    begin(0, {shape_a}, {shape_b});
    rhbicc(a.tmat.data(), in(1), &a.n, &a.n, a.icer.data(), b.tmat.data(), in(1), &b.n, b.icer.data(), &status);
    const auto indexed = records();
    // Starting again empties the records. The search adds to what is there, so the many calls
    // below build up one collection.
    begin(0, {shape_a}, {shape_b});
    for (int32_t e = 1; e <= a.n; ++e) {
      for (int32_t f = 1; f <= b.n; ++f) {
        // Ranges of one element each leave the index nothing to choose. The records are compared
        // unsorted and without tolerance, so the indexed search has to yield the same numbers in
        // the same order as these loops.
        rhbicc(a.tmat.data(), &e, &e, &a.n, a.icer.data(), b.tmat.data(), &f, &f, b.icer.data(), &status);
      }
    }
    // Two empty collections would agree as well, and prove nothing.
    EXPECT_GT(indexed.size(), 0);
    EXPECT_EQ(indexed, records()) << "A " << shape_a << "\nB " << shape_b;
  }
}

TEST_F(Steps, DroppedRecordsComeOffTheHitCount) {
  begin(0, {square(10)}, {square(10, {5, 5})});
  intersect();
  // The squares cross at (10, 5) and (5, 10). With neither side on the left the first record is
  // dropped, and rhbnti then removes it and closes the gap. One hit is left, and its record, now
  // number 1, links to itself.
  rhbrt1(in(1), std::array{0, 0}.data(), &status);
  rhbnti(in(0));
  EXPECT_THAT(state().hits_of_a, ElementsAre(1));
  ASSERT_EQ(state().records.size(), 1);
  EXPECT_EQ(state().records[1].link, 1);
}

TEST_F(Steps, NeighboursGoRoundTheirOwnContour) {
  // The square has elements 1 to 4, the one-arc contour is 5 and the circle of B is 6 and 7.
  begin(0, {square(10), shape_of({arc({}, 1, 0, 2 * pi)})}, {circle(3)});
  const struct {
    int32_t element, direction, neighbour;
  } cases[] = {{1, 1, 2}, {4, 1, 1}, {1, -1, 4}, {5, 1, 5}, {5, -1, 5}, {7, 1, 6}, {6, 0, 7}};
  // The call overwrites the direction with the neighbour, so the values are copied out of the
  // constant table. Element 4 goes on to 1 and not into the next contour, and 5 is its own
  // neighbour both ways.
  for (auto [element, direction, neighbour] : cases) {
    rhbrsp(&element, &direction);
    EXPECT_EQ(direction, neighbour) << element;
  }
}

TEST_F(Steps, ACrossingAtAVertexLeavesOneRecordAtTheEndOfTheArrivingElement) {
  // The first element of B is the diagonal through (0, 0) and (10, 10). Two edges of the square
  // meet at each corner, so the search finds each crossing twice, four records in all.
  begin(0, {square(10)}, {polygon({{-5, -5}, {15, 15}, {-5, 15}})});
  search();
  EXPECT_THAT(ways(), ElementsAre(Pair(1, 5), Pair(2, 5), Pair(3, 5), Pair(4, 5)));
  rhbeti();
  EXPECT_EQ(ways().size(), 4);
  int32_t mode = 0;
  rhbpif(in(1), in(2), &mode);
  EXPECT_EQ(mode, 1);
  rhbpif(in(2), in(3), &mode);
  EXPECT_EQ(mode, 4);

  rhbeec(&status);
  on_elements(rhbtli, &status);
  on_elements(rhbeln);
  // At (0, 0) the record on element 4, which ends there, is kept and the one on element 1 goes. At
  // (10, 10) the way leaves the diagonal for element 3. That encloses the upper half of the
  // square, 50.
  EXPECT_THAT(ways(), ElementsAre(Pair(4, 5), Pair(5, 3)));
  int32_t record = 0;
  rhbrps(in(3.5), &record);
  EXPECT_EQ(record, 1);
  on_sets(rhbcci, &status);
  on_sets(rhbscp);
  EXPECT_THAT(result(), ElementsAre(HasArea(50), HasArea(50)));
}

TEST_F(Steps, OverlapsThatContinueEachOtherBecomeOne) {
  // The rectangle's top edge lies on the bottom edge from x = 2 to 8, but the square has a vertex
  // at x = 5. The search therefore sees two overlaps, 2 to 5 and 5 to 8, and rhbeec leaves one
  // start and one end.
  begin(0, {subdivided(square(10), 2)}, {rectangle(6, 5, {2, -5})});
  search();
  rhbtet(&status);
  EXPECT_NE(status, 1);
  rhbeec(&status);
  int32_t partner = 0;
  rhbrfp(in(1), &partner, &status);
  ASSERT_EQ(ways().size(), 2);
  EXPECT_THAT(std::pair(partner, status), Pair(2, 0));
  EXPECT_THAT(std::pair(state().records[1].overlap, state().records[2].overlap), Pair(-1, -2));

  const int32_t no_such_case[] = {3, 0}, neither_on_the_left[] = {0, 0};
  rhbrt2(in(1), in(2), no_such_case, &status);
  EXPECT_EQ(status, 1);
  // With nothing on the left both ends of the overlap are dropped, and rhbnti clears them away.
  rhbrt2(in(1), in(2), neither_on_the_left, &status);
  rhbnti(in(1));
  EXPECT_TRUE(state().records.empty());
}

TEST_F(Steps, TheSearchForAPartnerEndsAtTheLastRecord) {
  begin(0, {square(10)}, {rectangle(6, 5, {2, -5})});
  search();
  // Leaves only the start of the overlap, and with the last record the link has gone.
  for (auto& record : state().records) {
    if (!record.opens_overlap()) record.drop();
  }
  rhbnti(in(1));
  int32_t partner = 0;
  // A partner that is found gives 0. Here no record can close the overlap, so the search has to
  // stop at the end and answer 2.
  rhbrfp(in(1), &partner, &status);
  EXPECT_EQ(status, 2);
}

TEST_F(Steps, EachRuleTurnsARecordItsWay) {
  using Ways = std::vector<std::pair<int, int>>;
  // Makes the crossing anew for each case, because a rule changes the record that it is applied
  // to.
  const auto one_crossing = [&] {
    begin(0, {square(10)}, {polyline({{5, -5}, {5, 5}})});
    search();
  };
  const struct {
    // One value for A and one for B, as a sum: 1 if the piece that comes in is kept, 2 if the
    // piece that goes out is. {1, 2} arrives on A and leaves on B, while {3, 0} stays on A.
    int32_t left[2];
    Ways expected;
  } cases[] = {{{1, 2}, {{1, 5}}}, {{2, 1}, {{5, 1}}}, {{3, 3}, {{1, 5}, {5, 1}}},
               {{3, 0}, {{1, 1}}}, {{0, 3}, {{5, 5}}}, {{0, 0}, {}}};
  for (const auto& c : cases) {
    one_crossing();
    rhbrt1(in(1), c.left, &status);
    EXPECT_EQ(ways(), c.expected);
  }
  // Two pieces come in and none goes out, so no way can be formed.
  const int32_t impossible[] = {1, 1};
  rhbrt1(in(1), impossible, &status);
  EXPECT_EQ(status, 2);

  one_crossing();
  rhbrt3(in(1), in(2));
  EXPECT_THAT(ways(), ElementsAre(Pair(5, 1)));
  rhbrt4(in(1), in(1), in(0));
  EXPECT_THAT(ways(), ElementsAre(Pair(1, 5)));
  rhboci(&status);
  on_sets(rhbcci, &status);
  EXPECT_EQ(status, 1) << "one record closes no chain";
}

TEST_F(Steps, LocalElementsAreCutAtTheRecord) {
  begin(0, {circle(5)}, {polyline({{0, 0}, {0, 9}})});
  search();
  Shape local = Shape{}.with_room(4);
  local.n = 4;
  // The crossing is at (0, 5), halfway along the first arc of the circle. The local elements are
  // the pieces of A before and after it, then those of B before and after it.
  on_elements(rhbcar, in(1), in(0), in(0), local.tmat.data(), local.icer.data());
  EXPECT_THAT(local, NearShape(shape_of({arc({}, 5, 0, pi / 2), arc({}, 5, pi / 2, pi), segment({0, 0}, {0, 5}),
                                         segment({0, 5}, {0, 9})})));
  Curve cut = arc({}, 0, 0, 0);
  rhbctm(a.tmat.data(), in(2), in(1), in(1), in(0), cut.row.data());
  EXPECT_EQ(cut, local.element(2));
}

TEST(Sides, TangentPiecesAreToldApartByCurvature) {
  // The centre is at (0, radius), so the origin is at angle 1.5 pi for a positive radius and at pi
  // / 2 for a negative one. Each piece spans one radian, the first ending at the origin and the
  // second starting there.
  const auto through_origin = [](double radius) {  // eastwards, turning left for a positive radius
    const double at = radius > 0 ? 1.5 * pi : pi / 2, step = radius > 0 ? 1 : -1;
    return std::pair{arc({0, radius}, std::abs(radius), at - step, at),
                     arc({0, radius}, std::abs(radius), at, at + step)};
  };
  const std::pair straight{segment({-1, 0}, {0, 0}), segment({0, 0}, {1, 0})};
  const struct {
    std::pair<Curve, Curve> first, second;
    int32_t status, first_left, second_left;
  } cases[] = {
      {straight, {segment({0, -1}, {0, 0}), segment({0, 0}, {0, 1})}, 0, 1, 2},
      {straight, through_origin(5), 0, 0, 3},
      {through_origin(5), through_origin(6), 0, 3, 0},
      {through_origin(-5), through_origin(6), 0, 0, 3},
      {through_origin(5), through_origin(5), 1033, 0, 0},
      {through_origin(5), {segment({0, -1}, {0, 0}), through_origin(5).second}, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const Shape local = shape_of({c.first.first, c.first.second, c.second.first, c.second.second});
    const int32_t both_of_both[] = {1, 2, 1, 2};
    int32_t left[2] = {}, status = -1, third_on_left = -1;
    // Each answer tells which of a curve's own pieces lie left of the other curve, 1 for the first
    // piece and 2 for the second. Going east across a line that goes north, the first piece is on
    // its left, hence 1. The northbound line has its second piece on the left, hence 2.
    rhbnci(local.tmat.data(), local.icer.data(), both_of_both, in(2), left, &status);
    EXPECT_EQ(status, c.status) << local;
    // The sides mean nothing when the curves could not be told apart, as with the same circle
    // twice.
    if (status != 0) continue;
    EXPECT_THAT(left, ElementsAre(c.first_left, c.second_left)) << local;
    rhbvve(local.tmat.data(), local.icer.data(), in(2), &third_on_left, &status);
    // The third local element is the first piece of the second curve, so it matches the lowest bit
    // of that curve's answer.
    EXPECT_EQ(third_on_left, c.second_left % 2) << local;
  }

  double difference = 0;
  int32_t equal = -1;
  // The curvatures differ by only about 0.0001, but the difference is given between the radii, 101
  // - 100 = 1, and that is not equal within 0.001.
  rhbncir(in(1 / 100.0), in(2), in(1 / 101.0), in(2), in(0.001), &difference, &equal);
  EXPECT_THAT(std::pair(difference, equal), Pair(DoubleNear(1, 1e-9), 0));
}

TEST(TestPoints, CountTheContoursRoundThem) {
  const ShapeSet rings = set_of({square(30), square(10, {10, 10})});
  // The parity goes in as the rule and comes back as the answer. It is taken by value, so each
  // call starts from its own copy.
  const auto covered = [&](const double* where, int32_t is_point, int32_t parity) {
    rhbicf(where, &is_point, rings.tmat.data(), rings.icer.data(), rings.bounds.data(), &rings.count, &parity);
    return parity;
  };
  // Read as a point this is (15, 15), inside both squares: 0 under rule 0 and 1 under rule 1. Read
  // as a circle it is the place at angle pi, (5, 15), which only the large square surrounds.
  const double on_circle[] = {15, 15, 10, pi};
  Point on_edge;
  rhbcpe(rings.tmat.data(), in(5), in(0.25), on_edge.data());
  EXPECT_THAT(on_edge, NearPoint({7.5, 0}));
  EXPECT_EQ(covered(on_circle, 1, 0), 0);
  EXPECT_EQ(covered(on_circle, 1, 1), 1);
  EXPECT_EQ(covered(on_circle, 0, 0), 1);
  EXPECT_EQ(covered(on_edge.data(), 1, 0), 2);
}

TEST_F(Steps, PiecesAndWholeContoursAreStoredInOrder) {
  begin(0, {square(10)}, {circle(1, {50, 0})});
  intersect();
  const int32_t from_third_round_to_second[] = {3, 2, 4, 1};
  // The second half of element 3 and the first half of element 2. Elements 4 and 1 between them
  // are stored whole and keep their attributes, while the two halves get 30 and 20.
  const Curve head = segment({5, 10}, {0, 10}), tail = segment({10, 0}, {10, 5});
  ASSERT_EQ(rhbsce(a.tmat.data(), a.icer.data(), a.ityp.data(), from_third_round_to_second, head.row.data(),
                   tail.row.data(), in(1), in(1), in(30), in(20), in(-1)),
            0);
  // Adds the contours that no record touches, here both, behind the piece already stored.
  ASSERT_EQ(on_sets(rhbcni), 0);
  EXPECT_THAT(result(), ElementsAre(NearShape(polyline({{5, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 5}})), square(10),
                                    circle(1, {50, 0})));
  EXPECT_THAT(result()[0].ityp, ElementsAre(30, 4, 1, 20));
}

TEST_F(Steps, AResultThatCannotGrowIsAFailure) {
  begin(0, {square(10)}, {circle(1)});
  fail_allocation(1);
  EXPECT_EQ(rhbspc(a.tmat.data(), a.icer.data(), a.ityp.data(), in(1), in(4), in(1)), 1);
}

TEST_F(Steps, TheStartIsLookedForInTheResult) {
  begin(0, {square(10)}, {circle(1, {50, 0})});
  zone_boolean({}, {});  // an empty zone, whose start is yet to be saved
  rhplus(a.tmat.data(), a.icer.data(), in(1), &status);
  // Only the circle is in the result now, so the start on the square is not found and the answer
  // is 2. Once the square follows as the second contour, the start is found there.
  rhbspc(b.tmat.data(), b.icer.data(), b.ityp.data(), in(1), in(2), in(1));
  rhplus(a.tmat.data(), a.icer.data(), in(4), &status);
  EXPECT_EQ(status, 2);
  rhbspc(a.tmat.data(), a.icer.data(), a.ityp.data(), in(1), in(4), in(1));
  rhplus(a.tmat.data(), a.icer.data(), in(4), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(state().start.contour(), 2);
}

}  // namespace
}  // namespace qor::test
