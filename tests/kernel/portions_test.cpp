#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using Range = std::array<double, 2>;

const Shape box = square(10);

TEST(WParameter, NamesAnElementAndALocalParameter) {
  // The plain conversion, then the walking one forwards and backwards. 0 is "not written".
  const struct {
    double w;
    std::array<int, 3> elements;
    int ier = 0;
  } cases[] = {{1 - 5e-10, {1, 1, 1}}, {2, {2, 2, 1}},      {3 - 5e-10, {3, 3, 2}}, {4 - 5e-10, {3, 3, 3}},
               {4 + 5e-10, {3, 3, 3}}, {0.5, {0, 0, 0}, 1}, {5, {0, 0, 0}, 2},      {NAN, {0, 0, 0}, 1}};
  for (const auto& c : cases) {
    std::array<int, 3> elements{};
    std::array<double, 3> t{};
    int32_t ier = 0;
    lhjjas(in(3), &c.w, &elements[0], &t[0], &ier);
    ncswrc(in(1), in(3), &c.w, &elements[1], &t[1]);
    ncswrc(in(-1), in(3), &c.w, &elements[2], &t[2]);
    EXPECT_EQ(std::pair(elements, ier), std::pair(c.elements, c.ier)) << c.w;
    for (int k = 0; k < 3 && ier == 0; ++k) EXPECT_NEAR(elements[k] + t[k], c.w, 1e-9);
  }
}

TEST(WParameter, GivesPointsTangentsCurvaturesAndLengths) {
  const Shape side = Pen({0, 0}).line_to({4, 0}).arc_to({8, 0}, -pi).shape();
  const double* tmat = side.tmat.data();
  const int32_t* icer = side.icer.data();
  double w = 0, value = 0;
  Point p;
  int32_t ier = 0;
  ncjwon(in(2), in(side.tmat[8] - pi / 2), &side.n, tmat, icer, &w, &ier);
  EXPECT_DOUBLE_EQ(w, 2.5);
  ncwxpt(&side.n, tmat, icer, &w, p.data(), &ier);
  EXPECT_THAT(p, NearPoint({6, 2}));
  lhjroc(&side.n, tmat, icer, &w, &value, &ier);
  EXPECT_DOUBLE_EQ(value, -0.5);
  ncwtan(&side.n, tmat, icer, in(2.0), in(1), p.data(), &ier);
  EXPECT_THAT(p, NearPoint({0, 1}));
  ncwtan(&side.n, tmat, icer, in(2.0), in(0), p.data(), &ier);
  EXPECT_THAT(p, NearPoint({-1, 0}));
  EXPECT_EQ(ncwtan(&side.n, tmat, icer, in(1.0), in(0), p.data(), &ier), 1);
  EXPECT_EQ(ier, 228);
  cnleng(tmat, icer, &side.n, in(1), in(0.25), in(2), in(0.5), &value);
  EXPECT_DOUBLE_EQ(value, 3 + pi);
  cnleng(tmat, icer, &side.n, in(1), in(0.25), in(1), in(0.75), &value);
  EXPECT_DOUBLE_EQ(value, 2);
}

TEST(WParameter, TellsHowTheSideTurns) {
  const Shape side = Pen({0, 0})
                         .line_to({1, 0})
                         .line_to({2, 0})
                         .arc_to({2, 2}, pi)
                         .arc_to({2, 4}, -pi)
                         .arc_to({2, 6}, pi)
                         .line_to({2, 9})
                         .shape();
  for (const auto& [w, expected] :
       {std::pair{1.0, 3}, {1.5, 0}, {2, 0}, {3, 1}, {4, 5}, {4.5, 2}, {5, 4}, {6, 2}, {7, 3}}) {
    int32_t shape = 9, ier = 0;
    EXPECT_EQ(lhjwcv(&w, &side.n, side.tmat.data(), side.icer.data(), &shape, &ier), 0);
    EXPECT_EQ(shape, expected) << w;
  }
}

TEST(Portion, IsCutInPlace) {
  const struct {
    Range w;
    Shape kept;
  } cases[] = {{{1.25, 1.75}, polyline({{2.5, 0}, {7.5, 0}})},
               {{2, 3}, polyline({{10, 0}, {10, 10}})},
               {{1.5, 3.5}, polyline({{5, 0}, {10, 0}, {10, 10}, {5, 10}})},
               {{1.5, 1.5}, {}},
               {{3.5, 1.5}, {}},
               {{1.7, 1.2}, {}},
               {{2, 9}, box}};
  for (const auto& c : cases) {
    Shape side = box;
    ncwrel(in(0), c.w.data(), &side.n, side.tmat.data(), side.icer.data(), side.ityp.data());
    EXPECT_THAT(side, NearShape(c.kept)) << c.w[0];
  }
}

