// The steps of the parallel-pass operation, called one by one.
#include <cmath>

#include "contour_store/path_checks.hpp"
#include "platform/allocation_faults.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using PassSteps = StoreTest;

const Shape plate = rectangle(100, 60);

Shape line(Point from, Point to) { return polyline({from, to}); }
auto Piece(Point from, Point to) { return NearShape(line(from, to), 1e-6); }

Shape with_attribute(Shape shape, int32_t attribute) {
  std::ranges::fill(shape.ityp, attribute);
  return shape;
}

// Straight pieces as the library passes them, spread over four parallel stacks: entry k of each
// stack together makes piece k. All four must therefore stay equally long.
struct PieceStacks {
  CallerStack<double> start_x, start_y, end_x, end_y;

  explicit PieceStacks(const std::vector<Curve>& pieces = {}) {
    for (const Curve& piece : pieces) {
      start_x.push(piece.row[0]);
      start_y.push(piece.row[1]);
      end_x.push(piece.row[2]);
      end_y.push(piece.row[3]);
    }
  }

  std::vector<Shape> pieces() const {
    const std::vector<double> x1 = start_x.records(), y1 = start_y.records(), x2 = end_x.records(),
                              y2 = end_y.records();
    std::vector<Shape> all;
    // The length of start_x sets the number of pieces. If another stack is shorter, at() throws
    // instead of reading past its end.
    for (std::size_t k = 0; k < x1.size(); ++k) all.push_back(line({x1[k], y1.at(k)}, {x2.at(k), y2.at(k)}));
    return all;
  }
};

// What nutm112 gave back. The meaning of passes depends on the operation class: running piece
// counts for class 1, contour numbers for the others tested here.
struct BuiltPasses {
  int32_t ier = 0;
  std::vector<int32_t> passes;
  std::vector<Shape> pieces;
};

BuiltPasses build(int32_t operation_class, const Shape& domain, const Shape& base_line, double step, int32_t count) {
  BuiltPasses built;
  auto passes = CallerStack<int32_t>::adopt();
  PieceStacks out;
  for (auto* stack : {&out.start_x, &out.start_y, &out.end_x, &out.end_y}) gusend(&stack->handle, &built.ier);
  nutm112(&operation_class, in(store_closed(domain)), in(store_open(base_line)), &step, &count, &passes.handle,
          &out.start_x.handle, &out.start_y.handle, &out.end_x.handle, &out.end_y.handle, &built.ier);
  // The output stacks are read only after success. On failure the caller gets the error with both
  // lists empty.
  if (built.ier == 0) built = {0, passes.records(), out.pieces()};
  return built;
}

// Cuts one pass to the domain with nutm119, which puts the pieces on stacks that already exist.
// The count it reports must agree with what landed there.
std::vector<Shape> trimmed(const Shape& domain, const Shape& pass, bool outermost) {
  const PieceStacks out;
  int32_t count = -1, ier = 0;
  nutm119(&domain.n, domain.tmat.data(), domain.icer.data(), in(store_open(pass)), in<int32_t>(outermost), &count,
          &out.start_x.handle, &out.start_y.handle, &out.end_x.handle, &out.end_y.handle, &ier);
  require_success(ier, "nutm119");
  EXPECT_EQ(count, out.start_x.size());
  return out.pieces();
}

// Runs nutm120f on hand-made pieces. Entry k of last_pieces is the number of the last piece up to
// and including pass k, so {1, 2} means one piece in each pass and {0, 1} means an empty first
// pass.
Path assembled(const Shape& domain, const std::vector<int32_t>& last_pieces, const std::vector<Curve>& pieces) {
  const CallerStack<int32_t> passes{last_pieces};
  const PieceStacks ends{pieces};
  PathArrays out;
  Path path;
  nutm120f(in(store_closed(domain)), &passes.handle, &ends.start_x.handle, &ends.start_y.handle, &ends.end_x.handle,
           &ends.end_y.handle, &out.count, out.tmat, out.icer, out.sizes, out.kinds, out.handles, out.idx, &path.ier);
  path.moves = out.moves();
  return path;
}

