/*
 * Checks the passes that replace short elements of a fitted side by transitions, and the steps
 * behind them: choosing a place, planning a cut, carrying out the plan and numbering the result. A
 * place on a contour is one real, the element number plus the fraction along it, and places wrap
 * from the last element to the first. A pass changes the side in place, and its score is 100 times
 * the elements after it over those before.
 */
#include "fitting/stages.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

using Integers = std::vector<int32_t>;

int32_t run_pass(decltype(nrtliq) pass, String& s, FittedSide& side, double& score) {
  return call(pass, nullptr, s.m, s.xy(), allowed, tolerance_block, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, &side.n, side.tmat, side.icer, side.ityp, side.fourth, side.idx, side.handles,
              &side.cap, &score);
}

/// The sharpest turn at the ends of the arcs.
double largest_turn_at_arcs(const Shape& contour) {
  double largest = 0;
  for (int i = 1; i <= contour.n; ++i) {
    // The remainder leads from the last element back to the first, so the contour must be closed.
    const Curve curve = contour.element(i), next = contour.element(i % contour.n + 1);
    if (curve.is_arc() || next.is_arc()) largest = std::max(largest, std::abs(turn_between(curve, next)));
  }
  return largest;
}

TEST(FitLinking, AShortElementGivesWayToATransitionBetweenTheMiddlesOfItsNeighbours) {
  String s{{{0, 0}, {0.2, 0}, {0.23, 0.003}, {0.43, 0.04}, {0.4, 1}, {0, 1}}};
  FittedSide side{polygon(s.points), {1, 2, 3, 4, 5, 6}};
  Shape found = Shape{}.with_room(2);
  std::array<double, 2> w{};
  int32_t numbers[2], ok = 0;
  call(nrtlsm, std::array{1.5, 3.5}.data(), side.n, side.rows(), side.codes(), side.numbers(), s.m, s.xy(), allowed,
       tolerance_block, w.data(), &found.n, found.tmat.data(), found.icer.data(), numbers, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_THAT(w, ElementsAre(1.5, 3.5));
  // 1.5 and 3.5 are the middles of elements 1 and 3: x is (0 + 0.2) / 2 = 0.1 and (0.23 + 0.43) /
  // 2 = 0.33.
  EXPECT_THAT(start_of(found), NearPoint({0.1, 0}));
  EXPECT_THAT(end_of(found), NearPoint({0.33, 0.0215}));

  double score = 0;
  ASSERT_EQ(run_pass(nrtliq, s, side, score), 0);
  // Element 2 goes and two new ones come: 6 - 1 + 2 = 7 elements out of 6.
  EXPECT_DOUBLE_EQ(score, 700.0 / 6);
  const Shape linked = side.shape();
  EXPECT_THAT(linked, IsClosed());
  EXPECT_THAT(shape_of({linked.element(2), linked.element(3)}), NearShape(found));
  EXPECT_LT(largest_turn_at_arcs(linked), 1e-6);
  EXPECT_EQ(side.start_numbers()[3], 3) << "the part of the third element that stays";

  ASSERT_EQ(run_pass(nrtliq, s, side, score), 0);
  EXPECT_EQ(score, 100);
}

TEST(FitLinking, ChordsAfterTheLongestElementBecomeTwoArcs) {
  const Shape outline = Pen({0, 0}).line_to({9, 0}).arc_to({9.5, 0.5}, pi / 2).line_to({9.5, 5}).close();
  std::vector<Point> vertices{{0, 0}};
  // Five points on the arc give four chords, so the polygon has 7 sides; two arcs in place of the
  // chords leave 5.
  for (int k = 0; k <= 4; ++k) vertices.push_back(point_on(outline.element(2), k / 4.0));
  vertices.push_back({9.5, 5});
  String s{vertices};
  FittedSide side{polygon(vertices), {1, 2, 3, 4, 5, 6, 7}};
  double score = 0;
  ASSERT_EQ(run_pass(nrtlip, s, side, score), 0);
  EXPECT_THAT(side.shape().icer, ElementsAre(1, 2, 2, 1, 1));
  EXPECT_THAT(side.shape(), Follows(outline));
  EXPECT_DOUBLE_EQ(score, 500.0 / 7);
}

TEST(FitLinking, ChoosingWhereToLink) {
  const std::vector<double> lengths{3, 0.01, 0.01, 3, 0.01, 0.01};
  Integers flags(6), cuts(6), types(6, 1);
  int32_t answer = 0, element = 0;
  // Element 5 runs from point 5 to 10 and element 6 from 10 round past 14, so both are flagged at
  // a length of only 0.01. With one step each, below, the word is 3.
  EXPECT_EQ(call(nrtrec, 6, 14, Integers{1, 2, 3, 4, 5, 10}.data(), lengths.data(), 2.0, tolerance_block, flags.data(),
                 &answer),
            0);
  EXPECT_THAT(flags, ElementsAre(0, 0, 0, 0, 1, 1)) << "long by their steps";
  EXPECT_EQ(call(nrtrec, 6, 6, Integers{1, 2, 3, 4, 5, 6}.data(), lengths.data(), 2.0, tolerance_block, flags.data(),
                 &answer),
            3);

  call(nrtrsd, 6, lengths.data(), flags.data(), &answer, &element);
  EXPECT_EQ(element, 4) << "the later of the two longest";
  flags = {1, 2, 0, 1, 0, 0};
  call(nrtrsp, 6, flags.data(), &answer, &element);
  EXPECT_EQ(element, 3);
  EXPECT_EQ(call(nrtrsp, 0, flags.data(), &answer, &element), 1);

  std::array<double, 2> range{};
  // Elements 5 and 6 lie between 4 and 1, so a transition for 6 runs from the middle of 4 over the
  // end to the middle of 1. The mark on element 4, cuts[3], decides: 1 forbids it, 2 allows it.
  for (const auto& [short_one, cut, ok] : {std::array{3, 0, 0}, {6, 1, 0}, {6, 2, 1}}) {
    cuts[3] = cut;
    call(nrtreb, 6, short_one, flags.data(), nullptr, cuts.data(), range.data(), &answer);
    EXPECT_EQ(answer, ok);
  }
  EXPECT_THAT(range, ElementsAre(4.5, 1.5));

  for (const auto& [limit, most, stop] : {std::tuple{1.0, 6, 5}, {1.0, 2, 4}, {99.0, 6, 1}}) {
    call(nrtlsc, 6, 1, limit, most, lengths.data(), &element);
    EXPECT_EQ(element, stop);
  }
  for (const auto& [other_record, stop, ok] : {std::array{1, 6, 1}, {6, 5, 1}, {5, 4, 0}}) {
    // The 3s pile up over the rounds: element 1, then 6 as well, then 5, and the stop moves back
    // by one each time.
    types[other_record - 1] = 3;
    call(nrtrsc, 6, 1, 6, nullptr, types.data(), Integers(6).data(), &answer, &element);
    EXPECT_THAT((Pair{element, answer}), ElementsAre(stop, ok));
  }
}

/// The six arrays of a pass over a square of side 4, and its piece table.
struct PlannedSquare {
  FittedSide side{square(4), {1, 5, 9, 13}};
  FittedSide pieces;
  double real = 0;
  int32_t integer = 0;
  // The work arrays are found by offsets from the members real and integer, so a copied object
  // would reach the wrong place and release the handles twice.
  std::array<int64_t, 6> idx{};
  std::array<int32_t, 6> handles{};

  PlannedSquare() {
    EXPECT_EQ(call(nrtlin, side.n, side.rows(), side.codes(), &real, &integer, &integer, &integer, &real, &integer,
                   idx.data(), handles.data(), 0),
              0);
  }
  ~PlannedSquare() {
    for (int32_t& handle : handles) detes(&handle);
  }

  double* reals(int k) const { return static_cast<double*>(qor_work_array(&real, QOR_KIND_REAL, idx[k])); }
  int32_t* integers(int k) const { return static_cast<int32_t*>(qor_work_array(&integer, QOR_KIND_INT32, idx[k])); }

  /// Plans a segment across.
  int32_t cut(double from, double to) {
    const Curve across = segment(point_at(square(4), from), point_at(square(4), to));
    // Sides are four steps long, so 4 * from - 3 is the number of the point at that place: 4.5
    // gives 15.
    return pieces.call_with(nrtrmp, 4, std::array{from, to}.data(), 1, across.row.data(), 1, 1,
                            static_cast<int32_t>(4 * from) - 3, integers(2), integers(3), reals(4), integers(5));
  }
};

TEST(FitLinking, APlanIsCarriedOutRoundTheStart) {
  PlannedSquare plan;
  EXPECT_EQ(plan.reals(0)[3], 4);
  // The first cut runs from (0, 2) across the start of the contour to (4, 1) and removes side 1
  // whole; the second runs from (4, 3) to (2, 4).
  ASSERT_EQ(plan.cut(4.5, 2.25), 0);
  ASSERT_EQ(plan.cut(2.75, 3.5), 0);
  EXPECT_THAT(Integers(plan.integers(5), plan.integers(5) + 4), ElementsAre(4, 3, 2, 1));

  FittedSide& side = plan.side;
  int32_t missing = 0;
  ASSERT_EQ(call(nrtrmf, plan.integers(2), plan.integers(3), plan.reals(4), plan.integers(5), nullptr,
                 plan.pieces.rows(), plan.pieces.codes(), plan.pieces.attributes(), plan.pieces.numbers(), &side.n,
                 side.tmat, side.icer, side.ityp, side.fourth, side.idx, side.handles, &side.cap, &missing),
            0);
  EXPECT_THAT(side.shape(), NearShape(polygon({{4, 1}, {4, 3}, {2, 4}, {0, 4}, {0, 2}})));
  EXPECT_EQ(missing, 1);

  String s{points_along(square(4), 1)};
  const auto number = [&](int32_t* numbers) {
    return call(nrtlik, 16, s.xy(), allowed, tolerance_block, side.n, side.rows(), side.codes(), numbers);
  };
  EXPECT_EQ(number(side.numbers()), 0);
  // With points one apart, (4, 1) is one step past corner 5, hence 6, and (0, 2) is two past
  // corner 13, hence 15.
  EXPECT_THAT(side.start_numbers(), ElementsAre(6, 8, 11, 13, 15));
  EXPECT_EQ(number(Integers(5).data()), 239);
}

TEST(FitLinking, TransitionsMayNotOverlap) {
  for (const auto& [from, to, ier] :
       {std::tuple{1.75, 3.5, 4}, {2.25, 3.5, 2}, {1.25, 2.75, 1}, {4.5, 1.75, 2}, {4.5, 1.25, 0}}) {
    // Each round plans afresh, since an accepted cut changes the tables. The first cut takes 1.5
    // to 2.5: 1.75 and 2.25 start inside it, 1.25 to 2.75 swallows it, 4.5 to 1.75 ends inside it
    // after the wrap, and 4.5 to 1.25 stops short of it.
    PlannedSquare plan;
    ASSERT_EQ(plan.cut(1.5, 2.5), 0);
    EXPECT_EQ(plan.cut(from, to), ier) << from << " to " << to;
  }
}

}  // namespace
}  // namespace qor::test
