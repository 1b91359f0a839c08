// Both engines on the flower and the star, the profile offset of both opened, and GEOS's buffer of the same shapes. The
// distance is 2, inwards.
#include <benchmark/benchmark.h>

#include "offsets/offset_calls.hpp"
#include "qor/kernel.h"
#include "support/geos.hpp"
#include "support/shapes.hpp"

namespace qor::bench {
namespace {

using namespace qor::test;

// The library's calls take it as it is to go inwards; GEOS, where a positive distance grows the
// polygon, gets it negated.
constexpr double offset_distance = 2;

enum class Engine { array, side };

// Both engines take the same arguments, so one body serves them and their times can be compared
// directly.
void offset(benchmark::State& state, Engine engine, Shape (*make_shape)(int)) {
  cnitol(in(10000.0));
  const Shape shape = make_shape(static_cast<int>(state.range(0)));
  // Contour k has the elements from bounds[k] up to, but not including, bounds[k + 1]; one contour
  // of 100 elements is {0, 100}.
  const int32_t bounds[] = {0, shape.n};
  double tolerance = 0.001;
  for ([[maybe_unused]] auto iteration : state) {
    PieceArrays out;
    int32_t ier = 0;
    if (engine == Engine::array) {
      nmoff1(&offset_distance, nullptr, in(1), &tolerance, in(1), bounds, shape.tmat.data(), shape.icer.data(),
             &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
    } else {
      nroff1(&offset_distance, nullptr, in(1), &tolerance, in(1), bounds, shape.tmat.data(), shape.icer.data(),
             &out.count, out.bounds, out.tmat, out.icer, out.idx, out.handles, &ier);
    }
    // An offset that fell apart would be a different amount of work, so it ends the run as an
    // error instead of giving a time.
    if (ier != 0 || out.count != 1) return state.SkipWithError("The offset is not one piece.");
  }
}

/// The profile offset of the shape without its last element, which leaves an open side whose ends must be trimmed.
void open_profile_offset(benchmark::State& state, Shape (*make_shape)(int)) {
  cnitol(in(10000.0));
  Shape shape = make_shape(static_cast<int>(state.range(0)));
  // Only the count goes down; the arrays still hold the last element's row and code past the end.
  --shape.n;
  for ([[maybe_unused]] auto iteration : state) {
    const Offset result = by_ncgaof(shape, offset_distance);
    if (result.ier != 0 || result.pieces.size() != 1) return state.SkipWithError("The offset is not one piece.");
  }
}

// Each size is ten times the one before, so a cost in proportion to the elements shows as a
// tenfold time.
void sizes(benchmark::internal::Benchmark* run) { run->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond); }

BENCHMARK_CAPTURE(offset, flower_nmoff1, Engine::array, flower)->Apply(sizes);
BENCHMARK_CAPTURE(offset, flower_nroff1, Engine::side, flower)->Apply(sizes);
BENCHMARK_CAPTURE(offset, star_nmoff1, Engine::array, star)->Apply(sizes);
BENCHMARK_CAPTURE(offset, star_nroff1, Engine::side, star)->Apply(sizes);
BENCHMARK_CAPTURE(open_profile_offset, flower_ncgaof, flower)->Apply(sizes);
BENCHMARK_CAPTURE(open_profile_offset, star_ncgaof, star)->Apply(sizes);

#ifdef QOR_HAVE_GEOS

void offset_in_geos(benchmark::State& state, Shape (*make_shape)(int)) {
  // The arcs are flattened here, once, so that the loop times the buffer alone.
  const GeosGeometry polygon = geos_polygon(make_shape(static_cast<int>(state.range(0))));
  // DoNotOptimize keeps the unused result from being optimized away; the polygon is freed at the
  // end of the statement, so that is timed too.
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(geos_buffer(polygon, -offset_distance));
}

BENCHMARK_CAPTURE(offset_in_geos, flower, flower)->Apply(sizes);
BENCHMARK_CAPTURE(offset_in_geos, star, star)->Apply(sizes);

#endif

}  // namespace
}  // namespace qor::bench
