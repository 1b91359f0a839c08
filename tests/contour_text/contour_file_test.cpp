/*
 * Writes two contours, of three elements and one, to a temporary text file with partab or partabh
 * and reads them back with parcont. The failure tests take the sound lines from written_lines,
 * change or drop some, put them back with store and look at the error word of a new FileRead.
 * Besides the error word, they check that a refused file leaves no work block behind.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/allocation_faults.hpp"
#include "qor/contour_table.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using Lines = std::vector<std::string>;

/// What parcont gives for a path.
struct FileRead {
  // The error word starts at -1, so a call that leaves it alone cannot pass for a success. The
  // members integers and reals hold no results: their addresses are the origins from which the
  // block indices are counted.
  int32_t count = 0, ier = -1, integers = 0;
  double reals = 0;
  std::array<int64_t, 16> groups{};
  std::array<double, 9> plane{};

  explicit FileRead(const std::string& path) {
    parcont(path.c_str(), &count, &integers, &reals, &integers, &integers, groups.data(), plane.data(), &ier);
  }
  // Each group of four words starts with a handle. After a refused file the handles are 0, and
  // they are passed to detes8 all the same.
  ~FileRead() {
    for (const int handle : {0, 4, 8, 12}) detes8(&groups[handle]);
  }

  std::vector<int32_t> element_counts() const { return block(0, integers); }
  std::vector<double> tmat() const { return block(1, reals); }
  std::vector<int32_t> icer() const { return block(2, integers); }
  std::vector<int32_t> ipar() const { return block(3, integers); }
  bool holds_no_block() const { return groups[0] == 0 && groups[4] == 0 && groups[8] == 0 && groups[12] == 0; }

  // Group k starts at word 4k, with the handle first, the index relative to the origin second and
  // the length in use fourth. For tmat, k = 1, so the index is groups[5] and the length groups[7].
  // The origin must be the member that was passed to parcont for this block. The values are
  // copied, so the vector outlives the block.
  template <class T>
  std::vector<T> block(int k, const T& origin) const {
    const T* first = static_cast<const T*>(qor_work_array(&origin, CallerBlock<T>::kind, groups[4 * k + 1]));
    return {first, first + groups[4 * k + 3]};
  }
};

// Eight digits can be off by half a unit in the last, for 1.0000000 a relative 5e-8. A zero gets
// no margin and must come back as zero.
MATCHER(AgreesToEightDigits, "") {
  const auto [read, written] = arg;
  return std::abs(read - written) <= 5e-8 * std::abs(written);
}

class ContourFile : public testing::Test {
 protected:
  ~ContourFile() override { fs::remove(path); }

  /// Writes the contours of 3 and 1 elements and gives the error word.
  int32_t write(const std::string& to, int32_t mode) {
    int32_t ier = -1;
    printed = printed_by([&] {
      // partab takes neither a mode nor attributes, so it covers mode 0, and any other mode goes
      // to partabh, even one it refuses.
      if (mode == 0) {
        partab(in(2), counts, all.tmat.data(), all.icer.data(), plane.data(), to.c_str(), &ier);
      } else {
        partabh(in(2), counts, all.tmat.data(), all.icer.data(), all.ityp.data(), &mode, plane.data(), to.c_str(),
                &ier);
      }
    });
    return ier;
  }

  Lines written_lines() {
    EXPECT_EQ(write(path, 0), 0);
    std::ifstream file(path, std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  void store(const Lines& lines, const char* line_end = "\n") const {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << line_end;
  }

  // The random suffix makes it unlikely that two runs at the same time write to one file.
  const std::string path = testing::TempDir() + "contours_" + std::to_string(std::random_device{}());
  const int32_t counts[2] = {3, 1};
  const Shape all =
      Pen({1e-5 / 3, -2.0 / 3}).line_to({1e9 / 7, 0}).arc_to({5, 5}, 1).close().add(arc({1, 2}, 3, 0, pi));
  // 1e-120 and -2e200 need three exponent digits, and 100 pi has no short decimal form.
  const std::array<double, 9> plane{1e-120, 1, 0, -2e200, 0, 0.6, 100 * pi, 0, 0.8};
  std::string printed;
};

TEST_F(ContourFile, ReadsBackToEightDigitsWithEitherLineEnding) {
  const Lines lines = written_lines();
  // Both banners appear because partab hands its work to partabh with mode 0.
  EXPECT_EQ(printed, "***=========* DEBUT PARTAB *=========***\n***=========* DEBUT PARTABH *=========***\nIMODE= 0\n");
  // One line holds the contour count, each contour adds 2 and each element 7, and the plane takes
  // 9: 1 + 2 * 2 + 4 * 7 + 9 = 42.
  ASSERT_THAT(lines, SizeIs(42));
  EXPECT_THAT(lines, Each(SizeIs(79)));
  EXPECT_THAT(lines[0], testing::StartsWith("               2NB_CONT NOMBRE DE CONTOURS "));
  EXPECT_THAT(lines[41], testing::StartsWith("  0.80000000    PLAN "));

  for (const char* line_end : {"\n", "\r\n"}) {
    store(lines, line_end);
    const FileRead file(path);
    ASSERT_EQ(file.ier, 0);
    EXPECT_EQ(file.count, 2);
    EXPECT_THAT(file.element_counts(), ElementsAre(3, 1));
    EXPECT_EQ(file.icer(), all.icer);
    EXPECT_THAT(file.tmat(), testing::Pointwise(AgreesToEightDigits(), all.tmat));
    EXPECT_THAT(file.plane, testing::Pointwise(AgreesToEightDigits(), plane));
    // Mode 0 stores no attributes, so the last group has handle 0, length 0 and the index 1.
    EXPECT_THAT(std::vector(file.groups.begin() + 12, file.groups.end()), ElementsAre(0, 1, 0, 0));
  }
}

TEST_F(ContourFile, CarriesAttributesInModeOne) {
  ASSERT_EQ(write(path, 1), 0);
  EXPECT_THAT(FileRead(path).ipar(), ElementsAre(1, 2, 3, 4));
}

TEST_F(ContourFile, ReportsAFileThatCannotBeWrittenOrRead) {
  // An empty name is accepted by the writer and leaves no trail record, while the reader further
  // down answers 199 to it.
  EXPECT_EQ(write("", 0), 0);
  EXPECT_EQ(write(path + "/in/no/folder", 0), 199);
  // The inner routine records the error first, then the one that called it.
  EXPECT_THAT(trail_records(), ElementsAre("PARTABH 199", "PARTAB 199"));
  // This device can be opened but refuses the data, so the error has to come from writing, not
  // from opening.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(write("/dev/full", 1), 199);
  }
  // The mode is refused before the file is created, which the next line confirms.
  EXPECT_EQ(write(path, 2), 228);
  EXPECT_FALSE(fs::exists(path));
  for (const std::string& unreadable : {path, std::string(), testing::TempDir()})
    EXPECT_EQ(FileRead(unreadable).ier, 199) << unreadable;
}

TEST_F(ContourFile, RefusesABadLineAndLeavesNoBlock) {
  // Values are set flush right in the 16 columns of the number field. A longer value would wrap
  // the unsigned subtraction around.
  const auto field = [](const std::string& value) { return std::string(16 - value.size(), ' ') + value; };
  const struct {
    const char* name;
    int line;
    std::string text;
    int32_t ier;
  } cases[] = {
      {"no contour", 1, field("0"), 256},
      {"negative contour count", 1, field("-2"), 256},
      {"huge contour count", 1, field("2147483647"), 2},
      {"count beyond 32 bits", 1, field("2147483648"), 2},
      {"negative element count", 3, field("-2147483648"), 228},
      {"huge element count", 3, field("2147483647"), 5},
      {"a word", 6, field("nan"), 2},
      {"a real out of range", 6, field("1.E+999"), 2},
      {"a NUL in the value", 6, field(std::string("1.\0", 3)), 2},
      {"a word in the plane", 42, field("x"), 2},
      {"an empty line", 35, "", 3},
      {"a value cut short", 42, "  0.8", 3},
      {"an overlong line", 6, field("1.") + std::string(83, ' '), 3},
      {"the longest line", 6, field("1.") + std::string(82, ' '), 0},
  };
  const Lines sound = written_lines();
  for (const auto& c : cases) {
    Lines lines = sound;
    lines[c.line - 1] = c.text;
    store(lines);
    const FileRead file(path);
    EXPECT_EQ(file.ier, c.ier) << c.name;
    EXPECT_EQ(file.holds_no_block(), c.ier != 0) << c.name;
  }
}

TEST_F(ContourFile, RefusesAFileThatEndsAtAnyLineTooSoon) {
  // Each round drops one more line, from 41 left down to an empty file.
  for (Lines lines = written_lines(); !lines.empty();) {
    lines.pop_back();
    store(lines);
    const FileRead file(path);
    EXPECT_EQ(file.ier, 3) << lines.size();
    EXPECT_TRUE(file.holds_no_block());
  }
}

TEST_F(ContourFile, LeaksNothingWhenMemoryRunsOut) {
  int32_t ier = -1;
  // k picks the allocation that fails, so each round lets the writer get one step further. A fault
  // still pending after the call means that fewer than k allocations were made, and then the write
  // must have succeeded.
  for (int k = 1; ier != 0 && k < 100; ++k) {
    fail_allocation(k);
    ier = write(path, 1);
    EXPECT_EQ(ier, allocation_failure_pending() ? 0 : 36);
  }
  ASSERT_EQ(ier, 0);
  for (int k = 1;; ++k) {
    fail_allocation(k);
    const FileRead file(path);
    if (allocation_failure_pending()) {
      // The unused fault must be disarmed first, or it would strike the comparison read on the
      // next line.
      fail_allocation(0);
      EXPECT_EQ(FileRead(path).tmat(), file.tmat()) << "the next call";
      ASSERT_EQ(file.ier, 0);
      break;
    }
    EXPECT_EQ(file.ier, 36) << k;
    EXPECT_TRUE(file.holds_no_block()) << k;
  }
}

}  // namespace
}  // namespace qor::test
