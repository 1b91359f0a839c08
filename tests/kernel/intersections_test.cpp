/*
 * Tests intersections of two elements and of two whole sides, then the portions, sorting and
 * meeting that build on such lists. A record holds x, y and the places W1 and W2 on the two sides,
 * a place being the element number plus the parameter on it, so 2.5 is the middle of element 2.
 * Flags k and -k mark the two ends of overlap k. List keeps the kernel's growing blocks and
 * releases them, and PlainList builds the same list by a simple double loop that the kernel's
 * result must equal exactly.
 */
#include "platform/allocation_faults.hpp"
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Record = std::array<double, 4>;

/// A list of intersections as a caller holds it.
struct List {
  // Records, hits at points, and overlaps, in that order. The second can exceed the first, because
  // a hit that repeats a record is still counted.
  int32_t counts[3] = {};
  double origin = 0;
  int32_t flag_origin = 0;
  // The first two entries lead to the records and the flags, and the next two are what the
  // destructor releases. The last is the room in records and the one before it the same room in
  // reals, so 20 records go with 80.
  int64_t blocks[6] = {};
  int32_t ier = 0;

  List() = default;
  List(const Shape& a, const Shape& b) { add(a, b); }
  // A copy would release the same blocks twice. It would also hold origin at another address, and
  // blocks[0] is looked up together with that address.
  List(const List&) = delete;
  ~List() {
    detes8(&blocks[2]);
    detes8(&blocks[3]);
  }

  void add(const Shape& a, const Shape& b) {
    ncsint(&a.n, a.tmat.data(), a.icer.data(), &b.n, b.tmat.data(), b.icer.data(), counts, &origin, &flag_origin,
           blocks, &ier);
  }
  double* reals() { return static_cast<double*>(qor_work_array(&origin, QOR_KIND_REAL, blocks[0])); }
  int32_t* flag_block() { return static_cast<int32_t*>(qor_work_array(&flag_origin, QOR_KIND_INT32, blocks[1])); }
  std::vector<int32_t> flags() { return {flag_block(), flag_block() + counts[0]}; }
  std::vector<Record> records() {
    std::vector<Record> all(counts[0]);
    for (int k = 0; k < counts[0]; ++k) std::copy_n(reals() + 4 * k, 4, all[k].begin());
    return all;
  }
};

auto NearRecord(Record expected) { return testing::Pointwise(DoubleNear(1e-9), expected); }

TEST(ElementIntersection, GivesItsPointsAlongTheFirstElement) {
  const Curve line = segment({0, 0}, {10, 0});
  const Curve half = arc({0, 0}, 5, 0, pi);
  // npt is the number of points, except that 3 stands for an overlap given by its two ends. Points
  // run along the first element, so swapping secant and arc swaps (-4, 3) and (4, 3). The grazing
  // end counts as an overlap because its stretch up to (10, 0) stays within 0.001 of the line.
  const struct {
    const char* name;
    Curve first, second;
    int npt;
    std::vector<Point> points;
  } cases[] = {
      {"crossing", line, segment({4, -1}, {4, 3}), 1, {{4, 0}}},
      {"overlap", line, segment({12, 0}, {4, 0}), 3, {{4, 0}, {10, 0}}},
      {"end to end", line, segment({10, 0}, {12, 0}), 1, {{10, 0}}},
      {"near miss", line, segment({10, 1}, {10.1, -1}), 0, {}},
      {"grazing end", line, segment({9.99, 0.0009}, {10.1, -0.0009}), 3, {{9.99, 0}, {10, 0}}},
      {"circles", arc({0, 0}, 5, 0, 2 * pi), arc({6, 0}, 5, 0, 2 * pi), 2, {{3, 4}, {3, -4}}},
      {"tangent circles", half, arc({0, 7}, 2, pi, 2 * pi), 1, {{0, 5}}},
      {"two halves", half, arc({0, 0}, 5, pi, 2 * pi), 2, {{5, 0}, {-5, 0}}},
      {"two halves, head to head", half, arc({0, 0}, 5, 2 * pi, pi), 2, {{5, 0}, {-5, 0}}},
      {"overlap and a touch", half, arc({0, 0}, 5, pi / 2, 2 * pi), 3, {{0, 5}, {-5, 0}}},
      {"two overlaps", arc({0, 0}, 5, 0, 1.5 * pi), arc({0, 0}, 5, 2.5 * pi, pi), 3, {{-5, 0}, {0, -5}}},
      {"joined arcs", half, arc({0, 0}, 5, pi, 4), 1, {{-5, 0}}},
      {"one circle", half, arc({0, 0}, 5, 3.5 * pi, 2.5 * pi), 3, {{0, 5}, {-5, 0}}},
      {"secant", segment({-9, 3}, {9, 3}), half, 2, {{-4, 3}, {4, 3}}},
      {"secant of an arc", half, segment({-9, 3}, {9, 3}), 2, {{4, 3}, {-4, 3}}},
      {"tangent line", half, segment({-9, 5.0005}, {9, 5.0005}), 1, {{0, 5.0005}}},
      {"other half", half, segment({-9, -3}, {9, -3}), 0, {}},
  };
  for (const auto& c : cases) {
    for (const auto routine : {cnkinp, cnkinv}) {
      double points[2][6];
      int32_t npt = -1;
      routine(c.first.row.data(), c.second.row.data(), &c.first.code, &c.second.code, points[0], &npt);
      ASSERT_EQ(npt, c.npt) << c.name;
      for (int k = 0; const Point p : c.points) {
        const double* found = points[k++];
        EXPECT_THAT(p, NearPoint({found[0], found[1]})) << c.name;
        EXPECT_THAT(point_on(c.first, found[4]), NearPoint(p, 1e-3)) << c.name;
        EXPECT_THAT(point_on(c.second, found[5]), NearPoint(p, 1e-3)) << c.name;
      }
    }
  }
}

