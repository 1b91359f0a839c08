/*
 * Covers the text form of contours, made of 80-character lines that follow one another without
 * line ends. Single lines are written and decoded first, then whole blocks go from a Shape through
 * nrtltf2 into a string and back through nrtuns into a table. The last test joins several blocks
 * behind a count and reads them in one call to nrntrg1. Since there are no separators, line n
 * starts at character 80 (n - 1), which the tests use to change a single line.
 */
#include <array>
#include <string>

#include "qor/contour_table.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::ElementsAre;
using Lines = CallerStack<std::array<char, 80>>;

// Pads with blanks, but also cuts a text that is longer than the width.
std::string padded(std::string text, std::size_t width = 80) {
  text.resize(width, ' ');
  return text;
}

std::string text_of(const Lines& stack) {
  std::string text;
  for (const auto& line : stack.records()) text.append(line.data(), line.size());
  return text;
}

std::string block_of(const Shape& shape, int32_t mode) {
  Lines stack = Lines::adopt();
  int32_t ier = -1;
  nrtltf2(&mode, &shape.n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), &stack.handle, &ier);
  EXPECT_EQ(ier, 0);
  return text_of(stack);
}

// The table in side lives on between calls to read, so a second block meets the room that the
// first one left.
struct BlockRead {
  CallerSide side;
  int32_t mode = -1, lines = -1, ier = -1;

  // The length goes last, as for other text arguments. The tests pass either 80, one line, or the
  // size of the whole text, and both are accepted.
  void read(const std::string& text, std::size_t length) {
    nrtuns(text.data(), &mode, &side.n, side.tmat, side.icer, side.ityp, side.idx, side.handles, &side.cap, &lines,
           &ier, static_cast<int32_t>(length));
  }
};

TEST(LabelledLines, HoldAValueAndAtMostThirtyCharactersOfLabel) {
  Lines stack;
  int32_t ier = -1;
  // The label stops at the semicolon, so REST is dropped. The next label has 31 characters before
  // its semicolon and loses the last one.
  nrtl2i4(in(7), "WORD;REST", &stack.handle, &ier, 9);
  nrtl2r8(in(-12.5), "1234567890123456789012345678901;", &stack.handle, &ier, 32);
  EXPECT_EQ(text_of(stack), padded("               7WORD") + padded("  -12.500000    123456789012345678901234567890"));

  // A handle of 0 is accepted without an error, while -5 is refused and leaves a trail record.
  nrtl2i4(in(7), "X", in(0), &ier, 1);
  EXPECT_EQ(ier, 0);
  nrtl2r8(in(7.0), "X", in(-5), &ier, 1);
  EXPECT_THAT(trail_records(), ElementsAre("NRTL2R8 199"));
}

TEST(LabelledLines, GiveBackValueAndLabel) {
  std::string label(30, '?');
  int32_t integer = 0, ier = -1;
  double real = 0;
  // The value is read from the first 16 columns with the blanks inside it skipped, so "- 4 2"
  // gives -42.
  nrtudi4(padded("    - 4 2       COUNT").data(), &integer, label.data(), &ier, 80, 30);
  EXPECT_EQ(integer, -42);
  EXPECT_EQ(label, padded("COUNT", 30));
  // A real without a decimal point has its last eight digits taken as decimals, so 1 in column 16
  // means 1e-8.
  nrtudr8(padded("               1NO POINT").data(), &real, label.data(), &ier, 80, 30);
  EXPECT_EQ(real, 1e-8);
  EXPECT_EQ(label, padded("NO POINT", 30));
  EXPECT_EQ(ier, 0);

  nrtudi4(padded("1.5").data(), &integer, label.data(), &ier, 80, 30);
  nrtudr8("1.5", &real, label.data(), &ier, 3, 30);
  EXPECT_THAT(trail_records(), ElementsAre("NRTUDI4 2", "NRTUDR8 3"));
  // The label still held NO POINT before the two failing calls, so they must have blanked it.
  EXPECT_EQ(label, padded("", 30));
}

