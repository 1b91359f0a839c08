/*
 * Exercises the record stacks through the routines that take a handle, and once through the typed
 * wrapper. CallerStack owns a stack for the length of a scope, so a temporary one yields a handle
 * that is already dead. Results come back as a return value and an error word, and the tests pin
 * both, together with what a refused call must leave unchanged.
 */
#include <set>

#include "platform/allocation_faults.hpp"
#include "platform/record_stack.hpp"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RecordStacks, PushReplacePopAndEmpty) {
  CallerStack<double> stack{1.5, 2.5};
  int32_t count = 0, was_empty = -1, ier = -1;
  EXPECT_EQ(guspus(&stack.handle, in(3.5), &count, &ier), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(modpil(&stack.handle, in(2), in(-2.0), 1), 0);

  double record = 0;
  EXPECT_EQ(guspop(&stack.handle, &record, &was_empty, &ier), 0);
  EXPECT_THAT((std::tuple{record, was_empty, ier}), testing::FieldsAre(3.5, 0, 0));
  EXPECT_THAT(stack.records(), ElementsAre(1.5, -2));

  EXPECT_EQ(gusemp(&stack.handle, &ier), 0);
  EXPECT_THAT(stack.records(), IsEmpty());
  // Popping an empty stack is no error: the return value and error word stay 0, was_empty becomes
  // 1, and the record keeps the 3.5 of the earlier pop.
  EXPECT_EQ(guspop(&stack.handle, &record, &was_empty, &ier), 0);
  EXPECT_THAT((std::tuple{record, was_empty, ier}), testing::FieldsAre(3.5, 1, 0));
}

TEST(RecordStacks, AMissingRecordOrWantOfMemoryTouchesNothing) {
  CallerStack<int32_t> stack{10, 20};
  int32_t record = -1, count = -1, ier = 0;
  // Records are numbered from 1, so with two of them both 0 and 3 are out of range. The extremes
  // would expose an offset computed before the range check.
  for (const int32_t number : {0, -1, 3, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(gusrea(&stack.handle, &number, &record, &ier), 1) << number;
    EXPECT_EQ(ier, 196);
    EXPECT_EQ(modpil(&stack.handle, &number, in(99), 1), 2);
  }
  fail_allocation(1);
  EXPECT_EQ(guspus(&stack.handle, in(30), &count, &ier), 1);
  EXPECT_EQ(ier, 36);
  EXPECT_EQ(record, -1);
  EXPECT_THAT(stack.records(), ElementsAre(10, 20));

  int32_t handle = 0;
  EXPECT_EQ(gusini(in(0), &handle, &ier), 1);
  EXPECT_EQ(handle, 0);
}

TEST(RecordStacks, ADeadOrInventedHandleGives199) {
  // The temporary is destroyed at the end of this statement, before the next stack is made, so a
  // reused slot would show up as access to later.
  const int32_t dead = CallerStack<int32_t>{1}.handle;
  const CallerStack<int32_t> later{2};
  for (int32_t handle : {dead, 0, 1, -5, 123456789}) {
    int32_t untouched = -1, ier = 0;
    // Resets the error word after each call, so that a 199 left by one routine cannot pass for the
    // answer of the next.
    const auto refused = [&](int32_t result) { return result == 1 && std::exchange(ier, 0) == 199; };
    EXPECT_TRUE(refused(gusinf(&handle, &untouched, &untouched, &ier))) << handle;
    EXPECT_TRUE(refused(gusrea(&handle, in(1), &untouched, &ier))) << handle;
    EXPECT_TRUE(refused(guspus(&handle, in(1), &untouched, &ier))) << handle;
    EXPECT_TRUE(refused(guspop(&handle, &untouched, &untouched, &ier))) << handle;
    EXPECT_TRUE(refused(gusemp(&handle, &ier))) << handle;
    EXPECT_EQ(modpil(&handle, in(1), in(1), 1), 1);
    // Handle 0 means no stack, and releasing it is accepted; the other dead handles are refused.
    EXPECT_EQ(refused(gusend(&handle, &ier)), handle != 0) << handle;
    EXPECT_EQ(untouched, -1);
  }
  EXPECT_THAT(later.records(), ElementsAre(2));
}

TEST(RecordStacks, HandlesStartAboveOneAndDoNotComeBack) {
  std::set<int32_t> handles;
  for (int k = 0; k < 1000; ++k) handles.insert(CallerStack<int32_t>{}.handle);
  EXPECT_EQ(handles.size(), 1000u);
  // Handle 1 is not given out, which lets an attribute hold either the mark 1 or the handle of a
  // stack.
  EXPECT_GE(*handles.begin(), 2);
}

TEST(RecordStacks, AnItemOfSeveralRecordsIsNumberedAsOne) {
  // The records are single doubles, so a Point fills two of them, but replace, erase and size
  // count points: item 3 is the fifth and sixth double.
  const Owned<RecordStack<Point, sizeof(double)>> points;
  points.push_all({{1, 2}, {3, 4}, {5, 6}});
  points.replace(3, {7, 8});
  points.erase(1);
  EXPECT_THAT(CallerStack<double>::records_of(points.handle()), ElementsAre(3, 4, 7, 8));
  EXPECT_EQ(points.pop(), (Point{7, 8}));
  EXPECT_EQ(points.size(), 1);
}

}  // namespace
}  // namespace qor::test
