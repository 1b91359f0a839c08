/*
 * Tests edits made in place on single contours and on packed sets: new vertices and starts,
 * attributes, deletions and the closing of gaps. Contours that may need more room go through an
 * object that owns arrays and handles, while the other edits work directly in the vectors of a
 * shape or set. In a packed set the bounds say where each contour's elements begin, so a deletion
 * has to move geometry, codes, attributes and bounds together. Contours are numbered from 1 in
 * these calls.
 */
#include <cmath>

#include "offsets_booleans/contour_sets/set_edits.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/error.hpp"
#include "qor/offsets_booleans.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

template <class Routine>
Shape with_vertex(Routine routine, const Shape& contour, Point p) {
  CallerSide side(contour);
  int32_t ier = -1;
  EXPECT_EQ(routine(p.data(), in(0.1), &side.n, side.tmat, side.icer, side.idx, side.handles, &ier), 0);
  // The result is read from the caller's side after the call, because count and arrays may both
  // have changed there.
  return shape_of(side.n, side.rows(), side.codes());
}

TEST(NewVertex, SplitsTheNearestElementUnlessAnEndStandsForThePoint) {
  // The arc has its centre at (0, 5) and radius 10, so its top is (0, 15), the nearest point of
  // the contour to (0, 20).
  const Shape dome = Pen({-10, 0}).line_to({10, 0}).line_to({10, 5}).arc_to({-10, 5}, pi).close();
  const struct {
    const char* name;
    Shape contour;
    Point p;
    // This is 0 where an existing end is used: within the tolerance of 0.1, as (9.95, 0) is to
    // (10, 0), or where the nearest point of the contour is itself an end, as for (-3, 12).
    int added;
    Point start;
  } cases[] = {
      {"inside a segment", dome, {10, 2}, 1, {10, 2}},
      {"off an arc", dome, {0, 20}, 1, {0, 15}},
      {"off a clockwise arc", reversed(dome), {0, 20}, 1, {0, 15}},
      {"near the end of its element", dome, {9.95, 0}, 0, {10, 0}},
      {"near the start of its element", dome, {10, 0.05}, 0, {10, 0}},
      {"beyond the end of an arc", Pen({10, 0}).arc_to({0, 10}, pi / 2).close(), {-3, 12}, 0, {0, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Shape restarted = with_vertex(nmkins, c.contour, c.p);
    const Shape divided = with_vertex(nmkint, c.contour, c.p);
    // The first routine makes the vertex the start of the contour; the second only divides the
    // element and leaves the start alone.
    EXPECT_THAT(start_of(restarted), NearPoint(c.start));
    EXPECT_THAT(start_of(divided), NearPoint(start_of(c.contour)));
    for (const Shape& result : {restarted, divided}) {
      EXPECT_EQ(result.n, c.contour.n + c.added);
      EXPECT_THAT(result, testing::AllOf(IsClosed(), Follows(c.contour), HasLength(length(c.contour))));
    }
  }
}

TEST(NewStart, TurnsTheAttributesWithTheElements) {
  Shape shape = rounded_rectangle(20, 10, 2);
  // The helper takes the number of the new first element, 4, and the routine the number of
  // elements to pass over, 3.
  const Shape expected = starting_at(shape, 4);
  int32_t ier = -1;
  nocdec(&shape.n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), in(3), &ier);
  EXPECT_EQ(shape, expected);
  EXPECT_THAT(shape.ityp, ElementsAre(4, 5, 6, 7, 8, 1, 2, 3));
}

TEST(NewStart, AvoidsTheElementsThatTouchTheOtherContour) {
  Shape a = square(10);
  Shape b = square(10, {5, -5});
  int32_t moved = -1, ier = -1;
  nocori(&a.n, &b.n, a.tmat.data(), a.icer.data(), a.ityp.data(), b.tmat.data(), b.icer.data(), b.ityp.data(), &moved,
         &ier);
  EXPECT_EQ(moved, 1);
  // The other square crosses the bottom side at (5, 0) and the right side at (10, 5), so the start
  // moves on to element 3. The first side of b touches nothing, and b stays as it is.
  EXPECT_THAT(a.ityp, ElementsAre(3, 4, 1, 2));
  EXPECT_EQ(b, square(10, {5, -5}));
}

TEST(AttributeFill, TakesTheValuesOfTheNeighbours) {
  const auto filled = [](int32_t mode, std::vector<int32_t> values) {
    noctyp(&mode, in(static_cast<int32_t>(values.size())), nullptr, nullptr, values.data());
    return values;
  };
  // In mode 1 a gap is filled only between equal values, and the list runs round: the first 0 lies
  // between the last 3 and the 3 after it. The gaps between 3 and 5 stay.
  EXPECT_THAT(filled(1, {0, 3, 0, 0, 5, 0, 3}), ElementsAre(3, 3, 0, 0, 5, 0, 3));
  // Mode 0 also fills between different values, each side giving its own: of three zeros two
  // become 3 and one becomes 5. The single zero between 5 and 7 stays.
  EXPECT_THAT(filled(0, {3, 0, 0, 0, 5, 0, 7}), ElementsAre(3, 3, 3, 5, 5, 0, 7));
}

int32_t delete_from(ShapeSet& set, int32_t k) {
  int32_t ier = -1;
  nocdel(&k, &set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), set.ityp.data(), &ier);
  return ier;
}

