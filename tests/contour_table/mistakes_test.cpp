// What callers send by mistake to the table and to its operations, and the want of memory along their main roads.
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "contour_table/stored.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/work_memory.hpp"

namespace qor::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Mistakes = WithTable;

TEST_F(Mistakes, CallsOutOfOrder) {
  const Shape shape = square(10);
  int32_t out = 0;
  EXPECT_EQ(call(nrtcls, TMAT, 4, nullptr, shape.tmat.data()), 4) << "no row yet";
  EXPECT_EQ(call(nrtclh, RLISTE, 1, nullptr, shape.tmat.data()), 8) << "no row opened";
  EXPECT_EQ(call(nrtcld, ITYP, 4, 0, 0.0), 4);
  EXPECT_EQ(call(nrtmaz, 4), 0) << "nothing is open";
  EXPECT_EQ(call(nrtrip, plane, &out), 8) << "no key was ever written";
  EXPECT_EQ(call(nrtrin, plane, 1, &out), 8);
  EXPECT_EQ(call(nrtcoc, 1, &out), 8);
  store(shape, 1);
  store(square(2), 2);

  // While a row is open, the operations that store rows refuse before they change anything.
  begin_row(4, 3);
  int32_t planes[] = {plane, plane};
  CallerList<int32_t> list;
  const std::array<int32_t, 4> options{1, 0, 1, 1};
  const std::array<int32_t, 3> no_filter{};
  EXPECT_EQ(call(nrtkbt, options.data(), planes, 1, 1, 1, 1, 2, &list.count, &list.origin, &list.index, &list.handle,
                 &list.capacity, std::array<int32_t, 3>{}.data()),
            8);
  EXPECT_EQ(call(nrtkbo, 1, plane, 1, 1, 1.0, no_filter.data(), nullptr, &list.count, &list.origin, &list.index,
                 &list.handle, &list.capacity),
            8);
  EXPECT_EQ(call(nrtkdpl, 1, plane, std::array{0.0, 0.0, 1.0, 0.0}.data(), &out), 8);
  EXPECT_EQ(call(nrtciv, 1, plane, 1), 8) << "ITYP is pending";
  finish_row(square(3));
  EXPECT_EQ(row_count(), 3);
  EXPECT_EQ(stored(1), shape);

  // A row that is committed and then left half written blocks the writers until it is closed.
  begin_row(4, 4);
  EXPECT_EQ(call(nrtcal, 4), 8);
  EXPECT_EQ(call(nrtcdb, nullptr, nullptr, nullptr), 0);
  finish_row(square(4));
  EXPECT_EQ(stored(4), square(4));
}

TEST_F(Mistakes, BadRows) {
  store(square(1), 1);
  store(square(2), 2);
  int32_t out = 0, flag = 0;
  for (const int32_t row : {0, -5, 3, 1'000'000}) {
    SCOPED_TRACE(row);
    const int32_t word = row < 1 ? 4 : 5;
    EXPECT_EQ(call(nrtric, row, &out, &flag), word);
    EXPECT_EQ(call(nrtril, row, &out, &flag), word);
    EXPECT_EQ(call(nrtcmj, row), word);
    EXPECT_EQ(call(nrtcoc, row, &out), word);
    EXPECT_EQ(read_error(IPLAN_REF, row, 0), word);
    EXPECT_EQ(read_error(IGENER, row, 0), word);
    EXPECT_EQ(call(nrtdcpq, 1, row, 2), word);
    EXPECT_EQ(call(nrtdcpq, 1, 1, row), word);
    CallerList<int32_t> list;
    EXPECT_EQ(call(nrtrit, ICER, row, &list.count, &list.origin, nullptr, &list.index, &list.handle, &list.capacity),
              word);
  }
  EXPECT_EQ(row_count(), 2);
  EXPECT_THAT(stored({1, 2}), ElementsAre(square(1), square(2)));
}

// Counts of which a hundred rows would not fit in one work block, as every row would otherwise ask for gigabytes.
TEST_F(Mistakes, UserAttributesThatNoRowCouldHold) {
  constexpr int32_t most_integers = 10'737'418, most_reals = 5'368'709;
  for (const auto& [code, most] : {std::pair{IUSER, most_integers}, {RUSER, most_reals}}) {
    SCOPED_TRACE(code);
    for (const int32_t count : {most + 1, std::numeric_limits<int32_t>::max()}) {
      EXPECT_EQ(call(nrtdgen, code, count), 6);
    }
    EXPECT_EQ(call(nrtdgen, code, most), 0);
    int32_t declared = 0;
    EXPECT_EQ(call(nrtrgen, code, &declared), 0);
    EXPECT_EQ(declared, most);
  }
  EXPECT_EQ(call(nrtdgen, IUSER, 10) + call(nrtdgen, RUSER, 1), 0);
  store(square(10), 1);
  EXPECT_EQ(stored(1), square(10));
}

