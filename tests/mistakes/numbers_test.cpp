// Numbers that come with their count (a field of a record, an element or contour of a set) must lie within it, and
// counts of nothing or below must end the call: no read outside the caller's arrays, nothing left behind, and the
// next sound call right.
#include <array>
#include <functional>
#include <limits>

#include "booleans/driving.hpp"
#include "offsets/offset_calls.hpp"
#include "offsets_booleans/boolean/engine.hpp"
#include "qor/contour_store.h"
#include "qor/contour_table.h"
#include "qor/kernel.h"
#include "qor/pocketing.h"
#include "support/held_set.hpp"
#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

constexpr int32_t int_min = std::numeric_limits<int32_t>::min();
constexpr int32_t int_max = std::numeric_limits<int32_t>::max();

TEST(MistakenNumbers, ASearchOutsideItsRecordsAnswersNothing) {
  // Three records of two words, sorted on the second: the keys 10, 20 and 30.
  const int32_t integers[] = {7, 10, 7, 20, 7, 30};
  // The same records as reals, so that dici4 and dicr8 can be held to one table of answers.
  const double reals[] = {7, 10, 7, 20, 7, 30};
  // With records of two words only fields 1 and 2 exist. 0 and 3 lie just outside, and the two
  // extremes would overflow a position worked out in 32 bits before it is checked.
  for (const int32_t field : {0, -1, 3, int_min, int_max}) {
    // A marker that is no record number: a search that answers nothing must leave it as it is.
    int32_t found = -5;
    qor_trail_clear();
    dici4(integers, in(2), in(3), &field, in(15), &found);
    dicr8(reals, in(2), in(3), &field, in(15.0), &found);
    EXPECT_EQ(found, -5) << "field " << field;
    // The trail was cleared for this field, so exactly one entry from each of the two searches may
    // stand in it.
    EXPECT_THAT(trail_names(), ElementsAre("CNGVER", "CNGVER"));
  }
  // The answer is the number, from 1, of the first record whose key is not below the one sought.
  // Key 15 lies between 10 and 20 and gives 2; key 31 is above them all and gives 4, one past the
  // last record.
  const std::pair<int32_t, int32_t> answers[] = {{5, 1}, {10, 1}, {15, 2}, {30, 3}, {31, 4}};
  for (const auto& [key, first] : answers) {
    int32_t found = 0;
    dici4(integers, in(2), in(3), in(2), &key, &found);
    EXPECT_EQ(found, first) << key;
    dicr8(reals, in(2), in(3), in(2), in(double(key)), &found);
    EXPECT_EQ(found, first) << key;
  }
}

TEST(MistakenNumbers, ACrossingSearchOutsideTheNumberedElementsIsRefused) {
  // The second square is moved by (5, 5), so the two outlines cross and a sound search has
  // something to record. Each has four elements, so 1 to 4 are the numbers in range on either
  // side.
  const ShapeSet a = set_of({square(10)}), b = set_of({square(10, {5, 5})});
  const auto search = [&](int32_t first_a, int32_t last_a, int32_t first_b, int32_t last_b) {
    int32_t status = 0;
    int records = 0;
    // The stages share the state of one engine: rhbidc with 0 comes before them, rhbtdf takes the
    // bounds of both sets, and only then can a search be held to the numbered elements. rhbidc
    // with 2 ends the sequence, also after a refusal.
    rhbidc(in(0));
    rhbtdf(a.bounds.data(), &a.count, b.bounds.data(), &b.count, &status);
    rhbicc(a.tmat.data(), &first_a, &last_a, &a.n, a.icer.data(), b.tmat.data(), &first_b, &last_b, b.icer.data(),
           &status);
    // Taken before the closing call, so that it tells what the search itself stored.
    records = offsets_booleans::boolean_engine().state().records.size();
    rhbidc(in(2));
    return std::pair{status, records};
  };
  const std::pair<int32_t, int> found = search(1, 4, 1, 4);
  EXPECT_EQ(found.first, 0);
  EXPECT_GT(found.second, 0);
  // The rows spoil one number at a time: a last element far beyond the set, then one beyond it (5
  // of 4), then a first element below 1 or beyond the last, for either set.
  for (const auto& [first_a, last_a, first_b, last_b] : std::vector<std::array<int32_t, 4>>{{1, int_max, 1, 4},
                                                                                            {1, 4, 1, int_max},
                                                                                            {1, 5, 1, 4},
                                                                                            {1, 4, 1, 5},
                                                                                            {0, 4, 1, 4},
                                                                                            {int_min, 4, 1, 4},
                                                                                            {1, 4, -1, 4},
                                                                                            {int_max, 4, 1, 4},
                                                                                            {1, 4, int_max, 4}}) {
    // A refusal must also leave no records. A search that stored crossings first and checked its
    // range afterwards would give the right status and still fail here.
    EXPECT_EQ(search(first_a, last_a, first_b, last_b), std::pair(256, 0))
        << first_a << " to " << last_a << " and " << first_b << " to " << last_b;
  }
  // Compares both the status and the number of records with the first search, so anything that a
  // refused call left in the engine shows.
  EXPECT_EQ(search(1, 4, 1, 4), found);
}

