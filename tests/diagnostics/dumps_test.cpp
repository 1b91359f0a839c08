/*
 * Checks the diagnostic output of the kernel: contour dumps to the printed output, a watch on a
 * piece of memory, and the lathe dump, which prints and also writes a file. The printed parts are
 * captured and compared as text, and errors are looked up in the trail. The lathe tests point
 * TMPDIR at a directory of their own, so the files and numbers they find there come from the test
 * itself.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "kernel/diagnostics/memory_watch.hpp"
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double xy_plane[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};

// One arc with an attribute gives 2 + 8 = 10 lines, laid out like the text blocks of a contour but
// with the eight-character name in each label.
TEST(ContourDumps, PrintOneLabelledValueALine) {
  const Shape side = Shape{}.add(arc({-12.5, 0}, 1e9, 0.05, pi), 7);
  EXPECT_EQ(printed_by([&] {
              cnbflch(xy_plane, &side.n, side.tmat.data(), side.icer.data(), side.ityp.data(), "POCKET  ", 8);
            }),
            "               1IMOD QORMF_CNVFLC POCKET      \n"
            "               1NCOU QORMF_CNVFLC POCKET      \n"
            "               1ELEM QORMF_CNVFLC POCKET      \n"
            "               2TYPE QORMF_CNVFLC POCKET      \n"
            "  -12.500000    TMAT QORMF_CNVFLC POCKET      \n"
            "   0.0000000    TMAT QORMF_CNVFLC POCKET      \n"
            "  0.10000000E+10TMAT QORMF_CNVFLC POCKET      \n"
            "  0.50000000E-01TMAT QORMF_CNVFLC POCKET      \n"
            "   3.1415927    TMAT QORMF_CNVFLC POCKET      \n"
            "               7H/S  QORMF_CNVFLC POCKET      \n");

  // The two arcs of a circle take 7 lines each without an attribute, and with the 2 leading lines
  // that makes 16.
  const Shape two = circle(1);
  for (const auto dump : {cnbflc, cnvflc})
    EXPECT_EQ(lines_printed_by([&] { dump(xy_plane, &two.n, two.tmat.data(), two.icer.data(), "TWO     ", 8); }).size(),
              16u);
}

TEST(ContourDumps, WarnOfANullPlaneAndRecordANegativeCount) {
  // The other seven entries are zero. Entries as small as 0.001 still count as a null plane.
  const double null_plane[9] = {0.001, -0.001};
  // The negative count is printed as it stands and the dump ends there, so the tables can be null.
  EXPECT_THAT(lines_printed_by([&] { cnbflc(null_plane, in(-1), nullptr, nullptr, "NEGATIVE", 8); }),
              ElementsAre("CNBFLC : WARNING PLAN ENTRE EGAL A 0.0", "               0IMOD QORMF_CNVFLC NEGATIVE    ",
                          "              -1NCOU QORMF_CNVFLC NEGATIVE    "));
  EXPECT_THAT(printed_by([&] { cnbflch(null_plane, in(-1), nullptr, nullptr, nullptr, "NEGATIVE", 8); }),
              testing::StartsWith("CNBFLCH : WARNING PLAN ENTRE EGAL A 0.0\n"));
  EXPECT_THAT(trail_records(), ElementsAre("CNBFLC 256", "CNBFLCH 256"));
}

TEST(MemoryWatch, SaysWhetherTheWordWasOverwritten) {
  char watched[] = "ABCDEFGH";
  int32_t ier = 0;
  // The name entered here is the one shown after "called by". Once ngzexit has left it, the report
  // further down says INCONNUE.
  ngzent1("WATCHER ", 8);
  EXPECT_EQ(printed_by([&] {
              addwri(watched);
              adddum();
              // Changes the array behind the watch. The KO line below shows that adddum looks at
              // the memory again and compares it with what addwri saw.
              watched[7] = '!';
              adddum();
            }),
            " ADDWRI called by WATCHER      zone = ABCDEFGH\n"
            " ADDDUM-OK-called by WATCHER      zone = ABCDEFGH\n"
            " ADDDUM appelee en ligne   0\n"
            " ADDDUM-KO-called by WATCHER      zone = ABCDEFG! ECRASEE\n"
            " ADDDUM appelee en ligne   0\n");
  ngzexit(&ier);

  // The watch is global and still refers to the local array, so it is cleared before that array
  // goes away.
  memory_watch() = {};
  EXPECT_THAT(printed_by(adddum), testing::StartsWith(" ADDDUM-OK-called by INCONNUE")) << "nothing is watched";
}

/// Gives each test a TMPDIR of its own.
class LatheDump : public testing::Test {
 protected:
  void SetUp() override {
    // Must be read before setenv replaces it. It stays empty when the variable was not set.
    if (const char* chosen = std::getenv("TMPDIR")) users_tmpdir_ = chosen;
    // mkdtemp fills in the X characters inside the temporary string, which lives to the end of the
    // statement, long enough for the path to be copied.
    directory_ = mkdtemp((fs::temp_directory_path() / "qor_XXXXXX").string().data());
    setenv("TMPDIR", directory_.c_str(), 1);
  }
  void TearDown() override {
    // A variable that did not exist before is removed again, not set to an empty text.
    users_tmpdir_ ? setenv("TMPDIR", users_tmpdir_->c_str(), 1) : unsetenv("TMPDIR");
    fs::remove_all(directory_);
  }

  static std::vector<std::string> dump(const Shape& side, const char* name = "PROFILE8") {
    return lines_printed_by(
        [&] { lhwisu(&side.n, side.tmat.data(), side.icer.data(), name, static_cast<int32_t>(std::strlen(name))); });
  }
  // The dump takes the first seven characters of the name, so PROFILE8 gives PROFILE followed by
  // the file number.
  fs::path file(int k) const { return directory_ / ("LacetNLHWISU_PROFILE" + std::to_string(k) + ".NGKX"); }
  static std::string text_of(const fs::path& path) {
    std::ifstream in{path};
    return {std::istreambuf_iterator<char>{in}, {}};
  }

  fs::path directory_;
  std::optional<std::string> users_tmpdir_;
};

TEST_F(LatheDump, SetsTheApproachAndTheRetractApart) {
  Shape side =
      shape_of({segment({0, 0}, {1, 2}), segment({1, 2}, {12, 10}), arc({10, 10}, 2, 0, pi), segment({8, 10}, {0, 0})});
  // Code 6 on the first element marks the approach and 7 on the last marks the retract. Both are
  // left out of the contour, and the point where each one meets it is printed instead.
  side.icer.front() = 6;
  side.icer.back() = 7;
  const std::vector<std::string> lines = dump(side);
  // Two lines for approach and retract, a plane warning, then 2 + 2 * 7 lines for the two elements
  // that remain.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 5),
              ElementsAre("LHWISU: APPROCHE LATHE XPT= 1 2", "CNVFLC : RETRACT LATHE XPT= 8 10",
                          "CNVFLC : WARNING PLAN ENTRE EGAL A 0.0", "               0IMOD QORMF_CNVFLC PROFILE8    ",
                          "               2NCOU QORMF_CNVFLC PROFILE8    "));
  // A circle is written as its start, the point halfway along and its end, here (12, 10), (10, 12)
  // and (8, 10).
  EXPECT_EQ(text_of(file(1)), "SEGMENT 1 2 12 10\nCIRCLE 12 10 10 12 8 10\n");
}

TEST_F(LatheDump, WritesNoFileWithoutElements) {
  Shape approach_only = polyline({{0, 0}, {1, 1}});
  approach_only.icer[0] = 6;
  // The approach does not count as an element, so the third shape is as empty as the first two.
  for (const Shape& side : {Shape{}, Shape{.n = -1}, approach_only}) dump(side);
  EXPECT_TRUE(fs::is_empty(directory_));
  EXPECT_THAT(trail_records(), ElementsAre("NLHWISU() 199", "NLHWISU() 199", "NLHWISU() 199"));
}

TEST_F(LatheDump, TakesTheFirstFreeNumberAndFollowsNoLink) {
  std::ofstream{file(1)} << "earlier";
  // The link leads to a file that does not exist. A check that followed it would take number 2 for
  // free and create the victim.
  fs::create_symlink(directory_ / "victim", file(2));
  // Numbers 1 and 2 are taken, so the first dump gets 3 and the last possible one gets 100. The
  // dump after the loop finds no number left and is recorded as 199.
  for (int k = 3; k <= 100; ++k) {
    dump(square(1));
    ASSERT_TRUE(fs::exists(file(k)));
  }
  EXPECT_THAT(trail_records(), IsEmpty());
  dump(square(1));
  EXPECT_THAT(trail_records(), ElementsAre("NLHWISU() 199"));
  EXPECT_EQ(text_of(file(1)), "earlier");
  EXPECT_FALSE(fs::exists(directory_ / "victim"));
  EXPECT_FALSE(fs::exists(file(101)));
}

TEST_F(LatheDump, ANameCannotLeaveTheDirectory) {
  // With this directory in place, a name whose slashes were kept would form a path that can be
  // resolved. Slashes, the backslash and the colon become underscores instead.
  fs::create_directory(directory_ / "LacetNLHWISU_");
  dump(square(1), "/../\\:x ");
  EXPECT_TRUE(fs::exists(directory_ / "LacetNLHWISU__..___x1.NGKX"));
}

TEST_F(LatheDump, FallsBackOnTheSystemsTemporaryDirectory) {
  unsetenv("TMPDIR");
  // These seven characters are the underscore and the random part of the private directory, which
  // keeps the file name from clashing in the shared one.
  const std::string name = directory_.string().substr(directory_.string().size() - 7);
  dump(square(1), name.c_str());
  // remove returns true just when the file was there, so this line both checks for it and deletes
  // it.
  EXPECT_TRUE(fs::remove(fs::temp_directory_path() / ("LacetNLHWISU_" + name + "1.NGKX")));
}

}  // namespace
}  // namespace qor::test