TEST(ContourBlocks, HaveTheirLinesInOrder) {
  // One arc in mode 1 gives 2 + 8 = 10 lines: mode, count, then number, type, five reals and the
  // attribute. The label of the second line is cut at 30 characters.
  std::string expected;
  for (const char* line :
       {"               1IMODE DANS NRTLFT", "               1NOMBRE ELEMENT SIDE DANS NRTLF",
        "               1-EME ELEMENT SIDE DANS NRTLFT", "               2TYPE CERCLE/DROITE DANS NRTLFT",
        "  -12.500000    TSID(1,I)SIDE DANS NRTLFT", "   0.0000000    TSID(2,I)SIDE DANS NRTLFT",
        "  0.10000000E+10TSID(3,I)SIDE DANS NRTLFT", "  0.50000000E-01TSID(4,I)SIDE DANS NRTLFT",
        "   3.1415927    TSID(5,I)SIDE DANS NRTLFT", "              -7IPAR DANS NRTLFT"})
    expected += padded(line);
  EXPECT_EQ(block_of(Shape{}.add(arc({-12.5, 0}, 1e9, 0.05, pi), -7), 1), expected);

  // Mode 2 is refused before the null tables or the stack are touched.
  int32_t stack = 0, ier = 0;
  EXPECT_EQ(nrtltf2(in(2), in(0), nullptr, nullptr, nullptr, &stack, &ier), 0);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(stack, 0);
}

TEST(ContourBlocks, ReadBackIntoATableThatGrowsToFit) {
  BlockRead block;
  block.read(block_of(star(2500), 1), 80);
  ASSERT_EQ(block.ier, 0);
  EXPECT_THAT(block.side.shape(), NearShape(star(2500), 1e-4));
  EXPECT_EQ(block.side.shape().ityp, star(2500).ityp);
  EXPECT_THAT((std::array{block.mode, block.side.cap, block.lines}), ElementsAre(1, 2500, 2 + 8 * 2500));

  block.read(block_of(square(10), 0), 80);
  EXPECT_EQ(block.side.shape(), square(10));
  EXPECT_THAT(block.side.shape().ityp, ElementsAre(0, 0, 0, 0));
  // A square in mode 0 takes 2 + 4 * 7 = 30 lines. The capacity stays at 2500, so a table does not
  // shrink for a smaller block.
  EXPECT_THAT((std::array{block.mode, block.side.cap, block.lines}), ElementsAre(0, 2500, 30));
}

TEST(ContourBlocks, StopAtTheFirstBadLine) {
  const struct {
    int line;
    const char* value;
    int32_t ier, lines_read;
  } cases[] = {
      {1, "2", 8, 1}, {2, "-1", 228, 2}, {2, "2147483647", 3, 30}, {17, "4", 5, 17},    {4, "0", 6, 4},
      {4, "6", 6, 4}, {5, "abc", 2, 5},  {9, "-0.002", 7, 9},      {9, "0.001", 0, 30},
  };
  for (const auto& c : cases) {
    // Replaces the 16 columns of the value and keeps the label.
    const std::string text = block_of(square(10), 0).replace(80 * (c.line - 1), 16, padded(c.value, 16));
    BlockRead block;
    block.read(text, text.size());
    EXPECT_EQ(block.ier, c.ier) << c.value;
    EXPECT_EQ(block.lines, c.lines_read) << c.value;
  }
}

TEST(ContourBlocks, OfMixedModesGiveEveryElementAnAttribute) {
  const std::string text = padded("3") + block_of(square(10), 0) + block_of(circle(1), 1) + block_of(star(200), 0);
  int32_t integers = 0, count = 0, lines = 0, ier = -1;
  double reals = 0;
  int64_t groups[16];
  nrntrg1(text.data(), &count, &integers, &reals, &integers, &integers, groups, &lines, &ier, 80);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(lines, 1 + 30 + 18 + 1402);

  const testing::Matcher<int64_t> any = testing::_;
  // The blocks hold 4 + 2 + 200 = 206 elements, with five reals each in the second group, 1030.
  // The third word of a group is the larger 306, or 5 * 306 = 1530 for the reals.
  EXPECT_THAT(groups, ElementsAre(any, any, 3, 3, any, any, 1530, 1030, any, any, 306, 206, any, any, 306, 206));
  // The circle alone was written with attributes, and its two elements follow the four of the
  // square. The others get 0.
  std::vector<int32_t> expected(206);
  expected[4] = 1;
  expected[5] = 2;
  const auto* ipar = static_cast<const int32_t*>(qor_work_array(&integers, QOR_KIND_INT32, groups[13]));
  EXPECT_EQ(std::vector(ipar, ipar + 206), expected);
  for (const int handle : {0, 4, 8, 12}) detes8(&groups[handle]);
}

}  // namespace
}  // namespace qor::test
