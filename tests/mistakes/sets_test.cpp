// Contour sets that a careless caller hands in: bounds that go down or below 0, totals that no block holds, counts of
// 0 and below. Every routine that takes a set refuses the bounds before it reads an element, leaves nothing behind,
// and answers the next sound call as it did before.
#include <functional>
#include <limits>

#include "booleans/driving.hpp"
#include "offsets/offset_calls.hpp"
#include "qor/contour_store.h"
#include "qor/contour_table.h"
#include "qor/kernel.h"
#include "qor/pocketing.h"
#include "support/held_set.hpp"
#include "support/pocket.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

constexpr int32_t int_min = std::numeric_limits<int32_t>::min();
constexpr int32_t int_max = std::numeric_limits<int32_t>::max();

/// Two squares of 10, 30 apart, in arrays with room for many more elements and bounds, so that whatever a routine
/// reads past the set still lies in them.
struct CallersSet {
  static constexpr int room = 200;

  int32_t count = 2;
  // Each bound is the number of elements up to the end of a contour, so the two squares have 0, 4,
  // 8. The rest repeat 8, and a read past the last contour finds only empty ones.
  std::vector<int32_t> bounds = std::vector<int32_t>(room, 8);
  std::vector<double> tmat;
  std::vector<int32_t> icer;
  std::vector<int32_t> ityp = std::vector<int32_t>(room, 0);

  CallersSet() {
    bounds[0] = 0;
    bounds[1] = 4;
    // Makes 50 squares, in turn at x = 0 and x = 30. The first two are the set itself and the
    // others fill the arrays up to 200 elements.
    for (int copy = 0; copy < room / 4; ++copy) {
      const Shape square_copy = square(10, {30.0 * (copy % 2), 0});
      tmat.insert(tmat.end(), square_copy.tmat.begin(), square_copy.tmat.end());
      icer.insert(icer.end(), square_copy.icer.begin(), square_copy.icer.end());
    }
  }
  // The sound set is built first and the given bounds are then laid over its beginning, so {0, -1,
  // 4} is followed by 8, 8 and so on. The count is taken as given and need not fit the bounds; the
  // list must not be longer than the room.
  CallersSet(int32_t n, std::vector<int32_t> given) : CallersSet() {
    count = n;
    std::copy(given.begin(), given.end(), bounds.begin());
  }
};

/// A routine that takes a set, called on `set` with sound values for all else. Gives its error word or status, or 0
/// for a routine that has none.
struct SetRoutine {
  const char* name;
  // The set is not const, since routines such as nocdel edit it in place. A set that has been
  // through one call is therefore not used again for a sound one.
  std::function<int32_t(CallersSet& set)> call;
  // False for a routine that reports nothing. Its call then returns a plain 0, and the test must
  // not expect a refusal to show in it.
  bool has_word = true;
};

// Runs one stage of the boolean engine in an engine that already knows a sound set on both sides.
// A refusal then comes from the stage under test and not from rhbtdf, which has its own entry in
// the list.
int32_t through_engine(const std::function<int32_t(const CallersSet& sound)>& stage) {
  const CallersSet sound;
  int32_t status = 0;
  rhbidc(in(0));
  rhbtdf(sound.bounds.data(), &sound.count, sound.bounds.data(), &sound.count, &status);
  // Kept in a variable so that the engine is closed before the word is returned, after a refusal
  // as well. Otherwise the next routine in the list would start with the engine still open.
  const int32_t word = stage(sound);
  rhbidc(in(2));
  return word;
}

/// The zone boolean of a 20 x 20 square less the set.
int32_t zone_less(CallersSet& islands, bool one_attribute_each) {
  // The zone runs from -5 to 15 both ways, so it holds the first square whole and leaves the
  // second, which starts at x = 30, outside.
  HeldSet<4> zone{{square(20, {-5, -5})}};
  int32_t start = 0, ier = 0;
  (one_attribute_each ? rhciz1 : rhcizu)(zone.bounds, in(1), &zone.count, zone.ityp, zone.tmat, zone.icer, zone.idx,
                                         zone.handles, islands.bounds.data(), &islands.count, islands.ityp.data(),
                                         islands.tmat.data(), islands.icer.data(), in(1), &start, &ier);
  return ier;
}

