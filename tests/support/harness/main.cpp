// Every test starts at scale 10000 with an empty error trail, and fails if it leaves a work block or a stack behind.
#include <gmock/gmock.h>

#include "kernel/tolerances.hpp"
#include "platform/allocation_faults.hpp"
#include "platform/record_stack.hpp"
#include "platform/work_memory.hpp"
#include "qor/platform.h"

namespace qor::test {
namespace {

class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    tolerances().set_scale(10000);
    qor_trail_clear();
    blocks_at_start_ = live_blocks();
    stacks_at_start_ = live_stacks();
  }

  // Counting from the start of the test keeps one leak from failing all the tests after it.
  void OnTestEnd(const testing::TestInfo&) override {
    fail_allocation(0);
    EXPECT_LE(live_blocks(), blocks_at_start_) << "The test left work blocks behind.";
    EXPECT_LE(live_stacks(), stacks_at_start_) << "The test left record stacks behind.";
  }

  int blocks_at_start_ = 0;
  int stacks_at_start_ = 0;
};

}  // namespace
}  // namespace qor::test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new qor::test::CleanSlate);
  return RUN_ALL_TESTS();
}
