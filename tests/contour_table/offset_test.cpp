#include <array>

#include "contour_table/operations/stored_offset.hpp"
#include "contour_table/stored.hpp"
#include "support/offset_sweep.hpp"
#include "support/open_profiles.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StoredOffset = WithTable;

struct Request {
  double thickness;
  std::array<int32_t, 3> filter{};
  int32_t mode = 1;
  int32_t corner = 1;
  int32_t error = 0;
};

std::vector<int32_t> offset_numbers(int32_t number, const Request& r) {
  CallerList<int32_t> list;
  EXPECT_EQ(call(nrtkbo, r.mode, plane, number, r.corner, r.thickness, r.filter.data(), nullptr, &list.count,
                 &list.origin, &list.index, &list.handle, &list.capacity),
            r.error);
  return list.items();
}

std::vector<Shape> offset(const Shape& shape, const Request& request) {
  return stored(offset_numbers(store(shape), request));
}

TEST_F(StoredOffset, OfARectangle) {
  for (const Shape& shape : every_rotation(rectangle(20, 10))) {
    EXPECT_THAT(offset(shape, {2}), HasPiecesOfArea(1, 96));
    EXPECT_THAT(offset(shape, {-2}), HasPiecesOfArea(1, 320 + 4 * pi));
    EXPECT_THAT(offset(shape, {0}), HasPiecesOfArea(1, 200));
    EXPECT_THAT(offset(shape, {6}), IsEmpty());
  }
  EXPECT_THAT(offset({}, {1}), IsEmpty());
  offset(square(10), {.thickness = 1, .mode = 3, .error = 303});
  offset(square(10), {.thickness = 1, .corner = 0, .error = 310});
}

TEST_F(StoredOffset, OfAnOpenSide) {
  const auto numbers = offset_numbers(store(polyline({{0, 0}, {10, 0}, {10, 10}})), {-1});
  EXPECT_THAT(stored(numbers), ElementsAre(HasLength(20 + pi / 2)));
  EXPECT_EQ(integer_of(IFERME, numbers.at(0)), 0);
}

TEST_F(StoredOffset, KeepsEveryValidStretchOfAnOpenContour) {
  for (const OpenProfileCase& c : known_open_profiles()) {
    for (const double distance : c.distances) {
      for (const int32_t corner : {1, 2}) {
        EXPECT_EQ(fault_of_open_offset({c.profile, distance}, offset(c.profile, {distance, {}, 1, corner})), "")
            << c.name << " at " << distance << ", corner " << corner;
      }
    }
  }
  const auto routine = [](const OpenOffsetCase& c) { return std::optional{offset(c.profile, {c.distance})}; };
  EXPECT_THAT(open_offset_sweep(300, 19, routine).faults, IsEmpty());
}

TEST_F(StoredOffset, KeepsTheAttributesAndRecordsItsSource) {
  store(with_attributes(square(10), {11, 12, 13, 14}), 1);
  const int32_t number = offset_numbers(1, {.thickness = -2, .corner = 2}).at(0);
  EXPECT_EQ(link_of(number), (Link{{plane, plane}, 5, {0, 0}, {1, 0}, 1, 1, -2}));
  const Shape result = stored(number);
  EXPECT_THAT(result.ityp, testing::UnorderedElementsAre(11, 12, 13, 14, 0, 0, 0, 0));
  EXPECT_THAT(result.icer, testing::Each(testing::AnyOf(1, 2)));
}

/// A square of 30 round a cavity of 20, which a neck 2 wide joins to the outside.
Shape bottle() {
  return polygon(
      {{0, 0}, {30, 0}, {30, 30}, {16, 30}, {16, 25}, {25, 25}, {25, 5}, {5, 5}, {5, 25}, {14, 25}, {14, 30}, {0, 30}});
}

TEST_F(StoredOffset, TheOuterContourComesFirstAndHolesCanBeReversed) {
  for (const Shape& shape : every_rotation(bottle())) {
    for (const int32_t mode : {1, 2}) {
      const auto pieces = offset(shape, {.thickness = -2, .mode = mode});
      ASSERT_EQ(pieces.size(), 2U);
      EXPECT_GT(signed_area(pieces[0]), 900);
      EXPECT_NEAR(signed_area(pieces[1]), mode == 1 ? -256 : 256, 0.5);
    }
  }
}