/// The bridging routines that take a level: the set is the domain (A), the domain with its islands (B) and the next
/// level (C) at once.
int32_t bridged_level(const CallersSet& set) {
  int32_t ier = 0, caps[2] = {}, bridged = 0, nw = 0, bounds[1] = {}, icer[1] = {}, handles[3] = {};
  // With two contours the first is the outline and one island is left. A count of 0 or below is
  // passed on unchanged, which hands the mistake over as it is and keeps INT32_MIN - 1 from
  // overflowing.
  int32_t islands = set.count > 0 ? set.count - 1 : set.count, na = set.count;
  double tmat[1] = {}, proposed = 0;
  int64_t idx[3] = {};
  const double plane[9] = {};
  nrkvaln(in(4.0), plane, in(1), in(0.001), &islands, set.ityp.data(), in(0.0), in(5.0), in(1), &na, set.bounds.data(),
          set.tmat.data(), set.icer.data(), set.bounds.data(), set.tmat.data(), set.icer.data(), &set.count,
          set.bounds.data(), set.tmat.data(), set.icer.data(), caps, &bridged, &nw, bounds, tmat, icer, idx, handles,
          &proposed, &ier);
  // Handed back whether or not the call was refused. The handles start at 0, so after an early
  // refusal there is nothing behind them.
  for (int32_t& handle : handles) detes(&handle);
  return ier;
}