TEST_F(PassSteps, DomainOfEachCase) {
  // With diameter 10 and overhang 0.2 the inset is 3, which leaves 54 of the height 60. Lengthwise
  // the passes either run 5 clear at both ends, giving 110, or stop 3 inside, giving 94.
  const double band = 110 * 54, inner = 94 * 54;
  const struct {
    Job job;
    std::vector<double> areas;
  } cases[] = {
      {{.linking = zig_zag, .replunge = true, .overhang = 0.2}, {inner, band}},
      {{.linking = zig_zag, .overhang = 0.2}, {band}},
      {{.linking = one_way, .replunge = true, .overhang = 0.2}, {102 * 54, inner}},
      {{.linking = one_way, .replunge = true, .overhang = 0.2, .start = {-1}}, {band, inner}},
      {{.linking = one_way, .overhang = 0.2}, {band}},
      {{.linking = within_overhang, .overhang = 0.2}, {inner}},
      {{.linking = one_way, .overhang = 1}, {6000 + 1600 + 25 * pi}},
  };
  for (const auto& c : cases) {
    std::vector<double> areas;
    for (const Shape& contour : domain_of(plate, c.job)) areas.push_back(signed_area(contour));
    EXPECT_THAT(areas, testing::Pointwise(DoubleNear(1e-6), c.areas));
  }
}

TEST_F(PassSteps, DomainReachesIntoASharpTip) {
  // Offset by 4, this part would recede from its tip by more than 20.
  const Shape spike = polygon({{0, 0}, {40, 0}, {20, 100}});
  const Extent reach = extent_of({domain_of(spike, {.linking = zig_zag, .replunge = true, .overhang = 0.1}).front()});
  // The inset is (0.5 - 0.1) * 10 = 4 and is taken off the height directly, so the tip at 100 is
  // still reached up to 96.
  EXPECT_NEAR(reach.low.y, 4, 0.01);
  EXPECT_NEAR(reach.high.y, 96, 0.01);
}