TEST(Portion, WrapsRoundAClosedSideWhenAsked) {
  const struct {
    int mode;
    Range w;
    int n;
    double length;
  } cases[] = {{2, {3.5, 1.5}, 3, 20}, {-2, {2.5, 2.5}, 5, 40}, {1, {3.5, 1.5}, 0, 0}, {2, {9, 1.5}, 4, 40}};
  for (const auto& c : cases) {
    CallerSide side(box);
    int32_t ier = 0;
    ncwrelb(&c.mode, c.w.data(), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
    const Shape kept = shape_of(side.n, side.rows(), side.codes());
    EXPECT_EQ(kept.n, c.n);
    EXPECT_THAT(kept, HasLength(c.length));
    EXPECT_LT(largest_inner_gap(kept), 1e-9);
  }
}

TEST(Portion, IsAppendedWithoutHarmToTheTarget) {
  const Shape own = polyline({{0, 50}, {9, 50}});
  const Shape with_stub = polyline({{0, 0}, {10, 0}, {10.0015, 0}, {20, 0}});
  const Shape with_speck = polyline({{0, 0}, {10, 0}, {10.0005, 0}});
  const struct {
    Shape source;
    Range w;
    double added;
    int ier = 0;
  } cases[] = {{box, {3, 2}, 10},
               {box, {1.25, 1.5}, 2.5},
               {box, {1.99995, 3.00005}, 10},
               {box, {1.99991, 1.99995}, 0},
               {with_stub, {2.4, 2.6}, 0},
               {with_speck, {2.1, 3}, 0},
               {box, {1, 7}, 0, 2}};
  for (const auto& c : cases) {
    CallerSide target(own);
    int32_t ier = 0;
    ncwcop(in(0), c.w.data(), &c.source.n, c.source.tmat.data(), c.source.icer.data(), c.source.ityp.data(), &target.n,
           target.tmat, target.icer, target.ityp, target.idx, target.handles, &target.cap, &ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(target.shape().element(1), own.element(1));
    EXPECT_THAT(target.shape(), HasLength(9 + c.added)) << c.w[0];
  }
}

TEST(Portion, IsWalkedEitherWay) {
  const Shape open = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const Shape backwards = polyline({{5, 10}, {10, 10}, {10, 0}, {2.5, 0}});
  const struct {
    Shape source;
    int keep, direction;
    Range w;
    Shape copy;
    int ier = 0;
  } cases[] = {{box, 1, 1, {3.5, 1.25}, polyline({{5, 10}, {0, 10}, {0, 0}, {2.5, 0}})},
               {box, 1, -1, {3.5, 1.25}, backwards},
               {box, 0, -1, {3.5, 1.25}, reversed(backwards)},
               {box, 1, 1, {2, 2}, starting_at(box, 2)},
               {box, 1, 0, {1, 2}, {}, 1},
               {open, 1, 1, {3, 1}, {}, 2},
               {open, 1, -1, {2, 2}, {}, 3},
               {box, 1, -1, {1.5, 9}, {}, 1}};
  for (const auto& c : cases) {
    CallerSide target;
    int32_t ier = 0;
    ncwcob(in(0), &c.keep, &c.direction, c.w.data(), Range{0.001, 1e-6}.data(), &c.source.n, c.source.tmat.data(),
           c.source.icer.data(), c.source.ityp.data(), &target.n, target.tmat, target.icer, target.ityp, target.idx,
           target.handles, &target.cap, &ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_THAT(target.shape(), NearShape(c.copy));
  }
}

TEST(Sampling, TakesEveryVertexAndAtMostAStep) {
  const auto sample = [](const Shape& side, double step, int32_t expected_ier, int32_t expected_capacity) {
    CallerBlock<double> block;
    int32_t count = 0, capacity = 0, ier = 0;
    ncwiaho(&step, &side.n, side.tmat.data(), side.icer.data(), &count, &block.origin, &block.index, &block.handle,
            &capacity, &ier);
    EXPECT_EQ(std::pair(ier, capacity), std::pair(expected_ier, expected_capacity));
    return block.values(count);
  };
  EXPECT_THAT(sample(polyline({{0, 0}, {10, 0}, {10, 1}}), 3, 0, 8), ElementsAre(1, 1.25, 1.5, 1.75, 2));
  EXPECT_THAT(sample(box, 100, 0, 103), ElementsAre(1, 2, 3, 4));
  sample(box, 0, 256, 0);
  sample(box, 1e-12, 36, 0);
}

}  // namespace
}  // namespace qor::test
