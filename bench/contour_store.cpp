// The offset and the union of the other benchmarks as stored contours have them, and passes over a plate.
#include <benchmark/benchmark.h>

#include "qor/qor.h"
#include "support/caller.hpp"
#include "support/shapes.hpp"

namespace qor::bench {
namespace {

using namespace qor::test;

// Starts over with a store that holds just these contours, put in one after the other. The
// benchmarks refer to their operands by fixed numbers, the first being 1, so the order of the
// contours matters.
void open_store_with(const std::vector<Shape>& contours) {
  constexpr double plane[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
  int32_t number = 0, ier = 0;
  cnitol(in(10000.0));
  gngain(plane, &ier);
  for (const Shape& c : contours) nocsto(in(1), &c.n, c.ityp.data(), c.tmat.data(), c.icer.data(), &number, &ier);
}

/// Times `operation` with the storing of its operands, since a store that is never reopened runs out of numbers.
template <class Operation>
void time_in_store(benchmark::State& state, const std::vector<Shape>& operands, Operation operation) {
  for ([[maybe_unused]] auto iteration : state) {
    open_store_with(operands);
    auto results = CallerStack<int32_t>::adopt();
    int32_t count = 0, ier = 0;
    // The lambdas take these three pointers as a pack and append them to arguments of their own,
    // so one loop serves calls with different operands.
    operation(&count, &results.handle, &ier);
    if (count != 1) return state.SkipWithError("The result is not one contour.");
  }
}

// The shape is made once, before the timed loop; only its storing and the offset by 2 are
// measured.
void stored_offset(benchmark::State& state, Shape (*make_shape)(int)) {
  time_in_store(state, {make_shape(static_cast<int>(state.range(0)))},
                [](auto... results) { gngaof(in(1), in(2.0), in(1), results...); });
}

void stored_flower_union(benchmark::State& state) {
  const Shape shape = flower(static_cast<int>(state.range(0)));
  time_in_store(state, {shape, translated(shape, {3.1, 1.7})},
                [](auto... results) { gngabo(in(1), in(2), in(1), results...); });
}

// The parameters are written once, since they keep their values from call to call.
void zig_zag_passes(benchmark::State& state) {
  int32_t ier = 0;
  noxwr8(in(3), in(1), in(10.0), &ier);                                   // the tool's diameter
  noxwr8(in(1), in(14), in(0.5), &ier);                                   // overhang
  noxwi4(in(1), in(5), in(1), &ier);                                      // zig-zag
  noxwi4(in(1), in(19), in(3), &ier);                                     // by their count,
  noxwi4(in(1), in(21), in(static_cast<int32_t>(state.range(0))), &ier);  // which is this
  // Not const, because the library turns a clockwise contour round in place.
  Shape plate = rounded_rectangle(1000, 600, 100);
  for ([[maybe_unused]] auto iteration : state) {
    // An anchor from which the index in idx counts, not room for the result; the three integer
    // arrays share the one below.
    double reals = 0;
    int32_t integers = 0, moves = 0, handles[4];
    int64_t idx[4];
    nutm100f(&plate.n, plate.tmat.data(), plate.icer.data(), &moves, &reals, &integers, &integers, &integers, handles,
             idx, &ier);
    if (ier != 0) return state.SkipWithError("There is no path.");
    // The path's four temporary arrays are given back inside the loop, or every iteration would
    // leave four more behind.
    for (int32_t& handle : handles) giares(&handle, &ier);
  }
}

// The argument is the size given to the maker of the shape, but for zig_zag_passes it is the
// number of passes over an unchanging plate.
void sizes(benchmark::internal::Benchmark* run) { run->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond); }

BENCHMARK_CAPTURE(stored_offset, flower, flower)->Apply(sizes);
BENCHMARK_CAPTURE(stored_offset, star, star)->Apply(sizes);
BENCHMARK(stored_flower_union)->Apply(sizes);
BENCHMARK(zig_zag_passes)->Apply(sizes);

}  // namespace
}  // namespace qor::bench
