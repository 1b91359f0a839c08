#include <array>
#include <bit>
#include <set>

#include "contour_table/stored.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Queries = WithTable;

constexpr int32_t planes[] = {plane, plane};

auto Near(const std::vector<double>& expected) { return Pointwise(DoubleNear(1e-9), expected); }

struct Comparison {
  int32_t ier = 0;
  double d = 0;
  std::array<double, 4> points{};
  std::array<int32_t, 2> results{};
};

Comparison compare(int32_t mode, const Shape& a, const Shape& b, double tolerance = 0.001) {
  const int32_t numbers[] = {store(a), store(b)};
  Comparison c;
  c.ier = call(nrtad2n, mode, planes, numbers, tolerance, &c.d, c.points.data(), c.results.data());
  return c;
}

TEST_F(Queries, TwoContoursAreCompared) {
  const Shape big = square(10), small = square(2, {4, 4});
  const Comparison nearest = compare(1, big, circle(2, {15, 3}));
  EXPECT_NEAR(nearest.d, 3, 1e-9);
  EXPECT_THAT(nearest.points, Near({10, 3, 13, 3}));
  EXPECT_EQ(nearest.results[0], 2);

  EXPECT_THAT(compare(2, big, big).results, ElementsAre(1, 1));
  EXPECT_THAT(compare(2, big, square(10, {5, 5})).results, ElementsAre(1, 1));
  EXPECT_THAT(compare(2, big, small).results, ElementsAre(1, 0));
  EXPECT_THAT(compare(2, big, square(2, {20, 0})).results, ElementsAre(0, 0));
  EXPECT_DOUBLE_EQ(compare(2, big, small).d, 5);
  EXPECT_THAT(compare(4, big, small).results, ElementsAre(1, 0));
  EXPECT_THAT(compare(4, small, big).results, ElementsAre(0, 1));

  const Shape axis = polyline({{0, 0}, {20, 0}});
  const Comparison dip = compare(3, polyline({{2, 1}, {6, -2}, {10, 1}}), axis);
  EXPECT_DOUBLE_EQ(dip.d, -2);
  EXPECT_THAT(dip.points, Near({6, -2, 6, 0}));
  EXPECT_DOUBLE_EQ(compare(3, polyline({{2, 1}, {6, 2}}), axis).d, 0.001);

  EXPECT_EQ(compare(5, big, small).ier, 256);
  EXPECT_EQ(compare(1, big, small, 0).ier, 256);
  EXPECT_EQ(call(nrtad2n, 2, planes, std::array{-1, -1}.data(), 1.0, 0.0, nullptr, std::array{0, 0}.data()), 256);
}

std::vector<std::vector<double>> take_records(const double* origin, int64_t* descriptor, int slots) {
  const auto* reals = static_cast<const double*>(qor_temporary_array(origin, QOR_KIND_REAL, descriptor[1]));
  std::vector<std::vector<double>> records;
  for (int k = 0; k < descriptor[3]; ++k) records.emplace_back(reals + k * slots, reals + (k + 1) * slots);
  detes8(&descriptor[0]);
  return records;
}

/// With the kind turned into a real.
std::vector<std::vector<double>> passages(const Shape& a, const Shape& b, double reach, double step, double margin) {
  const int32_t numbers[] = {store(a), store(b)};
  double origin = 0;
  int64_t descriptor[4] = {};
  EXPECT_EQ(call(nrtad2d, reach, step, planes, numbers, margin, &origin, descriptor), reach < step ? 0 : 256);
  auto records = take_records(&origin, descriptor, 7);
  for (auto& record : records) record[0] = static_cast<double>(std::bit_cast<int64_t>(record[0]));
  return records;
}

TEST_F(Queries, ClosePassagesRepeatTheFirstSampleOrFallBackOnTheClosestPair) {
  const Shape plain = with_attributes(square(10), {0, 0, 0, 0});
  const Shape wall = polyline({{-5, -1}, {15, -1}});
  EXPECT_THAT(passages(plain, wall, 0.5, 6, 1),
              ElementsAre(Near({0, 0, 0, 1, 0, -1, 1.25}), Near({0, 5, 0, 1.5, 5, -1, 1.5}),
                          Near({0, 10, 0, 2, 10, -1, 1.75}), Near({0, 0, 0, 1, 0, -1, 1.25})));

  const Shape spike = polyline({{3, -9}, {4, -2}, {5, -9}});
  EXPECT_THAT(passages(plain, spike, 0.5, 6, 0), ElementsAre(Near({4, 4, 0, 1.4, 4, -2, 2})));
  EXPECT_THAT(passages(plain, spike, 0.5, 6, 2), ElementsAre(Near({0, 5, 0, 1.5, 4, -2, 2})));
  EXPECT_THAT(passages(with_attributes(plain, {1, 1, 1, 1}), spike, 0.5, 6, 2),
              ElementsAre(Near({0, 4, 0, 1.4, 4, -2, 2})))
      << "on a flagged element the sample moves opposite its foot";
  passages(plain, wall, 2, 1, 0);
}