TEST(ElementIntersection, PlainFormsSnapOnlyWhereAsked) {
  const Curve line = segment({0, 0}, {10, 0});
  // The tee starts 0.0005 below the line and crosses it 0.0005 short of its end. cnkint reports
  // the bare parameters 0.99995 and 0.0005 / 1.0005, while cnkinu moves them to the ends, 1 and 0,
  // but leaves the point where it is.
  const Curve tee = segment({9.9995, -0.0005}, {9.9995, 1});
  const double* a = line.row.data();
  const double* b = tee.row.data();
  std::array<Record, 2> found{};
  int32_t npt = 0;
  cnkint(a, b, in(1), in(1), found[0].data(), &npt);
  EXPECT_THAT(found[0], NearRecord({9.9995, 0, 0.99995, 0.0005 / 1.0005}));
  cnkinu(a, b, in(1), in(1), found[0].data(), &npt);
  EXPECT_THAT(found[0], NearRecord({9.9995, 0, 1, 0}));
  cnkinr(a, reversed(line).row.data(), in(1), in(1), found[0].data(), &npt);
  EXPECT_EQ(npt, 3);
  EXPECT_THAT(found, ElementsAre(NearRecord({0, 0, 0, 1}), NearRecord({10, 0, 1, 0})));

  found = {};
  cnkin1(a, segment({10, 0}, {12, 0}).row.data(), found[0].data(), &npt);
  EXPECT_EQ(npt, 1);
  EXPECT_THAT(found, testing::Each(NearRecord({10, 0, 1, 0})));

  const Curve miss = segment({10, 1}, {10.1, -1});
  const Curve half = arc({0, 0}, 5, 0, pi);
  EXPECT_EQ(cnkin1(a, miss.row.data(), found[0].data(), &npt), 1);
  EXPECT_EQ(cnkin4(a, miss.row.data(), found[0].data(), &npt), 1);
  EXPECT_EQ(cnkin2(half.row.data(), arc({6, 0}, 5, pi, 2 * pi).row.data(), found[0].data(), &npt), 1);
  EXPECT_EQ(cnkin3(half.row.data(), a, found[0].data(), &npt), 0);
  EXPECT_THAT(found[0], NearRecord({5, 0, 0, 0.5}));
}

