// Ten times the points should take at most twenty times as long, whether they describe the same shape or more of it.
#include <benchmark/benchmark.h>

#include "fitting/fit.hpp"
#include "qor/kernel.h"

namespace qor::test {
namespace {

void fit_points_of(benchmark::State& state, const Shape& shape) {
  cnitol(in(10000.0));
  const std::vector<Point> points = points_along(shape, length(shape) / static_cast<double>(state.range(0)));
  for (auto _ : state) {
    const Fit result = fit(points, closed_polyline, 0.02);
    if (result.ier != 0) state.SkipWithError("The fit failed.");
    state.counters["elements"] = result.shape.n;
  }
}

Shape small_flower(int64_t petals) { return scaled(flower(static_cast<int>(petals)), 0.2); }

void fit_denser_points(benchmark::State& state) { fit_points_of(state, small_flower(20)); }
BENCHMARK(fit_denser_points)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void fit_longer_contour(benchmark::State& state) { fit_points_of(state, small_flower(state.range(0) / 50)); }
BENCHMARK(fit_longer_contour)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Straight points for the most part, whose longest chords are found by trial.
void fit_gentle_bow(benchmark::State& state) {
  fit_points_of(state, Pen({0, 0}).line_to({2000, 0}).arc_around({2000, -2000}, -1.5 * pi).close());
}
BENCHMARK(fit_gentle_bow)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor::test
