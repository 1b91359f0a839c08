// Want of memory along the main roads, with every allocation of the process refused in turn: each call gives either
// its exact result or the word for want of memory, and leaves no block or stack behind.
#include <bit>
#include <cstdio>
#include <functional>
#include <string>

#include "fitting/fit.hpp"
#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"
#include "qor/qor.h"
#include "support/support.hpp"
#include "support/toolpath.hpp"
#include "want_of_memory/allocation_refusal.hpp"

namespace qor::test {
namespace {

/// All that a call hands back, to be compared element for element.
struct Outcome {
  int32_t ier = 0;
  std::vector<double> reals;
  std::vector<int64_t> integers;

  // The length goes in ahead of the codes, so shapes added one after another stay distinguishable
  // in the flat lists.
  void add(const Shape& shape) {
    integers.push_back(shape.n);
    reals.insert(reals.end(), shape.tmat.begin(), shape.tmat.end());
    integers.insert(integers.end(), shape.icer.begin(), shape.icer.end());
    integers.insert(integers.end(), shape.ityp.begin(), shape.ityp.end());
  }
  // The leading number makes an empty list leave a trace too: it adds a single 0.
  void add(const std::vector<Shape>& shapes) {
    integers.push_back(static_cast<int64_t>(shapes.size()));
    for (const Shape& shape : shapes) add(shape);
  }

  // Reals are compared by ==, without tolerance. A result that differs in its last bit counts as
  // another result, while 0.0 and -0.0 count as equal here but not in the digest.
  bool operator==(const Outcome&) const = default;