TEST(ElementIntersection, ExtendsSegmentsToAMitre) {
  // The first segment is extended past its end and the second back before its start. They meet at
  // (2, 0), which is parameter 2 on the first and -0.5 on the second. A first segment that heads
  // away, runs parallel or has no length gives no point, and one in line with the second gives 3.
  const struct {
    Curve first;
    int npt;
  } cases[] = {{segment({0, 0}, {1, 0}), 1},
               {segment({1, 0}, {0, 0}), 0},
               {segment({0, 0}, {0, 1}), 0},
               {segment({2, 0}, {2, 2}), 3},
               {segment({0, 0}, {0, 0}), 0}};
  for (const auto& c : cases) {
    std::array<Record, 2> found{};
    int32_t npt = -1;
    lhkin1(c.first.row.data(), segment({2, 1}, {2, 3}).row.data(), found[0].data(), &npt);
    EXPECT_EQ(npt, c.npt) << c.first;
    EXPECT_TRUE(npt != 1 || testing::Value(found[0], NearRecord({2, 0, 2, -0.5})));
  }
}

TEST(SideIntersection, OfTwoSquares) {
  List list(square(10), square(10, {5, 5}));
  EXPECT_THAT(list.records(), ElementsAre(NearRecord({10, 5, 2.5, 1.5}), NearRecord({5, 10, 3.5, 4.5})));
  EXPECT_THAT(list.counts, ElementsAre(2, 2, 0));
}

TEST(SideIntersection, RecordsAVertexOnceUnlessUnfiltered) {
  const Shape bent = polyline({{0, 0}, {5, 0}, {9, 3}});
  const Shape upright = polyline({{5, -1}, {5, 1}});
  List list(bent, upright);
  EXPECT_THAT(list.counts, ElementsAre(1, 2, 0));
  // The upright met both elements at their shared vertex, which made two hits but one record. The
  // same list now goes in again, and the unfiltered hits are added to it: 1 + 2 records and 2 + 2
  // hits.
  ncsin2(&bent.n, bent.tmat.data(), bent.icer.data(), &upright.n, upright.tmat.data(), upright.icer.data(), in(0),
         list.counts, &list.origin, &list.flag_origin, list.blocks, &list.ier);
  EXPECT_THAT(list.counts, ElementsAre(3, 4, 0));
}

TEST(SideIntersection, GrowsByTensAndSurvivesAFailedGrowth) {
  List list(polyline({{-5, 50}, {500, 50}}), comb(4));
  EXPECT_EQ(list.blocks[5], 10);
  const std::vector<Record> before = list.records();
  // The next call has to grow the list, whose room is 10, to hold 16 records. When an allocation
  // fails it must report 36 and leave the records and the room as they were, so that the same call
  // can succeed afterwards.
  fail_allocation(2);
  list.add(polyline({{-5, 40}, {500, 40}}), comb(4));
  EXPECT_EQ(list.ier, 36);
  EXPECT_EQ(list.records(), before);
  EXPECT_EQ(list.blocks[5], 10);
  list.add(polyline({{-5, 40}, {500, 40}}), comb(4));
  EXPECT_EQ(std::tuple(list.counts[0], list.blocks[4], list.blocks[5]), std::tuple(16, 80, 20));
}

/// The stretches of the first side that the overlaps of a list cover, each as its W1 from low to high, in order.
std::vector<double> overlaps_along_first(List& list) {
  const std::vector<Record> records = list.records();
  const std::vector<int32_t> flags = list.flags();
  std::vector<std::pair<double, double>> stretches;
  for (std::size_t k = 0; k < records.size(); ++k) {
    for (std::size_t m = 0; m < records.size(); ++m) {
      // Asking for the positive flag on k takes a pair once and not twice. minmax puts the lower
      // W1 first, whichever end carries the positive flag.
      if (flags[k] > 0 && flags[m] == -flags[k]) stretches.push_back(std::minmax(records[k][2], records[m][2]));
    }
  }
  std::ranges::sort(stretches);
  std::vector<double> ends;
  for (const auto& [low, high] : stretches) ends.insert(ends.end(), {low, high});
  return ends;
}