TEST(MistakenNumbers, ARuleStageOfMoreElementsThanWereNumberedIsRefused) {
  const ShapeSet a = set_of({square(10)}), b = set_of({square(10, {5, 5})});
  // Runs the stages in their order up to rhbtli, with a free choice of the element count that this
  // last one is given for the first set. All earlier stages get the true bounds, so they prepare
  // the same state for each count.
  const auto keep_left = [&](int32_t na) {
    int32_t status = 0;
    rhbidc(in(0));
    rhbtdf(a.bounds.data(), &a.count, b.bounds.data(), &b.count, &status);
    rhbiec(a.tmat.data(), a.icer.data(), a.bounds.data(), &a.count, b.tmat.data(), b.icer.data(), b.bounds.data(),
           &b.count, &status);
    rhbtli(a.tmat.data(), a.icer.data(), &na, b.tmat.data(), b.icer.data(), &status);
    rhbidc(in(2));
    return status;
  };
  // The two squares have eight elements together, so 9 is more than were numbered even for both
  // sets at once, and the other three counts are negative or far beyond.
  for (const int32_t na : {-1, 9, int_min, int_max}) EXPECT_EQ(keep_left(na), 256) << na;
  EXPECT_EQ(keep_left(a.n), 0);
}

TEST(MistakenNumbers, ResultPiecesOfElementsBelowOneOrBeyondAnyBlockAreRefused) {
  const Shape box = square(10);
  const Curve head = segment({5, 10}, {0, 10}), tail = segment({10, 0}, {10, 5});
  // Hands the same kind of mistake to both storing routines within one engine sequence, and gives
  // back their two words.
  const auto store = [&](std::array<int32_t, 4> piece, int32_t first, int32_t last) {
    rhbidc(in(0));
    // The entries of a braced list are evaluated from left to right, so rhbsce has run before
    // rhbspc starts.
    const int32_t results[] = {rhbsce(box.tmat.data(), box.icer.data(), box.ityp.data(), piece.data(), head.row.data(),
                                      tail.row.data(), in(1), in(1), in(0), in(0), in(1)),
                               rhbspc(box.tmat.data(), box.icer.data(), box.ityp.data(), &first, &last, in(1))};
    rhbidc(in(2));
    return std::pair{results[0], results[1]};
  };
  for (const int32_t v : {0, -1, int_min, int_max}) {
    EXPECT_EQ(store({v, 3, 0, 0}, v, 2), std::pair(1, 1)) << v;
    // A second number of 0 is not held to be a mistake here, so only the other three values are
    // tried in that place.
    if (v != 0) {
      EXPECT_EQ(store({2, v, 0, 0}, 1, v), std::pair(1, 1)) << v;
    }
  }
  EXPECT_EQ(store({3, 2, 4, 1}, 1, 4), std::pair(0, 0));
}

