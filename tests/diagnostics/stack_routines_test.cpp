/*
 * Checks the routines that replace or remove one record of a stack and those that display points,
 * by the error word in ier, the records left and the trail of failures. Records are numbered from
 * 1. Starting ier at -1 shows that a successful call writes 0 itself.
 */
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;

TEST(StackEdits, ReplaceOneRecord) {
  const CallerStack<int32_t> stack{1, 2, 3};
  int32_t ier = -1;
  EXPECT_EQ(ngukcel(&stack.handle, in(3), in(-1), in(30), &ier), 0);
  EXPECT_EQ(ier, 0);
  for (const int32_t k : {0, 4}) {
    // 0 and 4 lie just outside the records 1 to 3; the refused 99 must not show up in the final
    // contents.
    EXPECT_EQ(ngukcel(&stack.handle, &k, in(4), in(99), &ier), 1);
    EXPECT_EQ(ier, 256);
  }
  EXPECT_EQ(ngukcel(in(0), in(1), in(4), in(99), &ier), 1);
  EXPECT_EQ(ier, 199);
  EXPECT_THAT(stack.records(), ElementsAre(1, 2, 30));
}

TEST(StackEdits, RemoveOneRecordOfAnySize) {
  using Long = std::array<int32_t, 100>;
  const auto record = [](int32_t value) {
    Long filled;
    filled.fill(value);
    return filled;
  };
  const CallerStack<Long> stack{record(1), record(2), record(3), record(4)};
  int32_t ier = -1;
  // Positions 0 and 5 remove nothing and leave ier at 0. Removing 4 before 2 shifts no number
  // still needed, so records 1 and 3 remain.
  for (const int32_t k : {0, 5, 4, 2}) {
    ngukpel(&stack.handle, &k, &ier);
    EXPECT_EQ(ier, 0);
  }
  EXPECT_THAT(stack.records(), ElementsAre(record(1), record(3)));

  EXPECT_EQ(ngukpel(in(0), in(1), &ier), 0);
  EXPECT_EQ(ier, 199);
  EXPECT_THAT(trail_records(), ElementsAre("NGUKPEL 199"));
}

TEST(PointDisplay, WantsWholePointsOfReals) {
  const std::string closing_line = "NCVPIPT -------------------------------\n";
  int32_t ier = -1;
  const auto shown = [&](const auto& stack) {
    return printed_by([&] { ncvpipt(nullptr, &stack.handle, nullptr, &ier); });
  };
  EXPECT_EQ(shown(CallerStack<double>{1, 2, 3}), "");
  EXPECT_EQ(shown(CallerStack<double>{}), "");
  EXPECT_EQ(shown(CallerStack<float>{1, 2}), "");
  // Three reals are a point and a half and an empty stack has none, both 196; single precision is
  // refused with 256.
  EXPECT_THAT(trail_records(), ElementsAre("NCVPIPT 196", "NCVPIPT 196", "NCVPIPT 256"));
  EXPECT_EQ(shown(CallerStack<double>{1, 2, 3, 4}), closing_line);
  EXPECT_EQ(std::exchange(ier, -1), 0);

  const Point point{1, 2};
  EXPECT_EQ(printed_by([&] { ncvuipt(nullptr, point.data(), nullptr, &ier); }), closing_line);
  EXPECT_EQ(std::exchange(ier, -1), 0);
  nrhdsti(in(1), in(0), point.data(), &ier);
  EXPECT_EQ(ier, 0);
}

}  // namespace
}  // namespace qor::test