TEST(SideIntersection, GivesEveryStretchThatTwoArcsOfOneCircleShare) {
  const auto of_circle = [](double from, double to) { return arc({0, 0}, 5, from, to); };
  const auto side = [](std::initializer_list<Curve> curves) {
    Shape shape;
    for (const Curve& curve : curves) shape.add(curve);
    return shape;
  };
  // This arc and the one from pi to 2.5 pi share a stretch at either end. The stretch from 0 to pi
  // / 2 is the first third of this arc, W1 from 1 to 1 + 1/3, and the one from pi to 1.5 pi is the
  // last third, 1 + 2/3 to 2.
  const Shape three_quarters = side({of_circle(0, 1.5 * pi)});
  const struct {
    const char* name;
    Shape a, b;
    std::vector<double> stretches;  // each from its low W1 to its high one
  } cases[] = {
      {"one at either end", three_quarters, side({of_circle(pi, 2.5 * pi)}), {1, 1 + 1.0 / 3, 1 + 2.0 / 3, 2}},
      {"the other backwards", three_quarters, side({of_circle(2.5 * pi, pi)}), {1, 1 + 1.0 / 3, 1 + 2.0 / 3, 2}},
      {"the other cut in two",
       three_quarters,
       side({of_circle(pi, 2 * pi), of_circle(0, 0.5 * pi)}),
       {1, 1 + 1.0 / 3, 1 + 2.0 / 3, 2}},
      {"a stretch at the start and a point at the end",
       side({of_circle(0, pi)}),
       side({of_circle(pi, 2.5 * pi)}),
       {1, 1.5}},
      {"a circle, and an arc across its start",
       side({of_circle(0, 2 * pi)}),
       side({of_circle(1.5 * pi, 2.5 * pi)}),
       {1, 1.25, 1.75, 2}},
      {"an arc across the start of a circle",
       side({of_circle(1.5 * pi, 2.5 * pi)}),
       side({of_circle(0, 2 * pi)}),
       {1, 1.5, 1.5, 2}},
  };
  for (const auto& c : cases) {
    List list(c.a, c.b);
    EXPECT_EQ(2 * list.counts[2], std::ssize(c.stretches)) << c.name;
    EXPECT_THAT(overlaps_along_first(list), testing::Pointwise(DoubleNear(1e-9), c.stretches)) << c.name;
  }
  List list(three_quarters, side({of_circle(pi, 2.5 * pi)}));
  EXPECT_THAT(list.counts, ElementsAre(4, 0, 2));
  // Arcs that only touch at both ends give the two points as one intersection of them does.
  List touching(side({of_circle(0, pi)}), side({of_circle(pi, 2 * pi)}));
  EXPECT_THAT(touching.records(), ElementsAre(NearRecord({5, 0, 1, 2}), NearRecord({-5, 0, 2, 1})));

  // One intersection of two whole arcs holds what the header of cnkin2 says: the angles on the first arc.
  const struct {
    Curve first, second;
    int32_t npt;
    double at_first, at_second;
  } whole[] = {
      {of_circle(0, 1.5 * pi), of_circle(pi, 2.5 * pi), 3, pi, 1.5 * pi},  // the stretch at the end of the first
      {of_circle(0, pi), of_circle(pi, 2.5 * pi), 2, pi, 0.5 * pi},        // that stretch a point, and the far end
      {of_circle(0, 2 * pi), of_circle(1.5 * pi, 2.5 * pi), 3, 1.5 * pi, 0.5 * pi},  // the arc's ends
      {of_circle(1.5 * pi, 2.5 * pi), of_circle(0, 2 * pi), 3, 2 * pi, 2 * pi},      // nothing but the circle's start
  };
  // Two records have room for one stretch only. Where the arcs share more, the rows above fix
  // which one is given, as angles in radians on the first arc and not as W1.
  for (const auto& c : whole) {
    double points[2][4];
    int32_t npt = 0;
    EXPECT_EQ(cnkin2(c.first.row.data(), c.second.row.data(), points[0], &npt), 0);
    EXPECT_EQ(npt, c.npt);
    EXPECT_THAT(std::pair(points[0][2], points[1][2]),
                testing::FieldsAre(DoubleNear(c.at_first, 1e-9), DoubleNear(c.at_second, 1e-9)));
  }
}

/// A list as the plain double loop over all pairs of elements makes it, written from the description of the routine:
/// hits snapped onto the ends within the point tolerance, kept when they lie on both elements (or end an overlap), and
/// a hit that repeats an earlier record stands for it. `filter` false keeps every hit. Arcs of one circle that share
/// two stretches, for which the list parts an arc, do not arise among these shapes.
struct PlainList {
  std::vector<Record> records;
  std::vector<int32_t> flags;
  int32_t points = 0, overlaps = 0;