TEST_F(PassSteps, StartPieceMovesTheStartPointToItsCorner) {
  // The start point lies far beyond the upper right corner of the rectangle, which is the corner
  // expected below. The flag is written as 0 and must come back as 1.
  write({.start = {0, {200, 200}}});
  int32_t overhang = store_closed(circle(30)), domain = 0, flag = 0;
  // The circle touches the top and bottom of the rectangle. nutd104 may replace the number it is
  // given, so the old one is kept for comparison.
  const int32_t touching = overhang;
  nutd104(&overhang, in(store_closed(rectangle(80, 60, {-40, -30}))), &domain, &ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NE(overhang, touching);
  // The domain is the rectangle on the start's side, 40 * 60, and the circle on the other, half of
  // 900 * pi. The point (38, -28) is in the rectangle's corner, outside the circle.
  EXPECT_THAT(stored(domain), HasArea(40 * 60 + 450 * pi, 2));
  EXPECT_TRUE(contains(stored(domain), {38, -28}));
  Point start;
  noxrgeo(in(1), &flag, start.data(), &ier);
  EXPECT_EQ(flag, 1);
  EXPECT_THAT(start, NearPoint({40, 30}));
}

TEST_F(PassSteps, CentreLineIsItsOwnPath) {
  write({});
  int32_t centre_line = 0;
  nog101(nullptr, in(store_closed(rectangle(100, 20))), nullptr, in(0.0), &centre_line, &ier);
  EXPECT_EQ(centre_line, 4) << "after its axis and the offset";
  PathArrays out;
  nutm101f(&centre_line, &out.count, out.tmat, out.icer, out.sizes, out.kinds, out.handles, out.idx, &ier);
  // The pass runs along the middle of the height 20 and from right to left, 5 beyond the rectangle
  // at each end.
  EXPECT_THAT(Path({0, out.moves()}).shapes(Move::pass), ElementsAre(Piece({105, 10}, {-5, 10})));
}

TEST_F(PassSteps, ClosedDomainIsFilled) {
  write({.linking = zig_zag, .step = 30, .end = {-1}});
  PathArrays out;
  nutm110f(in(store_closed(plate)), in(0), &out.count, out.tmat, out.icer, out.sizes, out.kinds, out.handles, out.idx,
           &ier);
  // Height 60 at step 30 gives three passes. The links between them follow the right edge first
  // and the left edge next, so the whole path is one open polyline.
  EXPECT_THAT(Path({0, out.moves()}).whole(),
              NearShape(polyline({{0, 0}, {100, 0}, {100, 30}, {0, 30}, {0, 60}, {100, 60}}), 1e-6));
}

TEST_F(PassSteps, BaseLineLeavesTheNearestExtremity) {
  const struct {
    Shape domain;
    Point start, corner;
    // The line leaves the nearest corner towards the inside of the plate, hence +1 from the left
    // corners and -1 from the right ones. A circle has only one point at its lowest and one at its
    // highest, so there the direction is not a matter of left or right corners.
    double direction;
  } cases[] = {{plate, {-9, -9}, {0, 0}, 1}, {plate, {90, -9}, {100, 0}, -1},   {plate, {90, 50}, {100, 60}, -1},
               {plate, {9, 50}, {0, 60}, 1}, {circle(9), {0, -1}, {0, -9}, -1}, {circle(9), {0, 1}, {0, 9}, 1}};
  for (const auto& c : cases) {
    write({.start = {0, c.start}});
    const int32_t domain = store_closed(c.domain);
    Point from, to;
    nutm017(&domain, from.data(), to.data(), &ier);
    EXPECT_THAT(line(from, to), Piece(c.corner, c.corner + Point{c.direction, 0}));
    int32_t number = 0;
    nutm122(&domain, &number, &ier);
    // nutm122 must store exactly the two points that nutm017 computes, so this comparison has no
    // tolerance.
    EXPECT_EQ(stored(number), line(from, to));
  }
}

TEST_F(PassSteps, LayoutServesClassOneOnly) {
  write({.step = 7});
  const int32_t domain = store_closed(plate);
  int32_t parity = -1, base_line = 0, count = 0;
  double step = 0;
  nutm111f(in(5), &domain, &parity, &base_line, &step, &count, &ier);
  EXPECT_EQ(ier, 39);
  // The refusal comes before anything is stored: the domain is still the only contour.
  EXPECT_EQ(store_state().count, 1);
  nutm111f(in(1), &domain, &parity, &base_line, &step, &count, &ier);
  // The unit line from (0, 0) to (1, 0) is lengthened by 100000 at both ends and keeps its own two
  // points as corners.
  EXPECT_THAT(stored(base_line), NearShape(polyline({{-100000, 0}, {0, 0}, {1, 0}, {100001, 0}})));
  // 60 / 7 is 8.57, which needs 9 gaps and so 10 passes. The step then shrinks to 60 / 9 to fill
  // the height evenly.
  EXPECT_EQ(count, 10);
  EXPECT_NEAR(step, 60 / 9.0, 1e-9);
}

TEST_F(PassSteps, WidthOfOtherClassesIsTakenAtTheStarts) {
  const int32_t level = store_line({0, 0}, {20, 0}), slanting = store_line({5, 8}, {15, 2});
  double width = 0;
  nutm010(in(1), &level, &slanting, &width, &ier);
  // Class 1 takes the smallest distance, at the end (15, 2) of the slanting line. Class 4 takes
  // the height of that line's start, (5, 8), above the level one.
  EXPECT_NEAR(width, 2, 1e-9);
  nutm010(in(4), &level, &slanting, &width, &ier);
  EXPECT_NEAR(width, 8, 1e-9);
}

TEST_F(PassSteps, SpacingDividesTheWidthEvenly) {
  const int32_t domain = store_closed(plate);
  // This setting is made once for all cases. Those of class 1 still go by their step, while the
  // class 4 case takes its pass count of 3 although a step is given.
  noxwi4(in(1), in(28), in(1), &ier);
  const Job ends_left{.linking = zig_zag, .step = 2.5, .end = {1, {0, 60}}};
  const struct {
    const char* name;
    Job job;
    double width;
    int32_t count, operation_class = 1, parity = 0;
  } cases[] = {
      {"exactly", {.step = 2.5}, 10, 5},
      {"a fraction adds a pass", {.step = 3}, 10, 5},
      {"a hair does not", {.step = 2.5}, 10.0005, 5},
      {"an unknown mode counts", {.pass_mode = 9, .pass_count = 3}, 10, 3},
      {"ending on the side of the start", ends_left, 10, 6},
      {"parity left alone", ends_left, 10, 5, 1, 1},
      {"class 4 forced to count", {.step = 2.5, .pass_count = 3}, 10, 3, 4},
  };
  for (const auto& c : cases) {
    write(c.job);
    double step = 0;
    int32_t count = 0;
    nutm011(&c.operation_class, &domain, in(0), in(0), &c.width, &c.parity, &step, &count, &ier);
    EXPECT_EQ(count, c.count) << c.name;
    EXPECT_DOUBLE_EQ(step, c.width / (c.count - 1)) << c.name;
  }
}

TEST_F(PassSteps, DirectionsFollowTheStartAndEndPoints) {
  const struct {
    Shape domain;
    Slot start, end;
    std::pair<int32_t, int32_t> codes;
  } cases[] = {
      {plate, {1, {0, 0}}, {1, {0, 60}}, {1, 2}},
      {plate, {1, {100, 60}}, {1, {100, 0}}, {2, 1}},
      {plate, {1, {100, 60}}, {-1}, {2, 2}},
      {circle(9), {1, {-5, -9}}, {1, {5, 9}}, {0, 0}},
      {circle(9), {1, {-5, -9}}, {1, {-5, 9}}, {1, 0}},
  };
  for (const auto& c : cases) {
    write({.start = c.start, .end = c.end});
    std::pair<int32_t, int32_t> codes;
    nutm012(in(store_closed(c.domain)), &codes.first, &codes.second, &ier);
    EXPECT_EQ(codes, c.codes);
  }
}

TEST_F(PassSteps, BuilderFindsTheSideOfTheDomainAndCountsPieces) {
  const BuiltPasses built = build(1, u_shape(), line({-500, 100}, {500, 100}), 40, 4);
  // The levels are 100, 60, 20 and -20, going down because the domain lies below the base line.
  // The U splits the first two into two pieces each, and the last level misses it, so the running
  // count stays at 5.
  EXPECT_THAT(built.passes, ElementsAre(2, 4, 5, 5));
  EXPECT_THAT(built.pieces,
              ElementsAre(Piece({0, 100}, {30, 100}), Piece({70, 100}, {100, 100}), Piece({0, 60}, {30, 60}),
                          Piece({70, 60}, {100, 60}), Piece({0, 20}, {100, 20})));
}

TEST_F(PassSteps, OtherClassesClipWholePassesInTheirOwnOrder) {
  const Shape domain = with_attribute(plate, 2), base_line = line({60, 5}, {50, 5});
  EXPECT_EQ(build(5, domain, base_line, 10, 3).ier, 10) << "no corner mode";
  // Without this setting the same call has just failed with 10, so it must precede the loop.
  noxwi4(in(1), in(8), in(1), &ier);
  // The base line is at height 5 and the step is 10. Class 4 delivers the levels of class 5
  // backwards. Class 2 with a count of two gives 25 and 35, not the two nearest the base line.
  const std::pair<int32_t, std::vector<double>> orders[] = {{5, {5, 15, 25, 35}}, {4, {35, 25, 15, 5}}, {2, {25, 35}}};
  for (const auto& [operation_class, levels] : orders) {
    const BuiltPasses built = build(operation_class, domain, base_line, 10, static_cast<int32_t>(levels.size()));
    ASSERT_THAT(built.pieces, SizeIs(levels.size()));
    for (std::size_t k = 0; k < levels.size(); ++k) {
      // The base line spans only x = 60 to 50, yet each pass crosses the whole plate, in the
      // direction of that line.
      EXPECT_THAT(built.pieces[k], Piece({100, levels[k]}, {0, levels[k]}));
      EXPECT_THAT(stored(built.passes[k]), Follows(built.pieces[k]));
    }
  }
  // Only the attribute differs from the domain that worked above: edges marked 3 do not bound a
  // pass, so none is found.
  EXPECT_EQ(build(5, with_attribute(plate, 3), base_line, 10, 3).ier, 35) << "nothing cuts";
}

TEST_F(PassSteps, ClippingLengthensAPassUnlessItIsMarked) {
  const Shape domain = with_attribute(plate, 2);
  Point from, to;
  const auto clip = [&](int32_t pass) {
    int32_t clipped = 0;
    nutm113(&domain.n, domain.ityp.data(), domain.tmat.data(), domain.icer.data(), &pass, &clipped, from.data(),
            to.data(), &ier);
    return ier;
  };
  // A pass marked 5 is not lengthened, and from x = 40 to 50 it reaches no edge by itself.
  EXPECT_EQ(clip(store_open(with_attribute(line({40, 5}, {50, 5}), 5))), 35);

  // The pass is stored before any failure is set up, so that only allocations made while clipping
  // can fail. Its slope is 0.6, so lengthened both ways it meets the corners (0, 0) and (100, 60).
  const int32_t pass = store_line({10, 6}, {50, 30});
  // Each round makes a later allocation fail, until clipping succeeds. The failure still pending
  // afterwards proves that the last round never got as far as the k-th allocation, so every
  // earlier one was tried.
  for (int k = 1; fail_allocation(k), clip(pass) != 0; ++k) EXPECT_THAT(ier, testing::AnyOf(10, 36));
  EXPECT_TRUE(allocation_failure_pending());
  EXPECT_THAT(line(from, to), Piece({0, 0}, {100, 60}));
}

TEST_F(PassSteps, StretchIsCutOnSegmentsAndArcs) {
  const Shape hook = Pen({-9, -9}).line_to({0, 0}).line_to({10, 0}).arc_to({10, 20}, pi).shape();
  const auto stretch = [&](Point from, Point to) {
    // Each call gets a fresh copy, so nothing that nutm116 does to the arrays can reach the next
    // call.
    Shape pass = hook;
    int32_t number = -1;
    nutm116(&pass.n, pass.ityp.data(), pass.tmat.data(), pass.icer.data(), from.data(), to.data(), &number, &ier);
    return number;
  };
  const Shape cut = stored(stretch({4, 0}, {20, 10}));
  // The arc has its centre at (10, 10), so (20, 10) is its middle. The stretch keeps 6 of the
  // segment and a quarter turn of the arc.
  EXPECT_THAT(cut, NearShape(Pen({4, 0}).line_to({10, 0}).arc_to({20, 10}, pi / 2).shape()));
  EXPECT_THAT(cut.ityp, ElementsAre(2, 3));
  // The points must follow the direction of the pass. In reverse order there is no stretch, and
  // the number is 0.
  EXPECT_EQ(stretch({20, 10}, {4, 0}), 0);
  EXPECT_EQ(ier, 10);
}

TEST_F(PassSteps, TrimmingGivesWholePiecesOnly) {
  const Shape notched = polygon({{0, 0}, {49, 0}, {50, 20}, {51, 0}, {100, 0}, {100, 60}, {0, 60}});
  // The line only touches the top of the circle. An outermost pass keeps this as a piece of no
  // length; an inner pass drops it.
  EXPECT_THAT(trimmed(circle(9), line({-50, 9}, {50, 9}), true), ElementsAre(Piece({0, 9}, {0, 9})));
  EXPECT_THAT(trimmed(circle(9), line({-50, 9}, {50, 9}), false), IsEmpty());
  // The pass ends at x = 80, inside the right leg, so the piece that begins at 70 has no end on
  // the outline and is left out.
  EXPECT_THAT(trimmed(u_shape(), line({-50, 70}, {80, 70}), false), ElementsAre(Piece({0, 70}, {30, 70})));
  EXPECT_THAT(trimmed(plate, line({50, 0}, {150, 0}), true), IsEmpty()) << "its one corner is its last contact";
  EXPECT_THAT(trimmed(notched, line({-50, 19.995}, {150, 19.995}), false),
              ElementsAre(Piece({0, 19.995}, {100, 19.995})))
      << "the two crossings of the notch are 0.0005 apart";
}

TEST_F(PassSteps, OnlyACornerBoundsAnOutermostPiece) {
  const Shape pass = line({-100, 0}, {300, 0});
  const struct {
    double record[4];
    int32_t verdict;
  } cases[] = {{{0, 0, 1, 1.25}, 1},
               {{0, 0, 5, 1.25}, 1},
               {{100, 0, 2, 1.5}, 1},
               {{50, 0, 1.5, 1.375}, -1},
               // recorded on the bottom edge, 0.0005 short of the corner
               {{99.9995, 0, 1.999995, 1.49999875}, 1},
               {{0, 0, std::nan(""), 1.25}, -1}};
  for (const auto& c : cases) {
    int32_t verdict = 0;
    nutm125(&plate.n, plate.tmat.data(), plate.icer.data(), &pass.n, pass.tmat.data(), pass.icer.data(), c.record,
            &verdict);
    EXPECT_EQ(verdict, c.verdict);
  }
}

TEST_F(PassSteps, ReplungeBridgesGapsShorterThanTheClearance) {
  write({.stock = 1});
  // The first pass is empty and the second owns all three pieces. Their gaps are 6 and 5.9, on
  // either side of the clearance of 10 / 2 + 1 = 6.
  const CallerStack<int32_t> passes{0, 3};
  const PieceStacks ends{{segment({0, 0}, {10, 0}), segment({16, 0}, {20, 0}), segment({25.9, 0}, {30, 0})}};
  const auto abscissas = [&](int32_t linking, int32_t replunge, int32_t pass = 2) {
    CallerStack<double> x, y;
    nutm121(in(0), &linking, &replunge, &pass, &passes.handle, &ends.start_x.handle, &ends.start_y.handle,
            &ends.end_x.handle, &ends.end_y.handle, &x.handle, &y.handle, &ier);
    EXPECT_EQ(y.handle == 0, ier != 0);
    return ier == 0 ? x.records() : std::vector<double>{};
  };
  EXPECT_THAT(abscissas(one_way, 0), ElementsAre(0, 10, 16, 20, 25.9, 30));
  // Only the gap of 5.9 is bridged; one exactly as long as the clearance stays. The order is
  // reversed because the second pass of a zig-zag runs back.
  EXPECT_THAT(abscissas(zig_zag, 1), ElementsAre(30, 16, 10, 0));
  abscissas(one_way, 0, 3);
  EXPECT_EQ(ier, 35);

  Point vector;
  nutm123(Point{0, 0}.data(), Point{3, 4}.data(), vector.data(), &ier);
  // The vector has the length of the clearance, 6, and points from the second point back to the
  // first: -6 * (0.6, 0.8). Two equal points give no direction and fail with 4.
  EXPECT_THAT(vector, NearPoint({-3.6, -4.8}));
  nutm123(Point{3, 4}.data(), Point{3, 4}.data(), vector.data(), &ier);
  EXPECT_EQ(ier, 4);
}

TEST_F(PassSteps, AssemblyLinksFromATipButNotFromNowhere) {
  write({.linking = zig_zag});
  const Shape diamond = polygon({{0, -10}, {10, 0}, {0, 10}, {-10, 0}});
  const Curve across = segment({-10, 0}, {10, 0});
  // The first pass is a single point, which makes no pass move of its own but still gives the link
  // a place to start.
  const Path from_tip = assembled(diamond, {1, 2}, {segment({0, -10}, {0, -10}), across});
  EXPECT_THAT(from_tip.shapes(), ElementsAre(Piece({0, -10}, {10, 0}), Piece({10, 0}, {-10, 0})));
  EXPECT_EQ(from_tip.moves.at(0).kind, Move::link);
  // An empty first pass leaves nothing to link from, yet it still counts: the second pass runs
  // from right to left all the same.
  EXPECT_THAT(assembled(diamond, {0, 1}, {across}).shapes(), ElementsAre(Piece({10, 0}, {-10, 0})));
}

TEST_F(PassSteps, LinkGoesRoundTheContourAwayFromThePreviousPass) {
  const double shifted_plane[9] = {1000, 1, 0, 0, 0, 1, 0, 0, 0};
  // These points are given before the shift by 1000, while the domain and the link are in the
  // plane's own coordinates: x = 1010 becomes 10.
  const Point from{1010, 0}, to{1000, 10}, next_end{1100, 10};
  const std::pair<Point, Shape> cases[] = {
      {{1090, 0}, polyline({{10, 0}, {0, 0}, {0, 10}})},
      {{1005, 0}, polyline({{10, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 10}})},
  };
  for (const auto& [previous_start, expected] : cases) {
    // The link must not depend on which corner the closed outline happens to start at.
    for (const Shape& domain : every_rotation(plate)) {
      CallerSide link;
      nutm151(&domain.n, domain.tmat.data(), domain.icer.data(), from.data(), to.data(), previous_start.data(),
              next_end.data(), shifted_plane, &link.n, link.tmat, link.icer, link.idx, link.handles, &ier);
      EXPECT_THAT(link.shape(), NearShape(expected));
    }
  }
}

TEST_F(PassSteps, LinkStartsAtItsPassJustBeyondAShortArc) {
  const Shape domain = rounded_rectangle(1000, 60, 2);
  // The start lies on the top edge, 0.0009 past the end of the corner arc at x = 998. The link has
  // to begin there and must not take in a part of the arc.
  const Point from{998 - 0.0009, 60}, to{500, 60}, elsewhere{0, 30};
  CallerSide link;
  nutm151(&domain.n, domain.tmat.data(), domain.icer.data(), from.data(), to.data(), elsewhere.data(), elsewhere.data(),
          xy_plane, &link.n, link.tmat, link.icer, link.idx, link.handles, &ier);
  EXPECT_THAT(link.shape(), NearShape(line(from, to), 0.001));
}

TEST_F(PassSteps, LinkIsAppendedToAPathInTemporaryArrays) {
  CallerSide path{line({0, 0}, {100, 0})};
  // nutm150f gets index values one lower than those CallerSide keeps. They are copied back with 1
  // added before rows() and codes() are read, so that these see where the arrays are after the
  // call.
  int64_t idx[] = {path.idx[0] - 1, path.idx[1] - 1};
  nutm150f(in(store_closed(plate)), Point{100, 0}.data(), Point{100, 7}.data(), Point{0, 0}.data(), Point{0, 7}.data(),
           &path.n, path.tmat, path.icer, path.handles, idx, &path.cap, &ier);
  EXPECT_EQ(path.cap, 21);
  path.idx[0] = idx[0] + 1;
  path.idx[1] = idx[1] + 1;
  EXPECT_THAT(shape_of(path.n, path.rows(), path.codes()), NearShape(polyline({{0, 0}, {100, 0}, {100, 7}})));
}

}  // namespace
}  // namespace qor::test
