// The union of a flower with a copy that is moved a little, so that the two cross all the way round.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "qor/qor.h"
#include "support/caller.hpp"
#include "support/geos.hpp"
#include "support/measures.hpp"
#include "support/shapes.hpp"

namespace qor::bench {
namespace {

using namespace qor::test;

// The GEOS benchmark moves its copy by the same amount, so both time the same union.
constexpr Point shift{3.1, 1.7};

void flower_union(benchmark::State& state) {
  cnitol(in(10000.0));
  // The copy is made from the reversed shape, so both operands run the same way round.
  const Shape a = reversed(flower(static_cast<int>(state.range(0))));
  const Shape b = translated(a, shift);
  CallerSide side{a};
  for (auto _ : state) {
    // ncbool leaves the union in the arrays that held this operand, so the operand is put back
    // before each call, within the measured time.
    side.n = a.n;
    std::ranges::copy(a.tmat, side.rows());
    std::ranges::copy(a.icer, side.codes());
    int32_t ier = 0;
    ncbool(in(0), &b.n, b.tmat.data(), b.icer.data(), b.ityp.data(), &side.n, side.tmat, side.icer, side.ityp, side.idx,
           side.handles, &side.cap, &ier);
    if (ier != 0) return state.SkipWithError("the union is not one contour");
  }
  // Reversing the operands turns the sign of the union's area too; the minus makes it comparable
  // with the area from GEOS.
  state.counters["area"] = -signed_area(side.shape());
}
BENCHMARK(flower_union)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

#ifdef QOR_HAVE_GEOS
void flower_union_in_geos(benchmark::State& state) {
  const Shape shape = flower(static_cast<int>(state.range(0)));
  const GeosGeometry a = geos_polygon(shape);
  const GeosGeometry b = geos_polygon(translated(shape, shift));
  GeosGeometry both;
  // reset frees the union of the iteration before, so the time includes that; the last one is kept
  // for its area.
  for (auto _ : state) both.reset(GEOSUnion_r(geos(), a.get(), b.get()));
  state.counters["area"] = geos_area(both);
}
BENCHMARK(flower_union_in_geos)->Arg(1000)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace qor::bench