  PlainList(const Shape& a, const Shape& b, bool filter) {
    const double tol2 = 0.001, tol4 = tol2 * tol2;  // the point tolerance at the tests' scale, and its square
    const auto squared_distance = [](Point p, Point q) {
      return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    };
    // A parameter beyond an end moves onto it only if the point is within 0.001 of that end: on a
    // segment of length 5, t = -0.0001 is 0.0005 off and becomes 0. A parameter within the range
    // stays as it is, however near the end.
    const auto snapped = [&](double t, const double* p, const Curve& element) {
      if (!filter) return t;
      if (t <= -1e-11 && squared_distance(Point{p[0], p[1]}, start_of(element)) < tol4) t = 0;
      if (t >= 1.00000000001 && squared_distance(Point{p[0], p[1]}, end_of(element)) < tol4) t = 1;
      return t;
    };
    const auto inside = [](double t) { return -1e-11 < t && t < 1.00000000001; };
    for (int i = 1; i <= a.n; ++i) {
      for (int j = 1; j <= b.n; ++j) {
        const Curve first = a.element(i), second = b.element(j);
        double points6[2][6];
        int32_t npt = 0;
        cnkinp(first.row.data(), second.row.data(), &first.code, &second.code, points6[0], &npt);
        // The index of the record that stands for a hit, be it new or an earlier one, so that the
        // overlap flags below land on the right record.
        std::array<std::size_t, 2> standing{};
        int accepted = 0;
        for (int k = 0; k < std::min(npt, 2); ++k) {
          const double* p = points6[k];
          const double t1 = snapped(p[4], p, first), t2 = snapped(p[5], p, second);
          // The ends of an overlap are kept without the range test, so both entries of standing
          // are filled when npt is 3.
          if (filter && npt != 3 && !(inside(t1) && inside(t2))) continue;
          const Record record{p[0], p[1], i + t1, j + t2};
          std::size_t m = 0;
          // The point and both places must agree. On a closed side of four elements the common
          // vertex may have the places 1 and 5, and these stay two records.
          while (filter && m < records.size() &&
                 !(squared_distance(Point{records[m][0], records[m][1]}, Point{p[0], p[1]}) < tol4 &&
                   std::abs(records[m][2] - record[2]) < tol2 && std::abs(records[m][3] - record[3]) < tol2))
            ++m;
          if (!filter || m == records.size()) {
            m = records.size();
            records.push_back(record);
            flags.push_back(0);
          }
          standing[accepted++] = m;
        }
        if (npt == 3) {
          // The negative flag goes first: if one record stands for both ends, the positive flag is
          // the one that remains. A record shared with an earlier overlap takes the later number.
          flags[standing[1]] = -(overlaps + 1);
          flags[standing[0]] = ++overlaps;
        } else {
          points += accepted;
        }
      }
    }
  }
};

TEST(SideIntersection, GivesWhatThePlainLoopGivesInItsOrder) {
  Random random(3);
  std::size_t seen = 0, overlaps = 0;
  for (int k = 0; k < 1500; ++k) {
    // Shapes that cross, and shapes that touch or all but touch.
    const double size = k % 5 == 0 ? 0.0005 : 1;
    const Shape a = scaled(k % 2 ? subdivided(random_contour(random), 3) : rounded_rectangle(40, 20, 10 - k % 3), size);
    const Point step = size * Point{20.0 * random.integer(-2, 2), 10.0 * random.integer(-2, 2)};
    const Shape other = k % 4 == 1 ? scaled(random_contour(random), size) : k % 3 ? reversed(a) : subdivided(a, 2);
    // The jitter of up to 0.0015 straddles the 0.001 tolerance, also at size 0.0005, where the
    // whole rectangle is only 0.02 long.
    const Shape b = translated(other, (k % 2 ? Point{} : step) + random.point(-0.0015, 0.0015));
    for (const int32_t filter : {0, 1}) {
      List list;
      ncsin2(&a.n, a.tmat.data(), a.icer.data(), &b.n, b.tmat.data(), b.icer.data(), &filter, list.counts, &list.origin,
             &list.flag_origin, list.blocks, &list.ier);
      const PlainList plain(a, b, filter);
      ASSERT_EQ(list.records(), plain.records) << a << b;
      ASSERT_EQ(list.flags(), plain.flags) << a << b;
      ASSERT_THAT(list.counts, ElementsAre(std::ssize(plain.records), plain.points, plain.overlaps)) << a << b;
      seen += list.counts[0];
      overlaps += list.counts[2];
    }
  }
  EXPECT_GT(seen, 20000U);
  EXPECT_GT(overlaps, 1000U);
}