// Built on the first call and shared by the tests that walk through it. The lambdas capture
// nothing, so each call starts from the set it is given and from its own locals, and the order of
// the entries carries no meaning.
const std::vector<SetRoutine>& set_routines() {
  static const std::vector<SetRoutine> routines{
      {"nmoffc",
       [](CallersSet& s) {
         // Starts with no blocks at all, as the routine makes the ones that it needs. What it has
         // made by the time it refuses belongs to this object.
         PieceArrays out;
         CallerBlock<int32_t> table;
         int32_t ier = 0;
         nmoffc(in(2.0), nullptr, in(1), in(0.001), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), &out.count,
                out.bounds, out.tmat, out.icer, out.idx, out.handles, &table.origin, &table.index, &table.handle, &ier);
         return ier;
       }},
      {"nmoff1",
       [](CallersSet& s) {
         PieceArrays out;
         double chord_tolerance = 0.001;
         int32_t ier = 0;
         nmoff1(in(2.0), nullptr, in(1), &chord_tolerance, &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(),
                &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
         return ier;
       }},
      {"nroff1",
       [](CallersSet& s) {
         PieceArrays out;
         int32_t ier = 0;
         nroff1(in(2.0), nullptr, in(1), in(0.001), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), &out.count,
                out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
         return ier;
       }},
      {"ncpecon",
       [](CallersSet& s) {
         int32_t ier = 0;
         ncpecon(in(1), in(1), in(2), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), s.ityp.data(), &ier);
         return ier;
       }},
      {"nctro2",
       [](CallersSet& s) {
         // The side is a copy of the eight elements of the two squares, with room for 100, while
         // the bounds still come from the set. Only the bounds can therefore go wrong, never the
         // elements that they speak of.
         CallerSide side(shape_of(8, s.tmat.data(), s.icer.data()), 100);
         side.idx[3] = 1;
         int32_t ier = 0;
         nctro2(in(-1), &side.n, in(1e-6), in(4.0), side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap,
                in<uint8_t>(0), s.bounds.data(), &s.count, &ier);
         return ier;
       }},
      {"rhbool",
       [](CallersSet& s) {
         HeldSet<4> zone{{square(20, {-5, -5})}};
         int32_t status = 0;
         rhbool(zone.tmat, zone.icer, zone.ityp, zone.bounds, in(1), &zone.count, zone.handles, zone.idx, in(1),
                s.tmat.data(), s.icer.data(), s.ityp.data(), s.bounds.data(), &s.count, in(0), &status);
         return status;
       }},
      {"rhcizu", [](CallersSet& s) { return zone_less(s, false); }},
      {"rhciz1", [](CallersSet& s) { return zone_less(s, true); }},
      {"rhbtdf",
       [](CallersSet& s) {
         int32_t status = 0;
         // Opened and closed here and not through through_engine, because that would call rhbtdf
         // with a sound set first, and rhbtdf is the stage under test.
         rhbidc(in(0));
         // The same set stands on both sides, so a check of either one is enough for a refusal.
         rhbtdf(s.bounds.data(), &s.count, s.bounds.data(), &s.count, &status);
         rhbidc(in(2));
         return status;
       }},
      {"rhbiec",
       [](CallersSet& s) {
         return through_engine([&](const CallersSet& sound) {
           int32_t status = 0;
           // The set under test takes the first place and the sound one the second. rhbecn below
           // has them the other way round.
           rhbiec(s.tmat.data(), s.icer.data(), s.bounds.data(), &s.count, sound.tmat.data(), sound.icer.data(),
                  sound.bounds.data(), &sound.count, &status);
           return status;
         });
       }},
      {"rhbecn",
       [](CallersSet& s) {
         return through_engine([&](const CallersSet& sound) {
           int32_t status = 0;
           rhbecn(sound.tmat.data(), sound.icer.data(), sound.bounds.data(), &sound.count, in(0), s.tmat.data(),
                  s.icer.data(), s.bounds.data(), &s.count, in(0), &status);
           return status;
         });
       }},
      {"rhbccp",
       [](CallersSet& s) {
         return through_engine([&](const CallersSet& sound) {
           // The sound set is const in here, so the stage gets a copy whose arrays may be written
           // to.
           CallersSet b = sound;
           int32_t status = 0;
           rhbccp(s.tmat.data(), s.bounds.data(), &s.count, s.icer.data(), s.ityp.data(), b.tmat.data(),
                  b.bounds.data(), &b.count, b.icer.data(), b.ityp.data(), &status);
           return status;
         });
       }},
      {"rhbcci",
       [](CallersSet& s) {
         return through_engine([&](const CallersSet& sound) {
           int32_t status = 0;
           rhbcci(sound.tmat.data(), sound.bounds.data(), &sound.count, sound.icer.data(), sound.ityp.data(),
                  s.tmat.data(), s.bounds.data(), &s.count, s.icer.data(), s.ityp.data(), &status);
           return status;
         });
       }},
      {"rhbscp",
       [](CallersSet& s) {
         return through_engine([&](const CallersSet& sound) {
           // Has no status argument: the word is the value of the function itself.
           return rhbscp(s.tmat.data(), s.bounds.data(), &s.count, s.icer.data(), s.ityp.data(), sound.tmat.data(),
                         sound.bounds.data(), &sound.count, sound.icer.data(), sound.ityp.data());
         });
       }},
      {"rhbcni",
       [](CallersSet& s) {
         return through_engine([&](const CallersSet& sound) {
           return rhbcni(sound.tmat.data(), sound.bounds.data(), &sound.count, sound.icer.data(), sound.ityp.data(),
                         s.tmat.data(), s.bounds.data(), &s.count, s.icer.data(), s.ityp.data());
         });
       }},
      {"rhbicf",
       [](CallersSet& s) {
         int32_t parity = 0;
         // The point is the centre of the first square, so a sound call has a clear case. The
         // parity is not handed on, as a routine without a word can only be tested for returning
         // and for the call that follows.
         rhbicf(Point{5, 5}.data(), in(1), s.tmat.data(), s.icer.data(), s.bounds.data(), &s.count, &parity);
         return 0;
       },
       false},
      {"nmk0bcq",
       [](CallersSet& s) {
         double foot[2] = {};
         int32_t number = 0, moved = 0, ier = 0;
         // The point lies 3 below the middle of the lower side of the first square, so its nearest
         // point there is (5, 0), well away from any corner.
         nmk0bcq(&s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), in(1), Point{5, -3}.data(), foot, &number,
                 &moved, &ier);
         return ier;
       }},
      {"nmk002",
       [](CallersSet& s) {
         const int32_t at_origins[3] = {1, 1, 1};
         CallerBlock<double> records;
         int32_t count = 0, capacity = 0, ier = 0;
         nmk002(in(1), in<int16_t>(0), Point{5, -3}.data(), in<int16_t>(1), &s.count, s.bounds.data(), s.tmat.data(),
                s.icer.data(), at_origins, nullptr, &count, &records.origin, &records.index, &records.handle, &capacity,
                &ier);
         return ier;
       }},
      {"nocdel",
       [](CallersSet& s) {
         int32_t ier = 0;
         // Deletes in place, closing up the arrays and the bounds of the set that was passed in.
         // This is why the tests build a new set for each sound call.
         nocdel(in(1), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), s.ityp.data(), &ier);
         return ier;
       }},
      {"nocnec",
       [](CallersSet& s) {
         // Equal to the first square of the set, so the sound call has a matching contour to meet.
         const Shape given = square(10);
         int32_t k = 0, ier = 0;
         nocnec(&given.n, given.tmat.data(), given.icer.data(), nullptr, &s.count, s.bounds.data(), s.tmat.data(),
                s.icer.data(), s.ityp.data(), &k, &ier);
         return ier;
       }},
      {"nrcnec",
       [](CallersSet& s) {
         int32_t deleted = 0, ier = 0;
         nrcnec(&s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), &deleted, &ier);
         return ier;
       }},
      {"nocnet",
       [](CallersSet& s) {
         int32_t changed = 0, ier = 0;
         nocnet(&s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), s.ityp.data(), &changed, &ier);
         return ier;
       }},
      {"nrkanz",
       [](CallersSet& s) {
         int32_t flag = 0;
         // The flag is dropped here. AGapTestWhoseBoundsGoDownAnswersNothing looks at it and shows
         // that a refused call leaves it alone.
         nrkanz(&s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), in(0.1), &flag);
         return 0;
       },
       false},
      {"nrknet",
       [](CallersSet& s) {
         int32_t ier = 0;
         nrknet(in(1), in(0.01), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), in(0.001), &ier);
         return ier;
       }},
      {"nrknet2",
       [](CallersSet& s) {
         int32_t ier = 0;
         nrknet2(in(1), in(0.01), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), in(0.001), &ier);
         return ier;
       }},
      {"nrkilo",
       [](CallersSet& s) {
         // A domain from -40 to 60 both ways, wide enough for both squares with a margin of at
         // least 20 on every side.
         const ShapeSet domains = set_of({square(100, {-40, -40})});
         std::vector<int32_t> marks(CallersSet::room, 0);
         HeldSet<3> out;
         int32_t ier = 0;
         nrkilo(in(1.0), nullptr, nullptr, in(1), in(0.04), nullptr, &s.count, s.bounds.data(), s.tmat.data(),
                s.icer.data(), &domains.count, domains.bounds.data(), domains.tmat.data(), domains.icer.data(),
                marks.data(), &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
         return ier;
       }},
      {"nrkilof",
       [](CallersSet& s) {
         HeldSet<4> zone{{square(100, {-40, -40})}};
         const Shape island = reversed(square(4, {3, 3}));
         int32_t ier = 0;
         nrkilof(in(1.0), nullptr, in(1), in(0.04), &island.n, island.tmat.data(), island.icer.data(), &zone.count,
                 zone.bounds, zone.ityp, zone.tmat, zone.icer, zone.idx, zone.handles, &s.count, s.bounds.data(),
                 s.tmat.data(), s.icer.data(), in(1), &ier);
         return ier;
       }},
      {"rhvfla",
       [](CallersSet& s) {
         // The name is passed with its length, 3 characters.
         rhvfla(&s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), "SET", 3);
         return 0;
       },
       false},
      {"nrhsofm",
       [](CallersSet& s) {
         HeldSet<4> out;
         int32_t ier = 0;
         nrhsofm(in(0), in(1.0), in(0.001), &s.count, s.bounds.data(), s.ityp.data(), s.tmat.data(), s.icer.data(),
                 &out.count, out.bounds, out.ityp, out.tmat, out.icer, out.idx, out.handles, out.caps, &ier);
         return ier;
       }},
      {"nrkbcro",
       [](CallersSet& s) {
         // The zone covers x from 12 to 16, in the gap between the squares and only 2 from the
         // right side of the first one. The sound call thus has one nearest contour without a tie.
         const Shape zone = square(4, {12, 3});
         double dist = 0, foot[2] = {}, middle[2] = {};
         int32_t inside = 0, number = 0, ier = 0;
         nrkbcro(in(0.0), &zone.n, zone.tmat.data(), zone.icer.data(), &s.count, s.bounds.data(), s.tmat.data(),
                 s.icer.data(), &dist, &inside, &number, foot, middle, &ier);
         return ier;
       }},
      {"nrkbvin",
       [](CallersSet& s) {
         // Large enough to enclose both squares, so the sound call has contours to find inside the
         // zone.
         const Shape zone = square(100, {-40, -40});
         int32_t encloses = 0, ier = 0;
         nrkbvin(&zone.n, zone.tmat.data(), zone.icer.data(), &s.count, s.bounds.data(), s.ityp.data(), s.tmat.data(),
                 s.icer.data(), &encloses, &ier);
         return ier;
       }},
      {"nrkbcsb",
       [](CallersSet& s) {
         // The channel covers y from 12 to 18, just above the squares, whose tops are at 10. The
         // two points handed over lie on its middle line at y = 15, and within its ends at x = -5
         // and 35.
         const Shape channel = rectangle(40, 6, {-5, 12});
         CallerSide strip;
         int32_t ier = 0;
         nrkbcsb(in(1), in(0.5), in(0.001), in(1.0), Point{-4, 15}.data(), Point{30, 15}.data(), &s.count,
                 s.bounds.data(), s.tmat.data(), s.icer.data(), &channel.n, channel.tmat.data(), channel.icer.data(),
                 &strip.n, strip.tmat, strip.icer, strip.ityp, strip.idx, strip.handles, &strip.cap, &ier);
         return ier;
       }},
      {"nrkvaln", [](CallersSet& s) { return bridged_level(s); }},
      {"nrkrmvn",
       [](CallersSet& s) {
         HeldSet<3> zones;
         const double plane[9] = {};
         // One island goes with the two contours, as in bridged_level. The set again plays every
         // part that takes bounds, so whichever is checked first gives the refusal.
         int32_t islands = 1, none_left = 0, ier = 0;
         nrkrmvn(in(3), in(5.0), in(5.0), plane, in(1), in(0.001), &islands, s.ityp.data(), s.bounds.data(),
                 s.tmat.data(), s.icer.data(), s.bounds.data(), s.tmat.data(), s.icer.data(), &s.count, s.bounds.data(),
                 s.tmat.data(), s.icer.data(), &zones.count, zones.bounds, zones.tmat, zones.icer, zones.idx,
                 zones.handles, &none_left, &ier);
         return ier;
       }},
      {"nrkbcru",
       [](CallersSet& s) {
         HeldSet<4> working{{square(100, {-40, -40})}};
         // The zone lies between the two squares, 2 from the first and 14 from the second, inside
         // the working contour that encloses them all.
         const Shape zone = square(4, {12, 3});
         int32_t islands = 1, first = 1, bridged = 0, ier = 0;
         nrkbcru(in(1), in(0.001), in(4.0), in(5.0), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), &s.count,
                 s.bounds.data(), s.tmat.data(), s.icer.data(), &islands, s.bounds.data(), s.tmat.data(), s.icer.data(),
                 &zone.n, zone.tmat.data(), zone.icer.data(), &first, &working.count, working.bounds, working.ityp,
                 working.tmat, working.icer, working.idx, working.handles, working.caps, &bridged, &ier);
         return ier;
       }},
      {"nrkbcrd, the level",
       [](CallersSet& s) {
         HeldSet<4> working;
         // The same rule as in bridged_level: one less than a count above 0, and any other count
         // as it is, so that INT32_MIN is not lowered further.
         int32_t islands = s.count > 0 ? s.count - 1 : s.count, first = 0, bridged = 0, ier = 0;
         // Here the set is the level in all its parts and there are no zones: their count is 0,
         // which is why their three arrays may be null. The working set starts empty.
         nrkbcrd(in(1), in(1), in(0.001), in(4.0), in(5.0), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(),
                 &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), &islands, s.bounds.data(), s.tmat.data(),
                 s.icer.data(), in(0), nullptr, nullptr, nullptr, &first, &working.count, working.bounds, working.ityp,
                 working.tmat, working.icer, working.idx, working.handles, working.caps, &bridged, &ier);
         return ier;
       }},
      {"nrkbcrd, the zones",
       [](CallersSet& s) {
         // The other half of nrkbcrd: the level is sound and the working set already holds its
         // outline turned round, so that only the zones can be refused.
         const ShapeSet level = set_of({square(100, {-40, -40})});
         HeldSet<4> working{{reversed(square(100, {-40, -40}))}};
         int32_t first = 1, bridged = 0, ier = 0;
         nrkbcrd(in(2), in(1), in(0.001), in(4.0), in(5.0), &level.count, level.bounds.data(), level.tmat.data(),
                 level.icer.data(), &level.count, level.bounds.data(), level.tmat.data(), level.icer.data(), in(0),
                 level.bounds.data(), level.tmat.data(), level.icer.data(), &s.count, s.bounds.data(), s.tmat.data(),
                 s.icer.data(), &first, &working.count, working.bounds, working.ityp, working.tmat, working.icer,
                 working.idx, working.handles, working.caps, &bridged, &ier);
         return ier;
       }},
      {"nrkbcru2",
       [](CallersSet& s) {
         const ShapeSet level = set_of({square(100, {-40, -40})});
         HeldSet<4> working{{reversed(square(100, {-40, -40}))}};
         const Shape zone = square(4, {12, 3});
         int32_t bridged = 0, ier = 0;
         // Everything up to the working set is sound. The set under test comes last in the list of
         // arguments, where the nrkbcru2 case of the count test passes an empty one.
         nrkbcru2(in(1), in(0.001), in(4.0), in(5.0), &level.count, level.bounds.data(), level.tmat.data(),
                  level.icer.data(), &level.count, level.bounds.data(), level.tmat.data(), level.icer.data(), in(0),
                  level.bounds.data(), level.tmat.data(), level.icer.data(), &zone.n, zone.tmat.data(),
                  zone.icer.data(), in(1), &working.count, working.bounds, working.ityp, working.tmat, working.icer,
                  working.idx, working.handles, working.caps, &bridged, &s.count, s.bounds.data(), s.tmat.data(),
                  s.icer.data(), &ier);
         return ier;
       }},
      {"nrkbcst",
       [](CallersSet& s) {
         const Shape zone = square(4, {12, 3});
         CallerSide band;
         int32_t islands = 1, ier = 0;
         // The line between the two points runs from the right side of the first square at x = 10
         // to the far side of the zone at x = 16, and so crosses the gap of 2 and the whole zone.
         nrkbcst(in(0.5), in(0.01), in(2.5), Point{16, 5}.data(), Point{10, 5}.data(), &s.count, s.bounds.data(),
                 s.tmat.data(), s.icer.data(), &islands, s.bounds.data(), s.tmat.data(), s.icer.data(), &s.count,
                 s.bounds.data(), s.tmat.data(), s.icer.data(), &zone.n, zone.tmat.data(), zone.icer.data(), &band.n,
                 band.tmat, band.icer, band.ityp, band.idx, band.handles, &band.cap, &ier);
         return ier;
       }},
      {"cnkpr1",
       [](CallersSet& s) {
         double foot[2] = {}, distance = -1;
         int32_t number = -1;
         cnkpr1(Point{5, -3}.data(), &s.count, s.bounds.data(), s.tmat.data(), s.icer.data(), foot, &distance, &number);
         return 0;
       },
       false},
  };
  return routines;
}