TEST_F(StoredOffset, AFilterPicksTheElementsToThicken) {
  const Shape shape = with_attributes(rectangle(20, 10), {1, 2, 2, 2});
  EXPECT_THAT(offset(shape, {2, {1, ITYP, 1}}), HasPiecesOfArea(1, 160));
  EXPECT_THAT(offset(shape, {2, {2, ITYP, 1}}), HasPiecesOfArea(1, 128));
  EXPECT_THAT(offset(reversed(shape), {2, {1, ITYP, 1}}), HasPiecesOfArea(1, -(240 + 4 * pi)));
  EXPECT_THAT(offset(shape, {2, {2, ITYP, 9}}), HasPiecesOfArea(1, 96)) << "all picked";
  EXPECT_THAT(offset(shape, {2, {1, ITYP, 9}}), HasPiecesOfArea(1, 200)) << "none picked";
  EXPECT_THAT(offset(shape, {-2, {2, ITYP, 9}}), HasPiecesOfArea(1, 200)) << "never thinner";
}

TEST_F(StoredOffset, AThickenedNeckClosesACavity) {
  const Shape shape = reversed(with_attributes(bottle(), {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  // At each end the band's cap stands out by a half disc.
  EXPECT_THAT(offset(shape, {3, {1, ITYP, 1}}), ElementsAre(HasArea(-(900 + 4.5 * pi)), HasArea(400 - 4.5 * pi)));
}

TEST_F(StoredOffset, Sweep) {
  const auto routine = [](const OffsetCase& c) { return offset(c.source, {c.distance}); };
  EXPECT_THAT(faults_in_offset_sweep(200, Holes::kept, routine), IsEmpty());
}

TEST(Thickening, BandsRoundRunsAreUnited) {
  CallerSet set;
  EXPECT_EQ(set.add_band(polyline({{0, 0}, {10, 0}}), 1), 1);
  EXPECT_THAT(set.contours(), HasPiecesOfArea(1, -(20 + pi)));
  EXPECT_EQ(set.add_band(polyline({{5, -5}, {5, 5}}), 1), 1);
  EXPECT_THAT(set.contours(), HasPiecesOfArea(1, -(36 + 2 * pi)));
  EXPECT_EQ(set.add_band(polyline({{50, 0}, {60, 0}}), 1), 0);
}

TEST(Thickening, ARunWithoutABandAddsNothing) {
  CallerSet set;
  EXPECT_EQ(set.add_band(polyline({{0, 0}, {10, 0}}), 0), 0);
  EXPECT_EQ(set.count, 0);
}

TEST(Thickening, ABandThatMeetsNothingLeavesItsHole) {
  CallerSet set;
  set.add_band(polyline({{50, 0}, {60, 0}}), 1);
  EXPECT_EQ(set.add_band(polyline({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0.5}}), 1), 1);
  EXPECT_THAT(set.contours(), ElementsAre(HasArea(-(20 + pi)), HasArea(18 * 18)));
}

TEST(Thickening, SeveralRunsOfOneContour) {
  const Shape shape = rectangle(20, 10);
  const auto thicken = [&](std::array<int32_t, 4> flags, CallerSet& set) {
    return call(nrtkbhe, 2.0, 0.001, 4, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), flags.data(),
                &set.tmat, &set.icer, &set.ityp, &set.bounds, &set.count, set.idx, set.handles, set.capacities);
  };
  CallerSet set;
  EXPECT_EQ(thicken({1, 0, 1, 0}, set), 0);
  EXPECT_THAT(set.contours(), HasPiecesOfArea(1, 120));
  EXPECT_EQ(thicken({1, 0, 0, 1}, set), 0);
  EXPECT_THAT(set.contours(), HasPiecesOfArea(1, 144));
  EXPECT_EQ(thicken({0, 0, 0, 0}, set), 0);
  EXPECT_EQ(set.count, 0);
  EXPECT_EQ(thicken({1, 1, 1, 1}, set), 256);
}

TEST_F(StoredOffset, ADomainVanishesAtHalfItsWidth) {
  store(rectangle(20, 10), 1);
  store(reversed(rectangle(16, 6, {2, 2})), 2);
  store({}, 3);
  const auto vanishes = [](const std::vector<int32_t>& numbers, double depth) {
    return contour_table::ComputeOffset(NumberStack{CallerStack<int32_t>{numbers}.handle}, depth);
  };
  EXPECT_FALSE(vanishes({1}, 4.9));
  EXPECT_TRUE(vanishes({1}, 5.1));
  EXPECT_FALSE(vanishes({1, 2}, 1.1));
  EXPECT_TRUE(vanishes({1, 2}, 1.2));
  EXPECT_FALSE(vanishes({}, 100));
  EXPECT_EQ(attempt([&] { vanishes({1, 3}, 1); }), Error::service_failed);
}

}  // namespace
}  // namespace qor::test
