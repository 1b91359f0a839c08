/*
 * Checks the work arrays that a caller reaches by an index relative to an origin variable of its
 * own. One family of routines, altes and detes with their 64-bit forms, counts that index from 1;
 * the other, the gial routines and giares, counts from 0. Both work on the same blocks and
 * handles, so a block made by one may be grown or released by the other. A refused request must
 * leave handle, index and contents as they were.
 */
#include "platform/work_memory.hpp"

#include <limits>
#include <numeric>

#include "platform/allocation_faults.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(WorkMemory, GrowthKeepsTheContentsAndNeverShrinks) {
  std::vector<double> values(100);
  std::iota(values.begin(), values.end(), 0.5);
  CallerBlock<double> block{values};
  const int32_t handle = block.handle;
  // The smaller requests matter as much as the larger: 50 comes after 100000, and the block must
  // still hold element 99999.
  for (const int32_t count : {0, 3, 101, 100000, 50}) {
    block.grow(count);
    EXPECT_EQ(block.handle, handle);
    EXPECT_EQ(block.values(100), values) << count;
  }
  block.data()[99999] = 1;  // The sanitizer knows whether this is still inside.
}

TEST(WorkMemory, AnIndexCountsElementsFromTheOrigin) {
  const struct {
    int32_t kind;
    uintptr_t bytes;
  } kinds[] = {{QOR_KIND_BYTE, 1}, {QOR_KIND_INT32, 4}, {QOR_KIND_REAL, 8}, {QOR_KIND_TEXT80, 80}};
  alignas(8) const char origins[80] = {};
  for (const auto [kind, bytes] : kinds) {
    int32_t handle = 0;
    // One block, reached from one origin after another.
    for (const char* origin : {origins, origins + 8, origins + 56}) {
      int64_t index = 0;
      ASSERT_EQ(altes(origin, &kind, in(3), &index, &handle), 0);
      auto* data = static_cast<char*>(qor_work_array(origin, kind, index));
      EXPECT_EQ(reinterpret_cast<uintptr_t>(data), reinterpret_cast<uintptr_t>(origin) + (index - 1) * bytes);
      if (origin == origins) std::fill_n(data, 3 * bytes, 'x');
      EXPECT_EQ(std::string(data, 3 * bytes), std::string(3 * bytes, 'x')) << kind;
    }
    detes(&handle);
  }
}

TEST(WorkMemory, EachFamilyGrowsAndReleasesTheBlocksOfTheOthers) {
  CallerBlock<int32_t> block{{7, 8, 9}};
  int64_t index = 0;
  int32_t ier = -1;
  ASSERT_EQ(giali4(&block.origin, in(3), &block.handle, &index, &ier), 0);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(index, block.index - 1);
  EXPECT_EQ(qor_temporary_array(&block.origin, QOR_KIND_INT32, index), block.data());

  int64_t wide_handle = block.handle;
  ASSERT_EQ(altes8(&block.origin, in<int64_t>(QOR_KIND_INT32), in<int64_t>(5000), &block.index, &wide_handle), 0);
  EXPECT_THAT(block.values(3), ElementsAre(7, 8, 9));
  // The first release sets the handle to 0, and releasing 0 succeeds, so a second call does no
  // harm.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(giares(&block.handle, &ier), 0);
    EXPECT_EQ(block.handle, 0);
  }

  CallerBlock<double> reals;
  CallerBlock<uint8_t> bytes;
  const int blocks_before = live_blocks();
  ASSERT_EQ(gialr8(&reals.origin, in(4), &reals.handle, &reals.index, &ier), 0);
  ASSERT_EQ(giall1(&bytes.origin, in(4), &bytes.handle, &bytes.index, &ier), 0);
  EXPECT_THAT(reals.temporary_values(4), ElementsAre(0, 0, 0, 0));
  wide_handle = reals.handle;
  detes8(&wide_handle);
  detes(&bytes.handle);
  EXPECT_EQ(live_blocks(), blocks_before);
}

TEST(WorkMemory, ARefusedRequestLeavesTheOldBlockIntact) {
  CallerBlock<double> block{{1, 2, 3}};
  const int64_t index = block.index;
  // The first count times 8 is 2^64 + 8, which would pass as 8 bytes if the product were not
  // checked. The last does not wrap but asks for 2^48 bytes.
  int64_t handle = block.handle;
  // Times 8, the first two wrap round to a small size.
  for (const int64_t count : {(int64_t{1} << 61) + 1, std::numeric_limits<int64_t>::max(), int64_t{1} << 45})
    EXPECT_EQ(altes8(&block.origin, in<int64_t>(QOR_KIND_REAL), &count, &block.index, &handle), 1) << count;
  EXPECT_EQ(altes(&block.origin, in(5), in(10), &block.index, &block.handle), 1) << "unknown kind";

  int32_t ier = 0;
  // Ten elements exceed the three held, so this call has to allocate, and that allocation is the
  // one that fails.
  fail_allocation(1);
  EXPECT_EQ(gialr8(&block.origin, in(10), &block.handle, &block.index, &ier), 1);
  EXPECT_EQ(ier, 36);

  EXPECT_EQ(handle, block.handle);
  EXPECT_EQ(block.index, index);
  EXPECT_THAT(block.values(3), ElementsAre(1, 2, 3));
}

TEST(WorkMemory, ADeadHandleReachesNoOtherBlock) {
  int32_t dead = CallerBlock<double>{{1}}.handle;
  const CallerBlock<double> later{{2}};
  int64_t index = 0;
  int32_t ier = 0;
  EXPECT_EQ(altes(&later.origin, &later.kind, in(10), &index, &dead), 1);
  EXPECT_EQ(giares(&dead, &ier), 1);
  EXPECT_EQ(ier, 199);
  // Cut to 32 bits this equals the live handle, so the 64-bit routine must compare the whole value
  // before it releases anything.
  int64_t same_low_half = later.handle + (int64_t{1} << 32);
  detes8(&same_low_half);
  EXPECT_EQ(live_blocks(), 1);
}

}  // namespace
}  // namespace qor::test