TEST_F(Queries, APassageStaysOnItsOwnStretchWhenAnotherIsSlightlyNearer) {
  const Shape flagged = with_attributes(rectangle(20, 4), {1, 1, 1, 1});
  std::set<double> heights;
  for (const auto& record : passages(flagged, polyline({{10, 1.99}, {10.01, 1.99}}), 0.1, 0.3, 1.95)) {
    EXPECT_NEAR(record[1], 10, 0.02);
    heights.insert(record[2]);
  }
  EXPECT_THAT(heights, ElementsAre(0, 4));
}

TEST_F(Queries, OneContourIsMeasured) {
  store(reversed(rectangle(10, 5)), 1);
  store(Pen({0, 0}).line_to({4, 0}).arc_to({4, 4}, pi).shape(), 2);
  int64_t results[4];
  double real = 0;
  EXPECT_EQ(call(nrtannu, 1, plane, 1, results, &real), 0);
  EXPECT_EQ(std::pair(real, results[0]), std::pair(30.0, int64_t{1}));
  call(nrtannu, 1, plane, 2, results, &real);
  EXPECT_EQ(results[0], 0);
  call(nrtannu, 4, plane, 1, results, &real);
  EXPECT_EQ(results[0], -1);

  const auto longest = [&](int32_t mode, int32_t number) {
    EXPECT_EQ(call(nrtannu, mode, plane, number, results, &real), 0);
    return take_records(&real, results, 3);
  };
  EXPECT_THAT(longest(2, 1), ElementsAre(Near({5, 5, 2.5}), Near({5, 0, 4.5})));
  EXPECT_THAT(longest(2, 2), ElementsAre(Near({2, 0, 1.5})));
  EXPECT_THAT(longest(3, 2), ElementsAre(Near({6, 2, 2.5})));
  EXPECT_EQ(call(nrtannu, 5, plane, 1, results, &real), 256);
}

TEST_F(Queries, AFilteredIntersectionCountsOnlyThePickedElements) {
  store(with_attributes(square(10), {0, 0, 0, 1}), 1);
  const Shape line = polyline({{-5, 2}, {15, 2}});
  const auto crossings = [&](int32_t mode) {
    int32_t counts[3], flags = 0;
    double origin = 0;
    int64_t blocks[6] = {};
    EXPECT_EQ(call(nrtacin, mode, std::array<int32_t, 2>{ITYP, 1}.data(), 1, line.tmat.data(), line.icer.data(), plane,
                   1, counts, &origin, &flags, blocks),
              mode < 3 ? 0 : 256);
    const auto* reals = static_cast<const double*>(qor_work_array(&origin, QOR_KIND_REAL, blocks[0]));
    const std::vector<double> records(reals, reals + 4 * counts[0]);
    detes8(&blocks[2]);
    detes8(&blocks[3]);
    return records;
  };
  EXPECT_THAT(crossings(1), Near({10, 2, 1.75, 2.2, 0, 2, 1.25, 4.8}));
  EXPECT_THAT(crossings(2), Near({0, 2, 1.25, 1.8}));
  crossings(3);
}

TEST_F(Queries, TheFirstFlaggedRunIsCutOut) {
  const Shape shape = l_shape();
  const auto first_run = [&](const std::vector<int32_t>& flags, int32_t error, int32_t expect_closed) {
    CallerSide run;
    int32_t closed = -1;
    EXPECT_EQ(call(nrtafp, plane, store(with_attributes(shape, flags)), 0.001, &run.n, run.tmat, run.icer, run.idx,
                   run.handles, &run.cap, &closed),
              error);
    EXPECT_EQ(closed, expect_closed);
    return run.shape();
  };
  EXPECT_THAT(first_run({0, 1, 1, 0, 1, 0}, 0, 0), NearShape(shape_of({shape.element(2), shape.element(3)})));
  EXPECT_THAT(first_run({1, 1, 1, 1, 1, 1}, 0, 1), NearShape(shape));
  first_run({0, 2, 2, 0, 0, 0}, 256, 0);
}

