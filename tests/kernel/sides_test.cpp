#include "platform/allocation_faults.hpp"
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

const Curve speck = segment({3, 3}, {3, 3.0005});

std::vector<int32_t> attributes_of(const Shape& shape) { return {shape.ityp.begin(), shape.ityp.begin() + shape.n}; }

TEST(GrowableSide, GrowsByTwentiesAndKeepsItsCapacityWhenThatFails) {
  CallerSide side;
  int32_t ier = 0;
  const auto reserve = [&](int32_t needed) {
    ncsalc(in(-1), &needed, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
    return side.cap;
  };
  EXPECT_THAT((std::array{reserve(0), reserve(1), reserve(20), reserve(21), reserve(101)}),
              ElementsAre(0, 20, 20, 40, 120));
  EXPECT_EQ(side.handles[2], 0);
  fail_allocation(2);
  EXPECT_EQ(reserve(500), 120);
  EXPECT_EQ(ier, 36);
  EXPECT_EQ(reserve(INT32_MAX), 120);
}

TEST(GrowableSide, DropsExactlyTheDegenerateElementsThatItIsGiven) {
  const Curve good = segment({7, 7}, {8, 8});
  const Shape added = Shape{}.add(speck, 11).add(arc({0, 0}, 5, 1, 1.0001), 12).add(good, 13).add(speck, 14);
  CallerSide side(shape_of({good, speck, good}));
  int32_t ier = 0;
  ncsins(in(0), &added.n, added.tmat.data(), added.icer.data(), added.ityp.data(), in(2), &side.n, side.tmat, side.icer,
         side.ityp, side.idx, side.handles, &side.cap, &ier);
  EXPECT_THAT(attributes_of(side.shape()), ElementsAre(1, 13, 2, 3));
  const auto replace = [&](std::array<int32_t, 2> range) {
    ncsrmp(in(0), in(3), &added.tmat[5], &added.icer[1], &added.ityp[1], range.data(), &side.n, side.tmat, side.icer,
           side.ityp, side.idx, side.handles, &side.cap, &ier);
    return ier;
  };
  EXPECT_EQ(replace({3, 4}), 0);
  EXPECT_THAT(attributes_of(side.shape()), ElementsAre(1, 13, 13));
  EXPECT_EQ(replace({3, 4}), 256);
}

TEST(GrowableSide, CarriesAFourthArray) {
  const Shape box = square(1);
  const int32_t marks[] = {21, 22, 23, 24};
  CallerSide side;
  int32_t ier = 0;
  ncsal1(in(3), side.tmat, side.icer, side.ityp, side.fourth, side.idx, side.handles, &side.cap, &ier);
  for (const int32_t position : {1, 3})
    ncsin1(&box.n, box.tmat.data(), box.icer.data(), box.ityp.data(), marks, &position, &side.n, side.tmat, side.icer,
           side.ityp, side.fourth, side.idx, side.handles, &side.cap, &ier);
  auto* fourth = static_cast<int32_t*>(qor_work_array(side.fourth, QOR_KIND_INT32, side.idx[3]));
  ncsdl1(std::array{2, 5}.data(), &side.n, side.rows(), side.codes(), side.attributes(), fourth);
  Shape copy = Shape{}.with_room(4);
  int32_t copied[4];
  ncsco1(&side.n, side.rows(), side.codes(), side.attributes(), fourth, copy.tmat.data(), copy.icer.data(),
         copy.ityp.data(), copied);
  EXPECT_THAT(copied, ElementsAre(21, 24, 23, 24));
  EXPECT_THAT(copy.ityp, ElementsAre(1, 4, 3, 4));
}

TEST(Side, IsCopiedOverItselfAndCutShort) {
  Shape side = square(1);
  ncscop(in(0), in(3), side.tmat.data(), side.icer.data(), side.ityp.data(), &side.tmat[5], &side.icer[1],
         &side.ityp[1]);
  EXPECT_THAT(side.ityp, ElementsAre(1, 1, 2, 3));
  ncsdel(in(-1), std::array{1, 2}.data(), &side.n, side.tmat.data(), side.icer.data(), nullptr);
  EXPECT_EQ(side, polyline({{1, 0}, {1, 1}, {0, 1}}));
}

TEST(Side, IsReversedAndRestarted) {
  const Shape given = Pen({0, 0}).line_to({4, 0}).arc_to({4, 4}, 2).close();
  Shape a = given, b = given, c = given;
  std::array<uint8_t, 3> flags{0, 0xFF, 0};
  ncsinv(in(0), &a.n, a.tmat.data(), a.icer.data(), a.ityp.data());
  cnkor1(&b.n, b.tmat.data(), b.icer.data());
  cnkori(&c.n, c.tmat.data(), flags.data());
  EXPECT_THAT((std::array{a, b, c}), testing::Each(NearShape(reversed(given))));
  EXPECT_THAT(a.ityp, ElementsAre(3, 2, 1));
  for (const int32_t k : {-1, 0, 1, 2, 3, 4}) {
    Shape restarted = given;
    cnkdlc(&restarted.n, restarted.tmat.data(), restarted.icer.data(), &k);
    EXPECT_EQ(restarted, starting_at(given, k == 1 || k == 2 ? k + 1 : 1));
  }
  ncsinv(in(0), in(0), nullptr, nullptr, nullptr);
  EXPECT_THAT(trail_records(), ElementsAre("NCSINV 228"));
}

TEST(Side, LosesItsShortElements) {
  const Shape given = shape_of({speck, segment({0, 0}, {0.001, 0}), arc({0, 0}, 1, 0, 0.0005), arc({0, 0}, 1, 0, 1)});
  Shape side = given;
  int32_t ier = 0;
  ncsnet(in(0), &side.n, side.tmat.data(), side.icer.data(), side.ityp.data(), &ier);
  EXPECT_THAT(attributes_of(side), ElementsAre(4));
  side = given;
  cnknet(&side.n, side.tmat.data(), side.icer.data(), &ier);
  EXPECT_EQ(side, shape_of({given.element(2), given.element(4)}));
  for (const int32_t code : {1, 6}) {
    side = shape_of({{speck.row, code}});
    cnknet(&side.n, side.tmat.data(), side.icer.data(), &ier);
  }
  EXPECT_THAT(trail_records(), ElementsAre("CNKNET 142", "CNKNET 256"));
}

TEST(Side, IsExtendedAlongItsTangents) {
  const struct {
    int mode, attribute;
    double from, to;
    std::vector<int32_t> attributes;
  } cases[] = {{1, 0, -5, 1, {1, 1}}, {2, 9, 0, 6, {1, 9}}, {0, 9, -100000, 100001, {9, 1, 9}}, {-3, 9, 0, 1, {1}}};
  for (const auto& c : cases) {
    CallerSide side(polyline({{0, 0}, {1, 0}}));
    int32_t ier = 0;
    ncsext(&c.attribute, &c.mode, in(5.0), &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap,
           &ier);
    EXPECT_EQ(std::pair(start_of(side.shape()).x, end_of(side.shape()).x), std::pair(c.from, c.to));
    EXPECT_EQ(attributes_of(side.shape()), c.attributes);
  }
  CallerSide empty;
  int32_t ier = 0;
  ncsext(in(0), in(0), in(5.0), &empty.n, empty.tmat, empty.icer, empty.ityp, empty.idx, empty.handles, &empty.cap,
         &ier);
  EXPECT_EQ(ier, 228);
}

TEST(Side, WithGapsKeepsItsLongerPart) {
  const Shape late = polyline({{4, 0}, {10, 0}, {20, 0}});
  const struct {
    Shape given, kept;
  } cases[] = {
      {Pen({0, 0}).line_to({10, 0}).move_to({12, 0}).line_to({13, 0}).shape(), polyline({{0, 0}, {10, 0}})},
      {Pen({0, 0}).line_to({10, 0}).move_to({10, 1}).line_to({8, 1}).shape(), polyline({{0, 0}, {8, 0}})},
      {Pen({0, 0})
           .line_to({1, 0})
           .move_to({2, 0})
           .line_to({3, 0})
           .move_to({4, 0})
           .line_to({10, 0})
           .line_to({20, 0})
           .shape(),
       late},
      {late, late},
  };
  for (auto [side, kept] : cases) {
    int32_t ier = 0;
    ncstci(in(-1), &side.n, side.tmat.data(), side.icer.data(), nullptr, &ier);
    EXPECT_THAT(side, NearShape(kept));
  }
}

TEST(Motions, MoveRigidlyAndComeBack) {
  const Shape wheel = shape_of({arc({3, 1}, 2, 0, 2 * pi), arc({3, 1}, 1, 3 * pi, pi)});
  for (const Shape& given : {rounded_rectangle(9, 7, 2), reversed(flower(6)), wheel}) {
    Shape shape = given;
    double* tmat = shape.tmat.data();
    int32_t* icer = shape.icer.data();
    for (int quarter = 1; quarter <= 4; ++quarter) {
      ncsrot(tmat, icer, &shape.n, in(quarter % 2 ? 90.0 : -270.0), Point{}.data(), tmat, icer);
      EXPECT_THAT(shape, NearShape(turned(given, quarter * pi / 2)));
    }
    const double diagonal[] = {1, 1, -4, -4};
    ncssym(&shape.n, tmat, icer, diagonal, tmat, icer);
    const Point sample = point_at(given, 2.3);
    EXPECT_THAT(point_at(shape, 2.3), NearPoint({sample.y, sample.x}));
    ncssym(&shape.n, tmat, icer, diagonal, tmat, icer);
    ncstra(tmat, icer, &shape.n, Point{2, -4}.data(), tmat, icer);
    EXPECT_THAT(shape, NearShape(translated(given, {2, -4})));
    lhprl(tmat, Point{1, -2}.data(), icer, in(-2.0), tmat, &shape.n);
    EXPECT_THAT(shape, NearShape(given));
    for (const Curve& curve : shape.elements())
      EXPECT_TRUE(!curve.is_arc() || (std::min(curve.row[3], curve.row[4]) >= 0 &&
                                      std::max(curve.row[3], curve.row[4]) <= 4 * pi + 1e-12));
  }
}

}  // namespace
}  // namespace qor::test
