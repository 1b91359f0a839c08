// Whole pocketing runs, from the options to the result. The first argument is the method: 1 passes, 2 ordered contours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"
#include "support/toolpath.hpp"

namespace qor::test {
namespace {

struct Job {
  Pocket pocket;
  int64_t method = 2;
  double step = 4;
  int64_t empties_table = 1;
};

/// One request as a caller makes it; gives the error word.
int32_t request(const Job& job) {
  int32_t ier = 0;
  nrhsqit(&ier);
  set_baseline_options();
  set_integer(38, static_cast<int32_t>(job.method));
  set_integer(22, static_cast<int32_t>(job.empties_table));
  set_real(26, job.step);
  give_pocket(job.pocket.boundary, job.pocket.islands);
  return compute_path();
}

void measure(benchmark::State& state, const Job& job) {
  const PocketRun run;
  for ([[maybe_unused]] auto _ : state) {
    if (request(job) != 0) return state.SkipWithError("the computation failed");
  }
  double contours = 0;
  for (const auto& group : pocket_groups()) contours += static_cast<double>(group.size());
  state.counters["contours"] = contours;
}

/// The second argument divides the step.
void reference_pocket_by_step(benchmark::State& state) {
  measure(state, {reference_pocket(), state.range(0), 4.0 / static_cast<double>(state.range(1))});
}

/// A square of 200 with a square grid of round islands; the second argument is their number.
void pocket_with_islands(benchmark::State& state) {
  const int side = static_cast<int>(std::sqrt(state.range(1)));
  const double pitch = 200.0 / (side + 1);
  Pocket pocket{rounded_rectangle(200, 200, 5), {}};
  for (int row = 1; row <= side; ++row) {
    for (int column = 1; column <= side; ++column) pocket.islands.push_back(circle(7, {column * pitch, row * pitch}));
  }
  measure(state, {pocket, state.range(0)});
}

/// The resident memory of the process in kilobytes, where the system tells it; else 0.
double resident_kilobytes() {
  std::ifstream statm("/proc/self/statm");
  double pages_in_all = 0, resident_pages = 0;
  if (!(statm >> pages_in_all >> resident_pages)) return 0;
  return resident_pages * 4;
}

/// How the last twenty of a thousand runs compare with the first twenty. The argument is integer option 22.
void thousand_pockets(benchmark::State& state) {
  const Job job{reference_pocket(), 2, 4, state.range(0)};
  const auto fastest_of = [&](int runs) {
    auto fastest = std::chrono::duration<double>::max();
    for (int k = 0; k < runs; ++k) {
      const auto start = std::chrono::steady_clock::now();
      request(job);
      fastest = std::min<std::chrono::duration<double>>(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest;
  };
  for ([[maybe_unused]] auto _ : state) {
    const PocketRun run;
    const auto first = fastest_of(20);
    const int held_at_first = live_blocks() + live_stacks();
    const double resident_at_first = resident_kilobytes();
    fastest_of(960);
    state.counters["last_over_first"] = fastest_of(20) / first;
    state.counters["blocks_gained"] = live_blocks() + live_stacks() - held_at_first;
    state.counters["resident_kb_gained"] = resident_kilobytes() - resident_at_first;
  }
}

BENCHMARK(reference_pocket_by_step)->ArgsProduct({{1, 2}, {1, 2, 4, 8}})->Unit(benchmark::kMillisecond);
BENCHMARK(pocket_with_islands)->ArgsProduct({{1, 2}, {1, 4, 16}})->Unit(benchmark::kMillisecond);
BENCHMARK(thousand_pockets)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qor::test