TEST(PortionIntersection, KeepsTheHitsInRangeAndOnTheExtensions) {
  const Shape line = polyline({{-9, 0}, {0, 0}, {10, 0}, {20, 0}});
  const Shape zigzag = polyline({{-5, 1}, {-5, -1}, {2, -1}, {2, 1}, {8, 1}, {8, -1}, {30, -1}, {30, 1}});
  // The zigzag crosses the line at x = -5, 2 and 8, which is W1 = 1 + 4/9, 2.2 and 2.8. A negative
  // bound asks for the extension beyond that end of the portion, and a hit on it gets W1 = -1
  // before the start and -2 after the end.
  const auto w1_of = [&](std::array<double, 2> w1, std::array<double, 2> w2) {
    List list;
    ncwint(w1.data(), line.tmat.data(), line.icer.data(), w2.data(), zigzag.tmat.data(), zigzag.icer.data(),
           list.counts, &list.origin, &list.flag_origin, list.blocks, &list.ier);
    std::vector<double> found;
    for (const Record& record : list.records()) found.push_back(record[2]);
    return found;
  };
  // The bounds may come in either order: 4 to 2.5 takes in the crossing at 2.8 but not the one at
  // 2.2.
  EXPECT_THAT(w1_of({4, 2.5}, {1, 8}), ElementsAre(DoubleNear(2.8, 1e-12)));
  // Beyond (20, 0) the extension reaches the last upright of the zigzag at x = 30.
  EXPECT_THAT(w1_of({3, -4}, {1, 8}), ElementsAre(-2));
  // The upright at x = 30 can be reached only by extending the line past its end, and the positive
  // 4 does not allow that.
  EXPECT_THAT(w1_of({-3, 4}, {6, -7.25}), testing::IsEmpty());
  EXPECT_THAT(w1_of({-3, -4}, {6, -7.25}), ElementsAre(-2));
  EXPECT_THAT(w1_of({-3, 4}, {1, 2}), ElementsAre(-1));
  EXPECT_THAT(w1_of({0.5, 4}, {1, 8}), testing::IsEmpty());
}

TEST(PortionIntersection, OfAVertexExtendsTheElementThatEndsThere) {
  const auto records_of = [](const Shape& side, std::array<double, 2> w1, const Shape& other) {
    List list;
    const std::array<double, 2> w2{1, 1.0 + other.n};
    ncwint(w1.data(), side.tmat.data(), side.icer.data(), w2.data(), other.tmat.data(), other.icer.data(), list.counts,
           &list.origin, &list.flag_origin, list.blocks, &list.ier);
    return list.records();
  };
  const Shape line = polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  const Shape across = polyline({{15, -5}, {15, 5}});
  // With equal bounds the portion is the single point (10, 0), so only its extensions can meet the
  // other side. Without the minus signs there are none.
  EXPECT_THAT(records_of(line, {-2, -2}, across), ElementsAre(NearRecord({15, 0, -2, 1.5})));
  EXPECT_THAT(records_of(line, {-2, -2.0000001}, across), ElementsAre(NearRecord({15, 0, -2, 1.5})));
  EXPECT_THAT(records_of(line, {2, 2}, across), testing::IsEmpty());
  // The end of the side, which has no element after it.
  EXPECT_THAT(records_of(line, {-4, -4}, translated(across, {20, 0})), ElementsAre(NearRecord({35, 0, -2, 1.5})));
  // At a corner both extensions follow the element before it.
  const Shape corner = polyline({{0, 0}, {10, 0}, {10, 10}});
  // The element before the corner lies on the x axis, so the extensions run back through (5, 0)
  // and on through (15, 0), and the upright element plays no part.
  const Shape zigzag = polyline({{5, -5}, {5, 5}, {25, -5}});
  EXPECT_THAT(records_of(corner, {-2, -2}, zigzag),
              ElementsAre(NearRecord({5, 0, -1, 1.5}), NearRecord({15, 0, -2, 2.5})));
}