TEST(MistakenNumbers, LinkedPiecesBeyondAnyBlockAreRefused) {
  CallerSide side(square(10), 10);
  // A piece of two elements that starts at INT32_MAX would end at INT32_MAX + 1, which an int32_t
  // cannot hold. A check that adds first and compares afterwards would wrap to a negative number
  // and let it pass.
  const int32_t counts[4] = {2, 0, 0, 0}, starts[4] = {int_max, 0, 0, 0}, cuts[4] = {};
  const double kept[8] = {};
  const Shape piece = square(1);
  int32_t missing = 0, ier = 0;
  nrtrmf(counts, starts, kept, cuts, nullptr, piece.tmat.data(), piece.icer.data(), piece.ityp.data(),
         piece.ityp.data(), &side.n, side.tmat, side.icer, side.ityp, side.fourth, side.idx, side.handles, &side.cap,
         &missing, &ier);
  EXPECT_EQ(ier, 256);
}

/// Two squares in a set, for the routines that take a contour number beside the count.
struct TwoSquares {
  // Four elements to a square, so the bounds are 0, 4 and 8, and the sound contour numbers are 1
  // and 2.
  ShapeSet set = set_of({square(10), square(10, {30, 0})});
};

TEST(MistakenNumbers, AContourBeyondTheSetIsRefused) {
  const struct {
    const char* routine;
    // Each call builds its own sets, because some of the routines edit them in place. What one
    // value of k did can then reach the next call only through state that the routines keep
    // themselves.
    std::function<int32_t(int32_t k)> call;
    int32_t word;
  } routines[] = {
      {"nocdel",
       [](int32_t k) {
         TwoSquares s;
         int32_t ier = 0;
         nocdel(&k, &s.set.count, s.set.bounds.data(), s.set.tmat.data(), s.set.icer.data(), s.set.ityp.data(), &ier);
         return ier;
       },
       256},
      {"ncpecon",
       [](int32_t k) {
         TwoSquares s;
         int32_t ier = 0;
         ncpecon(in(1), in(1), &k, &s.set.count, s.set.bounds.data(), s.set.tmat.data(), s.set.icer.data(),
                 s.set.ityp.data(), &ier);
         return ier;
       },
       256},
      {"nmk0bcq",
       [](int32_t k) {
         const TwoSquares s;
         double foot[2] = {};
         int32_t number = 0, moved = 0, ier = 0;
         nmk0bcq(&s.set.count, s.set.bounds.data(), s.set.tmat.data(), s.set.icer.data(), &k, Point{5, -3}.data(), foot,
                 &number, &moved, &ier);
         return ier;
       },
       228},
      {"nrkilof",
       [](int32_t k) {
         const TwoSquares s;
         // The zone spans -40 to 60 both ways and so holds both squares as well as the island,
         // which keeps the call with k = 1 sound.
         HeldSet<4> zone{{square(100, {-40, -40})}};
         const Shape island = reversed(square(4, {3, 3}));
         int32_t ier = 0;
         nrkilof(in(1.0), nullptr, in(1), in(0.04), &island.n, island.tmat.data(), island.icer.data(), &zone.count,
                 zone.bounds, zone.ityp, zone.tmat, zone.icer, zone.idx, zone.handles, &s.set.count,
                 s.set.bounds.data(), s.set.tmat.data(), s.set.icer.data(), &k, &ier);
         return ier;
       },
       256},
      {"rhciz1 from contour k",
       [](int32_t k) {
         // This set has a single contour, so here 1 is the only number in range.
         BlockSet zone{set_of({square(20, {-5, -5})})};
         ZoneCall call;
         call.first = k;
         return call(zone, {reversed(square(4, {3, 3}))});
       },
       256},
  };
  for (const auto& r : routines) {
    const int32_t sound = r.call(1);
    EXPECT_EQ(sound, 0) << r.routine;
    // 3 is the first number beyond two contours. The sound call after each value tells whether the
    // refusal changed a later answer.
    for (const int32_t k : {0, -1, int_min, 3, int_max}) {
      EXPECT_EQ(r.call(k), r.word) << r.routine << ", k = " << k;
      EXPECT_EQ(r.call(1), sound) << r.routine << " after k = " << k;
    }
  }
}