struct Mistake {
  const char* what;
  CallersSet set;
};

// A new list on every call, because the routines may write to the sets. Each mistake then reaches
// each routine in the state written here.
std::vector<Mistake> bounds_that_go_wrong() {
  // A look at the last bound alone would pass the first case, which drops to -1 and climbs back to
  // 4, and the fourth, which rises all the way from -1. In the last case INT32_MAX elements of
  // five doubles each are over ten thousand million numbers, too many to count in 32 bits.
  return {
      {"a bound below the one before", {2, {0, -1, 4}}},
      {"a last bound of INT32_MIN", {2, {0, 4, int_min}}},
      {"a last bound of -1", {2, {0, 4, -1}}},
      {"a first bound below 0", {2, {-1, 4, 8}}},
      {"more elements than any block holds", {2, {0, 4, int_max}}},
  };
}

TEST(MistakenSets, BoundsThatGoWrongAreRefusedAndTheNextCallIsSound) {
  for (const SetRoutine& routine : set_routines()) {
    CallersSet reference;
    // The word of a sound call is taken as the measure and not compared with 0: the call after a
    // refusal has to give the same answer, whatever that is for this routine.
    const int32_t sound_word = routine.call(reference);
    for (Mistake& mistake : bounds_that_go_wrong()) {
      qor_trail_clear();
      const int32_t word = routine.call(mistake.set);
      if (routine.has_word) {
        EXPECT_NE(word, 0) << routine.name << " on " << mistake.what;
      }
      // The reference cannot be used a second time, since the first call may have edited it.
      CallersSet sound;
      EXPECT_EQ(routine.call(sound), sound_word) << routine.name << " after " << mistake.what;
    }
  }
}