TEST_F(Queries, MixedFlagsGiveOneCopyForEachRun) {
  using Flags = std::vector<int32_t>;
  const struct {
    Flags given, filled;
    int32_t result;
    int start;
    std::vector<Flags> copies;
  } cases[] = {
      {{1, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 1, 0, {}},
      {{2, 0, 0, 2, 0, 0}, {2, 2, 2, 2, 2, 2}, 0, 0, {}},
      {{1, 0, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 1}, -1, 2, {{0, 0, 1, 1, 1, 1}}},
      {{2, 1, 0, 2, 1, 1}, {2, 1, 2, 2, 1, 1}, -1, 1, {{0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1}}},
  };
  for (const auto& c : cases) {
    const int32_t source = store(with_attributes(l_shape(), c.given));
    call(nrtmig, plane, source, ITYP_CONT1, 6, 0.0);
    CallerList<int32_t> list;
    int32_t result = 9;
    EXPECT_EQ(
        call(nrtabsh, plane, source, &result, &list.count, &list.origin, &list.index, &list.handle, &list.capacity), 0);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(stored(source).ityp, c.filled);
    std::vector<Flags> copies;
    for (const int32_t number : list.items()) {
      copies.push_back(stored(number).ityp);
      EXPECT_THAT(stored(number), NearShape(starting_at(l_shape(), c.start)));
      EXPECT_EQ(std::tuple(integer_of(ITYP_CONT1, number), integer_of(IUSER + 3, number), integer_of(IFERME, number)),
                std::tuple(6, source, 0));
    }
    EXPECT_EQ(copies, c.copies);
  }
}

TEST_F(Queries, PointsAgainstAContour) {
  store(Pen({0, 0}).line_to({10, 0}).line_to({10, 4}).arc_to({6, 8}, pi / 2).shape(), 1);
  store(square(10), 2);
  store(polyline({{0, 0}, {5, 0}, {2, 0}}), 3);
  store(polygon({{10, 0}, {-8, 6}, {3, -9}, {3, 9}, {-8, -6}}), 4);  // twice round its middle, which no ray decides
  const double half = std::sqrt(0.5);
  const struct {
    int32_t mode, number;
    Point input;
    double d;
    int32_t integer;
    std::vector<double> reals;
  } cases[] = {
      {1, 1, {4, -3}, 3, 0, {4, 0, 1.4}},  {1, 1, {3, 12}, 5, 0, {6, 8, 4}}, {3, 1, {2.5}, 0, 0, {10, 2, 0}},
      {2, 1, {2}, 0, 1, {half, half, 0}},  {5, 1, {2}, 0, 1, {1, 0, 0}},     {6, 1, {2}, 0, 1, {0, 1, 0}},
      {5, 1, {1}, 0, 1, {1, 0, 0}},        {6, 1, {4}, 0, 1, {-1, 0, 0}},    {2, 1, {3}, 0, 0, {0, 1, 0}},
      {2, 2, {5}, 0, 1, {half, -half, 0}}, {2, 3, {2}, 0, 1, {1, 0, 0}},     {6, 3, {2}, 0, 1, {-1, 0, 0}},
      {4, 2, {5, 5}, 0, -1, {0, 0, 0}},    {4, 2, {10, 5}, 0, 0, {0, 0, 0}}, {4, 2, {12, 5}, 0, 1, {0, 0, 0}},
      {4, 4, {1, 1}, 0, -1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    double d = -1;
    int32_t integer = 9;
    std::array<double, 3> reals{};
    EXPECT_EQ(call(nrtprpt, c.mode, c.input.data(), plane, c.number, &d, &integer, reals.data()), 0);
    EXPECT_NEAR(d, c.d, 1e-9);
    EXPECT_EQ(integer, c.integer);
    EXPECT_THAT(reals, Near(c.reals));
  }
  EXPECT_EQ(call(nrtprpt, 7, 1.0, plane, 1, 0.0, 0, 0.0), 256);

  double d = 0;
  int32_t attribute = 0;
  EXPECT_EQ(call(nrtproj, plane, 2, Point{4, 12}.data(), &d, &attribute), 0);
  EXPECT_EQ(std::pair(d, attribute), std::pair(2.0, 3));
}

TEST_F(Queries, TheLaterOfTwoEquallyNearContoursWins) {
  store(square(2, {-4, 0}), 1);
  store(square(2, {2, 0}), 2);
  store(square(2, {9, 0}), 3);
  const auto nearest = [](const std::vector<int32_t>& numbers, int32_t error = 0, int32_t mode = 1) {
    int32_t best = -1;
    EXPECT_EQ(
        call(nrtkbfo, mode, plane, Point{0, 1}.data(), static_cast<int32_t>(numbers.size()), numbers.data(), &best),
        error);
    return best;
  };
  EXPECT_EQ(nearest({1, 2, 3}), 2);
  EXPECT_EQ(nearest({3, 2, 1}), 1);
  EXPECT_EQ(nearest({99}), 99);
  nearest({1, 99}, 3);
  nearest({}, 256);
  EXPECT_EQ(nearest({1}, 228, 2), 0);
}

TEST_F(Queries, TheProbeIsARectangleOnTheLeftOfItsLine) {
  int32_t number = 0;
  EXPECT_EQ(call(nrtkdpl, 1, plane, std::array{1.0, 2.0, 0.0, 5.0}.data(), &number), 0);
  EXPECT_THAT(
      stored(number),
      NearShape(translated(scaled(polygon({{0, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}), 1e5), {1, 2})));
  EXPECT_EQ(call(nrtkdpl, 1, plane, std::array{1.0, 2.0, 0.0, 0.0}.data(), &number), 256);
  EXPECT_EQ(call(nrtkdpl, 2, plane, std::array{1.0, 2.0, 0.0, 5.0}.data(), &number), 256);
  EXPECT_EQ(row_count(), 1);
}

}  // namespace
}  // namespace qor::test