TEST(MistakenNumbers, ElementsBeyondASideEndTheEditOrTheQuery) {
  const Shape box = square(10);
  const std::vector<int32_t> beyond = {0, -1, int_min, box.n + 2, int_max};
  const auto edits = [&](int32_t v) {
    // The wrong number stands first as the start of the range, then as its end, then as both.
    const std::vector<std::array<int32_t, 2>> ranges = {{v, 2}, {1, v}, {v, v}};
    const Shape added = square(1, {3, 3});
    int32_t ier = 0;
    {
      CallerSide side(box, 10);
      ncsins(in(0), &added.n, added.tmat.data(), added.icer.data(), added.ityp.data(), &v, &side.n, side.tmat,
             side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
      // The edit may refuse the number or take it, but it may not stop halfway: if the word is 0,
      // all four added elements must be there, making eight.
      EXPECT_TRUE(ier != 0 || side.n == box.n + added.n) << "ncsins at " << v;
    }
    for (const auto& range : ranges) {
      CallerSide side(box, 10);
      ncsrmp(in(0), &added.n, added.tmat.data(), added.icer.data(), added.ityp.data(), range.data(), &side.n, side.tmat,
             side.icer, side.ityp, side.idx, side.handles, &side.cap, &ier);
      // ncsdel and ncsdl1 work in place and give no word, so they get a copy. ncsdl1 then runs on
      // whatever ncsdel left, with the count that it left.
      Shape copy = box;
      ncsdel(in(0), range.data(), &copy.n, copy.tmat.data(), copy.icer.data(), copy.ityp.data());
      EXPECT_GE(copy.n, 0);
      ncsdl1(range.data(), &copy.n, copy.tmat.data(), copy.icer.data(), copy.ityp.data(), copy.ityp.data());
    }
    Shape turned = box;
    cnkdlc(&turned.n, turned.tmat.data(), turned.icer.data(), &v);
    // An element that is not in the contour cannot become its start, so nothing may be turned, not
    // even in part.
    EXPECT_EQ(turned, box) << "cnkdlc from " << v;
    double w = 0, length = -1;
    ncjwon(&v, in(0.5), &box.n, box.tmat.data(), box.icer.data(), &w, &ier);
    EXPECT_NE(ier, 0) << "ncjwon of element " << v;
    // The wrong number comes first as the start and then as the end of the stretch. The length is
    // not compared, as the calls only have to return.
    cnleng(box.tmat.data(), box.icer.data(), &box.n, &v, in(0.5), in(2), in(0.5), &length);
    cnleng(box.tmat.data(), box.icer.data(), &box.n, in(1), in(0.5), &v, in(0.5), &length);
  };
  for (const int32_t v : beyond) edits(v);
  double length = 0;
  cnleng(box.tmat.data(), box.icer.data(), &box.n, in(1), in(0.5), in(3), in(0.5), &length);
  // From the middle of side 1 to the middle of side 3 of a square of 10: 5 + 10 + 5 = 20.
  EXPECT_DOUBLE_EQ(length, 20);
}

// Changes the count alone. The arrays keep all their elements, so the count and the arrays no
// longer agree.
Shape with_count(Shape shape, int32_t n) {
  shape.n = n;
  return shape;
}

TEST(MistakenNumbers, CountsOfNothingAndBelowEndTheCall) {
  const PocketRun run;
  const Shape plate = rectangle(100, 60), hole = reversed(square(10, {20, 20}));
  const struct {
    const char* routine;
    std::function<int32_t(int32_t n)> call;
  } routines[] = {
      {"rhoffc", [&](int32_t n) { return by_driver(rhoffc, with_count(plate, n), 5).ier; }},
      {"rhoff2", [&](int32_t n) { return by_driver(rhoff2, with_count(plate, n), 5).ier; }},
      {"ncgaof", [&](int32_t n) { return by_ncgaof(with_count(plate, n), 5).ier; }},
      {"ncgaiof", [&](int32_t n) { return by_ncgaiof(with_count(plate, n), 5).ier; }},
      {"ncbool",
       [&](int32_t n) {
         CallerSide side(plate, 100);
         int32_t ier = 0;
         ncbool(in(0), &n, hole.tmat.data(), hole.icer.data(), hole.ityp.data(), &side.n, side.tmat, side.icer,
                side.ityp, side.idx, side.handles, &side.cap, &ier);
         return ier;
       }},
      {"nrtkbr",
       [&](int32_t n) {
         // nrtkbr takes both contours in one block, the four elements of the plate followed by the
         // four of the hole, and two counts tell where one ends and the other begins. Here only
         // the first count is spoiled.
         Shape two = plate;
         for (const Curve& curve : hole.elements()) two.add(curve);
         CallerSide side(two, 100);
         int32_t nb = hole.n, changed = 0, ier = 0;
         nrtkbr(nullptr, &n, &nb, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &changed, &ier);
         return ier;
       }},
      {"nrhsne1",
       [&](int32_t n) {
         Shape copy = plate;
         int32_t counts[] = {n, 0}, changed = 0, ier = 0;
         nrhsne1(in(1), in(2), counts, copy.tmat.data(), copy.icer.data(), copy.ityp.data(), &changed, &ier);
         return ier;
       }},
      {"nrkbarb",
       [&](int32_t n) {
         HeldSet<4> set;
         int32_t ier = 0;
         nrkbarb(&n, plate.tmat.data(), plate.icer.data(), &set.count, set.bounds, set.ityp, set.tmat, set.icer,
                 set.idx, set.handles, set.caps, &ier);
         return ier;
       }},
      {"nrkbcra",
       [&](int32_t n) {
         // The point (100, 25) lies on the right side of this rectangle, facing the zone across a
         // gap of 10, since the left side of the zone is at x = 110 and runs from y = 20 to 30.
         HeldSet<4> working{{reversed(rectangle(100, 60))}};
         Shape zone = reversed(square(10, {110, 20}));
         int32_t joined = 0, ier = 0;
         nrkbcra(Point{100, 25}.data(), &n, zone.tmat.data(), zone.icer.data(), &working.count, working.bounds,
                 working.ityp, working.tmat, working.icer, working.idx, working.handles, working.caps, &joined, in(0),
                 &ier);
         return ier;
       }},
      {"nrkbcru2, the zone",
       [&](int32_t n) {
         const ShapeSet level = set_of({reversed(rectangle(100, 60))}), none;
         HeldSet<4> working{{reversed(rectangle(100, 60))}};
         const Shape zone = reversed(square(10, {110, 20}));
         int32_t bridged = 0, ier = 0;
         nrkbcru2(in(1), in(0.001), in(4.0), in(2.0), &level.count, level.bounds.data(), level.tmat.data(),
                  level.icer.data(), &level.count, level.bounds.data(), level.tmat.data(), level.icer.data(), in(0),
                  level.bounds.data(), level.tmat.data(), level.icer.data(), &n, zone.tmat.data(), zone.icer.data(),
                  in(1), &working.count, working.bounds, working.ityp, working.tmat, working.icer, working.idx,
                  working.handles, working.caps, &bridged, &none.count, none.bounds.data(), none.tmat.data(),
                  none.icer.data(), &ier);
         return ier;
       }},
      {"noctro, the source",
       [&](int32_t n) {
         // The 100 x 60 plate moved inwards by 10 on every side is 80 x 40 with its corner at (10,
         // 10), so this is the true raw offset for the distance of 10 passed below.
         const Shape raw = rectangle(80, 40, {10, 10});
         CallerSide side(raw);
         // Sizes count numbers, not elements: five doubles to a row make 20 for four elements,
         // against 4 in each of the integer arrays.
         int32_t sizes[4] = {5 * raw.n, raw.n, raw.n}, count = -1, ier = 0;
         noctro(&n, plate.tmat.data(), plate.icer.data(), nullptr, in(10.0), in(1), in(1), &side.n, side.tmat,
                side.icer, side.ityp, side.fourth, &count, side.idx, side.handles, sizes, &ier);
         return ier;
       }},
      {"noctro, the raw offset",
       [&](int32_t n) {
         const Shape raw = rectangle(80, 40, {10, 10});
         CallerSide side(raw);
         // Spoiled only after the side has been built from the sound rectangle, so the blocks
         // behind it are whole.
         side.n = n;
         int32_t sizes[4] = {5 * raw.n, raw.n, raw.n}, count = -1, ier = 0;
         noctro(&plate.n, plate.tmat.data(), plate.icer.data(), nullptr, in(10.0), in(1), in(1), &side.n, side.tmat,
                side.icer, side.ityp, side.fourth, &count, side.idx, side.handles, sizes, &ier);
         return ier;
       }},
      {"nrhstr1",
       [&](int32_t n) {
         const ShapeSet set = set_of({plate});
         CallerStack<std::array<int32_t, 2>> stack;
         int32_t ier = 0;
         // The stack has to be filled first, or nrhstr1 would have nothing to read back.
         nrhstr2(&set.count, set.bounds.data(), set.ityp.data(), set.tmat.data(), set.icer.data(), in(7), &stack.handle,
                 &ier);
         HeldSet<4> out;
         // On the sound pass, where n is the 4 of the plate, the receiving set starts empty. Any
         // other n goes in as the count of contours that the set claims to hold already.
         out.count = n == plate.n ? 0 : n;
         int32_t elements = 0;
         nrhstr1(&stack.handle, &out.count, &elements, out.bounds, out.ityp, out.tmat, out.icer, out.handles, out.idx,
                 out.caps, &ier);
         return ier;
       }},
  };
  // Both operands of the boolean of two contours in arrays below 0, one and then both at once. (With one of them
  // empty, the other may well be the answer.)
  for (const auto routine : {nrtkbu, nrtkbiu}) {
    for (const auto& [na, nb] : {std::pair{-1, 4}, {4, -1}, {4, int_min}, {int_min, 4}, {int_min, int_min}}) {
      const Shape a = reversed(plate), b = reversed(square(10, {95, 20}));
      // The two contours lie one behind the other in the same arrays, and the two counts alone
      // tell them apart.
      ShapeSet both = set_of({a, b});
      CallerBlock<int32_t> bounds;
      CallerSide result;
      int32_t first = 0, last = 0, count = 0, capacity = 0, relations[3] = {}, ier = 0;
      const int32_t options[3] = {1, 0, 1};
      routine(options, &first, &last, in(1), &na, &nb, both.tmat.data(), both.icer.data(), both.ityp.data(), &count,
              &bounds.origin, &bounds.index, &bounds.handle, &capacity, &result.n, result.tmat, result.icer,
              result.ityp, result.idx, result.handles, &result.cap, relations, &ier);
      EXPECT_NE(ier, 0) << na << ", " << nb;
      // A refused boolean must not leave part of a contour in the result either.
      EXPECT_EQ(result.n, 0) << na << ", " << nb;
    }
  }
  for (const auto& r : routines) {
    const int32_t sound = r.call(plate.n);
    for (const int32_t n : {0, -1, int_min}) {
      // The word is not looked at, because these routines need not all treat an empty input as an
      // error. What counts is that the call returns and that the next sound one answers as before.
      r.call(n);
      EXPECT_EQ(r.call(plate.n), sound) << r.routine << " after n = " << n;
    }
  }
}

}  // namespace
}  // namespace qor::test