TEST(MistakenSets, CountsOfNothingAndBelowEndTheCall) {
  for (const SetRoutine& routine : set_routines()) {
    CallersSet reference;
    const int32_t sound_word = routine.call(reference);
    for (const int32_t count : {0, -1, int_min}) {
      // The bounds are sound and only the count is wrong, so nothing but a check of the count
      // itself can end the call.
      CallersSet set{count, {0, 4, 8}};
      // The word is left open, because a set of no contours may be a proper input for some of the
      // routines.
      routine.call(set);
      // The first bound is 0 in every sound set. A routine that goes by the count to find the
      // place of the last bound would come to this entry with a count of 0, and must not change
      // it.
      EXPECT_EQ(set.bounds[0], 0) << routine.name << " wrote before the bounds";
      CallersSet sound;
      EXPECT_EQ(routine.call(sound), sound_word) << routine.name << " after a count of " << count;
    }
  }
}

TEST(MistakenSets, TableAndTrajectoryRoutinesRefuseThemToo) {
  const PocketRun run;
  const auto store_rows = [](CallersSet& s) {
    const int32_t planes[2] = {1, 1};
    CallerBlock<int32_t> numbers;
    int32_t count = 0, capacity = 0, outer = 0, ier = 0;
    // The total number of elements is passed as the third bound, 8 in a sound set. A last bound
    // that goes wrong therefore spoils the total along with it.
    nrtlbt(planes, in(1), in(1), in(1), in(1), in(2), in(0.0), &s.count, s.bounds.data(), &s.bounds[2], s.tmat.data(),
           s.icer.data(), s.ityp.data(), &count, &numbers.origin, &numbers.index, &numbers.handle, &capacity, &outer,
           &ier);
    return ier;
  };
  const auto store_trajectories = [](CallersSet& s) {
    int32_t stack = 0, ier = 0, released = 0;
    gusini(in(8), &stack, &ier);
    nrhstr2(&s.count, s.bounds.data(), s.ityp.data(), s.tmat.data(), s.icer.data(), in(0), &stack, &ier);
    // The stack is released whether or not the set was stored, and its result goes to a variable
    // of its own so that ier still holds the word of nrhstr2.
    gusend(&stack, &released);
    return ier;
  };
  for (const auto& call : {std::function<int32_t(CallersSet&)>{store_rows}, {store_trajectories}}) {
    // The list is made anew for each of the two calls, so the second does not see sets that the
    // first has written to.
    for (Mistake& mistake : bounds_that_go_wrong()) EXPECT_NE(call(mistake.set), 0) << mistake.what;
  }
}