  /// A digest of every element, to compare runs of different builds.
  uint64_t digest() const {
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&](uint64_t value) {
      // Shifts take the bytes from the lowest up, so the digest does not depend on the byte order
      // of the machine.
      for (int byte = 0; byte < 8; ++byte) hash = (hash ^ ((value >> (8 * byte)) & 0xFF)) * 1099511628211ULL;
    };
    mix(static_cast<uint64_t>(ier));
    // The bit pattern goes in rather than a rounded value, so a change in the last bit changes
    // what is hashed.
    for (const double real : reals) mix(std::bit_cast<uint64_t>(real));
    for (const int64_t integer : integers) mix(static_cast<uint64_t>(integer));
    return hash;
  }
};

using Road = std::function<Outcome(Refusal&)>;

struct RoadCase {
  const char* name;
  Road road;
  // The error word that the road must give when a refusal spoils its result.
  int32_t memory_word = 36;
};

/// Runs the road with allocation k refused, for every k that it reaches.
void expect_exact_result_or_word(const RoadCase& c) {
  SCOPED_TRACE(c.name);
  Refusal none{0};
  // Refusal 0 refuses nothing, so this run gives the result by which the others are judged.
  const Outcome right = c.road(none);
  // Counted after the first run, so that whatever a road sets up once and keeps is not taken for a
  // leak in the runs that follow.
  const int blocks = live_blocks(), stacks = live_stacks();
  ASSERT_EQ(right.ier, 0) << "the road must succeed once memory suffices";
  int64_t k = 1;
  // The number of allocations need not be known beforehand. If a call makes 5, the runs with k
  // from 1 to 5 meet their refusal, the run with 6 does not, and the loop ends there.
  for (;; ++k) {
    Refusal refusal{k};
    const Outcome outcome = c.road(refusal);
    EXPECT_EQ(live_blocks(), blocks) << "allocation " << k;
    EXPECT_EQ(live_stacks(), stacks) << "allocation " << k;
    // The call ended before its k-th allocation, so nothing was refused and the result must be the
    // exact one, which also shows that the earlier failures did no lasting harm.
    if (!refusal.met()) {
      EXPECT_EQ(outcome, right) << "once memory suffices";
      break;
    }
    // A refused allocation may still end in the exact result, if the call found another way. For
    // any other outcome just the word is checked, not the arrays left behind.
    if (outcome != right) {
      EXPECT_EQ(outcome.ier, c.memory_word) << "allocation " << k << " gave another result";
    }
    // Stops at the first bad allocation instead of repeating the report for those after it. A
    // failure of an earlier road in the same test counts here as well, so later roads then stop
    // after their first refusal.
    if (testing::Test::HasFailure()) return;
  }
  // At the end k is one more than the allocations reached, so at least three are required. A road
  // that hardly allocates would pass the loop without proving anything.
  EXPECT_GT(k, 3) << "the road allocates";
  std::printf("%s: %lld allocations, result %016llx\n", c.name, static_cast<long long>(k - 1),
              static_cast<unsigned long long>(right.digest()));
}

// ---- Offsets and booleans ----

const Shape source = dumbbell(40, 20, 10);
// One contour, whose elements run from 0 up to, but not including, source.n.
const int32_t source_bounds[] = {0, source.n};

Outcome by_nmoff1(Refusal& refusal) {
  PieceArrays out;
  Outcome o;
  double chord_tolerance = 0.001;
  // Just the library call stands inside during. Building the input and collecting the result
  // allocate as well, and would shift the numbering or throw if the refusal were in force for
  // them.
  refusal.during([&] {
    nmoff1(in(10.0), nullptr, in(1), &chord_tolerance, in(1), source_bounds, source.tmat.data(), source.icer.data(),
           &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &o.ier);
  });
  o.add(out.pieces());
  return o;
}

Outcome by_nroff1(Refusal& refusal) {
  PieceArrays out;
  Outcome o;
  refusal.during([&] {
    nroff1(in(10.0), nullptr, in(1), in(0.001), in(1), source_bounds, source.tmat.data(), source.icer.data(),
           &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &o.ier);
  });
  o.add(out.pieces());
  return o;
}

Outcome by_ncbool(Refusal& refusal) {
  const Shape b = reversed(rounded_rectangle(30, 8, 2, {-5, 16}));
  // Built afresh in each run, because the call takes this side as input and leaves its result in
  // the same arrays.
  CallerSide a{dumbbell(40, 20, 10)};
  Outcome o;
  refusal.during([&] {
    ncbool(in(0), &b.n, b.tmat.data(), b.icer.data(), b.ityp.data(), &a.n, a.tmat, a.icer, a.ityp, a.idx, a.handles,
           &a.cap, &o.ier);
  });
  // The result is read with a.cap as its length; a.n is recorded by itself, so a change in either
  // shows.
  o.add(shape_of(a.cap, a.rows(), a.codes()));
  o.integers.push_back(a.n);
  return o;
}

// ---- The contour table ----

/// Stored contours in a fresh table, and the new rows that an operation lists in a work array.
struct TableRoad {
  // Declared first and so destroyed last: the block of numbers goes before the run ends.
  PocketRun run;
  CallerBlock<int32_t> numbers;
  int32_t count = 0;
  int32_t capacity = 0;

