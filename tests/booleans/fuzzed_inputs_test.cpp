// Inputs of the fuzzer, replayed: those that once did harm, and a few of each form.
#include <cstdint>
#include <vector>

#include "support/support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace qor::test {
namespace {

TEST(FuzzedInputs, EndWithoutHarm) {
  const std::vector<std::vector<uint8_t>> inputs = {
      {},
      // Two squares on the grid that share an edge, one with a bulging side.
      {0, 3, 3, 0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 2, 0, 200, 4, 0, 0, 4, 2, 0, 2, 2, 0},
      // Without attributes, and a circle through the corner of a square.
      {2, 0, 3, 4, 4, 1, 0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 0},
      // Raw numbers: codes 0 and 7, NaN and infinite coordinates.
      {1, 1, 1, 0, 0, 0, 0, 0, 0, 248, 127, 0, 0, 0, 0, 0, 0, 240, 127, 7, 0, 0, 0, 0, 0, 0, 248, 255, 0},
  };
  for (const auto& input : inputs) EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0);
}

}  // namespace
}  // namespace qor::test