TEST(SetDeletion, ClosesUpTheLaterContours) {
  ShapeSet set = set_of({square(1), circle(2), l_shape()});
  // Taken before the deletion, to show that the attributes move down with their elements.
  const std::vector<int32_t> last_attributes = split(set)[2].ityp;
  for (const int32_t k : {0, -1, 4}) EXPECT_EQ(delete_from(set, k), 256);
  EXPECT_EQ(delete_from(set, 2), 0);
  EXPECT_THAT(split(set), ElementsAre(square(1), l_shape()));
  EXPECT_EQ(split(set)[1].ityp, last_attributes);
  // The bounds were 0, 4, 6, 12. The six elements of the last contour now begin at 4, and the
  // entry no longer needed is set to 0.
  EXPECT_THAT(set.bounds, ElementsAre(0, 4, 10, 0));

  ShapeSet hollow = set_of({square(1), {}, square(2), {}});
  // Contour 2 has no elements itself, and contour 3 is followed by a contour without any; both are
  // refused. The last contour can go although it is empty.
  EXPECT_EQ(delete_from(hollow, 2), 36);
  EXPECT_EQ(delete_from(hollow, 3), 36);
  // Refused as the geometry is, and not as want of memory, which no caller may go on from.
  ContourSet contours{hollow.count, hollow.bounds.data(), hollow.tmat.data(), hollow.icer.data(), hollow.ityp.data()};
  EXPECT_EQ(attempt([&] { offsets_booleans::delete_contour(contours, 2); }), Error::work_memory);
  EXPECT_EQ(delete_from(hollow, 4), 0);
}

TEST(SetDeletion, FindsTheFirstRepetitionOfAContour) {
  ShapeSet set = set_of({square(2), circle(1), reversed(square(1)), square(1)});
  const auto delete_repetition = [&](const Shape& given) {
    int32_t k = -1, ier = -1;
    nocnec(&given.n, given.tmat.data(), given.icer.data(), nullptr, &set.count, set.bounds.data(), set.tmat.data(),
           set.icer.data(), set.ityp.data(), &k, &ier);
    return k;
  };
  // The same outline in eight elements is no repetition of one in four, and 0 says that nothing
  // was deleted.
  EXPECT_EQ(delete_repetition(subdivided(square(1), 2)), 0);
  // The reversed square counts as a repetition, and as only the first one found is deleted, the
  // square after it remains.
  EXPECT_EQ(delete_repetition(square(1)), 3);
  EXPECT_THAT(split(set), ElementsAre(square(2), circle(1), square(1)));
}

TEST(SetDeletion, DropsTheContoursThatTouchAnEarlierOne) {
  // The third touches only the second, which goes too.
  ShapeSet set = set_of({square(10), square(10, {5, 5}), square(10, {12, 12}), circle(1, {2, 2})});
  int32_t deleted = 0, ier = -1;
  nrcnec(&set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), &deleted, &ier);
  EXPECT_EQ(deleted, 2);
  // The circle lies inside the first square without meeting its border, so it does not count as
  // touching.
  EXPECT_THAT(split(set), ElementsAre(square(10), circle(1, {2, 2})));
}

TEST(SetDeletion, RemovesTinyElementsButNoContour) {
  // The first arc has equal start and end angles and so no length; the second is a half turn about
  // 1.6e-4 long. Both go, and the contour then starts at (9, 9).
  const Shape rough = shape_of({segment({0, 0}, {9, 0}), arc({9, 5}, 5, 1.5 * pi, 1.5 * pi), segment({9, 0}, {9, 9}),
                                arc({9, 9}, 5e-5, 0, pi), segment({9, 9}, {0, 0})});
  ShapeSet set = set_of({rough, shape_of({segment({0, 0}, {1e-5, 0})}), square(2e-4)});
  int32_t changed = 0, ier = -1;
  nocnet(&set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), set.ityp.data(), &changed, &ier);
  // This is a flag and not a count, since two contours lose elements. The one that loses its only
  // element keeps its place as an empty contour.
  EXPECT_EQ(changed, 1);
  EXPECT_THAT(split(set), ElementsAre(polygon({{9, 9}, {0, 0}, {9, 0}}), Shape{}, square(2e-4)));
}