  Outcome outcome(int32_t ier) const {
    Outcome o{ier};
    // The numbers are looked up in the table only after success; after a failure the outcome holds
    // the error word alone.
    if (ier == 0) o.add(trajectory_shapes(numbers.values(count)));
    return o;
  }
};

Outcome by_nrtkbt(Refusal& refusal) {
  // Stands before the contours are stored, so that they go into its fresh table.
  TableRoad table;
  const int32_t a = store_shape(dumbbell(40, 20, 10));
  const int32_t b = store_shape(circle(12, {20, 20}));
  int32_t planes[] = {1111, 0};
  int32_t relations[3] = {};
  int32_t ier = 0;
  refusal.during([&] {
    nrtkbt(std::array{1, 0, 1, 1}.data(), planes, in(1), &a, in(3), in(1), &b, &table.count, &table.numbers.origin,
           &table.numbers.index, &table.numbers.handle, &table.capacity, relations, &ier);
  });
  return table.outcome(ier);
}

Outcome by_nrtkbo(Refusal& refusal) {
  TableRoad table;
  const int32_t a = store_shape(u_shape(40, 40, 10, 25));
  int32_t ier = 0;
  refusal.during([&] {
    nrtkbo(in(1), in(1111), &a, in(1), in(-3.0), std::array<int32_t, 3>{}.data(), nullptr, &table.count,
           &table.numbers.origin, &table.numbers.index, &table.numbers.handle, &table.capacity, &ier);
  });
  return table.outcome(ier);
}

Outcome by_nrtlis2(Refusal& refusal) {
  const Shape slot = Pen({0, 0}).line_to({10, 0}).arc_to({10, 4}, 1).line_to({0, 4}).arc_to({0, 0}, 1).close();
  // The slot has two straight sides and two arcs, so the fit is given points from both kinds of
  // element.
  const std::vector<Point> points = points_along(slot, 0.05);
  const double tolerances[] = {0.01, 0};
  CallerSide side;
  Outcome o;
  refusal.during([&] {
    // The points pass as one flat run of doubles from the first point on, which relies on the
    // vector keeping them side by side.
    nrtlis2(in(static_cast<int32_t>(points.size())), points[0].data(), tolerances, in(1), &side.n, side.tmat, side.icer,
            side.ityp, side.idx, side.handles, &o.ier);
  });
  o.add(side.shape());
  return o;
}

/// A contour file of two contours.
std::string contour_file() {
  // The file is written once, at the first call, and its name is kept. by_parcont asks for it
  // before during, so writing it is never subject to a refusal.
  static const std::string path = [] {
    std::string name = testing::TempDir() + "want_of_memory_contours.txt";
    const ShapeSet set = set_of({rounded_rectangle(30, 20, 4), circle(3, {15, 10})});
    // The bounds are running totals and the file wants lengths: bounds 0, 8, 10 would give 8 and
    // 2.
    const std::vector<int32_t> counts{set.bounds[1], set.bounds[2] - set.bounds[1]};
    const double plane[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
    int32_t ier = 0;
    partab(in(2), counts.data(), set.tmat.data(), set.icer.data(), plane, name.c_str(), &ier);
    require_success(ier, "partab");
    return name;
  }();
  return path;
}

Outcome by_parcont(Refusal& refusal) {
  const std::string path = contour_file();
  int32_t count = 0, integers = 0;
  double reals = 0;
  std::array<int64_t, 16> groups{};
  std::array<double, 9> plane{};
  Outcome o;
  refusal.during([&] {
    parcont(path.c_str(), &count, &integers, &reals, &integers, &integers, groups.data(), plane.data(), &o.ier);
  });
  // The 16 integers are four groups of four: the handle first, then the index of the data, and
  // last the number of values used. Group 1 holds the reals, so its handle is groups[4], its index
  // groups[5] and its length groups[7]; the other groups hold integers.
  for (int k = 0; k < 4; ++k) {
    const int64_t used = groups[4 * k + 3];
    if (groups[4 * k] == 0 || used == 0) continue;
    if (k == 1) {
      // The index is relative to the address of the variable that was passed to the call, so the
      // same variable must be given here. It leads to the first value itself, whereas by_nocinf
      // and by_nutm100f have to add one.
      const auto* first = static_cast<const double*>(qor_work_array(&reals, QOR_KIND_REAL, groups[4 * k + 1]));
      o.reals.insert(o.reals.end(), first, first + used);
    } else {
      const auto* first = static_cast<const int32_t*>(qor_work_array(&integers, QOR_KIND_INT32, groups[4 * k + 1]));
      o.integers.insert(o.integers.end(), first, first + used);
    }
  }
  o.integers.push_back(count);
  o.reals.insert(o.reals.end(), plane.begin(), plane.end());
  // Comes after the values are copied out, and takes in the groups that the loop skipped, so a
  // call that failed halfway leaves no block behind either.
  for (const int handle : {0, 4, 8, 12}) detes8(&groups[handle]);
  return o;
}

// ---- Pocketing ----

Outcome pocket_by(int32_t method, Refusal& refusal) {
  const PocketRun run;
  set_integer(38, method);
  const Pocket pocket = reference_pocket();
  give_pocket(pocket.boundary, pocket.islands);
  Outcome o;
  // The error word is the return value here, so it is stored from inside the lambda. The result is
  // read back after during, and only if the word is 0.
  refusal.during([&] { o.ier = compute_path(); });
  if (o.ier == 0) {
    for (const Move& move : pocket_result()) {
      o.integers.insert(o.integers.end(), {move.trajectory, move.kind});
      o.add(move.shape);
    }
  }
  return o;
}

/// One chain of levels from the dumbbell, as stage 1 makes it.
Outcome by_nrhsoff(Refusal& refusal) {
  const PocketRun run;
  give_pocket(square(1000));
  publish_stack(16, 4);
  publish_stack(14, 8);
  int32_t ier = 0;
  // Prepares the run before any refusal is in force, so the allocations counted are those of
  // nrhsoff alone.
  nrhsinp(&ier);
  require_success(ier, "nrhsinp");
  set_integer(48, 0);
  const int32_t start = store_shape(dumbbell(40, 20, 12), 4);
  const CallerStack<IntPair> pending{{start, 7}};
  // These stacks are declared after the run and so are destroyed before it ends.
  const CallerStack<int32_t> islands, chain;
  int32_t enclosing = 0, empty = 0;
  Outcome o;
  refusal.during(
      [&] { nrhsoff(&pending.handle, &islands.handle, in(9), in(0), &chain.handle, &enclosing, &empty, &o.ier); });
  o.integers.insert(o.integers.end(), {enclosing, empty});
  // What is left on the pending stack is part of the outcome, as the call may change it as well as
  // the chain.
  for (const IntPair& entry : pending.records()) o.integers.insert(o.integers.end(), {entry.first, entry.second});
  for (const int32_t level : chain.records()) {
    o.integers.insert(o.integers.end(), {level, trajectory_kind(level)});
    o.reals.push_back(trajectory_depth(level));
    o.add(trajectory_shape(level));
  }
  return o;
}

// ---- The contour store ----

/// An open store with every parameter 0, closed again when it goes.
struct OpenStore {
  OpenStore() {
    int32_t ier = 0;
    gngain(std::array<double, 9>{0, 1, 0, 0, 0, 1, 0, 0, 0}.data(), &ier);
    // Clears the integer and the real parameters 1 to 39 of classes 1 to 3, so a road sets just
    // those it needs and does not depend on values left by an earlier store.
    for (int32_t parameter_class = 1; parameter_class <= 3; ++parameter_class) {
      for (int32_t index = 1; index < 40; ++index) {
        noxwi4(&parameter_class, &index, in(0), &ier);
        noxwr8(&parameter_class, &index, in(0.0), &ier);
      }
    }
    for (int32_t slot = 1; slot <= 3; ++slot) noxwgeo(&slot, in(0), Point{}.data(), &ier);
  }
  // The destructor closes the store, so a copy would close it a second time.
  OpenStore(const OpenStore&) = delete;
  OpenStore& operator=(const OpenStore&) = delete;
  ~OpenStore() {
    int32_t ier = 0;
    gngade(in(0), &ier);
  }

  static int32_t store(const Shape& shape, int32_t closed) {
    int32_t number = 0, ier = 0;
    nocsto(&closed, &shape.n, shape.ityp.data(), shape.tmat.data(), shape.icer.data(), &number, &ier);
    require_success(ier, "nocsto");
    return number;
  }

  // Reads a contour back through the library and demands success, so it belongs outside during.
  static Shape stored(int32_t number) {
    CallerSide side;
    int32_t closed = 0, ier = 0;
    nocinf1(&number, &closed, &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &ier);
    require_success(ier, "nocinf1");
    return side.shape();
  }
};

/// An operation of the store, which lists its new contours on a new stack.
template <class Operation>
Outcome store_operation(Refusal& refusal, Operation operation) {
  // Declared ahead of the stack of numbers, so the store is still open while the contours are read
  // and is closed last.
  const OpenStore store;
  // All three contours are stored whatever the operation needs, so the operations start from the
  // same store and pick by position: the split takes the first two, the boolean the first and
  // third, the offset the first.
  const int32_t first = OpenStore::store(dumbbell(40, 20, 10), 1);
  const int32_t second = OpenStore::store(polyline({{-10, 20}, {100, 22}}), 0);
  const int32_t third = OpenStore::store(circle(12, {20, 20}), 1);
  int32_t count = 0, stack = 0;
  Outcome o;
  refusal.during([&] { o.ier = operation(first, second, third, &count, &stack); });
  // Adopted straight after the call, before anything is read, so the stack has an owner even if
  // the operation failed after making it.
  const CallerStack<int32_t> numbers = CallerStack<int32_t>::adopt(stack);
  o.integers.push_back(count);
  if (stack != 0) {
    for (const int32_t number : numbers.records()) o.add(OpenStore::stored(number));
  }
  return o;
}

Outcome by_gngasp(Refusal& refusal) {
  return store_operation(refusal, [](int32_t closed, int32_t cutter, int32_t, int32_t* count, int32_t* stack) {
    int32_t ier = 0;
    gngasp(&closed, &cutter, in(1), count, stack, &ier);
    return ier;
  });
}

Outcome by_gngabo(Refusal& refusal) {
  return store_operation(refusal, [](int32_t a, int32_t, int32_t b, int32_t* count, int32_t* stack) {
    int32_t ier = 0;
    gngabo(&a, &b, in(3), count, stack, &ier);
    return ier;
  });
}

Outcome by_gngaof(Refusal& refusal) {
  return store_operation(refusal, [](int32_t a, int32_t, int32_t, int32_t* count, int32_t* stack) {
    int32_t ier = 0;
    gngaof(&a, in(-4.0), in(1), count, stack, &ier);
    return ier;
  });
}

/// A reader whose own word for want of memory is 3.
Outcome by_nocinf(Refusal& refusal) {
  const OpenStore store;
  Shape outline = rounded_rectangle(30, 20, 4);
  outline.ityp.assign(outline.n, 0);
  // Each element gets a type of its own, 10, 11, 12 and so on, so that a lost or misplaced one
  // shows in the comparison.
  for (int k = 0; k < outline.n; ++k) outline.ityp[k] = 10 + k;
  const int32_t number = OpenStore::store(outline, 1);
  // The arrays of one element are mere anchors: the call puts its data elsewhere and gives in idx
  // the distance from each anchor, in the order types, rows, codes.
  int32_t closed = 0, n = 0, ityp[1] = {}, icer[1] = {}, handles[3] = {};
  double tmat[1] = {};
  int64_t idx[3] = {};
  Outcome o;
  refusal.during([&] { nocinf(&number, &closed, &n, ityp, tmat, icer, idx, handles, &o.ier); });
  o.integers.insert(o.integers.end(), {closed, n});
  if (o.ier == 0) {
    // The index leads to the place before the first element, hence the added one.
    o.add(shape_of(n, static_cast<const double*>(qor_work_array(tmat, QOR_KIND_REAL, idx[1])) + 1,
                   static_cast<const int32_t*>(qor_work_array(icer, QOR_KIND_INT32, idx[2])) + 1,
                   static_cast<const int32_t*>(qor_work_array(ityp, QOR_KIND_INT32, idx[0])) + 1));
  }
  int32_t ier = 0;
  // Runs after success and failure alike, once the shape has been copied out of the blocks.
  for (int32_t& handle : handles) giares(&handle, &ier);
  return o;
}

Outcome by_nutm100f(Refusal& refusal) {
  const OpenStore store;
  int32_t ier = 0;
  // These helpers overwrite some of the zeros that OpenStore has just written, so they must come
  // after it.
  const auto integer = [&](int32_t of, int32_t index, int32_t value) { noxwi4(&of, &index, &value, &ier); };
  const auto real = [&](int32_t of, int32_t index, double value) { noxwr8(&of, &index, &value, &ier); };
  integer(1, 5, 1);   // zig-zag
  integer(1, 19, 2);  // by distance
  real(1, 14, 0.5);
  real(1, 22, 7);
  integer(3, 1, 1);
  real(3, 1, 10);
  Shape part = rounded_rectangle(100, 60, 15);
  int32_t count = 0;
  double tmat[1] = {};
  int32_t icer[1] = {}, sizes[1] = {}, kinds[1] = {}, handles[4] = {};
  int64_t idx[4] = {};
  Outcome o;
  refusal.during([&] {
    nutm100f(&part.n, part.tmat.data(), part.icer.data(), &count, tmat, icer, sizes, kinds, handles, idx, &o.ier);
  });
  const auto* size_of = static_cast<const int32_t*>(qor_work_array(sizes, QOR_KIND_INT32, idx[2])) + 1;
  const auto* kind_of = static_cast<const int32_t*>(qor_work_array(kinds, QOR_KIND_INT32, idx[3])) + 1;
  const auto* rows = static_cast<const double*>(qor_work_array(tmat, QOR_KIND_REAL, idx[0])) + 1;
  const auto* codes = static_cast<const int32_t*>(qor_work_array(icer, QOR_KIND_INT32, idx[1])) + 1;
  // The pieces lie end to end, with five reals to an element. With sizes 4 and 6 the second piece
  // starts at code 4 and row value 20. The step reads the size of the piece just done before it
  // moves k on.
  for (int k = 0, first = 0; k < count; first += size_of[k++]) {
    o.integers.push_back(kind_of[k]);
    o.add(shape_of(size_of[k], rows + 5 * first, codes + first));
  }
  for (int32_t& handle : handles) giares(&handle, &ier);
  // The input is passed through pointers to data that can be written, so it is added to the
  // outcome to show any change the call makes to it.
  o.add(part);
  return o;
}

TEST(WantOfMemory, GivesTheExactResultOrItsWordAlongTheMainRoads) {
  // A third member is given just where the road's word for want of memory differs from 36.
  const RoadCase roads[] = {
      {"offset by nmoff1", by_nmoff1},
      {"offset by nroff1", by_nroff1},
      {"ncbool", by_ncbool},
      {"stored boolean", by_nrtkbt},
      {"stored offset", by_nrtkbo},
      {"polyline fit", by_nrtlis2},
      {"contour file", by_parcont},
      {"pocket by ordered contours", [](Refusal& refusal) { return pocket_by(2, refusal); }},
      {"pocket by passes", [](Refusal& refusal) { return pocket_by(1, refusal); }},
      {"parallel passes", by_nutm100f},
      {"boolean in the store", by_gngabo},
      {"offset in the store", by_gngaof},
      {"split in the store", by_gngasp},
      {"read from the store", by_nocinf, 3},
  };
  for (const RoadCase& road : roads) expect_exact_result_or_word(road);
}

TEST(WantOfMemory, NeverMakesAnotherChainOfLevels) { expect_exact_result_or_word({"chain of levels", by_nrhsoff}); }

// The end of a run that runs out of memory says so, and the next end of a run releases what that one could not.
TEST(WantOfMemory, TheEndOfARunLeavesNoStackOfTheRun) {
  // Counted before the first run exists, so after each round the number must be back to that of no
  // run at all.
  const int stacks = live_stacks();
  for (int64_t k = 1;; ++k) {
    Refusal refusal{k};
    int32_t ier = 0;
    {
      const PocketRun run;  // ends the run once more as it goes
      set_integer(38, 1);
      const Pocket pocket = reference_pocket();
      give_pocket(pocket.boundary, pocket.islands);
      // The computation has memory enough and must succeed, so that the refusal falls on the end
      // of a run that has stacks to release.
      require_success(compute_path(), "nrhsspi");
      // The refusal is cancelled when during returns, so the second end of the run, in the
      // destructor of PocketRun, has memory enough to release what is left.
      refusal.during([&] { nrhsqit(&ier); });
    }
    // Stands outside the block, because the stacks are due to be gone only after the run's
    // destructor.
    EXPECT_EQ(live_stacks(), stacks) << "allocation " << k;
    // Success is allowed even when an allocation was refused, but the word 36 is allowed only when
    // one was.
    EXPECT_TRUE(ier == 0 || (refusal.met() && ier == 36)) << "allocation " << k << " gave " << ier;
    if (!refusal.met() || testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace qor::test