TEST(MistakenSets, GrowableSetsWhoseBoundsGoWrongAreRefused) {
  const Shape added = square(2, {60, 0});
  const struct {
    const char* routine;
    std::function<int32_t(HeldSet<4>& set)> call;
  } routines[] = {
      {"nrkbarb",
       [&](HeldSet<4>& w) {
         int32_t ier = 0;
         nrkbarb(&added.n, added.tmat.data(), added.icer.data(), &w.count, w.bounds, w.ityp, w.tmat, w.icer, w.idx,
                 w.handles, w.caps, &ier);
         return ier;
       }},
      {"nrkbarf",
       [&](HeldSet<4>& w) {
         int32_t ier = 0;
         nrkbarf(&added.n, added.tmat.data(), added.icer.data(), &w.count, w.bounds, w.ityp, w.tmat, w.icer, w.idx,
                 w.handles, w.caps, &ier);
         return ier;
       }},
      {"nrkbarh",
       [&](HeldSet<4>& w) {
         int32_t ier = 0;
         nrkbarh(in(1), &added.n, added.tmat.data(), added.icer.data(), added.ityp.data(), &w.count, w.bounds, w.ityp,
                 w.tmat, w.icer, w.idx, w.handles, w.caps, &ier);
         return ier;
       }},
  };
  for (const auto& r : routines) {
    for (const Mistake& mistake : bounds_that_go_wrong()) {
      HeldSet<4> set{{square(10), square(10, {30, 0})}};
      // The bounds of a growable set lie in a work block and are reached through an origin and an
      // index. This gives their address, so that they can be spoiled after the set has been built
      // soundly.
      auto* bounds = static_cast<int32_t*>(qor_work_array(set.bounds, QOR_KIND_INT32, set.idx[0]));
      // Three bounds are enough for two contours. The capacities, the index and the handles stay
      // right, so the bounds are the only ground for a refusal.
      std::copy_n(mistake.set.bounds.begin(), 3, bounds);
      EXPECT_EQ(r.call(set), 256) << r.routine << " on " << mistake.what;
      // The count goes up only for a contour that was added in full, so after a refusal it is
      // still that of the two squares.
      EXPECT_EQ(set.count, 2) << r.routine;
    }
    HeldSet<4> beyond_its_capacity{{square(10)}};
    // A set has one bound more than it has contours, so a count equal to the capacity of the
    // bounds is already one too many.
    beyond_its_capacity.count = beyond_its_capacity.caps[0];
    EXPECT_EQ(r.call(beyond_its_capacity), 256) << r.routine << " with a count beyond its bounds";
    HeldSet<4> sound{{square(10), square(10, {30, 0})}};
    EXPECT_EQ(r.call(sound), 0) << r.routine;
    // The two squares of the set and the added one.
    EXPECT_EQ(sound.shapes().size(), 3) << r.routine;
  }
}