/// Every element a little short at its end.
Shape with_gaps(const Shape& contour, double gap) {
  Shape result;
  for (Curve curve : contour.elements()) {
    // The share of the element that remains: a length of 5 with a gap of 0.01 keeps 0.998. The gap
    // must be shorter than the element, or the share is no longer positive.
    const double kept = 1 - gap / length(curve);
    if (curve.is_arc()) {
      // Rows 3 and 4 hold the start and end angles. Only the end moves, so each gap opens at the
      // joint with the next element.
      curve.row[4] = curve.row[3] + kept * curve.sweep();
    } else {
      curve = segment(start_of(curve), point_on(curve, kept));
    }
    result.add(curve);
  }
  return result;
}

int32_t snap(Shape& shape, double limit) {
  int32_t status = -1;
  rhbou3(&shape.n, shape.tmat.data(), shape.icer.data(), &limit, &status);
  return status;
}

int32_t close_gaps(Shape& shape, double limit) {
  int32_t ier = -1;
  const int32_t result = nocbou(&shape.n, shape.tmat.data(), shape.icer.data(), &limit, &ier);
  // The returned value only tells success from failure; the reason is in the code, which is what
  // the helper passes on.
  EXPECT_EQ(result, ier == 0 ? 0 : 1);
  return ier;
}

TEST(Gaps, AreClosedOnRandomContours) {
  Random random(114);
  for (int trial = 0; trial < 100; ++trial) {
    const Shape whole = random_contour(random);
    Shape snapped = with_gaps(whole, 0.01);
    Shape lengthened = snapped;
    EXPECT_EQ(snap(snapped, 0.02), 0);
    EXPECT_THAT(snapped, testing::AllOf(IsClosed(), NearShape(whole, 0.05))) << trial;
    EXPECT_EQ(close_gaps(lengthened, 0.02), 0);
    // Closing the gaps this way brings back the contour to 1e-6, whereas snapping is held only to
    // 0.05.
    EXPECT_THAT(lengthened, testing::AllOf(IsClosed(), NearShape(whole, 1e-6))) << trial;
  }
}

TEST(Gaps, BeyondTheLimitAreReported) {
  Shape open = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 0.5}});
  // The gap of 0.5 lies between the last element and the first. Snapping reports that joint as 2,
  // and the other routine accepts it and leaves it open.
  EXPECT_EQ(snap(open, 0.25), 2);
  EXPECT_EQ(close_gaps(open, 0.25), 0);
  EXPECT_EQ(largest_gap(open), 0.5);

  // Starting at element 2 puts the same gap between two neighbours inside the list, where both
  // routines report it.
  Shape broken = starting_at(open, 2);
  EXPECT_EQ(snap(broken, 0.25), 1);
  EXPECT_EQ(close_gaps(broken, 0.25), 8290);

  int32_t flag = -1;
  nrkana(&broken.n, broken.tmat.data(), broken.icer.data(), in(0.5), &flag);
  // A gap equal to the limit still passes: 0.5 is accepted here, and with 0.49 the flag is set.
  EXPECT_EQ(flag, 0);
  qor_trail_clear();
  const ShapeSet set = set_of({square(1), {}, open, broken});
  nrkanz(&set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), in(0.49), &flag);
  EXPECT_EQ(flag, 1);
  EXPECT_THAT(trail_records(), ElementsAre("NRKANZ 1"));

  EXPECT_EQ(snap(broken, 0.5), 0);
  EXPECT_THAT(broken, IsClosed());
}

TEST(Gaps, BetweenElementsThatDoNotCrossAreClosedByMovingAnEnd) {
  const Shape stepped = Pen({0, 0}).line_to({5, 0}).move_to({5, 0.1}).line_to({10, 0.1}).line_to({5, 5}).close();
  const Shape concentric = shape_of({arc({0, 0}, 5, 0, pi), arc({0, 0}, 5.1, pi, 2 * pi)});
  const Shape with_tiny_arc = shape_of({arc({0, 0}, 5, 0, 0.01), arc({0, 0}, 5.1, 0.01, 6)})
                                  .add(segment(5.1 * Point{std::cos(6), std::sin(6)}, {5, 0}));
  for (Shape shape : {stepped, concentric, with_tiny_arc}) {
    EXPECT_EQ(close_gaps(shape, 0.2), 0);
    EXPECT_THAT(shape, IsClosed());
  }
}

TEST(NewVertex, ReleasesTheContourWhenMemoryRunsOut) {
  CallerSide side(square(10));
  int32_t ier = -1;
  fail_allocation(1);
  // The point lies in the middle of a side, so a vertex has to be added and memory is asked for.
  // After the failure both handles are 0, and the caller has no contour left to use.
  EXPECT_EQ(nmkins(Point{5, 0}.data(), in(0.1), &side.n, side.tmat, side.icer, side.idx, side.handles, &ier), 1);
  EXPECT_EQ(ier, 36);
  EXPECT_EQ(std::pair(side.handles[0], side.handles[1]), std::pair(0, 0));
}

}  // namespace
}  // namespace qor::test