TEST(RecordSort, OrdersMergesAndLimits) {
  // The flags double as names. The plain record coincides with 7, and so does the overlap end 9.
  const std::vector<Record> given = {{5, 0, 3, 1}, {1, 0, 1, 4}, {5, 0, 3.5, 2}, {9, 0, 4, 3}, {5, 0, 3.2, 5}};
  // Key 1 sorts by W1 upwards, -2 by W2 downwards and 0 by distance from the reference point. The
  // limit cuts after sorting, so -2 with 3 keeps the records with W2 = 5, 4 and 3, while a limit
  // of 0 leaves the list as it was.
  const struct {
    int key, limit, merge;
    std::vector<int32_t> flags;
  } cases[] = {{1, 9, 1, {6, 7, 9, 8}},
               {1, 9, 0, {6, 7, 9, 0, 8}},
               {-2, 3, 0, {9, 6, 8}},
               {0, 9, 1, {8, 7, 9, 6}},
               {1, 0, 1, {7, 6, 0, 8, 9}}};
  for (const auto& c : cases) {
    std::vector<Record> records = given;
    std::vector<int32_t> flags = {7, 6, 0, 8, 9};
    int32_t count = 5;
    const Point reference{10, 0};
    if (c.merge) {
      ncscls(&c.key, reference.data(), &c.limit, &count, records[0].data(), flags.data());
    } else {
      ncscl2(&c.key, reference.data(), &c.limit, in(0), &count, records[0].data(), flags.data());
    }
    flags.resize(count);
    EXPECT_EQ(flags, c.flags) << c.key;
  }
}

TEST(Meeting, IsACrossingOrAContactInEitherDirection) {
  const Shape line = polyline({{0, 0}, {10, 0}});
  // The result is positive where the path passes to the other side of the line and negative where
  // it returns. Its size grows with the points met: the run through x = 3, 4 and 6 gives -3. The
  // two joined arcs are both tangent to the line at (5, 0), yet together they cross it.
  const struct {
    Shape other;
    int result;
  } cases[] = {
      {polyline({{5, -1}, {5, 1}}), 1},
      {polyline({{4, 1}, {5, 0}, {6, 1}}), -1},
      {polyline({{2, 1}, {3, 0}, {6, 0}, {7, 1}}), -2},
      {polyline({{2, 1}, {3, 0}, {6, 0}, {7, -1}}), 2},
      {polyline({{2, -1}, {3, 0}, {4, 0}, {6, 0}, {7, -1}}), -3},
      {Pen({3, 2}).arc_to({5, 0}, pi / 2).arc_to({7, -2}, -pi / 2).shape(), 1},
      {Pen({3, 2}).arc_to({7, 2}, pi).shape(), -1},
  };
  for (const auto& c : cases) {
    for (const Shape& other : {c.other, reversed(c.other)}) {
      List list(other, line);
      int32_t result = 0;
      ncsvin(&other.n, other.tmat.data(), other.icer.data(), &line.n, line.tmat.data(), line.icer.data(), list.reals(),
             list.flag_block(), &result);
      EXPECT_EQ(result, c.result) << other;
    }
  }
}

TEST(Meeting, AtACornerDoesNotDependOnWhereAClosedSideStarts) {
  const Shape roof = polyline({{-5, -5}, {0, 0}, {5, -5}});
  // The apex of the roof meets a corner of the triangle at (0, 0). The first triangle lies wholly
  // above the roof; the second has (-1, -4) beneath it and (4, 1) above, so it crosses. Rotation
  // puts that corner at the seam of the closed side or in the middle of it.
  const struct {
    Shape closed;
    int result;
  } cases[] = {{polygon({{0, 0}, {4, 1}, {-1, 4}}), -1}, {polygon({{0, 0}, {-1, -4}, {4, 1}}), 1}};
  for (const auto& c : cases) {
    for (const Shape& closed : every_rotation(c.closed)) {
      List list(roof, closed);
      int32_t result = 0;
      ncsvin(&roof.n, roof.tmat.data(), roof.icer.data(), &closed.n, closed.tmat.data(), closed.icer.data(),
             list.reals(), list.flag_block(), &result);
      EXPECT_EQ(result, c.result) << closed;
    }
  }
}

}  // namespace
}  // namespace qor::test