TEST(MistakenSets, TheWorkSetOfASplitWhoseBoundsGoWrongIsRefused) {
  for (const Mistake& mistake : bounds_that_go_wrong()) {
    for (const bool by_islands : {false, true}) {
      ShapeSet set = set_of({square(100), reversed(square(20, {30, 40}))});
      // Has to come before the blocks below, which are made from these bounds.
      std::copy_n(mistake.set.bounds.begin(), 3, set.bounds.begin());
      CallerBlock<int32_t> bounds{set.bounds}, statuses{std::vector<int32_t>{1, 0, 0, -2, 0, 0}}, icer{set.icer},
          ityp{set.ityp}, list{std::vector<int32_t>{1, 2}};
      CallerBlock<double> tmat{set.tmat};
      // Both routines take the indices and the handles in this order: bounds, statuses, rows,
      // codes, attributes. The two arrays must keep to it, or a block would be reached with the
      // index of another.
      int64_t idx[] = {bounds.index, statuses.index, tmat.index, icer.index, ityp.index};
      int32_t handles[] = {bounds.handle, statuses.handle, tmat.handle, icer.handle, ityp.handle};
      int32_t pieces = 0, ier = 0;
      if (by_islands) {
        // The list of two contours fills its capacity of 2, so it would have to grow before
        // another could be added to it.
        int32_t length = 2, pending = 1, capacity = 2;
        rhtrd1(&length, &pending, &list.origin, &capacity, &list.index, &list.handle, &pieces, &set.count,
               &bounds.origin, &statuses.origin, &tmat.origin, &icer.origin, &ityp.origin, idx, handles, &ier);
      } else {
        CallerBlock<int32_t> cut_list;
        cncdo1(&set.count, &bounds.origin, &statuses.origin, &tmat.origin, &icer.origin, &ityp.origin, idx, handles,
               &pieces, &cut_list.origin, &cut_list.index, &cut_list.handle, &ier);
      }
      EXPECT_EQ(ier, 256) << mistake.what << (by_islands ? " by rhtrd1" : " by cncdo1");
      // A routine that grows a block may put another handle in its place. After a refusal all five
      // must still be those of the caller, who is the one to free them.
      EXPECT_THAT(handles, testing::ElementsAre(bounds.handle, statuses.handle, tmat.handle, icer.handle, ityp.handle));
    }
  }
}

