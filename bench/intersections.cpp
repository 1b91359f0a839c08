/*
 * Times ncsint on a flower and a moved copy of it, with the release of each call's work blocks
 * included, and reports the number of records found as a counter.
 */
#include <benchmark/benchmark.h>

#include "qor/kernel.h"
#include "support/caller.hpp"
#include "support/shapes.hpp"

namespace qor::bench {
namespace {

using namespace test;

/// Two wavy contours that cross all the way round.
void SideIntersection(benchmark::State& state) {
  cnitol(in(10000.0));
  const Shape first = flower(static_cast<int>(state.range(0)));
  const Shape second = translated(first, {3.1, 1.7});
  for ([[maybe_unused]] auto run : state) {
    int32_t counts[3] = {}, flags = 0, ier = 0;
    int64_t blocks[6] = {};
    double records = 0;
    ncsint(&first.n, first.tmat.data(), first.icer.data(), &second.n, second.tmat.data(), second.icer.data(), counts,
           &records, &flags, blocks, &ier);
    // Elements 2 and 3 hold the handles of the call's work blocks, which would pile up over the
    // iterations if they were not released here.
    detes8(&blocks[2]);
    detes8(&blocks[3]);
    state.counters["records"] = counts[0];
  }
}
BENCHMARK(SideIntersection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor::bench