TEST_F(Mistakes, CountsOfNoneAndBelow) {
  const Shape shape = square(10);
  store(shape, 1);
  int32_t out = 0;
  for (const int32_t n : {0, -1, -1000, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(n);
    const int32_t planes[] = {plane, plane};
    CallerList<int32_t> list;
    int32_t counts[3] = {}, flags = 0;
    double records = 0;
    int64_t blocks[6] = {};
    EXPECT_EQ(call(nrtacin, 1, std::array<int32_t, 2>{ITYP, 1}.data(), n, shape.tmat.data(), shape.icer.data(), plane,
                   1, counts, &records, &flags, blocks),
              256);
    int32_t nearest = -1;
    EXPECT_EQ(call(nrtkbfo, 1, plane, Point{0, 0}.data(), n, &out, &nearest), 256);
    EXPECT_EQ(call(nrtmis, plane, 1, TMAT, n, nullptr, shape.tmat.data()), 19);
    EXPECT_EQ(call(nrtmis, plane, 1, IUSER, n, &out, nullptr), 19);

    CallerSet set;
    EXPECT_EQ(call(nrtkbhe, 1.0, 0.001, n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), shape.ityp.data(),
                   &set.tmat, &set.icer, &set.ityp, &set.bounds, &set.count, set.idx, set.handles, set.capacities),
              256);
    int32_t changed = 9;
    EXPECT_EQ(call(nrtkbhu, 1.0, 0.001, n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), &set.tmat,
                   &set.icer, &set.ityp, &set.bounds, &set.count, &changed, set.idx, set.handles, set.capacities),
              197)
        << "no element to offset";
    EXPECT_EQ(std::pair(changed, set.count), std::pair(0, 0));

    const std::vector<int32_t> bounds{0, 4};
    EXPECT_EQ(call(nrtlbt, planes, 0, 1, 4, 0, 0, 0.0, n, bounds.data(), 4, shape.tmat.data(), shape.icer.data(),
                   shape.ityp.data(), &list.count, &list.origin, &list.index, &list.handle, &list.capacity, &out),
              0);
    EXPECT_THAT(list.items(), testing::IsEmpty());
    begin_row(4, 2);
    EXPECT_EQ(call(nrtlbu, planes, 1, 4, 0, n, shape.tmat.data(), shape.icer.data(), shape.ityp.data()), 228)
        << "a row needs an element to be closed or not";
    for (const int32_t code : {TMAT, ICER}) call(nrtcls, code, 0, &out, shape.tmat.data());
    call(nrtcli, IFERME, 0, 0.0);
    EXPECT_EQ(call(nrtmaz, 0), 0);
    begin_row(4, 3);
    call(nrtcls, TMAT, 4, nullptr, shape.tmat.data());
    call(nrtcmi, ITYP, 4, &out);
    EXPECT_EQ(call(nrtcld, ITYP, n, 0, 0.0), n == 0 ? 0 : 6);
    call(nrtcmi, ITYP, 2, &out);
    finish_row(shape);

    CallerList<int32_t> bounds_out;
    CallerSide result;
    std::array<int32_t, 3> relations{};
    for (const auto& [na, nb] : {std::pair{n, 4}, {4, n}}) {
      ShapeSet both = set_of({shape, shape});
      EXPECT_EQ(call(nrtkbiu, std::array{1, 0, 1}.data(), &out, &bounds_out.count, 1, na, nb, both.tmat.data(),
                     both.icer.data(), both.ityp.data(), &out, &bounds_out.origin, &bounds_out.index,
                     &bounds_out.handle, &bounds_out.capacity, &result.n, result.tmat, result.icer, result.ityp,
                     result.idx, result.handles, &result.cap, relations.data()),
                n == 0 ? 228 : 256);
      EXPECT_EQ(result.n, 0);
    }
    int32_t size_a = n, size_b = 4;
    int32_t cuts = 0;
    CallerSide pair{set_of({shape, shape})};
    EXPECT_EQ(call(nrtkbr, nullptr, &size_a, &size_b, pair.tmat, pair.icer, pair.ityp, pair.idx, pair.handles,
                   &pair.cap, &cuts),
              n == 0 ? 0 : 256);
    Shape side = shape;
    EXPECT_EQ(call(nrtkbl, 1, nullptr, n, &records, nullptr, 4, side.tmat.data(), side.icer.data(), n,
                   shape.tmat.data(), shape.icer.data(), &cuts),
              0);
    EXPECT_EQ(cuts, 0);
  }
  EXPECT_EQ(stored(1), shape);
  EXPECT_EQ(row_count(), 9) << "two rows for each count, and none for the refusals";
}

/// An operation that stores rows, and how its rows must look when it succeeds.
struct Road {
  const char* name;
  std::function<int32_t(CallerList<int32_t>&)> run;
  int results;
  double area;
};

