// A lookup in the contour table should cost about the same however many rows there are.
#include "qor/contour_table.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "support/caller.hpp"
#include "support/shapes.hpp"

namespace qor::test {
namespace {

constexpr int32_t plane = 1111;

void fill_table(int32_t rows) {
  const Shape shape = square(10);
  const double unused = 0;
  int32_t ier = 0;
  nrtcin(&ier);
  for (int32_t number = 1; number <= rows; ++number) {
    nrtcal(&shape.n, &ier);
    for (auto [code, value] : {std::pair{6, plane}, {7, number}, {5, 1}}) nrtcli(&code, &value, &unused, &ier);
    for (const int32_t code : {10, 11}) nrtcls(&code, &shape.n, shape.icer.data(), shape.tmat.data(), &ier);
    nrtmaz(&shape.n, &ier);
  }
}

// In random order, so that neither the cursor nor the cache helps.
void table_lookup(benchmark::State& state) {
  const auto rows = static_cast<int32_t>(state.range(0));
  fill_table(rows);
  Random random{1};
  std::vector<int32_t> numbers(1 << 17);
  for (int32_t& number : numbers) number = random.integer(1, rows);

  int32_t row = 0, ier = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    const int32_t number = numbers[k++ & (numbers.size() - 1)];
    nrtrin(&plane, &number, &row, &ier);
    if (row != number) state.SkipWithError("The wrong row was found.");
  }
  nrtcde(&ier);
}
BENCHMARK(table_lookup)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace qor::test