// ---- The cases that were found ----

TEST(MistakenSets, AnOffsetOfSquaresWhoseBoundsGoDown) {
  // The second contour would run from 4 to the last bound. With INT32_MIN even the length
  // overflows, as INT32_MIN - 4 does not fit in 32 bits; with -1 it is a plain -5.
  for (const int32_t last : {int_min, -1}) {
    CallersSet squares{2, {0, 4, last}};
    PieceArrays out;
    CallerBlock<int32_t> table;
    int32_t ier = 0;
    EXPECT_EQ(nmoffc(in(2.0), nullptr, in(1), in(0.001), &squares.count, squares.bounds.data(), squares.tmat.data(),
                     squares.icer.data(), &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles,
                     &table.origin, &table.index, &table.handle, &ier),
              1);
    EXPECT_EQ(ier, 256) << "last bound " << last;
    // No pieces may come out of the first square either, although its own bounds 0 and 4 are in
    // order.
    EXPECT_EQ(out.count, 0);
  }
  CallersSet squares;
  PieceArrays out;
  CallerBlock<int32_t> table;
  int32_t ier = 0;
  nmoffc(in(2.0), nullptr, in(1), in(0.001), &squares.count, squares.bounds.data(), squares.tmat.data(),
         squares.icer.data(), &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &table.origin,
         &table.index, &table.handle, &ier);
  EXPECT_EQ(ier, 0);
  // A square of 10 moved inwards by 2 on each side leaves 6 x 6 = 36, once for each of the two.
  EXPECT_THAT(out.pieces(), ElementsAre(HasArea(36), HasArea(36)));
}

TEST(MistakenSets, AZoneLessIslandsWhoseBoundsGoDown) {
  // The second set has a single contour that starts at 4 and ends at INT32_MIN, so the wrong bound
  // comes at once. The sets are taken by value because zone_less needs one that can be written to.
  for (CallersSet islands : {CallersSet{2, {0, -1, 4}}, CallersSet{1, {4, int_min}}}) {
    EXPECT_EQ(zone_less(islands, false), 256);
  }
  // The same zone less a sound island: a hole of 4 x 4 in the 20 x 20 square.
  BlockSet zone{set_of({square(20, {-5, -5})})};
  EXPECT_EQ(ZoneCall{}(zone, {reversed(square(4, {3, 3}))}), 0);
  // The island stays a contour of its own inside the zone: 20 x 20 = 400 for the outline, and 4 x
  // 4 with a minus sign for the hole, which runs the other way round.
  EXPECT_THAT(zone.contours(), ElementsAre(HasArea(400), HasArea(-16)));
}

TEST(MistakenSets, AGapTestWhoseBoundsGoDownAnswersNothing) {
  for (CallersSet set : {CallersSet{2, {0, -1, 4}}, CallersSet{2, {0, 4, int_min}}}) {
    // A marker that must still be there after the call, as nrkanz has no word to say that it
    // refused the set.
    int32_t flag = 7;
    nrkanz(&set.count, set.bounds.data(), set.tmat.data(), set.icer.data(), in(0.1), &flag);
    EXPECT_EQ(flag, 7);
  }
  // These bounds rise as they should, but the second contour gets only three sides of its square.
  // It starts at (30, 0) and ends at (30, 10), a gap of 10 against the 0.1 allowed, so the answer
  // is 1.
  CallersSet open = CallersSet{2, {0, 4, 7}};
  int32_t flag = 7;
  nrkanz(&open.count, open.bounds.data(), open.tmat.data(), open.icer.data(), in(0.1), &flag);
  EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace qor::test