TEST_F(Mistakes, WantOfMemoryAlongTheMainRoads) {
  const Shape notched = with_attributes(u_shape(10, 10, 4, 7), {1, 2, 3, 4, 5, 6, 7, 8});
  const Shape bar = rectangle(8, 2, {1, 5});
  const Shape small = reversed(square(1, {1, 1}));
  const Shape bottle = polygon(
      {{0, 0}, {30, 0}, {30, 30}, {16, 30}, {16, 25}, {25, 25}, {25, 5}, {5, 5}, {5, 25}, {14, 25}, {14, 30}, {0, 30}});
  store(notched, 1);
  store(bar, 2);
  store(small, 3);
  store(with_attributes(rectangle(20, 10), {1, 2, 2, 2}), 4);
  store(bottle, 5);
  store(with_attributes(rectangle(20, 10), {1, 2, 1, 2}), 6);
  const auto boolean = [](int32_t operation, int32_t b, int32_t sense_b) {
    return [=](CallerList<int32_t>& list) {
      int32_t planes[] = {plane, 0};
      return call(nrtkbt, std::array{1, 0, 1, 1}.data(), planes, 1, 1, operation, sense_b, b, &list.count, &list.origin,
                  &list.index, &list.handle, &list.capacity, std::array<int32_t, 3>{}.data());
    };
  };
  const auto offset = [](int32_t number, double thickness, std::array<int32_t, 3> filter, int32_t mode = 1) {
    return [=](CallerList<int32_t>& list) {
      return call(nrtkbo, mode, plane, number, 1, thickness, filter.data(), nullptr, &list.count, &list.origin,
                  &list.index, &list.handle, &list.capacity);
    };
  };
  const auto split = [](CallerList<int32_t>& list) {
    int32_t result = 0;
    return call(nrtabsh, plane, 6, &result, &list.count, &list.origin, &list.index, &list.handle, &list.capacity);
  };
  const Road roads[] = {
      {"union of crossing contours", boolean(1, 2, 1), 2, 80},
      {"difference of crossing contours", boolean(3, 2, 1), 1, 64},
      {"difference of nested contours", boolean(3, 3, -1), 2, 71},
      // The rounded square of 12, less the channel that is left of the notch, and the rounding at its mouth.
      {"plain offset", offset(1, -1, {}), 1, 144 - (4 - pi) - 2 * 7 - 2 * (1 - pi / 4)},
      // The neck closes, and the cavity is a hole that runs as the outline does.
      {"offset with holes reversed", offset(5, -2, {}, 2), 2, 34 * 34 - 4 * (4 - pi) + 16 * 16},
      {"partial offset", offset(4, 2, {1, ITYP, 1}), 1, 160},
      {"split by flags", split, 2, 400},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    for (int k = 1;; ++k) {
      const int blocks = live_blocks();
      const int32_t rows = row_count();
      CallerList<int32_t> list;
      fail_allocation(k);
      const int32_t ier = road.run(list);
      const bool finished = allocation_failure_pending();
      fail_allocation(0);
      if (finished) {
        ASSERT_EQ(ier, 0);
        EXPECT_GT(k, 2) << "the road takes memory";
        EXPECT_THAT(stored(list.items()), HasPiecesOfArea(road.results, road.area));
        break;
      }
      ASSERT_EQ(ier, 36) << "allocation " << k;
      EXPECT_EQ(list.count, 0) << k;
      EXPECT_LE(live_blocks(), blocks + (list.handle != 0 ? 1 : 0)) << k;
      EXPECT_GE(row_count(), rows);
      if (row_count() > rows) {
        EXPECT_LT(row_count() - rows, road.results)
            << "allocation " << k << ": the numbers of all the stored rows are lost";
      }
      EXPECT_THAT(stored({1, 2, 3}), ElementsAre(notched, bar, small)) << k;
      ASSERT_EQ(stored(store(square(1))), square(1)) << "the table takes rows again after allocation " << k;
    }
  }
}

TEST_F(Mistakes, NumbersThatAreNotFinite) {
  const int32_t other = store(square(10, {5, 5}));
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    for (const std::size_t k : {0, 3, 6, 12, 15, 18}) {  // coordinates, not the unused fifth reals of segments
      Shape spoiled = square(10);
      spoiled.tmat[k] = bad;
      const int32_t number = store(spoiled);
      int32_t planes[] = {plane, 0};
      for (const int32_t operation : {1, 2, 3}) {
        for (const auto& [a, b] : {std::pair{number, other}, {other, number}}) {
          CallerList<int32_t> list;
          call(nrtkbt, std::array{1, 0, 1, 1}.data(), planes, 1, a, operation, 1, b, &list.count, &list.origin,
               &list.index, &list.handle, &list.capacity, std::array<int32_t, 3>{}.data());
        }
      }
      for (const double thickness : {1.0, -1.0}) {
        CallerList<int32_t> list;
        EXPECT_EQ(call(nrtkbo, 1, plane, number, 1, thickness, std::array<int32_t, 3>{}.data(), nullptr, &list.count,
                       &list.origin, &list.index, &list.handle, &list.capacity),
                  23);
      }
      EXPECT_EQ(stored(other), square(10, {5, 5}));
      EXPECT_EQ(stored(store(square(1))), square(1)) << "the table takes rows again";
    }
  }
}

}  // namespace
}  // namespace qor::test
